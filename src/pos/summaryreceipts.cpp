// The summary receipts of the summing run: ordinary posted retail receipts
// marked SUMARNI, one per key of the summing rows (day, customer, delivery
// and payment details), continuing the retail numbering, with their lines,
// their trade-book rows and the detailed receipts' payments.
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/values.h"
#include "ledgers/invoicepaymentrows.h"
#include "pos/receiptpayment.h"
#include "pos/receiptsumming.h"
#include "pos/summingrows.h"
#include "pos/tillreceipt.h"
#include "stock/engine/tradebook.h"

#include <QDateTime>
#include <QSqlQuery>

namespace velto::pos {

namespace {

// The header columns a summary receipt takes from its summing rows.
const QStringList copiedColumns = {
    QStringLiteral("PLACENO"),
    QStringLiteral("DATUM"),
    QStringLiteral("SIFRA PARTNERA"),
    QStringLiteral("UVJET PRODAJE"),
    QStringLiteral("ISPORUKA NAZIV"),
    QStringLiteral("ISPORUKA ADRESA"),
    QStringLiteral("ISPORUKA MJESTO"),
    QStringLiteral("DATUM ISPORUKE"),
    QStringLiteral("NACIN ISPORUKE"),
    QStringLiteral("ROBU PREUZEO"),
    QStringLiteral("NARUDZBENICA"),
    QStringLiteral("ROK PLACANJA"),
    QStringLiteral("DOSPIJECE RACUNA"),
    QStringLiteral("NACIN PLACANJA"),
    QStringLiteral("VEC PLACENO"),
    QStringLiteral("DODATNI TEKST"),
    QStringLiteral("MALOPRODAJNA_MEDUSKLADISNICA"),
    QStringLiteral("MALOPRODAJNA_PRIMKA"),
};

// Builds the header insert with 14 fixed columns followed by the copied ones. The order is a
// contract with writeHeader, which binds its values by position: a column added, dropped or moved
// here needs the same change there.
QString insertHeader()
{
    QStringList columns { QStringLiteral("SKLADISTE"), QStringLiteral("IRA"), QStringLiteral("GODINA"),
        QStringLiteral("\"BROJ RACUNA\""), QStringLiteral("SKIDA"), QStringLiteral("NAKNADNO_SKIDANJE"),
        QStringLiteral("OTPREMNICA"), QStringLiteral("\"POZIV NA BROJ\""), QStringLiteral("ZIRO_RACUN"),
        QStringLiteral("IZMJENA_CIJENA"), QStringLiteral("RBR_TK"), QStringLiteral("SUMARNI"),
        QStringLiteral("KORISNIK"), QStringLiteral("DATUM_I_VRIJEME_KNJIZENJA") };
    // The list holds bare names because writeHeader also uses them as record keys; names with
    // spaces, such as SIFRA PARTNERA, become valid SQL only through sqlName.
    for (const QString &c : copiedColumns)
        columns << db::sqlName(c);
    // One mark per column, counted after the copied columns are in: 14 fixed and 18 copied give
    // 32.
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    return QStringLiteral("INSERT INTO RACUNI (%1) VALUES (%2)").arg(columns.join(u", "), marks.join(u", "));
}

// The goods a summary receipt takes out, as the till's own receipt books
// them: its article rows' value and tax, the stock value lowered by that
// value (the price change has already levelled it to the prices charged).
stock::TradeBookRow bookRowOf(const QList<SummingRow> &rows, qsizetype first, qsizetype end, int broj)
{
    // The range runs from first up to but not including end, and must hold at least one row, as
    // its first row supplies the warehouse, year, book and date.
    const SummingRow &head = rows[first];
    stock::TradeBookRow row;
    row.skladiste = head.skladiste;
    row.godina = head.godina;
    row.tipDokumenta = QStringLiteral("%1RAČUN").arg(head.ira);
    row.brojDokumenta = broj;
    row.datum = db::dateFromIso(head.record.value(QStringLiteral("DATUM")));
    row.opis = QStringLiteral("RAČUN %1").arg(broj);
    for (qsizetype i = first; i < end; ++i) {
        // Rows that are not articles stay out of the sums: an article of 100 with tax 25 beside
        // another kind of row of 40 with tax 10 books 100, 25 and a total of 125. A receipt with
        // no article row still gets its trade-book row.
        if (!rows[i].isArticle())
            continue;
        row.prodajaVrijednost += rows[i].vrijednost;
        row.prodajaPorez += rows[i].porezIznos;
    }
    row.prodajaUkupno = row.prodajaVrijednost + row.prodajaPorez;
    return row;
}

// Writes one RACUNI row from the group's first row; later rows of the group are not consulted for
// the copied columns. The trade-book row must exist already, since its number is stored here.
void writeHeader(db::Database &db, const SummingRow &head, int broj, int rbrTk, const QVariant &ziroRacun,
    const ReceiptSumming &run)
{
    const QString brojText = QString::number(broj);
    // These values follow the fixed columns of insertHeader one for one. The receipt number goes
    // in three times: as a number, then as text for OTPREMNICA and POZIV NA BROJ.
    QVariantList values { head.skladiste, head.ira, head.godina, broj, db::yesNo(true), db::yesNo(false), brojText,
        brojText, ziroRacun, 0, rbrTk, db::yesNo(true), run.korisnik,
        db::isoDateTime(QDateTime::currentDateTime()) };
    for (const QString &c : copiedColumns)
        values << head.record.value(c);
    db.exec(insertHeader(), values);
}

// Guards the divisions of writeLine: a zero whole gives 0 instead of an infinite or undefined
// value. With factor 100 the result is a percentage, so 20 of 80 gives 25.
double ratio(double part, double whole, double factor = 1)
{
    return whole == 0 ? 0 : factor * part / whole;
}

// Unit prices and the margin and discount percentages are worked out again from the row's amounts.
// Quantity 4, value 100 before a discount of 10 and 90 after it give a price of 25 before
// discount, a discount of 10 percent and a price of 22.5.
void writeLine(db::Database &db, const SummingRow &row, int broj, int rbr)
{
    const QSqlRecord &r = row.record;
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, "
                           "CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, "
                           "GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { row.skladiste, row.ira, row.godina, broj, row.tipStavke, row.sifra, row.brojPrimke, row.kolicina,
            ratio(row.nabavnaVrijednost, row.kolicina), row.nabavnaVrijednost,
            ratio(row.rucIznos, row.nabavnaVrijednost, 100), row.rucIznos,
            ratio(row.vrijednostBezRabata, row.kolicina), row.vrijednostBezRabata,
            ratio(row.rabatIznos, row.vrijednostBezRabata, 100), row.rabatIznos, ratio(row.vrijednost, row.kolicina),
            row.vrijednost, r.value(QStringLiteral("GRUPA_POREZA")), r.value(QStringLiteral("POREZ_%")),
            row.porezIznos, row.ukupno, r.value(QStringLiteral("TIP_OPOREZIVANJA")), QStringLiteral(""), rbr });
}

} // namespace

