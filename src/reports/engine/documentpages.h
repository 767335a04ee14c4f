#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"

#include <QHash>
#include <QList>
#include <QString>

// A document laid out on pages: the texts and the logo of its first page,
// then its tables (each made by a subreport) and closing texts one below
// another, breaking onto further pages where they run out of room.
namespace velto::reports {

// The rows of one subreport and the layout that shows them.
struct DocumentTable
{
    ReportLayout layout;
    ReportData data;
};

// Throws velto::Error when a text names a field the data lacks or the
// layout names a table it was not given.
ReportPages layOutDocument(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                          const ReportData &data, const QHash<QString, DocumentTable> &tables);

// The pages of any layout: a list under its title, a document or labels.
ReportPages layOutReportPages(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                              const ReportData &data, const QHash<QString, DocumentTable> &tables);

} // namespace velto::reports
