#pragma once

#include "pos/tillreceipt.h"

#include <QString>
#include <QVariantList>

namespace velto::db {
class Database;
}

// The lines of the receipt being built at a till: the statement the line
// grid shows, the amount to pay, deleting a line and throwing the receipt
// away when the till closes.
namespace velto::pos {

// The line grid's statement: article lines, then service lines, then
// packaging lines, each with the hidden identifying columns Tip_stavke,
// Sifra and Broj_primke, then Šifra, Artikal/Usluga, Kol, Jmj, Cijena and
// Ukupno (unit price with tax and amount, in the currency form). Its
// values: lineListValues.
QString lineListSql();
QVariantList lineListValues(int multiuser);

// The amount to pay: the sum of UKUPNO_ of every line of the code, 0 for
// a receipt without lines.
double iznosRacuna(db::Database &db, int multiuser);

// Deletes one line, found by the till's code and the grid's three hidden
// columns. An article line takes its packaging lines back with it and gives
// the quantity it took back to its lot's free quantity; the lines after it
// close the gap in the numbering. One transaction; throws velto::Error.
void ObrisiStavku(db::Database &db, const TillReceipt &receipt, const QString &tipStavke, int sifra, int brojPrimke);

// The three codes a till holds from its opening to its closing.
struct TillCodes
{
    int racun = 0;           // the receipt's lines and their employees
    int meduskladisnica = 0; // the automatic transfer and its receiving note
    int radniNalog = 0;      // the automatic work order and its receiving note of products
};

// Closing a till: its lines give their quantities back to the lots' free
// quantity, then every temporary row of its three codes and the three codes
// themselves are deleted, and with them the receipt lines left under the
// program's own code. Throws velto::Error; what was deleted before the
// failure stays deleted.
void zatvoriBlagajnu(db::Database &db, const TillCodes &codes, const TillReceipt &receipt, int programMultiuser);

// Deletes the receipt lines left under the program's own multiuser code.
void ObrisiPrivremeneRacune(db::Database &db, int programMultiuser);

} // namespace velto::pos
