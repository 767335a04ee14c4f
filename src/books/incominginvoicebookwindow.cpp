/*
 * Shows one book of incoming invoices for the posting year and runs the adding, changing and
 * deleting of its entries. The chosen book and the year select the rows; choosing another book
 * builds a new model, while sorting and saved changes reread the present one. Adding and changing
 * share one path that fills the entry window, runs it and rereads the rows if it saved. Missing
 * choices are reported as exceptions, which that path and the deletion turn into messages.
 */
#include "books/incominginvoicebookwindow.h"

#include "books/incominginvoiceentrywindow.h"
#include "books/incominginvoices.h"
#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>

namespace velto::books {

namespace {

// Serves as the starting order and as the tie-breaker behind another column, so it must stay a
// plain ORDER BY term.
const QString bookOrder = QStringLiteral("\"Redni broj\"");

// The list's columns, the rates in their order, though the rows keep the
// later rates (5 and 13 %) after the due date, where a header click finds
// the columns by their place; the book and the year stay hidden.
QList<kit::GridColumn> listColumns()
{
    QList<kit::GridColumn> columns { kit::wholeColumn("Redni broj", "Redni broj"),
        kit::textColumn("Račun broj", "Račun broj"), kit::textColumn("Tip računa", "Tip računa"),
        kit::dateColumn("Račun datum", "Račun datum"), kit::nameColumn("Dobavljač", "Dobavljač"),
        kit::textColumn("Matični broj", "Matični broj"), kit::amountColumn("Osnovica 0%", "Osnovica 0%") };
    // Six rates with four columns each give 24 columns. Only %1 is replaced and the last percent
    // sign stays: "Osnovica %1%" with 5 becomes "Osnovica 5%", which is both the column's name in
    // the rows and its heading.
    for (const char *rate : { "5", "10", "13", "22", "23", "25" }) {
        for (const char *kind : { "Osnovica %1%", "Pretporez ukupno %1%", "Pretporez odbiti %1%",
                 "Pretporez ne odbiti %1%" }) {
            const QByteArray name = QString::fromUtf8(kind).arg(QLatin1String(rate)).toUtf8();
            columns << kit::amountColumn(name.constData(), name.constData());
        }
        // The invoice total and the due date follow the last rate, closing the list at 7 + 24 + 2
        // = 33 columns.
        if (QLatin1String(rate) == u"25")
            columns << kit::amountColumn("Iznos računa sa porezom", "Iznos računa sa porezom")
                    << kit::dateColumn("Dospijeće", "Dospijeće");
    }
    return columns;
}

} // namespace

IncomingInvoiceBookWindow::IncomingInvoiceBookWindow(QWidget *parent)
    : QWidget(parent)
    , bookCombo(kit::boundCombo(this, "DBCombo1", "Izaberite knjigu URA"))
    , grid(new kit::BoundGrid(this))
    , newButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis u knjigu URA"))
    , changeButton(kit::button(this, "Command2", "Promjena", "Kliknite ovdje za promjenu izabrane stavke u knjizi URA"))
    , deleteButton(kit::button(this, "Command3", "Brisanje", "Kliknite ovdje za brisanje izabrane stavke u knjizi URA"))
    , m_books(new QSqlQueryModel(this))
    , m_godina(state().GodinaKnjizenja)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form63"));
    setWindowTitle(QStringLiteral("Knjiga ulaznih računa"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(255, 255, 192); }"));
    // Cells are not edited in place; entries are changed through the entry window.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColumns(listColumns(), kit::BoundGrid::ColumnOrder::Described);
    (new kit::Proportions(this))
        ->place(bookCombo, 0.05, 0.05, 0.9)
        .place(grid, 0, 0.15, 1, 0.75)
        .place(deleteButton, 0.4, 0.94, 0.15)
        .place(changeButton, 0.6, 0.94, 0.15)
        .place(newButton, 0.8, 0.94, 0.15);
    connect(grid, &kit::BoundGrid::headerClicked, this, &IncomingInvoiceBookWindow::sortBy);
    // activated comes only from a choice by the user, not from a value set in code, which is why
    // start() binds the book itself.
    connect(bookCombo, &QComboBox::activated, this, [this] {
        kit::BusyCursor busy;
        bindBook(bookOrder);
    });
    connect(newButton, &QPushButton::clicked, this, &IncomingInvoiceBookWindow::addEntry);
    connect(changeButton, &QPushButton::clicked, this, &IncomingInvoiceBookWindow::changeEntry);
    connect(deleteButton, &QPushButton::clicked, this, &IncomingInvoiceBookWindow::deleteEntry);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_books,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM KNJIGE_URA ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // Runs even after a failed opening; bindBook then returns at once because m_db is null.
    start();
}

IncomingInvoiceBookWindow::~IncomingInvoiceBookWindow()
{
    // The rows go before the connection they were read on.
    delete m_rows;
    // This model stays a child of the window and is deleted later, after m_db is gone, so its
    // query has to be released here.
    m_books->clear();
}

void IncomingInvoiceBookWindow::open()
{
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form63"), &IncomingInvoiceBookWindow::start);
}

// Goes back to book 1 in the order of the ordinals, whatever book and sorting were in use; the
// constructor runs it and open() passes it on.
void IncomingInvoiceBookWindow::start()
{
    bookCombo->setBoundValue(1);
    bindBook(bookOrder);
}

int IncomingInvoiceBookWindow::ura() const
{
    return bookCombo->boundValue().toInt();
}

// The book and the year are fixed in a model when it is made, so each choice of a book needs a new
// one. The order passed in replaces a sorting made by a header click.
void IncomingInvoiceBookWindow::bindBook(const QString &order)
{
    if (!m_db)
        return;
    try {
        auto *rows = new db::SelectedTableRows(
            this, m_db->connection(), QStringLiteral("URA = ? AND Godina = ?"), { ura(), m_godina }, order);
        rows->setTable(db::modelTableName(m_db->connection(), QStringLiteral("Query ulazni računi")));
        // The grid gets the new model before the old one is deleted, so it never points to a
        // deleted model. m_rows must be set before readRows(), which reads through it.
        grid->setModel(rows);
        delete m_rows;
        m_rows = rows;
        readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void IncomingInvoiceBookWindow::readRows()
{
    if (!m_rows->select())
        throw db::DbError(QStringLiteral("Knjiga ulaznih računa se ne može pročitati."), m_rows->lastError().text());
}

void IncomingInvoiceBookWindow::sortBy(int column)
{
    if (!m_rows)
        return;
    const QString name = kit::columnName(m_rows, column);
    // The book and the year are the same in every row shown, so sorting by them would change
    // nothing.
    if (name.compare(u"URA", Qt::CaseInsensitive) == 0 || name.compare(u"Godina", Qt::CaseInsensitive) == 0)
        return;
    kit::BusyCursor busy;
    // Column names hold spaces and percent signs, so SQL needs them in quotes. A click on
    // "Osnovica 25%" orders by "Osnovica 25%", "Redni broj".
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    // Names sort by their letters; rows of one value keep their ordinals.
    const bool isName = name.compare(u"Dobavljač", Qt::CaseInsensitive) == 0;
    m_rows->setOrder((isName ? db::croatianKey(quoted) : quoted) + QStringLiteral(", ") + bookOrder);
    try {
        readRows();
    } catch (const Error &) {
        // A header click says nothing; the rows stay as they were read.
    }
}

// Throws instead of returning a special number, so the callers cannot go on without a chosen row;
// both call it where the exception is caught.
int IncomingInvoiceBookWindow::currentNumber() const
{
    const QModelIndex current = grid->currentIndex();
    if (!m_rows || !current.isValid())
        throw Error(QStringLiteral("Nije izabran ulazni račun."));
    return m_rows->index(current.row(), kit::columnNamed(m_rows, QStringLiteral("Redni broj"))).data().toInt();
}

void IncomingInvoiceBookWindow::addEntry()
{
    // A throw in here happens before exec(), so without a chosen book the entry window never
    // appears.
    runEntry([this](IncomingInvoiceEntryWindow &entry) {
        if (!bookCombo->boundValue().isValid())
            throw Error(QStringLiteral("Nije izabrana knjiga URA."));
        entry.setUra(ura());
        entry.setGodina(m_godina);
        // The number is only proposed: it is read now, for this book and year, and stands in a
        // text field.
        entry.rbrEdit->setText(QString::number(NoviRbrKnjigeUra(*m_db, ura(), m_godina)));
    });
}

void IncomingInvoiceBookWindow::changeEntry()
{
    runEntry([this](IncomingInvoiceEntryWindow &entry) {
        // The entry is read from the database by book, year and number rather than taken from the
        // cells of the grid.
        entry.startChange(UlazniRacunBroja(*m_db, ura(), m_godina, currentNumber()));
    });
}

// The functions passed in use *m_db, so the check for null has to come first. fill runs between
// making the window and showing it, and its exceptions end in the same handler as those of the
// rereading.
void IncomingInvoiceBookWindow::runEntry(const std::function<void(IncomingInvoiceEntryWindow &)> &fill)
{
    if (!m_db)
        return;
    try {
        IncomingInvoiceEntryWindow entry(*m_db, state().FormatBrojeva, this);
        fill(entry);
        entry.exec();
        if (entry.isSaved())
            readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void IncomingInvoiceBookWindow::deleteEntry()
{
    if (!m_db)
        return;
    try {
        kit::BusyCursor busy;
        // The ordinal alone does not name an entry, since numbers are given per book and year; all
        // three are needed to delete the right one.
        ObrisiUlazniRacun(*m_db, ura(), m_godina, currentNumber());
        readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

} // namespace velto::books
