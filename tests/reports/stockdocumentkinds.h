#pragma once

#include "core/documentrows.h"
#include "db/database.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

// Every kind of stock document the article card holds, as its tables name
// it, and the writing of one posted document of a kind: the tests of the
// recapitulations over the card fill a company with them.
namespace velto::test {

// A kind of stock document: the header and its number, the lines and
// theirs, the line's article and prices, and what the header holds beyond
// its key (a situation, a cancellation, the book of an invoice and whether
// it took its goods off stock).
struct StockDocumentKind
{
    const char *header, *number, *lines, *lineNumber, *article;
    QStringList prices; // purchase, then selling, columns of the line
    bool sales;         // TIP_STAVKE of the line
    bool situacija, storno, ira;
};

inline const StockDocumentKind stockDocumentKinds[] = {
    { "PRIMKE", "BROJ PRIMKE", "STAVKE_PRIMKI", "BROJ_PRIMKE", "SIFRA", { "NABAVNA_CIJENA", "CIJENA" }, true, false,
        false, false },
    { "RACUNI", "BROJ RACUNA", "STAVKE_RACUNA", "BROJ_RACUNA", "SIFRA", { "NABAVNA_CIJENA", "CIJENA_" }, true, true,
        true, true },
    { "OTPREMNICE", "BROJ_OTPREMNICE", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE", "SIFRA",
        { "NABAVNA_CIJENA", "CIJENA_" }, true, true, false, false },
    { "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE", "SIFRA_ARTIKLA",
        { "NABAVNA_CIJENA", "CIJENA" }, false, false, false, false },
    { "MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE",
        "BROJ_MEDUSKLADISNICE", "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "CIJENA" }, false, false, false, false },
    { "RASHODI", "BROJ_RASHODA", "STAVKE_RASHODA", "BROJ_RASHODA", "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "CIJENA" },
        false, true, false, false },
    { "IZDATNICE", "BROJ", "STAVKE_IZDATNICA", "BROJ", "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "CIJENA" }, false, true,
        false, false },
    { "POVRATNICE", "BROJ", "STAVKE_POVRATNICA", "BROJ", "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "CIJENA" }, false, true,
        false, false },
    { "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", "STAVKE_POVRATNICA_DOBAVLJACIMA",
        "BROJ_POVRATNICE_DOBAVLJACU", "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "CIJENA" }, false, false, false, false },
    { "ODJAVE", "BROJ_ODJAVE", "STAVKE_ODJAVA", "BROJ_ODJAVE", "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "CIJENA" }, false,
        false, false, false },
    { "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA", "BROJ_RADNOG_NALOGA", "SIFRA_ARTIKLA",
        { "NABAVNA_CIJENA", "PRODAJNA_CIJENA" }, false, true, false, false },
    { "RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA_DORADA", "BROJ_RADNOG_NALOGA",
        "SIFRA_ARTIKLA", { "NABAVNA_CIJENA", "PRODAJNA_CIJENA" }, false, true, false, false },
    { "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", "STAVKE_SPECIFIKACIJA", "BROJ_SPECIFIKACIJE", "SIFRA_ARTIKLA",
        { "NABAVNA_CIJENA", "CIJENA" }, false, true, true, false },
    { "INVENTURE", "BROJ_INVENTURE", "STAVKE_INVENTURA", "BROJ_INVENTURE", "SIFRA_ARTIKLA", { "N_CIJENA", "V_CIJENA" },
        false, false, false, false },
    { "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA", "BROJ_IZMJENE_CIJENA", "ARTIKAL",
        { "STARA_CIJENA", "NOVA_CIJENA" }, false, false, true, false },
};

// A retail transfer's header holds no date: its movements have none.
inline bool hasDate(const StockDocumentKind &kind)
{
    return QLatin1String(kind.header) != QLatin1String("MALOPRODAJNE_MEDUSKLADISNICE");
}

// One article line of a stock document: its lot is receiving note 1.
struct StockLine
{
    qint64 artikal;
    double kolicina, nabavna, prodajna;
};

// The key columns of a document of the kind in the warehouse and year
// (book 1 for an invoice), without its number.
inline QVariantMap stockDocumentKey(const StockDocumentKind &kind, int skladiste, int godina)
{
    QVariantMap key { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina } };
    if (kind.ira)
        key.insert(QStringLiteral("IRA"), 1);
    return key;
}

// Writes document `broj` of the kind: its header with the further columns
// given, and its article lines (a stock-taking's as counted against 5 in
// the books).
inline void insertStockDocument(db::Database &db, const StockDocumentKind &kind, int skladiste, int godina, int broj,
    const QVariantMap &header, const QList<StockLine> &lines)
{
    const QVariantMap key = stockDocumentKey(kind, skladiste, godina);
    QVariantMap row = key;
    row.insert(QLatin1String(kind.number), broj);
    row.insert(header);
    insertRow(db, QLatin1String(kind.header), row);
    int stavka = 0;
    for (const StockLine &l : lines) {
        QVariantMap line = key;
        line.insert(QLatin1String(kind.lineNumber), broj);
        line.insert(QLatin1String(kind.article), l.artikal);
        if (QLatin1String(kind.lineNumber) != QLatin1String("BROJ_PRIMKE"))
            line.insert(QStringLiteral("BROJ_PRIMKE"), 1);
        line.insert(kind.prices[0], l.nabavna);
        line.insert(kind.prices[1], l.prodajna);
        if (QLatin1String(kind.header) == QLatin1String("INVENTURE")) {
            line.insert(QStringLiteral("KNJIZNO_KOLICINA"), 5.0);
            line.insert(QStringLiteral("STVARNO_KOLICINA"), l.kolicina);
        } else {
            line.insert(QStringLiteral("KOLICINA"), l.kolicina);
        }
        if (kind.sales) {
            line.insert(QStringLiteral("TIP_STAVKE"), QStringLiteral("ART"));
            line.insert(QStringLiteral("RBR_STAVKE"), ++stavka);
        }
        insertRow(db, QLatin1String(kind.lines), line);
    }
}

} // namespace velto::test
