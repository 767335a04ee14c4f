// The sales charts of the year being posted: the month totals and the ten
// best over a small company whose sums are worked out by hand, the windows
// that draw them in their styles, the copy of a chart and a drawing that
// fails.

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "reports/charts/monthlychartwindow.h"
#include "reports/charts/saleschart.h"
#include "reports/charts/salesfigures.h"
#include "reports/charts/toptenchartwindow.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMessageBox>
#include <QPieSeries>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using reports::SalesMeasure;
using reports::SalesSubject;

namespace {

// Warehouse 1 in a year before the clock's: three articles ("Jabuka",
// "Zob", "Čaj"), a service and two customers, three counted invoices and
// four that must not count: a cancelled one, one of warehouse 2, one of the
// year before and one of the year whose date lies in the next year.
class SalesCharts : public ::testing::Test
{
protected:
    // The global state is reset first, because a test may leave it changed, as the failing drawing
    // does with the year, and is then pointed at this test's own company. Articles and partners
    // are stored before the invoices, since those need the codes the inserts hand back.
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().SifraSkladista = 1;
        state().GodinaKnjizenja = year;
        jabuka = article(QStringLiteral("Jabuka"));
        zob = article(QStringLiteral("Zob"));
        caj = article(QStringLiteral("Čaj"));
        ana = partner(QStringLiteral("Ana d.o.o."));
        bor = partner(QStringLiteral("Bor j.d.o.o."));

        // By hand, the articles turn over 10 + 4 = 14 in January, 25 in March and 8 in December.
        // For the customers the service and the packaging join in: 14 + 20 + 2 = 36, then 25 - 2 =
        // 23, then 8.
        invoice(1, 1, 1, day(1, 10), ana);
        line(1, 1, 1, "ART", jabuka, 2, 3, 10);
        line(1, 1, 1, "ART", zob, 1, 1, 4);
        line(1, 1, 1, "USL", 7, 1, 5, 20);
        line(1, 1, 1, "AMB", 3, 1, 0, 2); // packaging given out
        invoice(1, 2, 1, day(3, 5), bor);
        line(1, 2, 1, "ART", jabuka, 5, 4, 25);
        line(1, 2, 1, "AMP", 3, -1, 0, -2); // packaging taken back
        invoice(1, 1, 2, day(12, 31), bor);
        line(1, 1, 2, "ART", caj, 1, 2, 8);

        // The four that must not count carry 100, 50, 30 and 40, far above the counted sums, so a
        // wrong total tells which of them slipped in: a March turnover of 75 instead of 25 would
        // point to warehouse 2.
        invoice(1, 1, 3, day(3, 20), ana, true);
        line(1, 1, 3, "ART", jabuka, 100, 100, 100);
        invoice(2, 1, 1, day(3, 20), ana);
        line(2, 1, 1, "ART", jabuka, 50, 50, 50);
        // Shares warehouse, IRA and number with the very first invoice; the year alone tells them
        // apart, so a query that joined lines to invoices without it would mix the two.
        invoice(1, 1, 1, QStringLiteral("%1-05-01").arg(year - 1), ana, false, year - 1);
        line(1, 1, 1, "ART", jabuka, 30, 30, 30, year - 1);
        // GODINA says the year being posted while the date is 2 January of the next one. A query
        // that looked at the year column alone would add these 40 to January.
        invoice(1, 1, 4, QStringLiteral("%1-01-02").arg(year + 1), ana);
        line(1, 1, 4, "ART", zob, 40, 40, 40);
    }

    // The clipboard belongs to the whole application, so the image left by the copying test would
    // otherwise still be there for the next one.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    db::Database &db() { return company.db(); }

    // ISO text with two digits for month and day, so day(1, 10) ends in -01-10. An impossible date
    // would give an empty text, as an invalid QDate does.
    QString day(int month, int d) const { return QDate(year, month, d).toString(Qt::ISODate); }

