#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::stock {

struct SaleFromStock;

// Whether invoices of the book of outgoing invoices take goods off stock
// (KNJIGE_IRA.SKIDA). A book that does not exist throws velto::Error: its
// invoice cannot tell whether its goods leave the lots.
bool knjigaSkida(db::Database &db, int ira);

// The sale's row in its warehouse's wholesale trade book: the sales value
// and tax of the window's article lines (services and packaging carry no
// goods), their sum as the total, and the stock's running value lowered by
// the sales value. Returns the row's RBR. Fails as
// "Greška kod knjiženja u trgovačku knjigu veleprodaje".
int KnjiziProdajuUKnjiguVeleprodaje(
    db::Database &db, const SaleFromStock &p, const QString &tipDokumenta, int brojDokumenta, const QString &opis);

} // namespace velto::stock
