#pragma once

#include <QHash>
#include <QPair>

#include <optional>

namespace velto::db {
class Database;
}

// Goods that left a lot on an invoice or a delivery note come back onto it
// only while nothing tells that they left at another value than the lot
// holds now: the lot's selling price must still be the one they left at,
// and no stock-taking may have counted the lot after the document. The
// checks run inside the caller's transaction and write nothing.
namespace velto::stock {

// The document the goods left on: its place in the trade book and the
// price change posted with it (0: none).
struct OutgoingDocument
{
    int skladiste = 0;
    int godina = 0;
    int rbrTk = 0;
    int izmjenaCijena = 0;
};

// One article line of it.
struct OutgoingLine
{
    int brojPrimke = 0;
    int artikal = 0;
    double cijenaBezRabata = 0;
    double nabavnaCijena = 0;
};

enum class OutgoingRefusal {
    None,
    LaterStockTaking, // the lot's latest stock-taking came after the document
    PriceChangeGone, // the document's price change is no longer posted
    OtherPrice, // the lot's selling price is no longer the one the goods left at
};

struct OutgoingCheck
{
    OutgoingRefusal refusal = OutgoingRefusal::None;
    bool lotExists = false;
    bool purchasePriceMoved = false; // the lot's purchase price is no longer the line's
    double cijenaIzlaza = 0; // the price the goods left at (the lot's, before a levelling)
    double cijenaLota = 0; // the lot's selling price now
};

// The stock-taking is asked first, whether or not the lot still exists;
// a lot that is gone passes the price test. Prices compare to 10 decimals.
OutgoingCheck provjeriIzlaznuStavku(db::Database &db, const OutgoingDocument &document, const OutgoingLine &line);

// The price test alone, for a reversal that may follow a stock-taking:
// the lot's selling price against the one the goods left at.
OutgoingCheck provjeriCijenuIzlaza(db::Database &db, const OutgoingDocument &document, const OutgoingLine &line);

// The goods come back onto the lot, on hand and free, each to 10
// decimals. A lot that is gone throws velto::Error, as skiniSLota does;
// so does a negative quantity (goods a line took back) that the lot's
// goods on hand or free do not cover: "Nedovoljna količina artikla
// <name>".
void vratiNaLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina);

// The same for a lot the caller has just read within its transaction:
// `naLotu` and `slobodno` are its quantity on hand and free quantity as
// read, so that the lot is not read again. Gives both as written.
struct LotQuantities
{
    double naLotu = 0;
    double slobodno = 0;
};
LotQuantities vratiNaProcitaniLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal,
    double kolicina, double naLotu, double slobodno);

// The same checks and the goods back for every line of one document, each
// lot read once for its prices and goods, and the document's price change
// and its old prices read once: a document of many lines asks no more per
// line than its own lot. The lots read stay as this document writes them,
// so it holds only inside the caller's transaction, while nothing else
// writes their goods.
class OutgoingLots
{
public:
    OutgoingLots(db::Database &db, const OutgoingDocument &document);

    // As provjeriIzlaznuStavku and provjeriCijenuIzlaza.
    OutgoingCheck provjeri(const OutgoingLine &line);
    OutgoingCheck provjeriCijenu(const OutgoingLine &line);
    // As vratiNaLot.
    void vrati(int brojPrimke, int artikal, double kolicina);

private:
    struct Lot
    {
        double veleprodajnaCijena = 0;
        double nabavnaCijena = 0;
        double kolicina = 0;
        double slobodno = 0;
    };
    using LotKey = QPair<int, int>; // receiving note, article
    // Nothing when the lot is gone.
    Lot *lot(int brojPrimke, int artikal);
    // The price a levelled line left at, when the document's change
    // levelled it.
    std::optional<double> staraCijena(int brojPrimke, int artikal);

    db::Database &m_db;
    OutgoingDocument m_document;
    QHash<LotKey, std::optional<Lot>> m_lots;
    std::optional<bool> m_izmjenaProknjizena;
    std::optional<QHash<LotKey, double>> m_stareCijene;
};

} // namespace velto::stock
