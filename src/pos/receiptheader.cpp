#include "pos/receiptheader.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "pos/receiptposting.h"
#include "pos/tillreceipt.h"
#include "stock/tradebook.h"

#include <QDateTime>
#include <QSqlQuery>

namespace velto::pos {

namespace {

// Service and packaging lines carry no goods into the book.
struct ProdajaRacuna
{
    double vrijednost = 0;
    double porez = 0;
};

ProdajaRacuna prodajaRacuna(db::Database &db, int multiuser)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT VRIJEDNOST_, POREZ_IZNOS FROM STAVKE_RACUNA_PRIVREMENO "
                                           "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { multiuser });
    ProdajaRacuna p;
    while (q.next()) {
        p.vrijednost += q.value(0).toDouble();
        p.porez += q.value(1).toDouble();
    }
    return p;
}

} // namespace

bool knjigaSkida(db::Database &db)
{
    return db::isYes(db.scalar(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { tillBook }));
}

int KnjiziUTrgovackuKnjigu(db::Database &db, const ReceiptPosting &p, int brojRacuna)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        const ProdajaRacuna prodaja = prodajaRacuna(db, p.multiuser);
        stock::TradeBookRow row;
        row.skladiste = p.skladiste;
        row.godina = p.godina;
        row.tipDokumenta = QStringLiteral("%1RAČUN").arg(tillBook);
        row.brojDokumenta = brojRacuna;
        row.datum = p.datum;
        row.opis = QStringLiteral("RAČUN %1 Maloprodaja").arg(brojRacuna);
        row.prodajaVrijednost = prodaja.vrijednost;
        row.prodajaPorez = prodaja.porez;
        row.prodajaUkupno = prodaja.vrijednost + prodaja.porez;
        return stock::appendWholesaleRow(db, row);
    });
}

void KnjiziZaglavljeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skida, const AutomaticDocuments &automatski)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja zaglavlja računa"), [&] {
        QSqlQuery kupac = db.select(
            QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, ODGODA FROM PARTNERI WHERE SIFRA = ?"), { p.kupac });
        if (!kupac.next())
            throw Error(QStringLiteral("Kupac računa (šifra %1) nije upisan među partnere.").arg(p.kupac));
        const bool gotovina = p.uvjetProdaje == 1;
        int odgoda = 0;
        if (!gotovina) {
            if (kupac.value(3).isNull())
                throw Error(QStringLiteral("Kupcu %1 nije upisana odgoda plaćanja.").arg(kupac.value(0).toString()));
            odgoda = kupac.value(3).toInt();
        }
        const QString ziroRacun = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM PODACI_FIRME")).toString();
        // Without a trade-book row of its own (summing) the header still
        // names the book's last row, whichever document wrote it.
        const int rbrTk = stock::NoviRbrKnjigeVeleprodaje(db, p.skladiste, p.godina) - 1;
        const QString broj = QString::number(brojRacuna);
        const QString datum = db::isoDate(p.datum);
        db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, "
                               "PLACENO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", "
                               "\"ISPORUKA ADRESA\", \"ISPORUKA MJESTO\", \"DATUM ISPORUKE\", \"NACIN ISPORUKE\", "
                               "\"ROBU PREUZEO\", NARUDZBENICA, OTPREMNICA, \"ROK PLACANJA\", \"DOSPIJECE RACUNA\", "
                               "\"NACIN PLACANJA\", \"POZIV NA BROJ\", \"VEC PLACENO\", \"DODATNI TEKST\", ZIRO_RACUN, "
                               "IZMJENA_CIJENA, MALOPRODAJNA_MEDUSKLADISNICA, MALOPRODAJNA_PRIMKA, RBR_TK, KORISNIK, "
                               "DATUM_I_VRIJEME_KNJIZENJA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(p.sumiranje ? QLatin1String("RACUNI_DETALJNO") : QLatin1String("RACUNI")),
            { p.skladiste, tillBook, p.godina, brojRacuna, db::yesNo(!p.naknadnoSkidanje && skida),
                db::yesNo(p.naknadnoSkidanje), db::yesNo(true), datum, p.kupac, p.uvjetProdaje, kupac.value(0),
                kupac.value(1), kupac.value(2), datum, QStringLiteral("osobno"), QStringLiteral(""), QStringLiteral(""), broj,
                odgoda, db::isoDate(p.datum.addDays(odgoda)),
                gotovina ? QStringLiteral("gotovinom") : QStringLiteral("virmanom"), broj, 0.0, QStringLiteral(""),
                ziroRacun, automatski.brojIzmjeneCijena, 0, 0, rbrTk, p.korisnik, db::isoDateTime(QDateTime::currentDateTime()) });
    });
}

} // namespace velto::pos
