#pragma once

#include "core/freequantities.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/salesline.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace velto::db {
class Database;
}

// What the reversals of a posted invoice (its deletion, its cancellation)
// and the deletion of a posted delivery note read of them alike.
namespace velto::sales {

// Warehouse, book, year and number, as RACUNI and its lines are keyed.
QVariantList kljucRacuna(const stock::DocumentLines &racun);

// The specifikacije tied to the invoice, bound with kljucRacuna.
inline const QString specifikacijeRacuna
    = QStringLiteral("FROM SPECIFIKACIJE WHERE SKLADISTE = ? AND IRA = ? AND GODINA_RACUNA = ? AND BROJ_RACUNA = ?");

// An article line as the goods left its lot.
struct InvoiceArticleLine
{
    stock::OutgoingLine line;
    double kolicina = 0;
};

// In the order they were entered.
QList<InvoiceArticleLine> artikliRacuna(db::Database &db, const stock::DocumentLines &racun);
QList<InvoiceArticleLine> artikliOtpremnice(db::Database &db, int skladiste, int godina, int broj);

// The lots a till receipt waiting for the day's deduction holds by its
// article lines.
QList<core::HeldLot> lotiCekajucegRacuna(db::Database &db, const stock::DocumentLines &racun);

// A price as the refusals write it: a plain number with the decimal comma
// (10,5), no grouping.
QString cijenaUOdbijanju(double value);

} // namespace velto::sales
