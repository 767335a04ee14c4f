// Every row of the report catalogue and every chart of "Grafikoni" over the
// full year (the retail rows over the shop's year of till receipts too,
// as `/shop`), as its menu item makes it once its limits are given: to the
// first paint of the window it opens and on to its last page, with the
// peak of the program's memory while it is made, beside the raw statement
// of the layout's own query (a server's, where the layout gives it one)
// over the same selection, every row read, and its subreport's after it.
// A picker's report has every partner, article and service marked, as
// "all" chosen marks them.

#include "catalogue.h"
#include "firstpaint.h"
#include "fullyear.h"
#include "openedcompany.h"

#include "db/error.h"
#include "db/keptconnection.h"
#include "menus/menureportproducers.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/charts/chartitems.h"
#include "reports/charts/monthlychartwindow.h"
#include "reports/charts/toptenchartwindow.h"
#include "reports/engine/layout.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/reportdata.h"
#include "reports/limits/reportpicks.h"
#include "state/programfolder.h"

#include <QApplication>
#include <QSet>

#include <optional>

#include <benchmark/benchmark.h>

using namespace velto;

namespace catalogue {
namespace {

using bench::FullYear;

// The items whose producers ask in a dialog of their own before they
// print: the invoices of a range, the article card, the declarations and
// the price list (the price list has its own benchmark).
bool asksInItsOwnDialog(const QString &item)
{
    static const QSet<QString> own{QStringLiteral("Racuni_od_do"), QStringLiteral("Maloprodajni_racuni_od_do"),
                                   QStringLiteral("Kartice_artikala"), QStringLiteral("Ispis_deklaracija1"),
                                   QStringLiteral("Cjenik_artikala")};
    return own.contains(item);
}

// Where a row runs: the wholesale warehouse's full year, or the second
// shop's year of till receipts, the year before.
struct Year
{
    int skladiste;
    int godina;
    int brojeva; // the year's numbers of book 1
};
constexpr Year wholesaleYear { 1, FullYear::year, FullYear::invoices };
constexpr Year shopYear { FullYear::receiptShop, FullYear::receiptYear, FullYear::receipts };

// The rows of the retail shop, run over its year of receipts too.
bool isRetail(const reports::CatalogueRow &row)
{
    static const QSet<QString> shops { QStringLiteral("Rekapitulacija_artikala_po_racunima"),
        QStringLiteral("Trgovacka_knjiga"), QStringLiteral("Knjiga_prometa") };
    return row.item.startsWith(QLatin1String("m_")) || row.item.contains(QLatin1String("aloprodaj"))
        || shops.contains(row.item);
}

// The limits a clerk gives for the whole year: every partner, article
// and group, the first packaging, the year's every number of book 1.
reports::LimitValues wholeYear(const Year &year)
{
    reports::LimitValues limits;
    const QDate od(year.godina, 1, 1);
    const QDate doDana(year.godina, 12, 31);
    limits.setPeriod({od.toString(u"d.M.yyyy"), doDana.toString(u"d.M.yyyy"), od, doDana});
    limits.set(QStringLiteral("dan"), doDana.toString(u"d.M.yyyy"), doDana);
    limits.setNumber(QStringLiteral("broj_od"), 1);
    limits.setNumber(QStringLiteral("broj_do"), year.brojeva);
    limits.set(QStringLiteral("knjiga"), QStringLiteral("Računi"), FullYear::ira);
    limits.set(QStringLiteral("ambalaza"), QStringLiteral("Ambalaža"), 1);
    limits.set(QStringLiteral("trazi"), QStringLiteral("*"), QStringLiteral("*"));
    return limits;
}

// Runs the work, stating the peak of resident memory while it ran
// (`peak_mb`) and how far that rose above what was resident before
// (`grown_mb`): the open company and the program itself stay resident.
void withPeakMemory(benchmark::State &state, const std::function<void()> &work)
{
    bench::resetPeakMemory();
    const double before = bench::residentMemoryMb();
    work();
    const double peak = bench::peakMemoryMb();
    state.counters["peak_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
    state.counters["grown_mb"] = benchmark::Counter(peak - before, benchmark::Counter::kAvgIterations);
}

// Every code of the list, as a picker marks it with "all" chosen.
reports::Oznaka everyCode(reports::Oznake kamo, const char *table)
{
    reports::Izbor all;
    all.svi = true;
    all.sviSql = QStringLiteral("SELECT SIFRA FROM %1").arg(QLatin1String(table));
    return {kamo, all};
}

// The marks of a picker with every partner, article and service chosen,
// and of the debtors' list with every partner.
const QList<reports::Oznaka> everyPartnerAndItem{everyCode(reports::Oznake::Partneri, "PARTNERI"),
                                                 everyCode(reports::Oznake::Artikli, "ARTIKLI"),
                                                 everyCode(reports::Oznake::Usluge, "USLUGE"),
                                                 everyCode(reports::Oznake::IzabraniPartneri, "PARTNERI")};

// The layout of a row that the engine runs itself, or its subreport,
// selected as the report; none for a producer's.
std::optional<reports::ReportLayout> rowLayout(const reports::CatalogueRow &row, const QString &file)
{
    if (!row.producer.isEmpty() || file.isEmpty())
        return std::nullopt;
    return reports::readLayout(reports::layoutFileIn(reports::layoutFolder(), file));
}

bool readsMarks(const std::optional<reports::ReportLayout> &layout)
{
    return layout && layout->query.contains(QLatin1String("{oznake"));
}

QStringList asTexts(const QVariantList &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts << (value.userType() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate) : value.toString());
    return texts;
}

// To the first paint, which is the program's time, and on to the last
// page, stated as `last_page_ms` (a print or a PDF waits that long).
void makeToLastPage(benchmark::State &state, bench::Untimed &untimed, bench::PartOfTheWork &lastPage,
                    const std::function<void()> &make)
{
    withPeakMemory(state, [&] { bench::openToLastPage(state, untimed, lastPage, make); });
}

void CatalogueRow(benchmark::State &state, const reports::CatalogueRow &row, const Year &year)
{
    bench::OpenedCompany opened(state, 2);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    menus::registerReportProducers();
    bench::logOnToMainWarehouse(opened.path, year.godina);
    velto::state().SifraSkladista = year.skladiste;
    // As a program that has shown a report of the company before has it:
    // that report's connection kept for the next.
    db::companyConnection(velto::state().PutanjaBaze);
    const std::optional<reports::ReportLayout> layout = rowLayout(row, row.layout);
    const std::optional<reports::ReportLayout> subreport = rowLayout(row, row.subreport);
    reports::LimitValues limits = wholeYear(year);
    if (readsMarks(layout))
        limits.oznake = everyPartnerAndItem;
    // A report of one customer asks for one: the year's first.
    if (row.selection.contains(QLatin1String("[kupac]")) && !row.selection.contains(QLatin1String("[kupac?")))
        limits.set(QStringLiteral("kupac"), QStringLiteral("Kupac 1 d.o.o."), FullYear::firstCustomer);
    reports::LimitValues selected = limits;
    selected.setNumber(QStringLiteral("skladiste"), year.skladiste);
    selected.setNumber(QStringLiteral("godina"), year.godina);
    reports::SqlCondition selection;
    try {
        selection = reports::parseSelection(reports::prepareRun(row, selected).selection);
    } catch (const Error &error) {
        state.SkipWithError(error.what());
        return;
    }
    // The raw side reads marks of its own, written once.
    std::optional<reports::OznakeIspisa> marks;
    if (readsMarks(layout))
        marks.emplace(opened.db, limits.oznake);
    // The layout's statement, and its subreport's over the same selection.
    QList<std::pair<QString, QStringList>> raw;
    for (const std::optional<reports::ReportLayout> &read : {layout, subreport})
        if (read) {
            const reports::ReportQuery query
                = reports::reportQuery(read->queryOn(opened.db.onServer()), selection, marks ? marks->oznacene() : reports::Oznacene());
            raw.append({query.sql, asTexts(query.values)});
        }
    bench::PartOfTheWork lastPage;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            makeToLastPage(state, untimed, lastPage, [&] {
                if (!reports::runOverLimits(row, nullptr, limits))
                    state.SkipWithError("the report failed");
            });
        },
        [&] {
            if (!layout)
                return;
            // A server reads under the layout's planner settings, as the
            // program does: in a transaction of their own.
            const bool settled = opened.db.onServer() && !layout->serverSettings.isEmpty();
            if (settled) {
                opened.raw.run(QStringLiteral("BEGIN"));
                for (const auto &[name, value] : layout->serverSettings)
                    opened.raw.run(QStringLiteral("SELECT set_config(?, ?, true)"), {name, value});
            }
            for (const auto &[sql, values] : raw)
                opened.raw.run(sql, values);
            if (settled)
                opened.raw.run(QStringLiteral("ROLLBACK"));
        });
    lastPage.state(state, "last_page");
    // The whole read against the raw statement's, which reads every row.
    if (layout && state.counters.count("last_page_ms") && state.counters["raw_ms"] > 0)
        state.counters["last_page_ratio"] = state.counters["last_page_ms"] / state.counters["raw_ms"];
    // Closed with the company, before its copy goes.
    db::closeIdleConnection();
}

