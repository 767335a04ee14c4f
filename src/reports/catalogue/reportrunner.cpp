/*
 * Takes a catalogue row from the menu to a finished report. The row is checked first, then its
 * limits are asked, and the answer comes back through a callable that fills the texts and makes
 * the report. The report then goes one of three ways: to the row's producer, to a preview over
 * marked choices, or to the plain preview.
 */
#include "reports/catalogue/reportrunner.h"

#include "db/database.h"
#include "db/error.h"
#include "db/keptconnection.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "reports/catalogue/rowcheck.h"
#include "reports/limits/reportpicks.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programstate.h"

#include <QApplication>

#include <memory>

namespace velto::reports {

namespace {

// The layout in a new preview after the marks of its choice, over the
// connection the last report let go (as any other print's); false after
// telling the user why it could not.
bool showMarkedReport(QWidget *asking, const ReportRun &run)
{
    kit::BusyCursor busy;
    try {
        const std::shared_ptr<db::Database> db = db::companyConnection(state().PutanjaBaze);
        ReportPreviewWindow::prikazi(izvjestajIzbora(db, run.limits.oznake, reportRequest(run)), run.caption);
        return true;
    } catch (const Error &error) {
        kit::showError(asking, error);
        return false;
    }
}

} // namespace

// The limits come by value, so the additions stay out of the caller's copy. The warehouse and year
// are read now, not when the limits were asked, and must be set before prepareRun because the
// templates may name them.
bool runOverLimits(const CatalogueRow &row, QWidget *asking, LimitValues limits)
{
    limits.setNumber(QStringLiteral("skladiste"), state().SifraSkladista);
    limits.setNumber(QStringLiteral("godina"), state().GodinaKnjizenja);
    ReportRun run;
    try {
        run = prepareRun(row, limits);
    } catch (const Error &error) {
        kit::inform(asking, QStringLiteral("Izvještaj se ne može izraditi (%1): %2.").arg(row.item, error.message()),
            QMessageBox::Critical);
        return false;
    }
    // An empty status leaves the text shown while asking in place.
    if (!run.status.isEmpty())
        kit::setStatusText(run.status);
    // A producer takes precedence over a layout when the row has both. The look-up is not tested
    // for null here: runCatalogueRow has already had rowProblem confirm the registration, and a
    // direct caller must make sure of it too.
    if (!row.producer.isEmpty())
        return reportProducer(row.producer)->make(run);
    if (!run.limits.oznake.isEmpty())
        return showMarkedReport(asking, run);
    return printToPreview(row.layout, run.title, run.selection, run.caption, row.subreport);
}

ReportRun prepareRun(const CatalogueRow &row, const LimitValues &limits)
{
    ReportRun run { row, limits, {}, {}, {}, {} };
    run.title = fillTemplate(row.title, limits, TemplateUse::Text);
    // The caption falls back on the title already filled, not on its template.
    run.caption = row.caption.isEmpty() ? run.title : fillTemplate(row.caption, limits, TemplateUse::Text);
    run.selection = fillTemplate(row.selection, limits, TemplateUse::Selection);
    run.status = fillTemplate(row.status, limits, TemplateUse::Text);
    return run;
}

ReportRequest reportRequest(const ReportRun &run)
{
    return { run.row.layout, { quotedFormula(QStringLiteral("NASLOV"), run.title) }, run.selection };
}

void runCatalogueRow(const CatalogueRow &row, const LimitHooks &hooks)
{
    if (const std::optional<QString> problem = rowProblem(row)) {
        kit::inform(QApplication::activeWindow(),
            QStringLiteral("Izvještaj se ne može otvoriti (%1): %2.").arg(row.item, *problem), QMessageBox::Critical);
        return;
    }
    // This text appears before any limit is known, so it can draw on the warehouse and year alone;
    // rowProblem checks it against the program's limits for that reason.
    if (!row.asking.isEmpty()) {
        LimitValues program;
        program.setNumber(QStringLiteral("skladiste"), state().SifraSkladista);
        program.setNumber(QStringLiteral("godina"), state().GodinaKnjizenja);
        kit::setStatusText(fillTemplate(row.asking, program, TemplateUse::Text));
    }
    // The row is copied into the callable, which can therefore be called after the caller's row is
    // gone.
    const RunOverLimits run
        = [row](QWidget *asking, const LimitValues &limits) { return runOverLimits(row, asking, limits); };
    // Unknown kinds were turned away by rowProblem, so a null here means the row asks nothing and
    // runs at once.
    if (const LimitKind *kind = limitKind(row.limits))
        kind->ask(hooks, row, run);
    else
        run(QApplication::activeWindow(), {});
}

} // namespace velto::reports
