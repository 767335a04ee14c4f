/*
 * Shows a year's sales by month, for articles or customers, as a window with its own database
 * connection. Opening fills the pick list but draws nothing; the button or a pick leads through
 * prihvati, which turns the kind into a measure, to draw, which reads the totals and then updates
 * the chart. The kind is set after construction and is only read on drawing.
 */
#include "reports/charts/monthlychartwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "reports/charts/saleschart.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

namespace velto::reports {

namespace {

struct MonthlyKind
{
    const char *tag;
    SalesMeasure measure;
};

// Links the opener's kind to the measure summed; prihvati searches it by exact text.
const MonthlyKind monthlyKinds[] = {
    { "GRAFIKON_MJESECI_KOLICINA", SalesMeasure::Quantity },
    { "GRAFIKON_MJESECI_ZARADA", SalesMeasure::Margin },
    { "GRAFIKON_MJESECI_PROMET", SalesMeasure::Turnover },
};

} // namespace

MonthlyChartWindow::MonthlyChartWindow(SalesSubject subject, QWidget *parent)
    : QWidget(parent)
    , pickCombo(kit::boundCombo(
          this, "DBCombo1", subject == SalesSubject::Articles ? "Izaberite artikal" : "Izaberite kupca"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prikaz grafikona"))
    , styleCombo(chartStyleList(this))
    , chart(new SalesChart(monthNames(), { QStringLiteral("Iznos") }, this))
    , m_subject(subject)
    , m_list(new kit::PagedRows(this))
{
    setObjectName(subject == SalesSubject::Articles ? QStringLiteral("Form35") : QStringLiteral("Form36"));
    setWindowTitle(QStringLiteral("Grafikon"));
    // The window is created on the heap and nothing else deletes it, so closing has to.
    setAttribute(Qt::WA_DeleteOnClose);
    kit::BusyCursor busy;
    // A failure here still leaves a window: the controls are placed and connected below, and draw
    // opens the connection again if it was never made.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::PagedRows *rows = m_list;
        if (subject == SalesSubject::Articles) {
            const ProgramState &s = state();
            rows->read(
                *m_db, popisArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, false, ArticleLots::Any, {}));
            pickCombo->bind(rows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
        } else {
            rows->read(*m_db,
                { QStringLiteral("SIFRA, NAZIV"), QStringLiteral("PARTNERI"), {}, {},
                    { QStringLiteral("CROATIAN_KEY(NAZIV)") } });
            pickCombo->bind(rows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        }
        // Nothing is picked at first, which stands for all articles or customers.
        pickCombo->setCurrentIndex(-1);
        // Left empty it draws them all; it says what it is for meanwhile,
        // as it has no caption beside it.
        pickCombo->setPlaceholderText(pickCombo->toolTip());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    (new kit::Proportions(this))
        ->place(pickCombo, 0.05, 0.01, 0.4)
        .place(acceptButton, 0.5, 0.01, 0.15)
        .place(styleCombo, 0.7, 0.01, 0.25)
        .place(chart, 0.01, 0.1, 0.98, 0.89);
    kit::setTabOrder({ pickCombo, acceptButton, styleCombo, chart });
    connect(acceptButton, &QPushButton::clicked, this, &MonthlyChartWindow::prihvati);
    // The signal comes from the user's pick alone, so setting the index in code does not start a
    // drawing.
    connect(pickCombo, &QComboBox::activated, this, &MonthlyChartWindow::prihvati);
    connect(styleCombo, &QComboBox::activated, this, [this] { chart->chooseStyle(styleCombo->currentText()); });
    if (subject == SalesSubject::Customers)
        chart->installEventFilter(this);
}

// The list is a child that QObject deletes only after the members, m_db among them, are gone, so
// it has to be emptied by hand.
MonthlyChartWindow::~MonthlyChartWindow()
{
    // The rows go before the connection they were read on.
    m_list->clear();
}

// The kind is still empty during construction; it is given before the window is shown, and so
// before the user can ask for a drawing.
void MonthlyChartWindow::open(SalesSubject subject, const QString &kind, const QString &caption)
{
    kit::BusyCursor busy;
    auto *window = new MonthlyChartWindow(subject);
    window->setWindowTitle(caption);
    window->kind = kind;
    showChildWindow(window);
}

void MonthlyChartWindow::prihvati()
{
    for (const MonthlyKind &k : monthlyKinds)
        if (kind == QLatin1String(k.tag)) {
            // Customers have no chart of quantity, so the pair leaves the window as it is.
            if (m_subject == SalesSubject::Customers && k.measure == SalesMeasure::Quantity)
                return;
            draw(k.measure);
            return;
        }
}

void MonthlyChartWindow::draw(SalesMeasure measure)
{
    kit::BusyCursor busy;
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        const ProgramState &s = state();
        // A code no longer in the table charts them all.
        std::optional<int> code = pickCombo->boundCode();
        std::optional<QString> naziv;
        if (code) {
            // The name is looked up anew because the list may be older than the table. If code 17
            // has been deleted since, the name is null and the code is dropped, so title and
            // totals both cover all.
            naziv = m_subject == SalesSubject::Articles ? articleName(*m_db, *code) : partnerName(*m_db, *code);
            if (!naziv)
                code.reset();
        }
        // The totals are read before the chart or title is touched; an error in reading therefore
        // leaves the old drawing whole.
        const MonthTotals totals = m_subject == SalesSubject::Articles
            ? monthlyArticleSales(*m_db, s.SifraSkladista, s.GodinaKnjizenja, measure, code)
            : monthlyCustomerSales(*m_db, s.SifraSkladista, s.GodinaKnjizenja, measure, code);
        const QString title = monthlyChartTitle(m_subject, measure, naziv);
        chart->setTitle(title);
        setWindowTitle(title);
        // The chart has a single series, number 0, and its rows 0 to 11 match the positions in the
        // totals.
        for (int month = 0; month < 12; ++month) {
            chart->setValue(month, 0, totals[std::size_t(month)]);
            chart->setRowLabel(month, monthNames()[month]);
        }
        // The setters only store values and labels; the series on screen change here.
        chart->redraw();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool MonthlyChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == chart && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be Ctrl alone, so Ctrl+Shift+C passes on to the usual handling.
        // Returning true ends the event here.
        if (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier) {
            chart->copyToClipboard();
            kit::inform(this, QStringLiteral("Grafikon je kopiran"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto::reports
