/*
 * Shows the ten-best chart of one subject and fills it only when asked. Opening a window just
 * stores its kind; a click on acceptButton looks that kind up in topTenKinds for a measure, and
 * draw then reads the sums, writes them into the chart's grid cell by cell and redraws. The
 * subject given at construction fixes the series, and the same subject decides in draw which query
 * runs and which sums fill them.
 */
#include "reports/charts/toptenchartwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "reports/charts/saleschart.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QPushButton>

namespace velto::reports {

namespace {

struct TopTenKind
{
    SalesSubject subject;
    const char *tag;
    SalesMeasure measure;
};

// Quantity has no customer entry, as topTenCustomers throws on that measure.
const TopTenKind topTenKinds[] = {
    { SalesSubject::Articles, "10_ART_PROMET", SalesMeasure::Turnover },
    { SalesSubject::Articles, "10_ART_ZARADA", SalesMeasure::Margin },
    { SalesSubject::Articles, "10_ART_KOLICINA", SalesMeasure::Quantity },
    { SalesSubject::Customers, "10_KUP_PROMET", SalesMeasure::Turnover },
    { SalesSubject::Customers, "10_KUP_ZARADA", SalesMeasure::Margin },
};

// Labels R1 to R10 stand until a ranked name replaces them; their number sets how many rows the
// chart has.
QStringList unrankedRows()
{
    QStringList rows;
    for (int n = 1; n <= 10; ++n)
        rows.append(QStringLiteral("R%1").arg(n));
    return rows;
}

// The order here must match the sums listed in draw, which writes them by position: for customers,
// series 0 is Zarada and series 1 is Promet.
QStringList rankedSeries(SalesSubject subject)
{
    if (subject == SalesSubject::Articles)
        return { QStringLiteral("Količina"), QStringLiteral("Zarada"), QStringLiteral("Promet") };
    return { QStringLiteral("Zarada"), QStringLiteral("Promet") };
}

} // namespace

// The chart is built from the parameter, not from m_subject, which is declared after it and so not
// yet set at that point.
TopTenChartWindow::TopTenChartWindow(SalesSubject subject, QWidget *parent)
    : QWidget(parent)
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prikaz grafikona"))
    , styleCombo(chartStyleList(this))
    , chart(new SalesChart(unrankedRows(), rankedSeries(subject), this))
    , m_subject(subject)
{
    setObjectName(subject == SalesSubject::Articles ? QStringLiteral("Form73") : QStringLiteral("Form74"));
    setWindowTitle(subject == SalesSubject::Articles
            ? QStringLiteral("Grafikon prodaje 10 najboljih artikala gledano po prometu")
            : QStringLiteral("Grafikon prodaje 10 najboljih kupaca"));
    // The window frees itself on closing, since open keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    (new kit::Proportions(this))
        ->place(acceptButton, 0.5, 0.01, 0.15)
        .place(styleCombo, 0.7, 0.01, 0.25)
        .place(chart, 0.01, 0.1, 0.98, 0.89);
    kit::setTabOrder({ acceptButton, styleCombo, chart });
    connect(acceptButton, &QPushButton::clicked, this, &TopTenChartWindow::prihvati);
    connect(styleCombo, &QComboBox::activated, this, [this] { chart->chooseStyle(styleCombo->currentText()); });
}

void TopTenChartWindow::open(SalesSubject subject, const QString &kind, const QString &caption)
{
    kit::BusyCursor busy;
    auto *window = new TopTenChartWindow(subject);
    window->kind = kind;
    window->setWindowTitle(caption);
    showChildWindow(window);
}

// Subject and tag must both match: "10_KUP_PROMET" in an articles window finds no entry.
void TopTenChartWindow::prihvati()
{
    for (const TopTenKind &k : topTenKinds)
        if (k.subject == m_subject && kind == QLatin1String(k.tag)) {
            draw(k.measure);
            return;
        }
}

void TopTenChartWindow::draw(SalesMeasure measure)
{
    kit::BusyCursor busy;
    try {
        const ProgramState &s = state();
        db::Database db(s.PutanjaBaze);
        // The figures are read before the title or a cell is touched, so a throw here leaves the
        // old drawing whole.
        const QList<RankedSales> ranked = m_subject == SalesSubject::Articles
            ? topTenArticles(db, s.SifraSkladista, s.GodinaKnjizenja, measure)
            : topTenCustomers(db, s.SifraSkladista, s.GodinaKnjizenja, measure);
        const QString title = topTenChartTitle(m_subject, measure);
        chart->setTitle(title);
        setWindowTitle(title);
        for (int row = 0; row < ranked.size() && row < 10; ++row) {
            const RankedSales &r = ranked[row];
            // A customer's kolicina is left out, as its query never fills it.
            const QList<double> sums = m_subject == SalesSubject::Articles
                ? QList<double> { r.kolicina, r.zarada, r.promet }
                : QList<double> { r.zarada, r.promet };
            for (int series = 0; series < sums.size(); ++series)
                chart->setValue(row, series, sums[series]);
            // A row without a name keeps its label.
            if (!r.naziv.isEmpty())
                chart->setRowLabel(row, r.naziv);
        }
        chart->redraw();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::reports
