/*
 * Makes a report from a request and paints its pages on a printer or into a PDF. makeReport takes
 * one of three ways: a list shown while its rows are read, a list read to its end, or all rows
 * gathered first and then laid out. exportPdf goes through printReport, so paper and PDF share the
 * same page setup, checks and painting.
 */
#include "reports/engine/report.h"

#include "db/database.h"
#include "db/error.h"
#include "reports/engine/documentpages.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/listreading.h"
#include "reports/engine/printerfailure.h"
#include "reports/engine/printtables.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"

#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <utility>

namespace velto::reports {

Report makeReport(db::Database &db, const ReportRequest &request, std::shared_ptr<void> kept)
{
    Report report;
    report.layout = readLayout(layoutPath(request.name));
    const SqlCondition selection = parseSelection(request.selection);
    // As filled: a choice of every row reads no marks.
    gatherPrintTableStatistics(db, { reportQuery(report.layout.queryOn(db.onServer()), selection, request.oznake).sql });
    const QHash<QString, QString> formulas = parseFormulas(request.formulas);
    // A picker's report works out no line formulas: a list without them
    // is laid out as its rows are read.
    if (isListLayout(report.layout) && report.layout.lineFormulas.isEmpty() && !sumsLineFormulas(formulas)) {
        // Only this way passes `kept` on to outlive the call; the other two have read all their
        // rows by the time they return.
        if (kept)
            return readListToShow(db, std::move(kept), report.layout, selection, request.oznake, formulas, {});
        report.pages = readListPages(db, report.layout, selection, request.oznake, formulas, {});
        return report;
    }
    const ReportData data = readReportData(db, report.layout, selection, request.oznake);
    // Labels (the envelopes of chosen partners) as labels, documents as documents.
    report.pages = layOutReportPages(report.layout, formulas, data, {});
    return report;
}

QString titleOf(const ReportLayout &layout, const QHash<QString, QString> &formulas)
{
    // Only bare names match, so "{NAME|format}" stays as written. A name without a formula becomes
    // empty text.
    static const QRegularExpression named(QStringLiteral("\\{(\\w+)\\}"), QRegularExpression::UseUnicodePropertiesOption);
    QString title;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : named.globalMatch(layout.title)) {
        title += layout.title.mid(from, match.capturedStart() - from) + formulas.value(match.captured(1));
        from = match.capturedEnd();
    }
    return title + layout.title.mid(from);
}

void printReport(const Report &report, QPrinter &printer)
{
    // Full page puts the origin at the paper's corner instead of inside the printer's margins.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Checked before the reading is finished, so that nobody waits for a long list that cannot be
    // printed.
    checkPrinter(printer);
    if (report.reading)
        report.reading->finish();
    QPainter painter;
    if (!painter.begin(&printer))
        throw printFailure(printer);
    // Pages are painted in points, 72 to the inch: at 600 dpi the scale is about 8.33.
    const qreal scale = printer.resolution() / 72.0;
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        // begin() has already opened the first page, so three pages call newPage() twice.
        if (i > 0 && !printer.newPage())
            throw printFailure(printer);
        // Without save and restore the scale would multiply from page to page.
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, report.pages[i]);
        painter.restore();
    }
    if (!painter.end())
        throw printFailure(printer);
}

void exportPdf(const Report &report, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The file name is what lets checkPrinter tell this export from Qt's fallback without a
    // printer.
    printer.setOutputFileName(path);
    printReport(report, printer);
}

} // namespace velto::reports
