#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/marks.h"
#include "reports/engine/reportpages.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace velto::db {
class Database;
}

namespace velto::reports {

// What a caller asks for: the report by its name, its named formulas
// ("NASLOV= '...'") and its selection formula; a report of a picker's
// choice names its marks (marks.h).
struct ReportRequest
{
    QString name;
    QStringList formulas;
    QString selection;
    Oznacene oznake = {};
};

class ListReading;

// A report made and laid out on pages, ready to be shown, printed or
// written to PDF. A long list shown while its rows are read has the pages
// laid out so far and the reading that brings the rest (listreading.h);
// a print or PDF of it reads the rest first.
struct Report
{
    ReportLayout layout;
    ReportPages pages;
    std::shared_ptr<ListReading> reading{};
};

// Reads the layout of the named report, selects its rows on the company
// database and lays them out. Handed what the database needs to stay
// open (`kept`: the connection under `db`, the marks its query reads), a
// long list comes back with its first pages and the reading of the rest
// (readListToShow), which keeps it until the reading ends; else every row
// is read before it returns. Throws velto::Error.
Report makeReport(db::Database &db, const ReportRequest &request, std::shared_ptr<void> kept = {});

// The layout's title with every {NAME} replaced by its formula's value.
QString titleOf(const ReportLayout &layout, const QHash<QString, QString> &formulas);

// Prints every page on the printer, a report still being read once it is
// read; throws velto::Error when it cannot print or read.
void printReport(const Report &report, QPrinter &printer);
void exportPdf(const Report &report, const QString &path);

} // namespace velto::reports