    // The row is stored without a code; the one handed back by the insert is what the invoice
    // lines later carry as SIFRA.
    int article(const QString &naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M) VALUES (?, 'kom')"), { naziv }));
    }

    int partner(const QString &naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), { naziv }));
    }

    // A godina of 0 stands for the year being posted. Nothing compares it with datum, which is
    // what lets an invoice of this year bear a date in the next.
    void invoice(int skladiste, int ira, int broj, const QString &datum, int kupac, bool storno = false, int godina = 0)
    {
        db().exec(
            QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                           " STORNO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, ira, godina ? godina : year, broj, datum, kupac, storno ? 1 : 0 });
    }

    // Quantity, margin and value are stored as given, none worked out from another. The line finds
    // its invoice by the first three arguments and the year, so a godina passed to invoice() has
    // to be passed here too.
    void line(int skladiste, int ira, int broj, const char *tip, int sifra, double kolicina, double ruc,
        double vrijednost, int godina = 0)
    {
        // rbr runs on through the whole test, so no two lines share an RBR_STAVKE, whichever
        // invoice they belong to.
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                 " BROJ_PRIMKE, KOLICINA, RUC_IZNOS, VRIJEDNOST_, RBR_STAVKE)"
                                 " VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
            { skladiste, ira, godina ? godina : year, broj, QString::fromLatin1(tip), sifra, kolicina, ruc, vrijednost,
                ++rbr });
    }

    // The chart's values of series 0, January first.
    static std::vector<double> shownMonths(const reports::SalesChart &chart)
    {
        // A null cell turns into 0 here, so twelve zeros do not tell an empty chart from one drawn
        // without sales; that takes a separate isNull() on a cell.
        std::vector<double> months;
        for (int m = 0; m < chart.rowCount(); ++m)
            months.push_back(chart.value(m, 0).toDouble());
        return months;
    }

public:
    // A year back from the clock, so a routine that used today's year instead of the one handed to
    // it would miss the counted invoices.
    const int year = QDate::currentDate().year() - 1;
    test::TempCompany company;
    // Public because the month test takes &SalesCharts::jabuka and &SalesCharts::bor: a test is a
    // class derived from the fixture, and C++ refuses it a pointer to a protected member named
    // through the base. The codes are 0 until SetUp() has stored the rows.
    int jabuka = 0, zob = 0, caj = 0, ana = 0, bor = 0;
    int rbr = 0;
};

using Months = std::array<double, 12>;

