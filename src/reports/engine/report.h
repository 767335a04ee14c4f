#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportpages.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace velto::db {
class Database;
}

namespace velto::reports {

// What a caller asks for: the report by its name, its named formulas
// ("NASLOV= '...'") and its selection formula; a report of a picker's
// choice names the multiuser code its marks are kept under (OZNAKE_ISPISA).
struct ReportRequest
{
    QString name;
    QStringList formulas;
    QString selection;
    int oznake = 0;
};

// A report made and laid out on pages, ready to be shown, printed or
// written to PDF.
struct Report
{
    ReportLayout layout;
    ReportPages pages;
};

// Reads the layout of the named report, selects its rows on the company
// database and lays them out. Throws velto::Error.
Report makeReport(db::Database &db, const ReportRequest &request);

// The layout's title with every {NAME} replaced by its formula's value.
QString titleOf(const ReportLayout &layout, const QHash<QString, QString> &formulas);

// Prints every page on the printer; throws velto::Error when it cannot
// print.
void printReport(const Report &report, QPrinter &printer);
void exportPdf(const Report &report, const QString &path);

} // namespace velto::reports
