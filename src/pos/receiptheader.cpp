/*
 * Writes the header of a posted retail invoice and books the receipt in the wholesale trade book.
 * KnjiziZaglavljeRacuna gathers the row from the till's posting and the customer's record among
 * the partners, then hands it to upisiZaglavljeRacuna, which other callers can also use with a row
 * they filled themselves. The header takes its RBR_TK from the end of the trade book at the moment
 * of writing, so a receipt that has a trade-book row of its own must be booked there first, with
 * no other row for that warehouse and year in between.
 */
#include "pos/receiptheader.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "pos/receiptposting.h"
#include "pos/tillreceipt.h"
#include "stock/engine/saletradebook.h"
#include "stock/engine/tradebook.h"

#include <QDateTime>
#include <QSqlQuery>

namespace velto::pos {

void upisiZaglavljeRacuna(db::Database &db, const ReceiptHeaderRow &row, bool detaljno)
{
    const QString ziroRacun = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM PODACI_FIRME")).toString();
    // Without a trade-book row of its own (summing, handed-over invoices)
    // the header still names the book's last row, whichever document wrote
    // it.
    const int rbrTk = stock::NoviRbrKnjigeVeleprodaje(db, row.skladiste, row.godina) - 1;
    const QString broj = QString::number(row.broj);
    const QString datum = db::isoDate(row.datum);
    const QString prazno = QStringLiteral("");
    // The values are bound by position: 31 columns, 31 placeholders and 31 values in the same
    // order, so a new column has to be added in all three places. PLACENO is written as yes and
    // "VEC PLACENO" as 0 whatever the terms of sale.
    db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, "
                           "PLACENO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", "
                           "\"ISPORUKA ADRESA\", \"ISPORUKA MJESTO\", \"DATUM ISPORUKE\", \"NACIN ISPORUKE\", "
                           "\"ROBU PREUZEO\", NARUDZBENICA, OTPREMNICA, \"ROK PLACANJA\", \"DOSPIJECE RACUNA\", "
                           "\"NACIN PLACANJA\", \"POZIV NA BROJ\", \"VEC PLACENO\", \"DODATNI TEKST\", ZIRO_RACUN, "
                           "IZMJENA_CIJENA, MALOPRODAJNA_MEDUSKLADISNICA, MALOPRODAJNA_PRIMKA, RBR_TK, KORISNIK, "
                           "DATUM_I_VRIJEME_KNJIZENJA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(detaljno ? QLatin1String("RACUNI_DETALJNO") : QLatin1String("RACUNI")),
        { row.skladiste, tillBook, row.godina, row.broj, db::yesNo(row.skida), db::yesNo(row.naknadnoSkidanje),
            db::yesNo(true), datum, row.kupac, row.uvjetProdaje, row.isporukaNaziv, row.isporukaAdresa,
            row.isporukaMjesto, row.datumIsporuke, row.nacinIsporuke, prazno, prazno, broj, row.rokPlacanja,
            db::isoDate(row.dospijece), row.nacinPlacanja, broj, 0.0, prazno, ziroRacun, row.izmjenaCijena, 0, 0,
            rbrTk, row.korisnik, db::isoDateTime(QDateTime::currentDateTime()) });
}

int KnjiziUTrgovackuKnjigu(db::Database &db, const ReceiptPosting &p, int brojRacuna)
{
    // Receipt 57 is entered as document "1RAČUN" number 57 with the description "RAČUN 57
    // Maloprodaja".
    return stock::KnjiziProdajuUKnjiguVeleprodaje(
        db, p, QStringLiteral("%1RAČUN").arg(tillBook), brojRacuna, QStringLiteral("RAČUN %1 Maloprodaja").arg(brojRacuna));
}

void KnjiziZaglavljeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skida, const stock::AutomaticDocuments &automatski)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja zaglavlja računa"), [&] {
        // The columns are read by position below: 0 name, 1 address, 2 place, 3 days of deferral.
        QSqlQuery kupac = db.select(
            QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, ODGODA FROM PARTNERI WHERE SIFRA = ?"), { p.kupac });
        if (!kupac.next())
            throw Error(QStringLiteral("Kupac računa (šifra %1) nije upisan među partnere.").arg(p.kupac));
        const bool gotovina = p.uvjetProdaje == 1;
        int odgoda = 0;
        // A missing deferral stops only a sale on account. A cash sale never looks at it and keeps
        // 0 days.
        if (!gotovina) {
            if (kupac.value(3).isNull())
                throw Error(QStringLiteral("Kupcu %1 nije upisana odgoda plaćanja.").arg(kupac.value(0).toString()));
            odgoda = kupac.value(3).toInt();
        }
        ReceiptHeaderRow row;
        row.skladiste = p.skladiste;
        row.godina = p.godina;
        row.broj = brojRacuna;
        // A detailed receipt waits for the summing run to take its goods.
        row.skida = !p.skidaNaknadno() && !p.sumiraSe() && skida;
        // The two flags are never both yes. With `skida` true, a summed receipt gets SKIDA no and
        // NAKNADNO_SKIDANJE yes; a book that takes nothing off stock, with neither summing nor
        // deferral, gets no in both.
        row.naknadnoSkidanje = p.skidaNaknadno() || p.sumiraSe();
        row.datum = p.datum;
        row.kupac = p.kupac;
        row.uvjetProdaje = p.uvjetProdaje;
        row.isporukaNaziv = kupac.value(0);
        row.isporukaAdresa = kupac.value(1);
        row.isporukaMjesto = kupac.value(2);
        row.datumIsporuke = db::isoDate(p.datum);
        row.nacinIsporuke = QStringLiteral("osobno");
        row.rokPlacanja = odgoda;
        // A receipt of 10 March with 15 days of deferral falls due on 25 March, a cash one on its
        // own date.
        row.dospijece = p.datum.addDays(odgoda);
        row.nacinPlacanja = gotovina ? QStringLiteral("gotovinom") : QStringLiteral("virmanom");
        row.izmjenaCijena = automatski.brojIzmjeneCijena;
        row.korisnik = p.korisnik;
        // The customer's values are already copied into the row. The query is closed here, before
        // the same connection is used for the insert.
        kupac.finish();
        upisiZaglavljeRacuna(db, row, p.sumiraSe());
    });
}

} // namespace velto::pos