TEST_F(SalesCharts, MonthTotalsCountTheWarehousesUncancelledInvoicesOfTheYear)
{
    struct Case
    {
        const char *what;
        SalesSubject subject;
        SalesMeasure measure;
        int SalesCharts::*whose; // null for all
        Months expected;
    };
    // The article cases leave out service and packaging lines: January's margin is 3 + 1 = 4,
    // while for customers the service adds 5 and makes it 9. Jabuka alone shows 2 in January, the
    // 3 of all articles less the 1 of Zob.
    const Case cases[] = {
        { "articles by quantity", SalesSubject::Articles, SalesMeasure::Quantity, nullptr,
            { 3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1 } },
        { "articles by margin", SalesSubject::Articles, SalesMeasure::Margin, nullptr,
            { 4, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2 } },
        { "articles by turnover", SalesSubject::Articles, SalesMeasure::Turnover, nullptr,
            { 14, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 8 } },
        { "one article by quantity", SalesSubject::Articles, SalesMeasure::Quantity, &SalesCharts::jabuka,
            { 2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "customers by turnover, every kind of line", SalesSubject::Customers, SalesMeasure::Turnover, nullptr,
            { 36, 0, 23, 0, 0, 0, 0, 0, 0, 0, 0, 8 } },
        { "customers by margin", SalesSubject::Customers, SalesMeasure::Margin, nullptr,
            { 9, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2 } },
        { "one customer by turnover", SalesSubject::Customers, SalesMeasure::Turnover, &SalesCharts::bor,
            { 0, 0, 23, 0, 0, 0, 0, 0, 0, 0, 0, 8 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Reads the code from the running fixture through the member pointer; a null pointer
        // becomes nullopt, with which the routines total all articles or customers.
        const std::optional<int> whose = c.whose ? std::optional<int>(this->*c.whose) : std::nullopt;
        const reports::MonthTotals totals = c.subject == SalesSubject::Articles
            ? reports::monthlyArticleSales(db(), 1, year, c.measure, whose)
            : reports::monthlyCustomerSales(db(), 1, year, c.measure, whose);
        for (int m = 0; m < 12; ++m)
            EXPECT_DOUBLE_EQ(totals[std::size_t(m)], c.expected[std::size_t(m)]) << "month " << m + 1;
    }
    // A warehouse without invoices gives twelve zeros and no error, unlike warehouse 0, which is
    // refused.
    EXPECT_EQ(reports::monthlyArticleSales(db(), 3, year, SalesMeasure::Turnover), Months {});
}

TEST_F(SalesCharts, TheTenBestRankTheYearBeingPostedNotTheClocksYear)
{
    // Jabuka adds up its two counted lines: quantity 2 + 5, margin 3 + 4, turnover 10 + 25. A
    // ranked row carries all three sums, whichever of them ranks it.
    const QList<reports::RankedSales> byQuantity = reports::topTenArticles(db(), 1, year, SalesMeasure::Quantity);
    // The list is as long as there are sellers and is not padded to ten. Another size ends the
    // test here, before the indexing below could run past the end.
    ASSERT_EQ(byQuantity.size(), 3);
    // Equal quantities of "Zob" and "Čaj" stand in Croatian order.
    EXPECT_EQ(byQuantity[0].naziv, QStringLiteral("Jabuka"));
    // Zob was stored before Čaj, and by character codes "Č" comes after "Z", so neither of those
    // orders would put Čaj second.
    EXPECT_EQ(byQuantity[1].naziv, QStringLiteral("Čaj"));
    EXPECT_EQ(byQuantity[2].naziv, QStringLiteral("Zob"));
    EXPECT_DOUBLE_EQ(byQuantity[0].kolicina, 7);
    EXPECT_DOUBLE_EQ(byQuantity[0].zarada, 7);
    EXPECT_DOUBLE_EQ(byQuantity[0].promet, 35);

    struct Case
    {
        SalesSubject subject;
        SalesMeasure measure;
        QStringList order;
        QList<double> ranked; // the ranking sum of each
    };
    // Ana's 34 is 10 + 4 + 20; the 2 for packaging given out is missing, though the month totals
    // include it in her January of 36. Bor's 31 is 25 - 2 + 8 and his margin 4 + 0 + 2 = 6.
    const Case cases[] = {
        { SalesSubject::Articles, SalesMeasure::Margin, { "Jabuka", "Čaj", "Zob" }, { 7, 2, 1 } },
        { SalesSubject::Articles, SalesMeasure::Turnover, { "Jabuka", "Čaj", "Zob" }, { 35, 8, 4 } },
        // Packaging given out does not count for a customer; taken back it does.
        { SalesSubject::Customers, SalesMeasure::Turnover, { "Ana d.o.o.", "Bor j.d.o.o." }, { 34, 31 } },
        { SalesSubject::Customers, SalesMeasure::Margin, { "Ana d.o.o.", "Bor j.d.o.o." }, { 9, 6 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order.join(u',').toStdString());
        const QList<reports::RankedSales> rows = c.subject == SalesSubject::Articles
            ? reports::topTenArticles(db(), 1, year, c.measure)
            : reports::topTenCustomers(db(), 1, year, c.measure);
        ASSERT_EQ(rows.size(), c.order.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].naziv, c.order[i]);
            // Compares the sum the rows were ranked by. Any measure but margin is read as
            // turnover, so a quantity case added to the table would need a branch of its own.
            EXPECT_DOUBLE_EQ(c.measure == SalesMeasure::Margin ? rows[i].zarada : rows[i].promet, c.ranked[i]);
        }
    }
}

// Eleven articles of equal sums tie at the tenth place: the names decide in
// Croatian order which ten are kept, whatever the order of their codes.
TEST_F(SalesCharts, OnlyTenOfManySellersAreRanked)
{
    QStringList numbered, fruit;
    // The number is padded to two digits because the names are compared as text: unpadded, "Artikl
    // 10" would come before "Artikl 2" and the expected ten would be others.
    for (int n = 1; n <= 11; ++n)
        numbered.append(QStringLiteral("Artikl %1").arg(n, 2, 10, QLatin1Char('0')));
    // Nine names, which with "Ćevapi" make the ten to be kept and with "Dunja" the eleven that
    // sell.
    for (int n = 1; n <= 9; ++n)
        fruit.append(QStringLiteral("Breskva %1").arg(n));
    struct Case
    {
        const char *what;
        QStringList names; // in the order of their codes
        QStringList ten;
    };
    // In the first case "Artikl 11" falls out, last both by code and by name. In the second
    // "Dunja" is stored first and still falls out, since "Ć" stands before "D" in Croatian.
    const Case cases[] = {
        { "codes in the names' order", numbered, numbered.mid(0, 10) },
        // By bytes "Ć" would come after "D".
        { "the first code left out, the last kept", QStringList { QStringLiteral("Dunja") } + fruit
                + QStringList { QStringLiteral("Ćevapi") },
            fruit + QStringList { QStringLiteral("Ćevapi") } },
    };
    // Runs on across the cases, so the second one starts at invoice 12 and does not repeat a
    // number of IRA 3.
    int broj = 0;
    double kolicina = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kolicina += 100; // above the fixture and every case before, which drop out of the ten
        for (const QString &naziv : c.names) {
            const int sifra = article(naziv);
            invoice(1, 3, ++broj, day(6, 1), ana);
            line(1, 3, broj, "ART", sifra, kolicina, kolicina, kolicina);
        }
        // Each new article sold the same figure as quantity, margin and turnover, so one expected
        // list serves all three measures.
        for (const SalesMeasure measure : { SalesMeasure::Quantity, SalesMeasure::Margin, SalesMeasure::Turnover }) {
            QStringList ten;
            for (const reports::RankedSales &row : reports::topTenArticles(db(), 1, year, measure))
                ten.append(row.naziv);
            EXPECT_EQ(ten.join(u',').toStdString(), c.ten.join(u',').toStdString()) << "measure " << int(measure);
        }
    }
}

TEST_F(SalesCharts, TheRoutinesRefuseWhatTheyCannotChart)
{
    // Year 0 and warehouse 0 are refused outright instead of giving an empty result. Customers
    // have no quantity, neither by month nor among the ten best.
    EXPECT_THROW(reports::monthlyArticleSales(db(), 1, 0, SalesMeasure::Quantity), Error);
    EXPECT_THROW(reports::monthlyArticleSales(db(), 0, year, SalesMeasure::Quantity), Error);
    EXPECT_THROW(reports::monthlyCustomerSales(db(), 1, year, SalesMeasure::Quantity), Error);
    EXPECT_THROW(reports::topTenCustomers(db(), 1, year, SalesMeasure::Quantity), Error);
}

TEST_F(SalesCharts, TheMonthlyWindowDrawsOnAcceptAndOnAPick)
{
    reports::MonthlyChartWindow window(SalesSubject::Articles);
    // The kind names the measure to be drawn and has to be set before the first accept; here it is
    // turnover.
    window.kind = QStringLiteral("GRAFIKON_MJESECI_PROMET");
    window.setWindowTitle(QStringLiteral("Grafikon prodaje po artiklima"));
    window.show();
    // Zeros alone could also come from a drawing without sales, so the next check makes sure the
    // cell is still null.
    EXPECT_EQ(shownMonths(*window.chart), std::vector<double>(12, 0)) << "nothing drawn on opening";
    EXPECT_TRUE(window.chart->value(0, 0).isNull());

    QTest::mouseClick(window.acceptButton, Qt::LeftButton);
    EXPECT_EQ(shownMonths(*window.chart), (std::vector<double> { 14, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 8 }));
    EXPECT_EQ(window.chart->rowLabel(11), QStringLiteral("Prosinac"));
    // The drawing writes one and the same title into the chart and over the window title set
    // above.
    const QString all = QStringLiteral("Grafikon prodaje svih artikala po prometu kroz tekuću godinu");
    EXPECT_EQ(window.chart->title(), all);
    EXPECT_EQ(window.windowTitle(), all);

    window.pickCombo->setBoundValue(jabuka);
    // Qt sends activated() when the user picks an entry and not when code sets one, so the test
    // sends it itself. The window then redraws without the accept button.
    emit window.pickCombo->activated(window.pickCombo->currentIndex());
    // January falls from 14 to 10 without Zob's 4, and December to 0, because its 8 were Čaj's.
    EXPECT_EQ(shownMonths(*window.chart), (std::vector<double> { 10, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grafikon prodaje artikla Jabuka po prometu kroz tekuću godinu"));

    // A picked article deleted meanwhile charts them all again.
    db().exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), { jabuka });
    QTest::mouseClick(window.acceptButton, Qt::LeftButton);
    EXPECT_EQ(window.windowTitle(), all);
}

TEST_F(SalesCharts, TheCustomerWindowHasNoQuantityChart)
{
    reports::MonthlyChartWindow window(SalesSubject::Customers);
    window.kind = QStringLiteral("GRAFIKON_MJESECI_KOLICINA");
    window.setWindowTitle(QStringLiteral("Grafikon prodaje po kupcima"));
    // monthlyCustomerSales() would throw for a quantity, yet accepting such a kind shows no
    // message: the window draws nothing and leaves title and cells as they were.
    const QStringList messages = test::messagesDuring([&] { window.prihvati(); });
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grafikon prodaje po kupcima"));
    EXPECT_TRUE(window.chart->value(0, 0).isNull());

    window.kind = QStringLiteral("GRAFIKON_MJESECI_ZARADA");
    // No activated() is sent here; prihvati() itself reads the pick from the combo. Bor's margin
    // is 4 + 0 in March and 2 in December.
    window.pickCombo->setBoundValue(bor);
    window.prihvati();
    EXPECT_EQ(shownMonths(*window.chart), (std::vector<double> { 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2 }));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grafikon prodaje kupcu Bor j.d.o.o. po zaradi u tekućoj godini"));
}

TEST_F(SalesCharts, CtrlCCopiesTheCustomerChartAsAnImage)
{
    struct Case
    {
        SalesSubject subject;
        Qt::KeyboardModifiers modifiers;
        bool copies;
    };
    // The copy wants Ctrl alone and the customer chart: with Shift added, or on the article chart,
    // the same key leaves the clipboard empty and says nothing.
    const Case cases[] = {
        { SalesSubject::Customers, Qt::ControlModifier, true },
        { SalesSubject::Customers, Qt::ControlModifier | Qt::ShiftModifier, false },
        { SalesSubject::Articles, Qt::ControlModifier, false },
    };
    for (const Case &c : cases) {
        // The tens of the traced number hold the subject, and the unit is 1 where the modifiers
        // are not plain Ctrl.
        SCOPED_TRACE(int(c.subject) * 10 + int(c.modifiers.toInt() != Qt::ControlModifier));
        // Emptied in each round, or the image copied in the first would pass for a copy made in
        // the later ones.
        QGuiApplication::clipboard()->clear();
        reports::MonthlyChartWindow window(c.subject);
        window.kind = QStringLiteral("GRAFIKON_MJESECI_PROMET");
        window.resize(800, 600);
        window.show();
        window.prihvati();
        const QStringList messages
            = test::messagesDuring([&] { QTest::keyClick(window.chart, Qt::Key_C, c.modifiers); });
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(!copied.isNull(), c.copies);
        if (c.copies) {
            EXPECT_EQ(messages, QStringList { QStringLiteral("Grafikon je kopiran") });
            // The copy is as large as the chart widget drawn into a pixmap, so it holds the chart
            // without the rest of the window.
            EXPECT_EQ(copied.size(), window.chart->grab().size());
        } else {
            EXPECT_TRUE(messages.isEmpty());
        }
    }
}

TEST_F(SalesCharts, EachStyleDrawsItsKindOfSeriesAndStaysForLaterDrawings)
{
    reports::MonthlyChartWindow window(SalesSubject::Articles);
    window.kind = QStringLiteral("GRAFIKON_MJESECI_KOLICINA");
    ASSERT_EQ(window.styleCombo->count(), 9);
    // No style is chosen when the window opens, though it can already draw, as the accept before
    // the loop does.
    EXPECT_EQ(window.styleCombo->currentIndex(), -1);
    struct Case
    {
        const char *style;
        reports::ChartStyle expected;
        QAbstractSeries::SeriesType series;
        int points; // of a line; 0 for another series
    };
    // The 2D and 3D forms of a style share a series type and are told apart by style() alone. A
    // line has one point a month, 12 in all; a step has two, which makes 24.
    const Case cases[] = {
        { "3D stupci", reports::ChartStyle::Bars3D, QAbstractSeries::SeriesTypeBar, 0 },
        { "2D stupci", reports::ChartStyle::Bars, QAbstractSeries::SeriesTypeBar, 0 },
        { "3D crta", reports::ChartStyle::Line3D, QAbstractSeries::SeriesTypeLine, 12 },
        { "2D crta", reports::ChartStyle::Line, QAbstractSeries::SeriesTypeLine, 12 },
        { "3D površina", reports::ChartStyle::Area3D, QAbstractSeries::SeriesTypeArea, 12 },
        { "2D površina", reports::ChartStyle::Area, QAbstractSeries::SeriesTypeArea, 12 },
        { "3D korak", reports::ChartStyle::Step3D, QAbstractSeries::SeriesTypeLine, 24 },
        { "2D korak", reports::ChartStyle::Step, QAbstractSeries::SeriesTypeLine, 24 },
        { "2D pita", reports::ChartStyle::Pie, QAbstractSeries::SeriesTypePie, 0 },
    };
    window.prihvati();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        const int index = window.styleCombo->findText(QString::fromUtf8(c.style));
        ASSERT_GE(index, 0);
        // Setting the index does not send activated(), so the signal follows by hand, as if the
        // user had picked the style.
        window.styleCombo->setCurrentIndex(index);
        emit window.styleCombo->activated(index);
        window.prihvati(); // a drawing keeps the style
        EXPECT_EQ(window.chart->style(), c.expected);
        const QList<QAbstractSeries *> series = window.chart->chart()->series();
        // One series after each change means the new style replaces the series of the one before
        // instead of adding to it.
        ASSERT_EQ(series.size(), 1);
        EXPECT_EQ(series[0]->type(), c.series);
        // The cast gives null for bars, pie and area. An area is measured by its upper edge,
        // itself a line, so its 12 points go through the same check.
        QLineSeries *line = qobject_cast<QLineSeries *>(series[0]);
        if (auto *area = qobject_cast<QAreaSeries *>(series[0]))
            line = area->upperSeries();
        if (line) {
            EXPECT_EQ(line->count(), c.points);
        }
        if (auto *bars = qobject_cast<QBarSeries *>(series[0])) {
            ASSERT_EQ(bars->count(), 1);
            // Bar 2 is March, when 5 pieces of Jabuka were sold.
            EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(2), 5);
        }
        if (auto *pie = qobject_cast<QPieSeries *>(series[0])) {
            EXPECT_EQ(pie->count(), 3) << "the months that sold";
            // Three slices of 3, 5 and 1 pieces; the nine months without sales get none.
            EXPECT_DOUBLE_EQ(pie->sum(), 9);
        }
    }
    // A text of no style keeps the one chosen.
    window.chart->chooseStyle(QStringLiteral("2d pita"));
    EXPECT_EQ(window.chart->style(), reports::ChartStyle::Pie);
}

