/*
 * Runs SQL typed by hand and starts two stock and sales jobs that the caller passes in as
 * functions. Statements and queries are checked against the administrator's name before they touch
 * the database, while the levelling of invoices asks for a user right instead. A statement uses a
 * connection opened for that one click; a query uses one the window keeps, because the grid goes
 * on showing its rows. Errors caught in the slots become a message, and the focus returns to where
 * the user was working.
 */
#include "admin/administrationwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/progressdialog.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"
#include "state/userrights.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::admin {

namespace {

const QString refusedMessage = QStringLiteral("Slobodni SQL smije izvršavati samo korisnik admin.");

// Throws for anyone but the administrator, so a caller needs no result to test but must call it
// before doing any work.
void refuseOthers(const QString &korisnik)
{
    // The comparison is exact and case-sensitive: "Admin" is refused as well.
    if (korisnik != administratorName)
        throw Error(refusedMessage);
}

} // namespace

// The name is checked before the transaction begins, so a refusal leaves the database untouched.
// If exec() throws, commit() is not reached.
void IzvrsiSlobodniSql(db::Database &db, const QString &korisnik, const QString &sql)
{
    refuseOthers(korisnik);
    db::Transaction transaction(db);
    db.exec(sql);
    transaction.commit();
}

AdministrationWindow::AdministrationWindow(AdministrationActions actions, QWidget *parent)
    : QDialog(parent)
    , statementEdit(new QPlainTextEdit(this))
    , executeButton(new QPushButton(QStringLiteral("Execute SQL"), this))
    , queryEdit(new QPlainTextEdit(this))
    , queryButton(new QPushButton(QStringLiteral("Execute Query"), this))
    , grid(new kit::BoundGrid(this))
    , checkButton(new QPushButton(QStringLiteral("Provjera"), this))
    , levellingButton(new QPushButton(QStringLiteral("Naknadne izmjene cijena"), this))
    , m_actions(std::move(actions))
    , m_rows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form161"));
    setWindowTitle(QStringLiteral("Administracija"));
    statementEdit->setObjectName(QStringLiteral("Text1"));
    executeButton->setObjectName(QStringLiteral("Command1"));
    queryEdit->setObjectName(QStringLiteral("Text2"));
    queryButton->setObjectName(QStringLiteral("Command3"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    // The grid shows the result of a free query, so its cells are for reading only.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setModel(m_rows);
    checkButton->setObjectName(QStringLiteral("Command2"));
    checkButton->setToolTip(QStringLiteral("Kliknite ovdje za provjeru nabavnih vrijednosti zaliha prema karticama"));
    levellingButton->setObjectName(QStringLiteral("Command4"));
    executeButton->setToolTip(QStringLiteral("Kliknite ovdje za izvršavanje upisane SQL naredbe"));
    queryButton->setToolTip(QStringLiteral("Kliknite ovdje za prikaz rezultata upisanog upita"));
    levellingButton->setToolTip(QStringLiteral("Kliknite ovdje za naknadne izmjene cijena proknjiženih računa"));

    (new kit::Proportions(this))
        ->place(statementEdit, 0.05, 0.05, 0.90, 0.10)
        .place(executeButton, 0.05, 0.17, 0.90, 0.05)
        .place(queryEdit, 0.05, 0.24, 0.90, 0.10)
        .place(queryButton, 0.05, 0.36, 0.90, 0.05)
        .place(grid, 0.05, 0.43, 0.90, 0.40)
        .place(checkButton, 0.05, 0.85, 0.90, 0.05)
        .place(levellingButton, 0.05, 0.92, 0.90, 0.05);
    kit::keepTitleWhole(this);

    connect(executeButton, &QPushButton::clicked, this, &AdministrationWindow::executeStatement);
    connect(queryButton, &QPushButton::clicked, this, &AdministrationWindow::executeQuery);
    connect(checkButton, &QPushButton::clicked, this, [this] { m_actions.provjeraNabavnihVrijednosti(this); });
    connect(levellingButton, &QPushButton::clicked, this, &AdministrationWindow::levelInvoices);
}

// m_rows is a child of the window and outlives the member m_queryDb, so it is emptied here, which
// releases its query while the connection still exists.
AdministrationWindow::~AdministrationWindow()
{
    // The rows go before the connection they were read on.
    m_rows->clear();
}

void AdministrationWindow::showAdministration(const AdministrationActions &actions)
{
    // The window lives on the stack and exec() blocks, so it and its query connection are gone
    // when this returns.
    AdministrationWindow window(actions);
    window.exec();
}

void AdministrationWindow::executeStatement()
{
    try {
        {
            // The inner block ends before the message below, so the busy cursor and the connection
            // are not held while the user reads it.
            kit::BusyCursor busy;
            db::Database db(state().PutanjaBaze);
            IzvrsiSlobodniSql(db, state().Korisnik, statementEdit->toPlainText());
        }
        kit::inform(this, QStringLiteral("SQL izvršen uspješno."));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    statementEdit->setFocus();
}

void AdministrationWindow::executeQuery()
{
    try {
        kit::BusyCursor busy;
        // Queries do not pass through IzvrsiSlobodniSql, so the name is checked here too; a
        // refused user keeps the rows already shown.
        refuseOthers(state().Korisnik);
        // The previous result is released before the connection is used again. If the new query
        // fails, the grid stays empty rather than showing rows that do not belong to the text
        // above.
        m_rows->clear();
        // Opened at the first query and kept for the later ones, since closing it would take the
        // connection from under the rows shown.
        if (!m_queryDb)
            m_queryDb = std::make_unique<db::Database>(state().PutanjaBaze);
        const QString sql = queryEdit->toPlainText();
        kit::showRows(m_rows, m_queryDb->select(sql), sql);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    queryEdit->setFocus();
}

// The right to post is read from the same connection that the levelling then works on, and a user
// without it is turned away before the action is called.
void AdministrationWindow::levelInvoices()
{
    try {
        kit::ProgressDialog napredak(this, levellingButton->text());
        db::Database db(state().PutanjaBaze);
        // It posts price changes for the invoices: the right to post them.
        if (!korisnikImaPravo(db, state().Korisnik, pravoRacuna))
            throw Error(
                QStringLiteral("Naknadne izmjene cijena smije raditi samo korisnik s pravom knjiženja računa."));
        // The callback ignores both numbers it is given: each invoice without a partner brings up
        // the same "STOP" message.
        m_actions.naknadneIzmjeneCijena(db, state().SifraSkladista, state().GodinaKnjizenja,
            [this](int, int) { kit::inform(this, QStringLiteral("STOP")); }, napredak);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    levellingButton->setFocus();
}

} // namespace velto::admin
