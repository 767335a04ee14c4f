#pragma once

namespace velto::db {
class Database;
}

// The value of a transfer: the sum of its lines' VRIJEDNOST, 0 without
// lines.
namespace velto::stock {

// Of a posted transfer.
double UkupnoMeduskladisnice(db::Database &db, int skladiste, int godina, int broj);

// Of the lines of a new transfer that the multiuser code holds.
double UkupnoPrivremeneMeduskladisnice(db::Database &db, int multiuser);

} // namespace velto::stock
