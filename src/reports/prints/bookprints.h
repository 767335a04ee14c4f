#pragma once

#include "reports/limits/invoicebooklimitsdialog.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// What the books of invoices, the fixed assets and the amounts paid take
// of the company and the dates before they print.
namespace velto::reports {

// The day from which the books use the rates and layouts of today: 1 March
// 2012.
QDate promjenaKnjigaIzlaznihRacuna();

// The layout of a book for a period that ends on this day: before the
// change-over the file of the same name ending in "_prije_01_03_2012"
// ("i-ra.rpt" becomes "i-ra_prije_01_03_2012.rpt"), else the file itself.
QString izgledKnjige(const QString &layout, const QDate &zadnjiDan);

// The currency the amounts of a year are kept in: the kuna up to 2022
// ("kn", or the company's own name of it), the euro from 2023 ("EUR", or
// the company's own name of it).
QString valutaGodine(int godina, const QString &domacaValuta);

// A period of amounts paid that holds days of both currencies, before and
// from 1 January 2023, is refused with velto::Error: their sums would add
// kuna to euro.
void provjeriRazdobljeJedneValute(const QDate &od, const QDate &doDana);

// The name of the book of outgoing (KNJIGE_IRA) or incoming (KNJIGE_URA)
// invoices of this code. A code the company has no book of is refused with
// velto::Error.
QString nazivKnjige(db::Database &db, InvoiceBook knjiga, int sifra);

// The list of fixed assets of a year as it prints: from the earlier table
// while it holds rows of the year ("pdi.rpt"), else from the current one
// ("pdi_rev1.rpt"), each selected on its own year.
struct PopisImovine
{
    QString layout;
    QString selection;
};
PopisImovine popisDugotrajneImovine(db::Database &db, int godina);

} // namespace velto::reports
