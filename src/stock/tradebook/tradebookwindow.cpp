/*
 * Shows one trade book, wholesale or retail, for a period of dates, and prints it, adds a row by
 * hand or deletes one. A BookView holds what differs between the books, so the window code is
 * shared and looks the view up by m_knjiga. Listing stores the period in m_od and m_do, and
 * readRows queries with it, both for a new listing and after a deletion. Warehouse and year are
 * taken from the program state at each action. The window can exist without a database connection,
 * so the methods that use m_db test it first.
 */
#include "stock/tradebook/tradebookwindow.h"

#include "core/firstlastnumbers.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/values.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "reports/limits/reportlimits.h"
#include "reports/running/printparts.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/tradebook/tradebookentrywindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// What differs between the two books' windows.
struct BookView
{
    const char *objectName;
    const char *caption;
    // Used only to name the fields in the report's selection; the grid reads through the stored
    // query named next.
    const char *table;
    const char *query;
    const char *reportFile;
    const char *fromTip;
    const char *toTip;
    const char *listTip;
    const char *printTip;
    const char *entryTip;
};

// Both views are filled by position. The object name is repeated in the method that opens the
// book's window, so the two must be changed together.
const BookView wholesaleView { "Form22", "Trgovačka knjiga veleprodaje", "TRGOVACKA_KNJIGA_VELEPRODAJE",
    "TRGOVACKA_KNJIGA_VELEPRODAJE_QUERY", "tk_v.rpt",
    "Upišite datum od kojega želite pogledati trgovačku knjigu veleprodaje",
    "Upišite datum do kojega želite pogledati trgovačku knjigu veleprodaje",
    "Kliknite ovdje za prikaz trgovačke knjige u odobranom vremenskom intervalu",
    "Kliknite ovdje za ispis trgovačke knjige veleprodaje", "Kliknite ovdje za direktan upis u trgovačku knjigu" };

const BookView retailView { "Form37", "Trgovačka knjiga maloprodaje", "TRGOVACKA_KNJIGA_MALOPRODAJE",
    "TRGOVACKA_KNJIGA_MALOPRODAJE_QUERY", "tk_m.rpt",
    "Upišite datum od kada želite vidjeti trgovačku knjigu maloprodaje",
    "Upišite datum do kada želite vidjeti trgovačku knjigu maloprodaje",
    "Kliknite ovdje za prikaz trgovačke knjige u izabranom vremenskom intervalu",
    "Kliknite ovdje za ispis trgovačke knjige maloprodaje",
    "Kliknite ovdje za direktan upis u trgovačku knjigu maloprodaje" };

// The views are constants that last as long as the program, so a caller may keep the reference.
const BookView &viewOf(TrgovackaKnjiga knjiga)
{
    return knjiga == TrgovackaKnjiga::Veleprodaja ? wholesaleView : retailView;
}

// Both books' columns; the wholesale book has no tax and total of the
// goods in, and the warehouse and year stay hidden.
QList<kit::GridColumn> bookColumns()
{
    return { kit::wholeColumn("RBR", "Rbr"), kit::textColumn("TIP_DOKUMENTA", "Dokument"),
        kit::wholeColumn("BROJ_DOKUMENTA", "Broj"), kit::dateColumn("DATUM", "Datum"),
        kit::nameColumn("OPIS", "Opis"), kit::amountColumn("NABAVA_VRIJEDNOST", "Nabava vr."),
        kit::amountColumn("NABAVA_POREZ", "Nab. por."), kit::amountColumn("NABAVA_UKUPNO", "Nabava uk."),
        kit::amountColumn("PRODAJA_VRIJEDNOST", "Prodaja vr."), kit::amountColumn("PRODAJA_POREZ", "Prod. por."),
        kit::amountColumn("PRODAJA_UKUPNO", "Prodaja uk."), kit::amountColumn("STANJE_ROBE", "Stanje robe") };
}

} // namespace

