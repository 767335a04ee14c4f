#pragma once

// What the benchmarks of the stock reports share: the large company their
// arguments name (its articles, 1 for the same company on the server) as
// the program's company and through a raw connection, and the report
// engine printing a stock report with its tax subreport: every page built,
// as a print builds them, the first one timed on its own.

#include "company.h"
#include "measure.h"

#include "reports/catalogue/reportrunner.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace velto::bench {

struct StockReport
{
    explicit StockReport(const benchmark::State &state)
        : size { int(state.range(0)) }
        , files(size)
        , company(state.range(1) ? serverCompany(size) : files.path())
        , raw(company)
    {
        setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
        velto::state().PutanjaBaze = db::CompanyLocation::fromText(company);
        control = std::make_unique<reports::ReportControl>();
        // A print builds its first page, then every other.
        control->setPrinterOutput([this](const reports::Report &report) {
            pages = report.pages.size();
            if (pages == 0)
                return;
            benchmark::DoNotOptimize(report.pages.first().lines.size());
            firstPage.stop();
            for (const reports::ReportPage &page : report.pages)
                benchmark::DoNotOptimize(page.lines.size());
        });
    }
    StockReport(const StockReport &) = delete;
    StockReport &operator=(const StockReport &) = delete;

    // The report of the layout under its title formula, the subreport of
    // its tax by rate under the same selection.
    void print(const QString &title, const QString &selection, const QString &layout, const QString &subreport)
    {
        firstPage.start();
        reports::handOverDatabase(*control);
        control->setFormula(0, title);
        control->setSelectionFormula(selection);
        control->setReportFileName(reports::reportFile(layout));
        control->setDestination(1);
        reports::setSubreport(*control, subreport, selection);
        control->setAction(1);
    }

    const Size size;
    BenchCompany files;
    const QString company;
    Raw raw;
    // Made once the program state names the company.
    std::unique_ptr<reports::ReportControl> control;
    qsizetype pages = 0;
    PartOfTheWork firstPage;
};

} // namespace velto::bench