// "Prihvati" of the chart's window with its first paint after, as the
// clerk sees the chart drawn.
template <typename ChartWindow>
void drawChart(benchmark::State &state, const reports::ChartItem &item)
{
    ChartWindow window(item.subject);
    window.kind = QString::fromUtf8(item.kind);
    window.show();
    QApplication::processEvents();
    bench::compare(
        state,
        [&](bench::Untimed &) {
            withPeakMemory(state, [&] {
                window.prihvati();
                window.repaint();
            });
        },
        [] {});
}

void Chart(benchmark::State &state, const reports::ChartItem &item)
{
    bench::OpenedCompany opened(state, 2);
    bench::logOnToMainWarehouse(opened.path, FullYear::year);
    if (item.topTen)
        drawChart<reports::TopTenChartWindow>(state, item);
    else
        drawChart<reports::MonthlyChartWindow>(state, item);
}

} // namespace
} // namespace catalogue

namespace velto::bench {

void registerCatalogue()
{
    for (const reports::CatalogueRow &row : reports::menuReports()) {
        if (catalogue::asksInItsOwnDialog(row.item) || !row.problem.isEmpty())
            continue;
        const std::string name = "Report/" + row.item.toStdString() + "/" + std::to_string(row.index);
        for (const bool shop : { false, true }) {
            if (shop && !catalogue::isRetail(row))
                continue;
            benchmark::RegisterBenchmark((shop ? name + "/shop" : name).c_str(), catalogue::CatalogueRow, row,
                shop ? catalogue::shopYear : catalogue::wholesaleYear)
                ->Apply(fullYearOnFileAndServer)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    for (const reports::ChartItem &item : reports::chartItems()) {
        const std::string name = std::string("Chart/") + item.item;
        benchmark::RegisterBenchmark(name.c_str(), catalogue::Chart, item)
            ->Apply(fullYearOnFileAndServer)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace velto::bench
