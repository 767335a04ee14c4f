#pragma once

#include "sales/invoicearticlelines.h"
#include "stock/engine/outgoingline.h"

#include <QList>

#include <functional>

namespace velto::db {
class Database;
}

// What deleting a posted invoice and deleting a posted delivery note do
// alike, inside the caller's transaction: the goods go back onto their
// lots once every line may, and the price change posted with the
// document goes with its trade-book rows.
namespace velto::sales {

// A trade-book row by its number; 0 names none.
void obrisiRedKnjige(db::Database &db, int skladiste, int godina, int rbr);

// The price change numbered broj (0: none) with its lines and its
// trade-book rows; with vratiCijene the lots get their old prices back
// first.
void obrisiIzmjenuCijena(db::Database &db, int skladiste, int godina, int broj, bool vratiCijene);

// Told of a line whose check refuses it or whose lot is gone: throws the
// document's refusal, or returns to let the line stay out (nothing comes
// back for it).
using OutgoingRefusalHandler = std::function<void(const stock::OutgoingCheck &, const InvoiceArticleLine &)>;

// Every line passes before any goods come back. Returns the articles to
// recost, each once.
QList<int> vratiRobuNaLotove(db::Database &db, const stock::OutgoingDocument &document,
    const QList<InvoiceArticleLine> &lines, const OutgoingRefusalHandler &refuse);

} // namespace velto::sales
