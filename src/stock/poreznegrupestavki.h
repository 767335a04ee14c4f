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

// The statements it runs, one per table, in order.
QStringList upitiDopunePoreznihGrupa();

} // namespace velto::stock
