/*
 * Gathers what the receiving-note window needs to open a posted note again. The header row is read
 * first and decides whether there is a note at all; the supplier, line bindings, exchange rate,
 * texts and control names follow, and the totals and header costs come last. The statements
 * written here only read. A missing note or a missing exchange rate leaves as an Error, so the
 * caller gets a filled correction or none.
 */
#include "core/receivingnotecorrection.h"

#include "core/exchangerate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::core {

namespace {

// 25 of 200 gives 12.5; a base of 0 gives 0 instead of a division by zero.
double percentOf(double amount, double base)
{
    return base == 0 ? 0 : 100 * amount / base;
}

double rateOn(db::Database &db, int valuta, const QDate &datum)
{
    // A missing rate stops the loading here, and the message names the currency and the day, so
    // that no correction opens with a rate of 0.
    const std::optional<double> rate = storedRate(db, valuta, datum);
    if (!rate)
        throw Error(QStringLiteral("Nema tečaja valute %1 za dan %2.").arg(valuta).arg(formatDate(datum)));
    return *rate;
}

} // namespace

QString receivingNoteSupplierList()
{
    return QStringLiteral("SELECT * FROM PARTNERI WHERE Dobavljac <> 0 ORDER BY ")
        + db::croatianKey(QStringLiteral("NAZIV"));
}

HeaderCosts headerCostsOfPostedNote(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT SUM(FAKTURNA_VRIJEDNOST), SUM(RABAT_IZNOS), SUM(NETTO_FAKTURNA_VRIJEDNOST), "
                       "SUM(CARINA_IZNOS), SUM(SPEDICIJA_IZNOS), SUM(ZTR_IZNOS) FROM STAVKE_PRIMKI "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"),
        {skladiste, godina, brojPrimke});
    // Sums without GROUP BY give one row even when no line matches. Their NULLs then read as 0,
    // and through percentOf the percentages become 0 too.
    q.next();
    const double fakturna = q.value(0).toDouble();
    const double netto = q.value(2).toDouble();
    HeaderCosts c;
    c.FAKTURNA_VRIJEDNOST = fakturna;
    c.RABAT_IZNOS = q.value(1).toDouble();
    // The bases differ: with an invoice value of 1000 and a discount of 100 the discount is 10 %,
    // but customs of 45 are taken of the net 900 and give 5 %, not 4.5 %.
    c.RABAT_POSTO = percentOf(c.RABAT_IZNOS, fakturna);
    c.CARINA_IZNOS = q.value(3).toDouble();
    c.CARINA_POSTO = percentOf(c.CARINA_IZNOS, netto);
    c.SPEDICIJA_IZNOS = q.value(4).toDouble();
    c.SPEDICIJA_POSTO = percentOf(c.SPEDICIJA_IZNOS, netto);
    c.ZAVISNI_TROSAK_IZNOS = q.value(5).toDouble();
    c.ZAVISNI_TROSAK_POSTO = percentOf(c.ZAVISNI_TROSAK_IZNOS, netto);
    return c;
}

ReceivingNoteCorrection loadReceivingNoteForCorrection(db::Database &db, int skladiste, int godina, int brojPrimke,
                                                       const QString &skladisnaMetoda)
{
    QSqlQuery header = db.exec(
        QStringLiteral("SELECT \"SIFRA DOBAVLJACA\", VALUTA, DATUM_VALUTE, DATUM, \"DOKUMENT DOBAVLJACA\", "
                       "\"DATUM DOKUMENTA DOBAVLJACA\" FROM PRIMKE "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
        {skladiste, godina, brojPrimke});
    if (!header.next())
        throw Error(QStringLiteral("Ne postoji proknjižena primka broj %1").arg(brojPrimke));

    ReceivingNoteCorrection c;
    // Notes made by transfers and work orders have no supplier.
    if (!header.value(0).isNull())
        c.supplier = partnerRow(db, header.value(0).toInt());
    c.articleLines = postedReceivingNoteLines(ReceivingNoteLines::Artikli, skladiste, godina, brojPrimke);
    c.packagingLines = postedReceivingNoteLines(ReceivingNoteLines::Ambalaza, skladiste, godina, brojPrimke);
    c.supplierList = receivingNoteSupplierList();

    // The rate is looked up for the currency's own date, DATUM_VALUTE, and not for the note's
    // DATUM, which is only shown. A NULL currency reads as 0 and is looked up as such.
    c.SifraValute = header.value(1).toInt();
    c.DatumValute = db::dateFromIso(header.value(2));
    c.Tecaj = rateOn(db, c.SifraValute, c.DatumValute);

    c.number = QString::number(brojPrimke);
    c.date = formatDate(db::dateFromIso(header.value(3)));
    c.supplierDocument = header.value(4).toString();
    c.supplierDocumentDate = formatDate(db::dateFromIso(header.value(5)));
    // Built from the number and supplier set above, so it has to come after them: note 12 gives
    // "Primka br.12", followed by " - " and the name when there is a supplier.
    c.Caption = QStringLiteral("Primka br.") + c.number;
    if (c.supplier)
        c.Caption += QStringLiteral(" - ") + c.supplier->name;

    // These are names of the window's controls; nothing is switched here. Command7 lands in
    // exactly one of the two lists, and the comparison is exact, so a method written other than
    // "FIFO" hides it.
    c.disabled << QStringLiteral("Text1") << QStringLiteral("Command1");
    c.shown << QStringLiteral("Command5") << QStringLiteral("Command8");
    c.hidden << QStringLiteral("Check1");
    (skladisnaMetoda == u"FIFO" ? c.shown : c.hidden) << QStringLiteral("Command7");

    c.totals = ZbrojPrimke(db, skladiste, godina, brojPrimke);
    c.costs = headerCostsOfPostedNote(db, skladiste, godina, brojPrimke);
    return c;
}

} // namespace velto::core