// Posts one receipt per run of equal keys, so rows keyed A, A, B give two receipts. It opens no
// transaction itself; an error midway leaves undoing the earlier receipts to the caller.
void KnjiziSumarneRacune(db::Database &db, const QList<SummingRow> &rows, const ReceiptSumming &run)
{
    if (rows.isEmpty())
        return;
    const QVariant ziroRacun = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM PODACI_FIRME"));
    // Rows of one key follow one another: each run of them is one receipt.
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype end = first + 1;
        // Only neighbours are compared: a key that came back after another one would start a
        // second receipt.
        while (end < rows.size() && rows[end].kljuc == rows[first].kljuc)
            ++end;
        const SummingRow &head = rows[first];
        // The order matters: the number goes into the trade-book row, and that row's own number
        // into the header. The next group asks for its number only after this header is written.
        const int broj = core::NoviBrojMaloprodajnogRacuna(db, head.skladiste, head.godina, tillBook);
        const int rbrTk = stock::appendWholesaleRow(db, bookRowOf(rows, first, end, broj));
        writeHeader(db, head, broj, rbrTk, ziroRacun, run);
        for (qsizetype i = first; i < end; ++i)
            writeLine(db, rows[i], broj, int(i - first + 1));
        first = end;
    }
}

// Attaches the detailed receipts' payments to the summary receipts, which it finds by querying
// RACUNI, so their headers must be written first.
void KnjiziNaplateSumarnihRacuna(db::Database &db, const ReceiptSumming &run)
{
    QSqlQuery q = db.execNamed(db::storedQuery(QStringLiteral("STAVKE_NAPLATE_SUMIRANJE_DETALJNO")),
        { { QStringLiteral("QSkladiste"), run.skladiste }, { QStringLiteral("QGodina"), run.godina },
            { QStringLiteral("DATUM1"), db::isoDate(run.od) }, { QStringLiteral("DATUM2"), db::isoDate(run.doDana) } });
    // The payments are read to the end before the loop starts running other statements and writing
    // payment rows.
    QList<QSqlRecord> payments;
    while (q.next())
        payments.append(q.record());
    for (const QSqlRecord &p : payments) {
        // Every receipt of the book counts, summary or not; a missing
        // delivery name matches a missing one.
        QSqlQuery receipts = db.select(
            QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = ? AND GODINA = ? AND DATUM = ? "
                           "AND IRA = ? AND \"SIFRA PARTNERA\" = ? AND COALESCE(\"ISPORUKA NAZIV\", '') = ?"),
            { p.value(QStringLiteral("Skladište")), p.value(QStringLiteral("Godina")),
                p.value(QStringLiteral("DatumRacuna")), p.value(QStringLiteral("Ira")),
                p.value(QStringLiteral("SIFRA PARTNERA")), p.value(QStringLiteral("ISPORUKA NAZIV")).toString() });
        if (!receipts.next())
            throw Error(naplataSumarnihGreska);
        const int broj = receipts.value(0).toInt();
        // A second match leaves it open which receipt was paid, so it stops the run just as no
        // match does.
        if (receipts.next())
            throw Error(naplataSumarnihGreska);
        ledgers::UplataRacuna u;
        u.skladiste = p.value(QStringLiteral("Skladište")).toInt();
        u.godina = p.value(QStringLiteral("Godina")).toInt();
        u.ira = p.value(QStringLiteral("Ira")).toInt();
        u.brojRacuna = broj;
        u.partner = p.value(QStringLiteral("SIFRA PARTNERA")).toInt();
        u.tip = p.value(QStringLiteral("Tip")).toString();
        // The payment keeps its own date; DatumRacuna served only to find the receipt.
        u.datum = db::dateFromIso(p.value(QStringLiteral("Datum")));
        u.iznos = p.value(QStringLiteral("Iznos1")).toDouble();
        u.opis = p.value(QStringLiteral("Opis dokumenta1")).toString();
        ledgers::upisiUplatuRacuna(db, u);
    }
}

} // namespace velto::pos
