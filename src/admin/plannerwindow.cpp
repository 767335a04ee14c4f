#include "admin/plannerwindow.h"

#include "admin/planner.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/datefield.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "state/programstate.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::admin {

PlannerEntryDialog::PlannerEntryDialog(db::Database &db, const QDate &dan, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , fromEdit(new QLineEdit(this))
    , toEdit(new QLineEdit(this))
    , descriptionEdit(new QPlainTextEdit(this))
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , cancelButton(new QPushButton(QStringLiteral("Odustani"), this))
    , m_db(db)
    , m_dan(dan)
{
    setObjectName(QStringLiteral("Form75"));
    setWindowTitle(QStringLiteral("Planer"));
    fromEdit->setObjectName(QStringLiteral("Text1"));
    toEdit->setObjectName(QStringLiteral("Text2"));
    descriptionEdit->setObjectName(QStringLiteral("Text3"));
    acceptButton->setObjectName(QStringLiteral("Command1"));
    cancelButton->setObjectName(QStringLiteral("Command2"));
    fromEdit->setMaxLength(longestPlannerTime);
    toEdit->setMaxLength(longestPlannerTime);
    fromEdit->setToolTip(QStringLiteral("Upišite vrijeme od (nije obavezno)"));
    toEdit->setToolTip(QStringLiteral("Upišite vrijeme do (nije obavezno)"));
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat novog upisa"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa"));
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    descriptionEdit->setTabChangesFocus(true);

    auto *fromLabel = new QLabel(QStringLiteral("Vrijeme od :"), this);
    fromLabel->setObjectName(QStringLiteral("Label1"));
    auto *toLabel = new QLabel(QStringLiteral("Vrijeme do :"), this);
    toLabel->setObjectName(QStringLiteral("Label2"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(fromLabel, 0, 0, 1, 2);
    layout->addWidget(toLabel, 0, 2, 1, 2);
    layout->addWidget(fromEdit, 1, 0, 1, 2);
    layout->addWidget(toEdit, 1, 2, 1, 2);
    layout->addWidget(descriptionEdit, 2, 0, 1, 4);
    layout->addWidget(cancelButton, 3, 2);
    layout->addWidget(acceptButton, 3, 3);
    setTabOrder(fromEdit, toEdit);
    setTabOrder(toEdit, descriptionEdit);
    setTabOrder(descriptionEdit, acceptButton);
    setTabOrder(acceptButton, cancelButton);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setFixedSize(area.width() / 2, area.height() / 2);
        move(area.center() - rect().center());
    }
    connect(acceptButton, &QPushButton::clicked, this, &PlannerEntryDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PlannerEntryDialog::save()
{
    try {
        kit::BusyCursor busy;
        UpisiUPlaner(m_db, m_dan, fromEdit->text(), toEdit->text(), descriptionEdit->toPlainText());
    } catch (const Error &error) {
        // The entry stays typed in the dialog.
        kit::showError(this, error);
        return;
    }
    accept();
}

PlannerWindow::PlannerWindow(QWidget *parent)
    : QWidget(parent)
    , m_entries(new QSqlQueryModel(this))
    , m_calendar(new QCalendarWidget(this))
    , m_dayLabel(new QLabel(QStringLiteral("Datum"), this))
    , m_purgeButton(new QPushButton(QStringLiteral("Brisanje"), this))
    , m_grid(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form80"));
    setWindowTitle(QStringLiteral("Planer"));
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setSelectedDate(QDate::currentDate());
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setModel(m_entries);

    m_dayLabel->setObjectName(QStringLiteral("Label8"));
    QFont bold = m_dayLabel->font();
    bold.setBold(true);
    m_dayLabel->setFont(bold);
    m_dayLabel->setStyleSheet(QStringLiteral("color: #000080"));
    m_purgeButton->setObjectName(QStringLiteral("Command1"));
    m_purgeButton->setToolTip(QStringLiteral("Kliknite ovdje za brisanje već upisanih stavki"));

    auto *top = new QHBoxLayout;
    top->addWidget(m_dayLabel, 1);
    top->addWidget(m_purgeButton);
    auto *days = new QHBoxLayout;
    days->addWidget(m_calendar, 3);
    days->addWidget(m_grid, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(days, 1);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, qOverload<>(&PlannerWindow::showDay));
    connect(m_calendar, &QCalendarWidget::activated, this, &PlannerWindow::addEntry);
    connect(m_purgeButton, &QPushButton::clicked, this, &PlannerWindow::purge);
    showDay();
}

PlannerWindow::~PlannerWindow()
{
    // The query must go before the connection it runs on.
    m_entries->clear();
}

QDate PlannerWindow::shownDay() const
{
    return m_calendar->selectedDate();
}

void PlannerWindow::showDay(const QDate &dan)
{
    if (dan == m_calendar->selectedDate())
        showDay();
    else
        m_calendar->setSelectedDate(dan);
}

void PlannerWindow::addEntry()
{
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    PlannerEntryDialog entry(*m_db, m_calendar->selectedDate(), this);
    if (entry.exec() == QDialog::Accepted)
        showDay();
}

void PlannerWindow::purge()
{
    const QString refusal = QStringLiteral("Neispravno upisan datum. Pokušajte ponovo.");
    const std::optional<QDate> dan = kit::askDate(this, QStringLiteral("Brisanje"),
        QStringLiteral("Upišite datum prije kojeg želite izbrisati sve zapise u planeru."), refusal);
    if (!dan)
        return;
    try {
        kit::BusyCursor busy;
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        // The day's rows are read again after the purge.
        m_entries->clear();
        ObrisiPlanerPrije(*m_db, *dan);
    } catch (const Error &) {
        kit::inform(this, refusal);
    }
    showDay();
}

void PlannerWindow::showDay()
{
    const QDate dan = m_calendar->selectedDate();
    m_dayLabel->setText(QLocale(QLocale::Croatian, QLocale::Croatia).toString(dan, QStringLiteral("d. MMMM yyyy, dddd")));
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_entries, m_db->select(QStringLiteral("SELECT Opis, \"Vrijeme od\", \"Vrijeme do\" FROM PLANER "
                                                            "WHERE Datum = ? ORDER BY \"Vrijeme od\", \"Vrijeme do\""),
                                             {db::isoDate(dan)}));
    } catch (const Error &error) {
        m_entries->clear();
        kit::showError(this, error);
    }
}

} // namespace velto::admin
