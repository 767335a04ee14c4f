#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::production {

struct AutomaticWorkOrder;

inline const QString knjizenjePrimkeProizvoda = QStringLiteral("Greška kod knjiženja primke za gotove proizvode");

// Posts the finished products of the sale's automatic work order (the
// receiving-note lines it left under the work-order code) into the
// document's warehouse as a receiving note of type 2: the header (dated
// today, due on the sale's date), its row in the wholesale trade book at the
// products' selling value, the lines and the products' lots (dated the
// sale's date). The temporary lines are deleted. Returns the note's
// number. Runs inside the caller's transaction; fails as a
// core::PostingError of knjizenjePrimkeProizvoda.
int KnjiziPrimkuGotovihProizvoda(db::Database &db, const AutomaticWorkOrder &p);

} // namespace velto::production