TEST_F(SalesCharts, TheTopTenWindowFillsItsRowsAndKeepsTheRest)
{
    reports::TopTenChartWindow window(SalesSubject::Articles);
    window.kind = QStringLiteral("10_ART_PROMET");
    window.setWindowTitle(QStringLiteral("Grafikon prodaje 10 najboljih artikala po prometu"));
    // Rows and series are there before anything is drawn, and a drawing fills them from the top.
    ASSERT_EQ(window.chart->rowCount(), 10);
    ASSERT_EQ(window.chart->seriesCount(), 3);
    window.prihvati();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grafikon prodaje 10 najboljih artikala po prometu"));
    EXPECT_EQ(window.chart->title(), window.windowTitle());
    const struct
    {
        const char *label;
        double kolicina, zarada, promet;
    } rows[] = { { "Jabuka", 7, 7, 35 }, { "Čaj", 1, 2, 8 }, { "Zob", 1, 1, 4 } };
    // Series 0, 1 and 2 are quantity, margin and turnover, all filled although the kind ranks by
    // turnover.
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(window.chart->rowLabel(r), QString::fromUtf8(rows[r].label));
        EXPECT_DOUBLE_EQ(window.chart->value(r, 0).toDouble(), rows[r].kolicina);
        EXPECT_DOUBLE_EQ(window.chart->value(r, 1).toDouble(), rows[r].zarada);
        EXPECT_DOUBLE_EQ(window.chart->value(r, 2).toDouble(), rows[r].promet);
    }
    // Three articles sold, so the fourth row keeps its first label and stays null.
    EXPECT_EQ(window.chart->rowLabel(3), QStringLiteral("R4"));
    EXPECT_TRUE(window.chart->value(3, 0).isNull());

    // A kind of the other window draws nothing here.
    reports::TopTenChartWindow customers(SalesSubject::Customers);
    customers.kind = QStringLiteral("10_ART_PROMET");
    customers.prihvati();
    EXPECT_TRUE(customers.chart->value(0, 0).isNull());
    customers.kind = QStringLiteral("10_KUP_ZARADA");
    customers.prihvati();
    EXPECT_EQ(customers.chart->rowLabel(0), QStringLiteral("Ana d.o.o."));
    // For customers there is no quantity series, so margin moves to series 0 and turnover to
    // series 1: Ana's margin is 9, and Bor in the second row turned over 31.
    EXPECT_DOUBLE_EQ(customers.chart->value(0, 0).toDouble(), 9);
    EXPECT_DOUBLE_EQ(customers.chart->value(1, 1).toDouble(), 31);
}

