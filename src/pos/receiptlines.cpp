#include "pos/receiptlines.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "pos/receiptposting.h"
#include "stock/stocklots.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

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
// `slobodnoTakoder`: the goods came in with the automatic transfer, free,
// while the till's hold lies on the stock warehouse's lot; they leave this
// lot's free quantity too.
void skiniSaZaliha(db::Database &db, const ReceiptPosting &p, bool slobodnoTakoder)
{
    QSqlQuery lines = db.select(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                                               "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { p.multiuser });
    while (lines.next()) {
        const int artikal = lines.value(0).toInt();
        const int lot = lines.value(1).toInt();
        const double kolicina = lines.value(2).toDouble();
        const QVariant naLotu = db.scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? "
                                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { p.skladiste, p.godina, lot, artikal });
        if (!naLotu.isValid())
            throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ") + nazivArtikla(db, artikal));
        const double ostatak = core::round10(naLotu.toDouble() - kolicina);
        if (ostatak < 0)
            throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtikla(db, artikal));
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { ostatak, p.skladiste, p.godina, lot, artikal });
        if (slobodnoTakoder)
            db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = COALESCE(KOLICINA_PRIVREMENO, 0) - ? "
                                   "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { kolicina, p.skladiste, p.godina, lot, artikal });
    }
}

// Column positions of a temporary line read with all its columns.
enum LineColumn {
    cBrojRacuna = 3,
    cSifra = 5,
    cKolicina = 7,
    cNabavnaCijena,
    cNabavnaVrijednost,
    cRucPosto,
    cRucIznos,
    cCijenaBezRabata,
    cVrijednostBezRabata,
    cRabatPosto,
    cRabatIznos,
    cCijena,
    cVrijednost,
    cPorezIznos = 20,
    cUkupno,
    cTipOporezivanja,
    allLineColumns = 26
};

// Folds a further line of the article into its first one: quantities,
// values and amounts add up, prices follow from them, and the two
// percentages take the plain mean, as the merged receipts always had.
void foldLine(db::Database &db, QVariantList &into, const QVariantList &line)
{
    if (into[cTipOporezivanja].toInt() != line[cTipOporezivanja].toInt())
        throw Error(QStringLiteral("Tip oporezivanja je različit za isti artikal po dvije različite primke"));
    const auto add = [&](int c) { into[c] = into[c].toDouble() + line[c].toDouble(); };
    const auto mean = [&](int c) { into[c] = (into[c].toDouble() + line[c].toDouble()) / 2; };
    add(cKolicina);
    add(cNabavnaVrijednost);
    const double kolicina = into[cKolicina].toDouble();
    if (kolicina == 0)
        throw Error(QStringLiteral("Ukupna količina artikla %1 na računu je 0, pa mu se ne može izračunati cijena.")
                        .arg(nazivArtikla(db, into[cSifra].toInt())));
    into[cNabavnaCijena] = into[cNabavnaVrijednost].toDouble() / kolicina;
    mean(cRucPosto);
    add(cRucIznos);
    add(cVrijednostBezRabata);
    into[cCijenaBezRabata] = into[cVrijednostBezRabata].toDouble() / kolicina;
    mean(cRabatPosto);
    add(cRabatIznos);
    add(cVrijednost);
    into[cCijena] = into[cVrijednost].toDouble() / kolicina;
    add(cPorezIznos);
    add(cUkupno);
}

// The goods the automatic transfer brought lie in one lot per article
// here: the lines of an article become one line on it, and every line of
// the till names that lot (services and packaging too, with their
// employees, so that these still name their line).
void spojiStavkePreneseneRobe(db::Database &db, const ReceiptPosting &p, int brojPrimkeMeduskladisnice)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1, Multiuser_sifra FROM STAVKE_RACUNA_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' ORDER BY SKLADISTE, IRA, "
                                         "GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, RBR_STAVKE, BROJ_PRIMKE")
                              .arg(lineColumns),
        { p.multiuser });
    QList<QVariantList> merged;
    while (q.next()) {
        QVariantList line;
        for (int c = 0; c < allLineColumns; ++c)
            line << q.value(c);
        auto first = std::find_if(merged.begin(), merged.end(), [&](const QVariantList &m) {
            return m[cBrojRacuna].toInt() == line[cBrojRacuna].toInt() && m[cSifra].toInt() == line[cSifra].toInt();
        });
        if (first == merged.end())
            merged << line;
        else
            foldLine(db, *first, line);
    }
    q.finish();
    db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { p.multiuser });
    const QString marks = QStringList(allLineColumns, QStringLiteral("?")).join(QStringLiteral(", "));
    for (const QVariantList &line : std::as_const(merged))
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) VALUES (%2)")
                    .arg(lineColumns, marks),
            line);
    const int lot = p.skladisnaMetoda == stock::metodaFifo ? brojPrimkeMeduskladisnice : 0;
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ?"),
        { lot, p.multiuser });
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DJELATNICI_PRIVREMENO SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ?"),
        { lot, p.multiuser });
}

} // namespace

void KnjiziStavkeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje, int brojPrimkeMeduskladisnice)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki računa"), [&] {
        const bool preneseno = brojPrimkeMeduskladisnice != 0;
        if (preneseno)
            spojiStavkePreneseneRobe(db, p, brojPrimkeMeduskladisnice);
        if (skidanje)
            skiniSaZaliha(db, p, preneseno);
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
