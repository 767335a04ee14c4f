#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::db {
class Database;
}

// Carrying a changed price of a receiving-note item into the documents
// that took its goods. Every stock document that takes goods from a lot
// copies the lot's purchase price, and most copy its selling price, into
// its lines; when the item's price changes those copies follow.
//
// The selling price goes only where the goods left at the lot's selling
// price: invoices and delivery notes were sold at a price of their own, so
// a selling-price change that reaches them is refused instead, and only
// their margin follows the purchase price, taken on the value after the
// customer's discount as when they were posted. Where a document's selling
// value changes, its row of the wholesale trade book changes with it (the
// goods went out at that value), and every later STANJE_ROBE follows.
//
// Both run inside the caller's transaction and begin none; a refusal or a
// database error leaves as velto::Error and the caller's rollback undoes
// every statement already run.
namespace velto::stock {

// Lot mode, for notes posted under "FIFO": every line of the year taken
// from the lot (warehouse, year, receiving-note number, article), however
// late, and then the lot's own prices in NABAVE. A selling price is given
// only when it changed; invoice or delivery-note lines taken from the lot
// then refuse it before anything is written.
void PrenesiCijeneNabave(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
    double nabavnaCijena, std::optional<double> prodajnaCijena = std::nullopt);

// Interval mode, for the single lot (receiving-note number 0) of "Prosječna
// cijena" and "Zadnja cijena": the lines of the article's lot 0 in the
// documents whose RBR_TK lies strictly between the two ordinals. The lot
// itself is not touched. With a selling price, an invoice or delivery note
// in the interval that took goods from lot 0 refuses the change.
void PrenesiCijeneRazdoblja(db::Database &db, int skladiste, int godina, int sifraArtikla, int odRbr, int doRbr,
    double nabavnaCijena, std::optional<double> prodajnaCijena = std::nullopt);

// One stretch of the walk over an article's receipts: the documents
// strictly between two ordinals and the prices valid there.
struct PriceStretch
{
    int odRbr;
    int doRbr;
    double nabavnaCijena;
    std::optional<double> prodajnaCijena;
    // Before the change that started the walk: goods sold at a price of
    // their own there kept it, and refuse nothing.
    bool prijePromjene = false;
};

// The stretches of one walk at once, in their order, each as
// PrenesiCijeneRazdoblja carries it, but that a stretch before the change
// passes invoices and delivery notes by instead of refusing; the kinds of
// document that hold no line of the article's lot 0 are passed over.
void PrenesiCijeneRazdobljima(
    db::Database &db, int skladiste, int godina, int sifraArtikla, const QList<PriceStretch> &stretches);

// The refusals when a selling-price change would reach goods already sold.
inline const QString refusalInvoices
    = QStringLiteral("Ovu stavku nije moguće promijeniti jer već postoje računi sa tim artiklom.");
inline const QString refusalDeliveryNotes
    = QStringLiteral("Ovu stavku nije moguće promijeniti jer već postoje otpremnice sa tim artiklom.");

// Every statement that reads or writes the later documents, with sample
// values, for the check that each walks an index.
struct RepricingStatement
{
    QString sql;
    QVariantList values;
};
QList<RepricingStatement> repricingStatements();

// Whether a price change typed by hand set the lot's price after the
// trade-book ordinal: a document of the lot's goods posted before it can no
// longer give them another selling price or take them back at its own.
bool lotRepricedByHandAfter(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, int odRbr);

} // namespace velto::stock
