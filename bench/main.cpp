// The benchmarks run their windows offscreen, as the tests do.

#include "catalogue.h"
#include "company.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while the application object is built, so the variable must
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velto::bench::registerCatalogue();
    benchmark::Initialize(&argc, argv);
    // An argument that Initialize did not take ends the run with 1 before any benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    velto::bench::closeCompanies();
    velto::bench::dropServerCompanies();
    benchmark::Shutdown();
    return 0;
}
