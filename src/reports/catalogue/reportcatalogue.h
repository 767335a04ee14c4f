#pragma once

#include "reports/catalogue/cataloguerow.h"

#include <QList>
#include <QString>

// The report catalogue: a row per report item of the main menu, read from
// the text built into the program (reports/catalogue/menureports.txt).
namespace velto::reports {

// Reads the catalogue's text: entries of "setting: value" lines, each
// beginning with its "item:" line, "#" beginning a comment. A value in
// double quotes is taken as it stands, blanks and all. A setting the row
// does not know, one given twice, a line without a setting or an index
// that is no number is kept as the row's problem. Throws velto::Error for
// a setting before the first item.
QList<CatalogueRow> readCatalogue(const QString &text);

// The catalogue built into the program, read once.
const QList<CatalogueRow> &menuReports();

// The row of a menu item; null when the catalogue has none.
const CatalogueRow *menuReport(const QString &item, int index = 1);

} // namespace velto::reports
