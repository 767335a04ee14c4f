// The wholesale sales analysis by customer and article: the customer-and-
// article picker accepted as it opens, every partner and every article
// chosen, over a year of generated invoices; beside the raw statements
// that mark the same rows and read the report's rows.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/limits/reportpickers.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace velto::bench::salesanalysis {

namespace {

constexpr int year = 2026;
constexpr int invoices = 5000;
constexpr int linesPerInvoice = 4;

// A year of wholesale invoices in warehouse 1: the customers in turn, four
// articles spread over the whole list on each, a day of the year apiece.
void addInvoices(db::Database &db, int articles, int partners)
{
    db::Transaction transaction(db);
    for (int broj = 1; broj <= invoices; ++broj) {
        const QDate datum = QDate(year, 1, 1).addDays((broj - 1) * 365 / invoices);
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\") "
                               "VALUES (1, 1, ?, ?, ?, ?)"),
                {year, broj, datum.toString(Qt::ISODate), 1001 + broj % partners});
        for (int line = 0; line < linesPerInvoice; ++line)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                   "BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, RBR_STAVKE) "
                                   "VALUES (1, 1, ?, ?, 'ART', ?, 1, 2, 20, 5, 25, ?)"),
                    {year, broj, 1 + (broj * 7919 + line * 104729) % articles, line + 1});
    }
    // As a server's own gathering would have them by the year's end.
    db::refreshPlannerStatistics(db, {QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA")});
    transaction.commit();
}

// The raw side: both tables marked as the picker marks every row, and the
// rows of the analysis read.
void rawAnalysis(Raw &raw)
{
    for (const char *table : {"PARTNERI", "ARTIKLI"})
        for (const auto &[mark, among] : {std::pair{"0", "NOT IN"}, std::pair{"-1", "IN"}})
            raw.run(QStringLiteral("UPDATE %1 SET IZABRAN = %2 WHERE IZABRAN <> %2 AND SIFRA %3 (SELECT SIFRA FROM %1)")
                        .arg(QLatin1String(table), QLatin1String(mark), QLatin1String(among)));
    raw.run(QStringLiteral(
        "SELECT P.NAZIV, A.NAZIV, SUM(S.KOLICINA), SUM(S.VRIJEDNOST_), SUM(S.POREZ_IZNOS), SUM(S.UKUPNO_) "
        "FROM RACUNI INNER JOIN STAVKE_RACUNA S ON S.SKLADISTE = RACUNI.SKLADISTE AND S.IRA = RACUNI.IRA "
        "AND S.GODINA = RACUNI.GODINA AND S.BROJ_RACUNA = RACUNI.\"BROJ RACUNA\" "
        "INNER JOIN SKLADISTA K ON K.SIFRA = RACUNI.SKLADISTE INNER JOIN PARTNERI P ON P.SIFRA = RACUNI.\"SIFRA PARTNERA\" "
        "INNER JOIN ARTIKLI A ON A.SIFRA = S.SIFRA "
        "WHERE RACUNI.SKLADISTE = 1 AND RACUNI.GODINA = 2026 AND RACUNI.DATUM >= '2026-01-01' "
        "AND RACUNI.DATUM <= '2026-12-31' AND S.TIP_STAVKE = 'ART' AND K.MALOPRODAJA = 0 AND RACUNI.STORNO = 0 "
        "AND P.IZABRAN <> 0 AND A.IZABRAN <> 0 GROUP BY P.SIFRA, P.NAZIV, A.SIFRA, A.NAZIV"));
}

void AcceptSalesAnalysisOfEverything(benchmark::State &state)
{
    const Size size{int(state.range(0))};
    BenchCompany files(size);
    const QString path = state.range(1) ? serverCompany(size) : files.path();
    {
        db::Database db(path);
        addInvoices(db, size.articles, size.partners());
    }
    Raw raw(path);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    ProgramState &s = velto::state();
    s = ProgramState();
    s.PutanjaBaze = db::CompanyLocation::fromText(path);
    s.SifraSkladista = 1;
    s.GodinaKnjizenja = year;
    const auto closePreviews = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<reports::ReportPreviewWindow *>(w))
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    compare(
        state,
        [&](Untimed &untimed) {
            reports::CustomerArticlePicker *picker = nullptr;
            untimed([&] {
                reports::runCatalogueRow(*reports::menuReport(QStringLiteral("v_artikli_detaljno")));
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *open = qobject_cast<reports::CustomerArticlePicker *>(w); open && open->isVisible())
                        picker = open;
                picker->fromEdit->setText(QStringLiteral("01.01.2026"));
                picker->toEdit->setText(QStringLiteral("31.12.2026"));
            });
            picker->acceptButton->click();
            untimed(closePreviews);
        },
        [&] { rawAnalysis(raw); });
}

} // namespace

BENCHMARK(AcceptSalesAnalysisOfEverything)
    ->Apply([](benchmark::internal::Benchmark *b) {
        b->ArgNames({"articles", "server"})->Args({100000, 0});
        if (serverNamed())
            b->Args({10000, 1});
    })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace velto::bench::salesanalysis
