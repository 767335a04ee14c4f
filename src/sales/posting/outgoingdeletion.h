#pragma once

#include "sales/posting/invoicearticlelines.h"
#include "stock/engine/outgoingline.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

namespace velto::db {
class Database;
}

// What deleting or cancelling a posted invoice, delivery note or
// specifikacija do alike, inside the caller's transaction: the goods go
// back onto their lots once every line may, and the price change posted
// with the document goes with its trade-book rows or is cancelled with
// the document.
namespace velto::sales {

// The document's trade-book row at its number `rbr` (0 names none), if
// the row there is the document's (`tipDokumenta`, `brojDokumenta`): a
// document that took no row of its own (an invoice made from delivery
// notes, a receipt waiting for its deduction) keeps a number another
// document's row holds.
void obrisiRedKnjige(
    db::Database &db, int skladiste, int godina, int rbr, const QString &tipDokumenta, int brojDokumenta);

// The price change numbered broj (0: none) with its lines and its
// trade-book rows; with vratiCijene the lots get their old prices back
// first. Returns the lowest RBR of the rows it deleted, 0 for none.
int obrisiIzmjenuCijena(db::Database &db, int skladiste, int godina, int broj, bool vratiCijene);

// Marks the row of `table` that `where` finds (with `keyValues`)
// cancelled on `datum`: its negating trade-book row `rbr` and its
// cancellation ordinal.
void oznaciStorno(db::Database &db, const QString &table, const QString &where, const QVariantList &keyValues, int rbr,
    int rbrStornoDokumenta, const QDate &datum);

// Cancels the price change numbered broj (0: none) with the document it
// was posted with: the lots get their old prices back, its trade-book row
// a negating row `rbr` dated `datum`, and it is marked cancelled with the
// ordinal. False, and nothing done, when there is no such price change.
bool stornirajIzmjenuCijena(
    db::Database &db, int skladiste, int godina, int broj, int rbr, int rbrStornoDokumenta, const QDate &datum);

// Told of a line whose check refuses it, or whose lot is gone while it
// holds goods (refusal None): throws the document's refusal. Goods with no
// lot to go back to would be lost; a line of nothing whose lot is gone
// just stays out.
using OutgoingRefusalHandler = std::function<void(const stock::OutgoingCheck &, const InvoiceArticleLine &)>;

// Every line passes before any goods come back. Returns the articles to
// recost, each once.
QList<int> vratiRobuNaLotove(db::Database &db, const stock::OutgoingDocument &document,
    const QList<InvoiceArticleLine> &lines, const OutgoingRefusalHandler &refuse);

} // namespace velto::sales