TEST_F(SalesCharts, ADrawingThatFailsSaysSoAndKeepsTheChart)
{
    reports::MonthlyChartWindow monthly(SalesSubject::Articles);
    monthly.kind = QStringLiteral("GRAFIKON_MJESECI_PROMET");
    // A first drawing that works gives the later failure something to keep; the ten best window is
    // left undrawn to show the other case.
    monthly.prihvati();
    const QString drawn = monthly.windowTitle();
    reports::TopTenChartWindow topTen(SalesSubject::Customers);
    topTen.kind = QStringLiteral("10_KUP_PROMET");
    topTen.setWindowTitle(QStringLiteral("Grafikon prodaje 10 najboljih kupaca po prometu"));

    // Year 0 makes the sales routines throw. SetUp() resets the state, so the change does not
    // reach another test.
    state().GodinaKnjizenja = 0;
    // Exactly one message, and no exception leaves prihvati(): the window catches the error and
    // shows its text.
    EXPECT_EQ(test::messagesDuring([&] { monthly.prihvati(); }),
        QStringList { QStringLiteral("Godina knjiženja 0 nije ispravna.") });
    EXPECT_EQ(monthly.windowTitle(), drawn);
    EXPECT_DOUBLE_EQ(monthly.chart->value(2, 0).toDouble(), 25);

    EXPECT_EQ(test::messagesDuring([&] { topTen.prihvati(); }),
        QStringList { QStringLiteral("Godina knjiženja 0 nije ispravna.") });
    // A drawing that works copies the window title into the chart, so an empty title and the label
    // R1 show that the failed one changed nothing.
    EXPECT_TRUE(topTen.chart->title().isEmpty());
    EXPECT_EQ(topTen.chart->rowLabel(0), QStringLiteral("R1"));
}

} // namespace
