/*
 * Sums the stored lines of one document in a single query and returns the figures by value. Every
 * public sum goes to one of two helpers, one for purchase and selling value, the other for value,
 * tax and total, and supplies the table and the condition that picks the document. A separate
 * parser turns key text into the whole number such a condition needs.
 */
#include "core/documenttotals.h"

#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

namespace velto::core {

namespace {

// Table names and sum expressions come from this file only; the values are
// bound.
PurchaseAndSale sumPurchaseAndSale(db::Database &db, const char *purchase, const char *sale, const char *table,
                                   const char *where, const QVariantList &values)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SUM(%1), SUM(%2) FROM %3 WHERE %4")
                              .arg(QLatin1String(purchase), QLatin1String(sale), QLatin1String(table),
                                   QLatin1String(where)),
                          values);
    // A SUM without GROUP BY gives one row even when no line matches; its NULLs convert to 0,
    // which is how a document without lines sums to 0.
    q.next();
    return {q.value(0).toDouble(), q.value(1).toDouble()};
}

SalesTotals sumSales(db::Database &db, const QString &table, const char *where, const QVariantList &values)
{
    // The results are read by position, so the order of the three sums has to match the fields of
    // SalesTotals.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SUM(VRIJEDNOST_) AS VRIJEDNOST, SUM(POREZ_IZNOS) AS POREZ, "
                                         "SUM(UKUPNO_) AS UKUPNO FROM %1 WHERE %2")
                              .arg(table, QLatin1String(where)),
                          values);
    q.next();
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
}

constexpr const char *byCode = "Multiuser_sifra = ?";
// Callers list their values in this order: warehouse, book, year, number. It serves pro-formas and
// offers too, whose line tables are also searched by BROJ_RACUNA.
constexpr const char *byInvoiceKey = "SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?";

} // namespace

PurchaseAndSale ZbrojPrivremenePrimke(db::Database &db, int multiuserSifra)
{
    return sumPurchaseAndSale(db, "NABAVNA_VRIJEDNOST", "VRIJEDNOST", "STAVKE_PRIMKE_PRIVREMENO", byCode,
                              {multiuserSifra});
}

PurchaseAndSale ZbrojPrimke(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    return sumPurchaseAndSale(db, "NABAVNA_VRIJEDNOST", "VRIJEDNOST", "STAVKE_PRIMKI",
                              "SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?", {skladiste, godina, brojPrimke});
}

PurchaseAndSale ZbrojPrivremeneInventure(db::Database &db, int multiuserSifra)
{
    // The count keeps its totals as its lots are counted.
    return sumPurchaseAndSale(db, "NABAVNA_VRIJEDNOST", "PRODAJNA_VRIJEDNOST", "INVENTURE_PRIVREMENO", byCode,
                              {multiuserSifra});
}

PurchaseAndSale ZbrojInventure(db::Database &db, int skladiste, int godina, int brojInventure)
{
    // The product is worked out line by line and then summed, so each line counts at its own
    // price: 2 pieces at 3 and 1 at 5 give 11.
    return sumPurchaseAndSale(db, "STVARNO_KOLICINA * N_CIJENA", "STVARNO_VRIJEDNOST", "STAVKE_INVENTURA",
                              "SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE = ?", {skladiste, godina, brojInventure});
}

PurchaseAndSale ZbrojPrivremeneSpecifikacije(db::Database &db, int multiuserSifra)
{
    return sumPurchaseAndSale(db, "NABAVNA_VRIJEDNOST", "VRIJEDNOST", "STAVKE_SPECIFIKACIJA_PRIVREMENO", byCode,
                              {multiuserSifra});
}

SalesTotals ZbrojPrivremenogRacuna(db::Database &db, int multiuserRacun)
{
    return sumSales(db, QStringLiteral("STAVKE_RACUNA_PRIVREMENO"), byCode, {multiuserRacun});
}

SalesTotals ZbrojRacuna(db::Database &db, int skladiste, int ira, int godina, int brojRacuna, SalesDocument racun)
{
    Q_ASSERT(isInvoice(racun));
    return sumSales(db, lineTable(racun), byInvoiceKey,
                    {skladiste, ira, godina, brojRacuna});
}

SalesTotals ZbrojPredracuna(db::Database &db, int skladiste, int ira, int godina, int brojRacuna)
{
    return sumSales(db, lineTable(SalesDocument::Predracun), byInvoiceKey, {skladiste, ira, godina, brojRacuna});
}

SalesTotals ZbrojOtpremnice(db::Database &db, int skladiste, int godina, int brojOtpremnice)
{
    // Notes are keyed without a book, so the invoice condition does not fit and three values are
    // bound.
    return sumSales(db, lineTable(SalesDocument::Otpremnica), "SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?",
                    {skladiste, godina, brojOtpremnice});
}

SalesTotals ZbrojPonude(db::Database &db, int skladiste, int ira, int godina, int brojPonude)
{
    return sumSales(db, lineTable(SalesDocument::Ponuda), byInvoiceKey, {skladiste, ira, godina, brojPonude});
}

int wholeNumber(const QString &text)
{
    bool ok = false;
    // Surrounding blanks are dropped, so " 12 " gives 12; an empty text, "12a", "1.5" or a number
    // beyond the range of int clears `ok` and throws, quoting the text as it was passed in.
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("\"%1\" nije cijeli broj.").arg(text));
    return number;
}

} // namespace velto::core
