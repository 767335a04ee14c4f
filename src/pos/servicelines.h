#pragma once

#include "pos/tillreceipt.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// Service lines of the receipt being built at a till. A service holds no
// stock: no lot, nothing reserved, purchase price 0. Its price is the one
// of the service code list, with no price list or partner discount, and
// every service entered is a new line, also for a service the receipt
// already holds.
namespace velto::pos {

// What the service's choice shows: its price without tax and its tax
// group's rate (the price shown carries that rate whatever the terms).
struct ServicePrice
{
    double cijena = 0; // USLUGE.CIJENA, without tax
    double stopa = 0; // the tax group's rate in percent, 0 without a group
};

// None for a service that is not in the code list.
std::optional<ServicePrice> cijenaUsluge(db::Database &db, int usluga);

// One service line as the cashier entered it.
struct ServiceLine
{
    int usluga = 0; // USLUGE.SIFRA
    double kolicina = 0;
    double popust = 0; // discount in percent
    QList<int> djelatnici; // DJELATNICI.SIFRA of the employees who did the work
};

// Writes the line after the receipt's last line, taxed by the receipt's
// terms (receipt.uvjetProdajeIzbor, the terms shown on the till): a tax
// group of rate 0, or none found, makes the line "nulta stopa" (13)
// without tax. Then one row per employee under the line's key and the
// till's code. Runs in the caller's transaction; throws velto::Error for a
// quantity of 0, a service or terms not found.
void UpisiUslugu(db::Database &db, const TillReceipt &receipt, const ServiceLine &line);

} // namespace velto::pos
