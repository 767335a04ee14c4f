// The inventory book with its carry rows ("Knjiga popisa" -> "Donosi i
// prijenosi na stranama") of a year of 100 000 rows of the wholesale trade
// book of warehouse 1: built in its print table and read by its report
// into the preview, beside the raw statements writing the same rows in one
// statement and reading them back in the report's order.

#include "openedcompany.h"

#include "books/bookreports.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace velto;

namespace inventorybook {
namespace {

constexpr int year = 2026;
constexpr int rows = 100000;

// The year's rows of the trade book, gone again with the benchmark.
class YearOfTheBook
{
public:
    explicit YearOfTheBook(db::Database &db)
        : m_db(db)
    {
        db::Transaction transaction(db);
        db.exec(QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                               "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                               "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                               "PRODAJA_UKUPNO, STANJE_ROBE) SELECT 1, ?, I, 'IZMJENA CIJENA', I, ?, '', "
                               "I % 97, I % 89, 0, I % 89, 0 FROM N")
                    .arg(rows),
            { year, QStringLiteral("2026-03-10") });
        db::refreshPlannerStatistics(db, { QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
        transaction.commit();
    }
    ~YearOfTheBook()
    {
        m_db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = ?"),
            { year });
    }

private:
    db::Database &m_db;
};

void closePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<reports::ReportPreviewWindow *>(w))
            w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PrintInventoryBookOfAYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const YearOfTheBook written(opened.db);
    bench::logOnToMainWarehouse(opened.path, year);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    books::registerBookReportProducers();
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            reports::runCatalogueRow(*reports::menuReport(QStringLiteral("kp2")));
            untimed(closePreviews);
        },
        [&] {
            opened.raw.run(QStringLiteral("BEGIN"));
            opened.raw.run(QStringLiteral("DELETE FROM KNJIGA_POPISA"));
            opened.raw.run(QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, DATUM, ISPRAVA, \"ZADUŽENJE\","
                                          " \"RAZDUŽENJE\") SELECT (RBR - 1) / 40 + 1, RBR, DATUM, "
                                          "TIP_DOKUMENTA || ' ' || CAST(BROJ_DOKUMENTA AS TEXT), NABAVA_VRIJEDNOST, "
                                          "PRODAJA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                          "AND GODINA = 2026 ORDER BY RBR"));
            opened.raw.run(QStringLiteral("SELECT BROJ_STRANICE, RBR, DATUM, ISPRAVA, \"ZADUŽENJE\", \"RAZDUŽENJE\" "
                                          "FROM KNJIGA_POPISA ORDER BY BROJ_STRANICE, RBR"));
            opened.raw.run(QStringLiteral("ROLLBACK"));
        });
}

} // namespace
} // namespace inventorybook

BENCHMARK(inventorybook::PrintInventoryBookOfAYear)
    ->Apply(bench::largeCompanyAndEngines)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
