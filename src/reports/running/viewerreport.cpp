/*
 * Lays out a report on pages from a layout file and rows the caller already holds in memory.
 * Opening reads the layout and keeps its folder; the setters only store formula texts and rows, so
 * they may run in any order, and make() joins the stored parts without changing them.
 */
#include "reports/running/viewerreport.h"

#include "reports/engine/documentpages.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/selection.h"
#include "reports/running/reportsteps.h"
#include "reports/running/sourcedreport.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace velto::reports {

namespace {

ReportData dataOfRecordset(const Recordset &rows)
{
    return {rows.columns, rows.rows};
}

} // namespace

ViewerReport::ViewerReport(ReportLayout layout, QString folder)
    : m_layout(std::move(layout))
    , m_folder(std::move(folder))
{
}

ViewerReport ViewerReport::open(const QString &fileName, int option)
{
    if (option != 1)
        throw ReportError(ReportError::BadSetting,
                          QStringLiteral("Nepoznat način otvaranja izvještaja: %1").arg(option));
    const QString path = reportFile(fileName);
    // The folder is kept because make() looks there for the layout files of the subreports.
    return ViewerReport(reportLayoutOf(path), QFileInfo(path).path());
}

void ViewerReport::setFormulaField(const QString &name, const QString &text)
{
    // "{@NASLOV}" and " NASLOV " both end as the key NASLOV; setting the same field again replaces
    // its text.
    static const QRegularExpression marks(QStringLiteral("^\\{@(.+)\\}$"));
    const QRegularExpressionMatch marked = marks.match(name.trimmed());
    // A formula's text literal ('O''Brien') shows as the text it holds.
    const QString value = parseFormulas({QStringLiteral("F= ") + text}).value(QStringLiteral("F"));
    m_formulas.insert(marked.hasMatch() ? marked.captured(1) : name.trimmed(), value);
}

void ViewerReport::setData(const Recordset &rows)
{
    m_rows = rows;
}

void ViewerReport::setSubreportData(const QString &subreport, const Recordset &rows)
{
    m_subreportRows.insert(subreport, rows);
}

Report ViewerReport::make() const
{
    Report report;
    report.layout = m_layout;
    try {
        QHash<QString, DocumentTable> tables;
        for (const BodyItem &item : m_layout.body) {
            // Plain body items name no subreport and are skipped. A subreport whose rows were
            // never set gets a default Recordset from value().
            if (!item.subreport.isEmpty())
                tables.insert(item.subreport, {reportLayoutOf(layoutFileIn(m_folder, item.subreportFile)),
                                               dataOfRecordset(m_subreportRows.value(item.subreport))});
        }
        report.pages = layOutReportPages(m_layout, m_formulas, dataOfRecordset(m_rows), tables);
    } catch (const ReportError &) {
        // Caught ahead of the general Error so that it keeps its own kind; any other Error becomes
        // BadLayout with its message and detail.
        throw;
    } catch (const Error &error) {
        throw ReportError(ReportError::BadLayout, error.message(), error.detail());
    }
    return report;
}

} // namespace velto::reports
