/*
 * Shows the bills in a list and the parts and costs of the current bill in two grids. A change of
 * the current row rereads both grids, and a deletion rereads what it touched: the whole list after
 * a bill, one grid after a line. The window owns its database connection, opened in the
 * constructor. If opening fails the window still comes up, and later work ends in an error raised
 * by database().
 */
#include "production/billwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "production/billdialogs.h"
#include "production/billkeeping.h"
#include "production/billprint.h"
#include "production/preparationwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::production {

namespace {

// A negative row stands for no current row and gives an invalid QVariant, which the callers test
// before acting. The edit role asks for the value itself rather than its display text.
QVariant cell(const QAbstractItemModel *model, int row, int column)
{
    return row < 0 ? QVariant() : model->index(row, column).data(Qt::EditRole);
}

// The grid's current row, -1 with none.
int currentRow(const QAbstractItemView *grid)
{
    return grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
}

} // namespace

BillWindow::BillWindow(QWidget *parent)
    : QWidget(parent)
    , billList(new kit::BoundList(this))
    , partGrid(new kit::BoundGrid(this))
    , costGrid(new kit::BoundGrid(this))
    , printButton(kit::button(this, "Command3", "Ispis", "Kliknite ovdje za ispis sastavnice izabranog proizvoda"))
    , deleteBillButton(
          kit::button(this, "Command4", "Izbriši", "Kliknite ovdje za brisanje sastavnice izabranog proizvoda"))
    , newBillButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis proizvoda"))
    , deletePartButton(
          kit::button(this, "Command5", "Izbriši", "Kliknite ovdje za brisanje izabranog sastavnog dijela"))
    , newPartButton(kit::button(
          this, "Command2", "Upis", "Kliknite ovdje za upis potrebnih dijelova za izradu izabranog proizvoda"))
    , deleteCostButton(kit::button(this, "Command7", "Izbriši", "Kliknite ovdje za brisanje izabranog troška"))
    , newCostButton(
          kit::button(this, "Command8", "Upis", "Kliknite ovdje za upis troškova za izradu izabranog proizvoda"))
    , bills(new QSqlQueryModel(this))
    , parts(new QSqlQueryModel(this))
    , costs(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form60"));
    setWindowTitle(QStringLiteral("Sastavnice"));
    QPushButton *const preparationButton
        = kit::button(this, "Command6", "Priprema", "Kliknite ovdje za izradu pripreme za radni nalog");
    billList->setObjectName(QStringLiteral("List1"));
    billList->setToolTip(QStringLiteral("Proizvodi"));
    partGrid->setObjectName(QStringLiteral("DBGrid1"));
    partGrid->setToolTip(QStringLiteral("Dijelovi potrebni za izabrani proizvod"));
    costGrid->setObjectName(QStringLiteral("DBGrid2"));
    costGrid->setToolTip(QStringLiteral("Troškovi izrade izabranog proizvoda"));
    // The grid columns are tied to the names in the query of dijeloviSastavnice. RED gets no
    // column here but stays in the model, where izbrisiDio reads it.
    partGrid->setColumns({ kit::nameColumn("NAZIV", "Naziv"), kit::textColumn("OPIS", "Šifra"),
        kit::quantityColumn("KOLICINA", "Količina"), kit::wholeColumn("BROJ_PRIMKE", "Broj primke") });
    costGrid->setColumns({ kit::nameColumn("OPIS", "Opis"), kit::quantityColumn("KOLICINA", "Količina"),
        kit::amountColumn("CIJENA", "Cijena"), kit::amountColumn("VRIJEDNOST", "Vrijednost") });
    (new kit::Proportions(this))
        ->place(billList, 0.02, 0.05, 0.37, 0.75)
        .place(kit::label(this, "DBGrid1Caption", "Sastavni dijelovi"), 0.41, 0.01, 0.30)
        .place(partGrid, 0.41, 0.05, 0.57, 0.30)
        .place(kit::label(this, "DBGrid2Caption", "Troškovi"), 0.41, 0.40, 0.30)
        .place(deletePartButton, 0.81, 0.37, 0.07)
        .place(newPartButton, 0.91, 0.37, 0.07)
        .place(costGrid, 0.41, 0.44, 0.57, 0.30)
        .place(deleteCostButton, 0.81, 0.76, 0.07)
        .place(newCostButton, 0.91, 0.76, 0.07)
        .place(printButton, 0.02, 0.85, 0.10)
        .place(deleteBillButton, 0.14, 0.85, 0.10)
        .place(newBillButton, 0.26, 0.85, 0.10)
        .place(preparationButton, 0.39, 0.85, 0.10);

    // Lets eventFilter see the key presses of the list before the list handles them.
    billList->installEventFilter(this);
    // The Delete key passes true and so asks before it deletes; the button further down passes
    // false and deletes at once.
    kit::deleteKeyRuns(partGrid, [this] { izbrisiDio(true); });
    kit::deleteKeyRuns(costGrid, [this] { izbrisiTrosak(); });
    connect(deleteBillButton, &QPushButton::clicked, this, &BillWindow::izbrisiSastavnicu);
    connect(deletePartButton, &QPushButton::clicked, this, [this] { izbrisiDio(false); });
    connect(deleteCostButton, &QPushButton::clicked, this, &BillWindow::izbrisiTrosak);
    connect(printButton, &QPushButton::clicked, this, &BillWindow::ispis);
    connect(preparationButton, &QPushButton::clicked, this, &PreparationWindow::open);
    connect(newBillButton, &QPushButton::clicked, this, [this] { NewBillDialog(*this).exec(); });
    connect(newPartButton, &QPushButton::clicked, this, [this] { NewBillPartDialog(*this).exec(); });
    connect(newCostButton, &QPushButton::clicked, this, [this] { NewBillCostDialog(*this).exec(); });
    try {
        // Opening and first reading share one try: after a failed opening m_db stays empty, after
        // a failed reading the connection is kept. Either way the error is shown and the window
        // remains usable enough to be closed.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readBills();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// The models are children of the window and live until the QWidget destructor, while m_db goes as
// soon as this body ends. Without the clearing their queries would outlast the connection.
BillWindow::~BillWindow()
{
    // The rows go before the connection they were read on.
    for (QSqlQueryModel *rows : { bills, parts, costs })
        rows->clear();
}

void BillWindow::open()
{
    kit::setStatusText(QStringLiteral(" Sastavnice"));
    kit::BusyCursor busy;
    // The name is the object name that the constructor sets; the two have to stay alike.
    showSingleChildWindow(QStringLiteral("Form60"), [] { return new BillWindow; });
}

// The way to the connection for all reading and deleting here. It turns a failed opening into an
// Error that the handlers can show, instead of a null pointer being followed.
db::Database &BillWindow::database()
{
    if (!m_db)
        throw Error(QStringLiteral("Baza podataka nije otvorena."));
    return *m_db;
}

// Invalid when no row is current, as with an empty list; callers have to test it before they use
// the number.
QVariant BillWindow::currentBill() const
{
    return cell(bills, billList->currentRow(), SastavnicaSifra);
}

QString BillWindow::currentArticleName() const
{
    return cell(bills, billList->currentRow(), SastavnicaNaziv).toString();
}

void BillWindow::readBills()
{
    kit::showRows(bills, popisSastavnica(database()));
    // Done on the first reading only. The connection has to follow bind, as the selection model
    // belongs to the bound model, and repeating it on each reread would run readLines several
    // times per move.
    if (billList->model() != bills) {
        billList->bind(bills, SastavnicaNaziv, SastavnicaSifra);
        connect(billList->selectionModel(), &QItemSelectionModel::currentChanged, this, &BillWindow::readLines);
    }
    // The list goes back to its first row after each reading, so after a deletion the neighbour of
    // the deleted bill is not the one selected.
    if (bills->rowCount() > 0)
        billList->setCurrentIndex(bills->index(0, SastavnicaNaziv));
    // Called directly as well, because an empty list or an unchanged current row need not send the
    // signal, and the grids would keep the lines of a bill that is gone.
    readLines();
}

void BillWindow::readLines()
{
    // A list that cannot be read again leaves the grids as they were.
    kit::BusyCursor busy;
    try {
        readParts();
        readCosts();
    } catch (const Error &) { }
}

void BillWindow::readParts()
{
    const QVariant bill = currentBill();
    // Without a current bill the query runs for -1, which is expected to match no bill, so the
    // grid is emptied but keeps its columns.
    kit::showRows(parts, dijeloviSastavnice(database(), bill.isValid() ? bill.toInt() : -1));
    // The model is set once, after its first query; later readings only exchange the rows inside
    // it.
    if (partGrid->model() != parts)
        partGrid->setModel(parts);
}

// Works as readParts does, with -1 for no bill. It is separate so that deleting a cost line leaves
// the parts grid and its current row alone.
void BillWindow::readCosts()
{
    const QVariant bill = currentBill();
    kit::showRows(costs, troskoviSastavnice(database(), bill.isValid() ? bill.toInt() : -1));
    if (costGrid->model() != costs)
        costGrid->setModel(costs);
}

// Backspace in the list starts the removal of all bills of the article. Returning true keeps the
// key from the list itself; other keys and other objects go on to QWidget.
bool BillWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == billList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace) {
        izbrisiSlozeniArtikal();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Removes just the current bill by its own number, after a question that names the article. With
// no current bill it returns without a message.
void BillWindow::izbrisiSastavnicu()
{
    const QVariant bill = currentBill();
    if (!bill.isValid())
        return;
    if (!kit::ask(this, QStringLiteral("Sigurno želite izbrisati sastavnicu za %1 ?").arg(currentArticleName()),
            QStringLiteral("BRISANJE")))
        return;
    try {
        IzbrisiSastavnicu(database(), bill.toInt());
        // Inside the same try, so a failed deletion skips the rereading and leaves the list and
        // its current row as they were.
        readBills();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // Runs after a failure too, so the keyboard is back on the list rather than on the button.
    billList->setFocus();
}

// Goes by the article code rather than the bill number, so when an article has two bills in the
// list both disappear. The row in ARTIKLI is not touched, though the question speaks of the
// article.
void BillWindow::izbrisiSlozeniArtikal()
{
    const QVariant artikal = cell(bills, billList->currentRow(), SastavnicaArtikal);
    if (!artikal.isValid())
        return;
    if (!kit::ask(this, QStringLiteral("Sigurno želite izbrisati složeni artikal %1 ?").arg(currentArticleName()),
            QStringLiteral("BRISANJE")))
        return;
    try {
        IzbrisiSastavniceArtikla(database(), artikal.toInt());
        readBills();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// The flag is true when the Delete key calls. The key then asks for confirmation but stays silent
// with no row chosen; the button does the reverse, reporting the missing row and deleting without
// a question.
void BillWindow::izbrisiDio(bool asked)
{
    const int row = currentRow(partGrid);
    if (row < 0) {
        if (!asked)
            kit::inform(this, QStringLiteral("Nema označene stavke sastavnog dijela za brisanje."));
        return;
    }
    if (asked && !kit::ask(this, QStringLiteral("Želite li izbrisati sastavni dio ?")))
        return;
    try {
        // The row number of the grid can be used on the model directly because the grid is bound
        // to parts itself, with no sorting model between them. RED then identifies the record
        // whatever its place.
        IzbrisiDioSastavnice(database(), cell(parts, row, DioRed));
        readParts();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Key and button behave alike here: both report a missing row, and both delete the chosen line
// without asking.
void BillWindow::izbrisiTrosak()
{
    const int row = currentRow(costGrid);
    if (row < 0) {
        kit::inform(this, QStringLiteral("Nema označene stavke troška za brisanje."));
        return;
    }
    try {
        IzbrisiTrosakSastavnice(database(), cell(costs, row, TrosakRed));
        readCosts();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Needs no try, because IspisSastavnice deals with its own failures. Without a current bill
// nothing happens.
void BillWindow::ispis()
{
    const QVariant bill = currentBill();
    if (bill.isValid())
        IspisSastavnice(bill.toInt(), currentArticleName());
}

} // namespace velto::production