// Builds the record selection for the printed book, with both end dates included. For the
// wholesale book, warehouse 1 and year 2024 it begins {TRGOVACKA_KNJIGA_VELEPRODAJE.SKLADISTE} = 1
// AND {TRGOVACKA_KNJIGA_VELEPRODAJE.GODINA}=2024, followed by the two date limits.
QString tradeBookSelection(TrgovackaKnjiga knjiga, int skladiste, int godina, const QDate &od, const QDate &doDana)
{
    const QString table = QString::fromLatin1(viewOf(knjiga).table);
    // The first arg call replaces all four occurrences of %1, so the table is passed once.
    return QStringLiteral("{%1.SKLADISTE} = %2 AND {%1.GODINA}=%3 AND {%1.DATUM} >= date(%4) "
                          "AND {%1.DATUM} <= date(%5)")
        .arg(table)
        .arg(skladiste)
        .arg(godina)
        .arg(reports::datumCR(od), reports::datumCR(doDana));
}

TradeBookWindow::TradeBookWindow(TrgovackaKnjiga knjiga, QWidget *parent)
    : QWidget(parent)
    , fromEdit(kit::lineEdit(this, "Text1", viewOf(knjiga).fromTip))
    , toEdit(kit::lineEdit(this, "Text2", viewOf(knjiga).toTip))
    , listButton(kit::button(this, "Command1", "Prihvati", viewOf(knjiga).listTip))
    , printButton(kit::button(this, "Command2", "Izvještaj", viewOf(knjiga).printTip))
    , entryButton(kit::button(this, "Command3", "Upis", viewOf(knjiga).entryTip))
    , grid(new kit::BoundGrid(this))
    , m_knjiga(knjiga)
    , m_rows(new QSqlQueryModel(this))
{
    const BookView &view = viewOf(knjiga);
    setObjectName(QString::fromLatin1(view.objectName));
    setWindowTitle(QString::fromUtf8(view.caption));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Od:"), 0.05, 0.05, 0.1)
        .place(fromEdit, 0.18, 0.05, 0.15)
        .place(kit::label(this, "Label2", "Do:"), 0.38, 0.05, 0.1)
        .place(toEdit, 0.51, 0.05, 0.15)
        .place(listButton, 0.86, 0.05, 0.13)
        .place(entryButton, 0.7, 0.955, 0.13)
        .place(printButton, 0.86, 0.955, 0.13)
        .place(grid, 0, 0.15, 1, 0.8);
    kit::setTabOrder({ fromEdit, toEdit, listButton, printButton, entryButton, grid });
    // The columns are defined before there is a model; readRows attaches that with the first rows.
    grid->setColumns(bookColumns());
    kit::deleteKeyRuns(grid, [this] { deleteRow(); });
    // Printing becomes available once a listing has gone through.
    printButton->setEnabled(false);

    // The period starts out as the one belonging to the booking year, and the user can change
    // either end.
    const int godina = state().GodinaKnjizenja;
    fromEdit->setText(core::formatDate(core::PocetniDatumRazdoblja(godina)));
    toEdit->setText(core::formatDate(core::ZavrsniDatumRazdoblja(godina)));
    for (QLineEdit *field : { fromEdit, toEdit }) {
        kit::selectAllOnFocus(field);
        kit::keepDateOnLeaving(field);
    }
    kit::enterMovesFocus(this);
    kit::enterMovesTo(toEdit, { listButton }, kit::EnterKey::Dropped);
    connect(listButton, &QPushButton::clicked, this, &TradeBookWindow::list);
    connect(printButton, &QPushButton::clicked, this, &TradeBookWindow::print);
    connect(entryButton, &QPushButton::clicked, this, &TradeBookWindow::writeEntry);
    try {
        // If opening fails, the error is shown and the window stays up with m_db null.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// m_rows is a Qt child of the window, so it would be deleted by the base class destructor, after
// the member m_db has already gone. Clearing it here releases its query while the connection still
// exists.
TradeBookWindow::~TradeBookWindow()
{
    // The rows go before the connection they were read on.
    m_rows->clear();
}

// The name must equal the one the constructor takes from the wholesale view. The lambda defers
// construction, leaving it to showSingleChildWindow to create a window.
void TradeBookWindow::openWholesale()
{
    showSingleChildWindow(QStringLiteral("Form22"), [] { return new TradeBookWindow(TrgovackaKnjiga::Veleprodaja); });
}

void TradeBookWindow::openRetail()
{
    showSingleChildWindow(QStringLiteral("Form37"), [] { return new TradeBookWindow(TrgovackaKnjiga::Maloprodaja); });
}

// Reads both fields and returns true only if both are valid dates. At most one message is shown,
// with the start date checked first.
bool TradeBookWindow::readPeriod(QDate &od, QDate &doDana)
{
    od = core::parseDate(fromEdit->text());
    doDana = core::parseDate(toEdit->text());
    if (!od.isValid())
        kit::inform(this, QStringLiteral("Početni datum nije ispravno upisan."));
    else if (!doDana.isValid())
        kit::inform(this, QStringLiteral("Završni datum nije ispravno upisan."));
    return od.isValid() && doDana.isValid();
}

void TradeBookWindow::list()
{
    // The period is kept in the members so that a deletion can read the same rows again.
    if (!readPeriod(m_od, m_do))
        return;
    try {
        kit::BusyCursor busy;
        // An Error from the query skips the lines after it and is shown below.
        readRows();
        setWindowTitle(QString::fromUtf8(viewOf(m_knjiga).caption));
        printButton->setEnabled(true);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Fills the grid's model for the stored period. Errors are not caught here: list and deleteRow
// each call it inside their own try block.
void TradeBookWindow::readRows()
{
    if (!m_db)
        return;
    const ProgramState &s = state();
    // The query's parameters are bound by name, so these names must match those in the stored
    // query; the dates are passed in ISO form.
    kit::showRows(m_rows,
        m_db->selectNamed(db::storedQuery(QString::fromLatin1(viewOf(m_knjiga).query)),
            { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista }, { QStringLiteral("QGodina"), s.GodinaKnjizenja },
                { QStringLiteral("DATUM1"), db::isoDate(m_od) }, { QStringLiteral("DATUM2"), db::isoDate(m_do) } }));
    // The model is attached once, after the first read; later reads refill the same m_rows object.
    if (!grid->model())
        grid->setModel(m_rows);
}

void TradeBookWindow::print()
{
    // Local dates are used, so printing a newly typed period leaves the listed one unchanged.
    QDate od, doDana;
    if (!readPeriod(od, doDana))
        return;
    const BookView &view = viewOf(m_knjiga);
    // The heading shows the dates as they stand in the fields, while the selection uses the parsed
    // ones. Fields holding 01.01.2024 and 31.12.2024 give "01.01.2024 do 31.12.2024".
    const QString period = fromEdit->text() + QStringLiteral(" do ") + toEdit->text();
    const QString caption = QString::fromUtf8(view.caption);
    reports::printToPreview(QString::fromLatin1(view.reportFile), caption + QStringLiteral(" od ") + period,
        tradeBookSelection(m_knjiga, state().SifraSkladista, state().GodinaKnjizenja, od, doDana),
        QStringLiteral("Izvještaj : ") + caption + QStringLiteral(" od ") + period);
}

void TradeBookWindow::writeEntry()
{
    if (!m_db)
        return;
    const ProgramState &s = state();
    // The dialog borrows this window's connection and runs modally on the stack, so it is finished
    // before the method returns.
    TradeBookEntryWindow entry(*m_db, m_knjiga, s.SifraSkladista, s.GodinaKnjizenja, s.FormatBrojeva, this);
    entry.exec();
}

void TradeBookWindow::deleteRow()
{
    const QModelIndex current = grid->currentIndex();
    // Without a connection or a current row the Delete key does nothing, and no question is asked.
    if (!m_db || !current.isValid())
        return;
    // The question comes before the busy cursor is created, so the user does not answer under it.
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
        return;
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        // The row is identified by its RBR within the book, warehouse and year. The value is
        // looked up by column name, so it does not depend on the order of the query's columns.
        ObrisiDirektanUpis(*m_db, m_knjiga, s.SifraSkladista, s.GodinaKnjizenja,
            m_rows->index(current.row(), kit::columnNamed(m_rows, QStringLiteral("RBR"))).data().toInt());
        // The rows shown take the running value recomputed.
        readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

} // namespace velto::stock
