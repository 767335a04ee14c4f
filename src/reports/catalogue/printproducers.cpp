#include "reports/catalogue/printproducers.h"

#include "db/database.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/prints/stockstateprints.h"
#include "reports/prints/wholesaleinvoicerange.h"
#include "reports/running/printparts.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportviewerwindow.h"
#include "state/programstate.h"

#include <QApplication>

#include <functional>

namespace velto::reports {

namespace {

// The article recapitulation's rows in the row's layout, in a new viewer
// window under the run's title and caption.
bool showArticleRows(const ReportRun &run, const std::function<Recordset(db::Database &db)> &read)
{
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(state().PutanjaBaze);
        const Recordset rows = read(db);
        ReportViewerWindow *window = ReportViewerWindow::create();
        ViewerReport &report = window->openReport(run.row.layout);
        report.setFormulaField(QStringLiteral("{@NASLOV}"), quotedText(run.title));
        report.setData(rows);
        window->setWindowTitle(run.caption);
        window->showReport();
    });
    endPrint(failure, nullptr, FailedPreview::Stays);
    return !failure;
}

bool showTransferRemovals(const ReportRun &run)
{
    const LimitValues &limits = run.limits;
    return showArticleRows(run, [&](db::Database &db) {
        return odjavaArtikalaPoMeduskladisnicama(db, limits.find(QStringLiteral("skladiste"))->value.toInt(),
            limits.find(QStringLiteral("godina"))->value.toInt(), limits.find(QStringLiteral("od"))->value.toDate(),
            limits.find(QStringLiteral("do"))->value.toDate());
    });
}

bool showArticleRecap(const ReportRun &run)
{
    const LimitValues &limits = run.limits;
    const auto number = [&](const char *name) { return limits.find(QLatin1String(name))->value.toInt(); };
    const LimitValue &od = *limits.find(QStringLiteral("od"));
    const LimitValue &doDana = *limits.find(QStringLiteral("do"));
    const ArticleRecapLimits recap { number("broj_od"), number("broj_do"), od.text, doDana.text, od.value.toDate(),
        doDana.value.toDate() };
    std::optional<ArticleGroup> grupa;
    if (const LimitValue *chosen = limits.find(QStringLiteral("grupa")))
        grupa = ArticleGroup { chosen->value.toInt(), chosen->text };
    return showArticleRows(run, [&](db::Database &db) {
        return rekapitulacijaArtikala(db, number("skladiste"), number("godina"), grupa, recap);
    });
}

} // namespace

void registerPrintProducers()
{
    registerReportProducer(QStringLiteral("veleprodajni_racuni_od_do"), [](const ReportRun &) {
        IspisVeleprodajnihRacunaOdDo(QApplication::activeWindow());
        return true;
    });
    registerReportProducer(QStringLiteral("rekapitulacija_artikala"), &showArticleRecap,
        { QStringLiteral("broj_od"), QStringLiteral("broj_do"), QStringLiteral("od"), QStringLiteral("do") });
    registerReportProducer(QStringLiteral("odjava_artikala_po_meduskladisnicama"), &showTransferRemovals,
        { QStringLiteral("od"), QStringLiteral("do") });
}

} // namespace velto::reports
