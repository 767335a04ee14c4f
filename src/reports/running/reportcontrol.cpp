/*
 * Gathers the settings of a report piece by piece and, on action 1, builds the report and sends it
 * to a preview window or a printer. Data files, password, formulas, selection and till prices go
 * to the main report or to the subreport named at that moment; file, destination and window
 * settings apply to the whole run. Settings outlast a run, and prints share one control, so what
 * one print leaves set is there for the next.
 */
#include "reports/running/reportcontrol.h"

#include "reports/engine/reporterror.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/sourcedreport.h"

#include <QPrinter>

#include <limits>

namespace velto::reports {

namespace {

void printOnDefaultPrinter(const Report &report)
{
    QPrinter printer(QPrinter::HighResolution);
    try {
        printReport(report, printer);
    } catch (const Error &error) {
        // Printing errors are rethrown under the printer's own error number, with message and
        // detail kept, so callers can tell them from other failures.
        throw ReportError(ReportError::PrinterFailed, error.message(), error.detail());
    }
}

} // namespace

int checked16(int value)
{
    // Accepts -32768 to 32767: 32767 passes through unchanged, 32768 throws.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw ReportError(ReportError::BadSetting,
                          QStringLiteral("Prekoračenje: vrijednost %1 ne stane u 16 bita.").arg(value));
    return value;
}

ReportControl::ReportControl()
    : m_printer(&printOnDefaultPrinter)
{
}

ReportSource &ReportControl::source()
{
    // Naming a subreport for the first time creates its entry. With an empty name the settings go
    // to the main report, so callers must clear the name when a subreport is done.
    return m_subreport.isEmpty() ? m_main : m_subreports[m_subreport];
}

void ReportControl::setSubreportToChange(const QString &name)
{
    m_subreport = name;
}

void ReportControl::setDataFile(int index, const QString &path)
{
    source().dataFiles.insert(checked16(index), path);
}

void ReportControl::setPassword(const QString &password)
{
    source().password = password;
}

void ReportControl::setFormula(int index, const QString &formula)
{
    ReportSource &target = source();
    // An empty text removes the entry at that index instead of storing an empty formula.
    if (formula.isEmpty())
        target.formulas.remove(checked16(index));
    else
        target.formulas.insert(checked16(index), formula);
}

void ReportControl::setSelectionFormula(const QString &formula)
{
    source().selection = formula;
}

void ReportControl::setTillPrices(const CijenaNaplate &naplata)
{
    source().naplata = naplata;
}

void ReportControl::setReportFileName(const QString &path)
{
    m_reportFile = path;
}

void ReportControl::setDestination(int destination)
{
    m_destination = destination;
}

void ReportControl::setParentWindow(QWidget *window)
{
    m_parent = window;
}

void ReportControl::setWindowLeft(int left)
{
    // moveLeft shifts the rectangle without changing its width, so position and size can be set in
    // any order.
    m_windowRect.moveLeft(checked16(left));
}

void ReportControl::setWindowTop(int top)
{
    m_windowRect.moveTop(checked16(top));
}

void ReportControl::setWindowHeight(int height)
{
    m_windowRect.setHeight(checked16(height));
}

void ReportControl::setWindowWidth(int width)
{
    m_windowRect.setWidth(checked16(width));
}

void ReportControl::setAction(int action)
{
    // Other values that fit 16 bits are accepted and do nothing.
    if (checked16(action) == 1)
        run();
}

void ReportControl::pageZoom(int percent)
{
    // Checked even when no preview is there to zoom, so a bad percentage fails for a printer too.
    checked16(percent);
    if (auto *preview = qobject_cast<ReportPreviewWindow *>(m_parent.data()); preview && m_destination == 0)
        preview->setZoom(percent);
}

void ReportControl::setPrinterOutput(PrinterOutput output)
{
    // An empty function restores the default printer, so m_printer can be called without a test.
    m_printer = output ? std::move(output) : PrinterOutput(&printOnDefaultPrinter);
}

void ReportControl::print(const Report &report)
{
    m_printer(report);
}

void ReportControl::run()
{
    if (m_reportFile.isEmpty())
        throw ReportError(ReportError::NoReportFile, QStringLiteral("Izvještaju nije zadana datoteka."));
    // The cast gives null both for no parent and for a window of another kind; destination 0
    // accepts neither.
    auto *preview = qobject_cast<ReportPreviewWindow *>(m_parent.data());
    if (m_destination == 0 && !preview)
        throw ReportError(ReportError::BadSetting, QStringLiteral("Izvještaj nema prozora u koji se prikazuje."));
    // Only a preview shows a report while it is read: a printer takes it whole.
    Report report = makeSourcedReport(m_reportFile, m_main, m_subreports, m_building, m_read,
                                      m_destination == 0 ? Shown::WhileRead : Shown::WhenRead);
    if (m_destination == 0)
        preview->setReport(report);
    else
        m_printer(report);
    // Kept only after the output succeeded: if building or printing throws, the earlier report
    // remains. The move comes last because the output still needs the report.
    m_last = std::move(report);
}

ReportControl &reportControl()
{
    // Created on the first call and shared by every caller from then on.
    static ReportControl control;
    return control;
}

} // namespace velto::reports
