#pragma once

#include "books/vatreturnform.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The VAT return of a firm that owes VAT on what it invoices, worked out of
// the books by invoice date: the supplies from the posted outgoing
// invoices of the period less those cancelled in it, the input tax from
// the book of incoming invoices ("R-1" suppliers by invoice date, "R-2"
// suppliers and imports by the payments of the period, foreign services by
// invoice date). Nothing is written.
namespace velto::books {

struct ObracunPdv
{
    ObrazacPdv obrazac = ObrazacPdv::Od2012;
    ZaglavljePdv zaglavlje;
    // The boxes the books fill, by their names (Text_II_1_O), in cents as
    // the boxes show them; every other amount box starts at 0.
    QHash<QString, double> iznosi;
    // What the customers and the suppliers paid in the period that is not
    // yet closed against invoices; none when no such payment is dated in it.
    std::optional<double> nezatvoreneUplateKupaca;
    std::optional<double> nezatvoreneUplateDobavljacima;
    // Payments of the period left out because their invoice has no total to
    // share them by: customers' collections and payments to suppliers.
    int neraspodijeljeneNaplate = 0;
    int neraspodijeljenaPlacanja = 0;
};

// The return on the form given, of the business year, for the period's
// first and last day (both included): each of the form's rows takes what
// its table of rows says of the books. A line of the invoices or of the
// book at a rate the form has no row for, an invoice line's tax that no
// tax box takes (its treatment named), a header of the company without
// place, activity or tax number, and a period that is not one of the
// business year (provjeriRazdobljePdv) throw velto::Error saying what, so
// that no amount is left out unsaid.
ObracunPdv ObracunPdvPoRacunima(
    db::Database &db, ObrazacPdv obrazac, int godina, const QDate &datumOd, const QDate &datumDo);

// The return of a firm taxed on what it collects ("R-2") on the form
// given: the supplies from what customers paid in the period, spread over
// the paid invoices, the input tax from what was paid in it of every book
// of incoming invoices. The same rows and the same refusals as above.
ObracunPdv ObracunPdvPoNaplati(
    db::Database &db, ObrazacPdv obrazac, int godina, const QDate &datumOd, const QDate &datumDo);

// The header of the return from the company's data: name, address and
// place on three lines, the place as the tax office, the activity code and
// the OIB. A missing place, activity or OIB throws velto::Error naming
// each.
ZaglavljePdv zaglavljeObrascaPdv(db::Database &db);

} // namespace velto::books
