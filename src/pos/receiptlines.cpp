#include "pos/receiptlines.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "pos/receiptposting.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

// The posted lines take the temporary lines' first 25 columns as they are.
const QString lineColumns = QStringLiteral(
    "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
    "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, "
    "CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE");
const QString employeeColumns
    = QStringLiteral("SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK");

QString nazivArtikla(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

// Each line is tested against its lot as the lines before it left it.
void skiniSaZaliha(db::Database &db, const ReceiptPosting &p)
{
    QSqlQuery lines = db.select(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                                               "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { p.multiuser });
    while (lines.next()) {
        const int artikal = lines.value(0).toInt();
        const int lot = lines.value(1).toInt();
        const QVariant naLotu = db.scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? "
                                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { p.skladiste, p.godina, lot, artikal });
        if (!naLotu.isValid())
            throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ") + nazivArtikla(db, artikal));
        const double ostatak = core::round10(naLotu.toDouble() - lines.value(2).toDouble());
        if (ostatak < 0)
            throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtikla(db, artikal));
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { ostatak, p.skladiste, p.godina, lot, artikal });
    }
}

} // namespace

void KnjiziStavkeRacuna(db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki računa"), [&] {
        if (skidanje)
            skiniSaZaliha(db, p);
        // The employees follow their service line to the posted number, so
        // that they still name it when a taken number was replaced.
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { brojRacuna, p.multiuser });
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DJELATNICI_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { brojRacuna, p.multiuser });
        db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?")
                    .arg(p.sumiranje ? QLatin1String("STAVKE_RACUNA_DETALJNO") : QLatin1String("STAVKE_RACUNA"),
                        lineColumns),
            { p.multiuser });
        // Detailed receipts keep no employees.
        if (!p.sumiranje)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI (%1) SELECT %1 FROM "
                                   "STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?")
                        .arg(employeeColumns),
                { p.multiuser });
        // Straight deletes: the lines' hold on their lots stays, as the
        // lots' KOLICINA now lacks what they sold.
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { p.multiuser });
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { p.multiuser });
    });
}

} // namespace velto::pos
