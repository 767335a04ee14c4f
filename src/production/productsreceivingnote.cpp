/*
 * Turns the temporary product lines kept under a multiuser code into a posted receiving note with
 * its header, trade-book row, lines and lots. KnjiziPrimkuProizvoda does the posting;
 * KnjiziPrimkuGotovihProizvoda fills a ProductsNote from a sale's automatic work order and hands
 * it over. The steps share their data through the temporary table, so the warehouse and prices
 * must be settled there before the lines are read for posting, and the rows deleted only at the
 * end.
 */
#include "production/productsreceivingnote.h"

#include "core/numbering.h"
#include "core/postingerror.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "production/automaticworkorder.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

namespace velto::production {

namespace {

// Filled by position in productLines, so the fields must keep the order of the columns selected
// there.
struct ProductLine
{
    int skladiste = 0;
    int godina = 0;
    int sifra = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
    double maloprodajnaMarza = 0;
    double vrijednost = 0; // at the selling price without tax
};

QList<ProductLine> productLines(db::Database &db, int multiuser)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA, "
                                         "MALOPRODAJNA_MARZA, VRIJEDNOST FROM STAVKE_PRIMKE_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
        { multiuser });
    QList<ProductLine> lines;
    while (q.next())
        lines.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble(),
            q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble() });
    return lines;
}

// Each product line at the price its lot in the receiving warehouse keeps
// (core::cijenaZaLot), its value and margin with it.
void keepLotPrices(db::Database &db, int skladiste, const QList<ProductLine> &lines, int multiuser)
{
    for (const ProductLine &l : lines) {
        const double cijena = core::cijenaZaLot(db, skladiste, l.sifra, l.cijena, l.maloprodajnaMarza);
        // A line whose price does not change is left exactly as it was entered, its value and
        // margin included.
        if (cijena == l.cijena)
            continue;
        // The price is bound once for each place it is used. For 10 pieces with a purchase value
        // of 80 and a new price of 10, the value is 100, RUC_IZNOS 20 and the percentage (100 / 80
        // - 1) * 100 = 25. A purchase value of 0 would divide by zero, hence the CASE.
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET CIJENA = ?, VRIJEDNOST = KOLICINA * ?, "
                               "RUC_IZNOS = KOLICINA * ? - NABAVNA_VRIJEDNOST, \"RUC_%\" = CASE "
                               "WHEN NABAVNA_VRIJEDNOST = 0 THEN 0 "
                               "ELSE (KOLICINA * ? / NABAVNA_VRIJEDNOST - 1) * 100 END "
                               "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
            { cijena, cijena, cijena, cijena, multiuser, l.sifra });
    }
}

} // namespace

int KnjiziPrimkuProizvoda(db::Database &db, const ProductsNote &note)
{
    return core::postingStep(knjizenjePrimkeProizvoda, [&] {
        // One warehouse receives them all, whatever was chosen when each
        // product was entered.
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET SKLADISTE = ? WHERE Multiuser_sifra = ?"),
            { note.skladiste, note.multiuser });
        keepLotPrices(db, note.skladiste, productLines(db, note.multiuser), note.multiuser);
        // Read a second time because keepLotPrices changes prices and values in the table, not in
        // the list it was given.
        const QList<ProductLine> lines = productLines(db, note.multiuser);
        // Checked before a note number is asked for and before the header is posted.
        if (lines.isEmpty())
            throw Error(QStringLiteral("Nema gotovih proizvoda za primku radnog naloga."));
        const QString nazivSkladista
            = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { note.skladiste }).toString();
        const int broj = core::NoviBrojPrimke(db, note.skladiste, note.godina, note.tipPrimke);

        // The header first: a product's posting under "Zadnja cijena" may
        // record a price change on it.
        stock::ReceivingNoteHeader header;
        header.skladiste = note.skladiste;
        header.godina = note.godina;
        header.brojPrimke = broj;
        header.datum = note.datum;
        // With the default wording, order 15 of a warehouse named A gives "Radni nalog br.
        // 15/Skladište:A".
        header.dokumentDobavljaca
            = QStringLiteral("%1%2/Skladište:%3").arg(note.nalog).arg(note.brojRadnogNaloga).arg(note.nazivSkladistaNaloga);
        header.datumDokumentaDobavljaca = note.datum;
        header.skladisnaMetoda = note.skladisnaMetoda;
        header.valuta = 1;
        header.datumValute = note.datumNabave;
        header.tipPrimke = note.tipPrimke;
        stock::KnjiziZaglavljePrimke(db, header);

        // The products come in at their selling value without tax.
        double vrijednost = 0;
        // Summed from the second reading, so the trade-book row carries the values at the kept
        // prices.
        for (const ProductLine &l : lines)
            vrijednost += l.vrijednost;
        stock::appendWholesaleRow(db,
            { note.skladiste, note.godina, QStringLiteral("PRIMKA"), broj, note.datum,
                QStringLiteral("PRIMKA-RAD.NALOG %1 %2").arg(broj).arg(nazivSkladista), vrijednost, 0, 0, 0 });

        // This call gets the code and not the lines, so the temporary rows must still be in place.
        stock::KnjiziStavkePrimke(db, broj, note.multiuser);
        // The warehouse on each line is already the receiving one, set by the first update; the
        // year is the line's own.
        for (const ProductLine &l : lines)
            stock::KnjiziNabavuArtikla(db, l.skladiste, l.godina, broj, l.sifra, l.kolicina, l.nabavnaCijena, l.cijena,
                l.maloprodajnaMarza, note.datumNabave, note.skladisnaMetoda);
        // Removes every row under the code, also those of a type other than ART that productLines
        // passes over.
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { note.multiuser });
        return broj;
    });
}

int KnjiziPrimkuGotovihProizvoda(db::Database &db, const AutomaticWorkOrder &p)
{
    // The number and name look-ups below run before the inner posting step starts; this outer one
    // gives their failures the same title.
    return core::postingStep(knjizenjePrimkeProizvoda, [&] {
        ProductsNote note;
        note.skladiste = p.skladiste;
        note.godina = p.godina;
        note.multiuser = p.multiuserRadniNalog;
        note.tipPrimke = stock::PrimkaMeduskladisnice;
        note.datum = QDate::currentDate();
        note.datumNabave = p.datum;
        // The order's number is asked for here and not taken from p. The same warehouse serves as
        // the order's and as the receiving one, and note.nalog keeps its default wording.
        note.brojRadnogNaloga = core::NoviBroj(db, core::Dokument::RadniNalog, p.skladiste, p.godina);
        note.nazivSkladistaNaloga
            = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { p.skladiste }).toString();
        note.skladisnaMetoda = p.skladisnaMetoda;
        return KnjiziPrimkuProizvoda(db, note);
    });
}

} // namespace velto::production
