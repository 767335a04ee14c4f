#pragma once

#include <QStringList>

namespace velto::db {
class Database;
}

namespace velto::stock {

// Fills the tax group (name and rate) of posted article lines that have
// none, from their article's tax group, and the 25 % columns of incoming
// invoices that have no value. Lines written before tax groups were kept on
// lines get them when the user next starts work.
void DopuniPorezneGrupeStavki(db::Database &db);

// The same for the lines of one of those tables (STAVKE_PRIMKI,
// STAVKE_IZMJENA_CIJENA, ...), inside the caller's transaction: a posting
// completes the lines it wrote and any others left without a group.
void DopuniPorezneGrupe(db::Database &db, const QString &tablica);

// The statements it runs, one per table, in order.
QStringList upitiDopunePoreznihGrupa();

} // namespace velto::stock
