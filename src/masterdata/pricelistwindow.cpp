/*
 * Shows and edits partner price lists: the fixed article prices and the group discounts of one
 * list, side by side. The constructor builds the fields, ties them to the handlers and ends by
 * filling the combos through loadCodeLists, which opens the window's own database connection.
 * Choosing a list stores its code in m_shownList, and both grids are read from that code. Each add
 * or delete writes through a function taking the connection and the codes, then reads the affected
 * grid again, so the grids show what the database holds. Without a connection the combos have no
 * rows, and the grid readers return at once.
 */
#include "masterdata/pricelistwindow.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "masterdata/partnerpricelists.h"
#include "masterdata/tableeditordialog.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::masterdata {

namespace {

const QString noRow = QStringLiteral("Nema označene stavke za brisanje.");
const QString deleteQuestion = QStringLiteral("Želite li izbrisati stavku ?");

// The code the combo holds; none for an empty combo or a text that names
// no entry.
std::optional<int> chosenCode(const kit::BoundCombo *combo)
{
    const QVariant value = combo->boundValue();
    bool ok = false;
    const int code = value.toInt(&ok);
    // A null value of an integer type can still convert to 0 with ok set, so null is tested apart
    // from the conversion; otherwise it would pass for code 0.
    if (!value.isValid() || value.isNull() || !ok)
        return std::nullopt;
    return code;
}

// A grid for looking and choosing only: cells cannot be typed in, and one whole row is selected at
// a time, which is what the deletions need. Changes are made through the fields above it.
kit::BoundGrid *grid(QWidget *parent, const char *name)
{
    auto *g = new kit::BoundGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    return g;
}

// The row the grid's cursor is on: the first right after it was filled.
int currentRow(const kit::BoundGrid *g)
{
    // -1 stands for "nothing to act on"; the deletions test for it before they ask or write.
    if (!g->model() || g->model()->rowCount() == 0)
        return -1;
    return g->currentIndex().isValid() ? g->currentIndex().row() : 0;
}

// Each shown column takes an equal share of the grid's width.
void shareWidth(kit::BoundGrid *g, int shown)
{
    for (int column = 0; g->model() && column < g->model()->columnCount(); ++column)
        if (g->isColumnVisible(column))
            g->setColumnWidth(column, int(0.9 * g->width() / shown));
}

} // namespace

// The widgets and models are children of the window, which deletes them. The models start empty
// and stay the same objects for the window's life; later reads only refill them, so the grids are
// given theirs once.
PriceListWindow::PriceListWindow(QWidget *parent)
    : QWidget(parent)
    , priceListCombo(kit::editableBoundCombo(this, "DBComboCjenik"))
    , editNamesButton(kit::button(this, "CommandCjenik", "...", "Kliknite ovdje za upis novog cjenika"))
    , copyButton(kit::button(this, "CommandKopiranje", "Kopiranje", "Kliknite ovdje za kopiranje cjenika"))
    , articleCombo(kit::editableBoundCombo(this, "DBComboArtikal"))
    , priceEdit(kit::numberEdit(this, "TextCijena"))
    , priceWithTaxEdit(kit::numberEdit(this, "TextCijenaSPorezom"))
    , currencyCombo(kit::editableBoundCombo(this, "DBComboValuta"))
    , addPriceButton(kit::button(this, "CommandCijenaDodaj", "Dodaj"))
    , pricesGrid(grid(this, "DBGridCijene"))
    , deletePriceButton(kit::button(this, "CommandCijeneBrisanje", "Brisanje"))
    , groupCombo(kit::editableBoundCombo(this, "DBComboGrupaArtikla", "Izaberite grupu artikala"))
    , discountEdit(kit::numberEdit(this, "TextRabat", "Upišite postotak rabata"))
    , currencyPricesCheck(kit::checkBox(this, "CheckCijenaValuta", " Cijene iz artikala"))
    , addDiscountButton(kit::button(this, "CommandRabatDodaj", "Dodaj",
          "Kliknite ovdje za dodavanje novog rabata za izabranog partnera i grupu artikala"))
    , discountsGrid(grid(this, "DBGridRabati"))
    , deleteDiscountButton(
          kit::button(this, "CommandRabatiBrisanje", "Brisanje", "Kliknite ovdje za brisanje označene stavke rabata"))
    , m_lists(new QSqlQueryModel(this))
    , m_articles(new kit::PagedRows(this))
    , m_currencies(new QSqlQueryModel(this))
    , m_groups(new QSqlQueryModel(this))
    , m_prices(new QSqlQueryModel(this))
    , m_discounts(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form126"));
    setWindowTitle(QStringLiteral("Cjenici"));
    layOut();
    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    for (QLineEdit *field : { priceEdit, priceWithTaxEdit, discountEdit }) {
        field->setText(zero);
        kit::selectAllOnFocus(field);
        kit::checkNumberEntry(field, zero);
    }
    pricesGrid->setModel(m_prices);
    discountsGrid->setModel(m_discounts);
    // These five columns are the ones showPrices shares the width among. The number by which
    // deletePrice names a price lies in a further column of the same rows and is not listed here.
    pricesGrid->setColumns({ kit::textColumn("Artikal", "Artikal"), kit::textColumn("Šifra", "Šifra"),
        kit::amountColumn("Cijena bez poreza", "Cijena bez poreza"),
        kit::amountColumn("Cijena s porezom", "Cijena s porezom"), kit::textColumn("Valuta", "Valuta") });
    discountsGrid->setColumns({ kit::textColumn("Grupa artikala", "Grupa artikala"), kit::amountColumn("Rabat", "Rabat"),
        kit::textColumn("Cijene iz artikala", "Cijene iz artikala") });
    kit::enterMovesFocus(this);
    kit::setTabOrder({ priceListCombo, articleCombo, priceEdit, priceWithTaxEdit, currencyCombo, addPriceButton,
        groupCombo, discountEdit, currencyPricesCheck, addDiscountButton });

    // QComboBox emits activated for a choice the user makes, not for an index set in code, so
    // binding the combo again in reloadLists does not read the grids anew.
    connect(priceListCombo, &QComboBox::activated, this, &PriceListWindow::chooseList);
    // The two price fields fill each other, but only when one is left. Text set by code leaves no
    // field, so one calculation does not set off the other.
    kit::whenLeft(priceEdit, [this] { priceLeft(); });
    kit::whenLeft(priceWithTaxEdit, [this] { priceWithTaxLeft(); });
    connect(addPriceButton, &QPushButton::clicked, this, &PriceListWindow::addPrice);
    connect(addDiscountButton, &QPushButton::clicked, this, &PriceListWindow::addDiscount);
    // The buttons delete without a question, while the Delete key asks first; the bool passed on
    // is the only difference between the two ways.
    connect(deletePriceButton, &QPushButton::clicked, this, [this] { deletePrice(false); });
    connect(deleteDiscountButton, &QPushButton::clicked, this, [this] { deleteDiscount(false); });
    kit::deleteKeyRuns(pricesGrid, [this] { deletePrice(true); });
    kit::deleteKeyRuns(discountsGrid, [this] { deleteDiscount(true); });
    connect(editNamesButton, &QPushButton::clicked, this, &PriceListWindow::editNames);
    connect(copyButton, &QPushButton::clicked, this, &PriceListWindow::copyList);
    loadCodeLists();
}

// m_db is a member and is destroyed before the QWidget base deletes the child objects, m_articles
// among them. Its rows must therefore be let go here, while the connection still exists.
PriceListWindow::~PriceListWindow()
{
    // The rows go before the connection they were read on.
    m_articles->clear();
}

// The name handed over is the object name the constructor sets; the two must stay the same for the
// open window to be found by it.
void PriceListWindow::open()
{
    showSingleChildWindow(QStringLiteral("Form126"), [] { return new PriceListWindow; });
}

// Positions and sizes are fractions, in the order left, top, width and, for the grids, height.
// Prices fill the left half (0.02 + 0.46 = 0.48) and discounts the right (0.52 + 0.46 = 0.98). The
// grids end at 0.45 + 0.45 = 0.9, just above their delete buttons at 0.91.
void PriceListWindow::layOut()
{
    auto *place = new kit::Proportions(this);
    place->place(kit::label(this, "Label1", "Cjenik :"), 0.02, 0.02, 0.3)
        .place(priceListCombo, 0.02, 0.06, 0.9)
        .place(editNamesButton, 0.92, 0.06, 0.04)
        .place(copyButton, 0.02, 0.1, 0.12)
        .place(kit::label(this, "Label2", "Artikal :"), 0.02, 0.16, 0.3)
        .place(articleCombo, 0.02, 0.2, 0.46)
        .place(kit::label(this, "Label3", "Cijena :"), 0.02, 0.26, 0.14)
        .place(priceEdit, 0.02, 0.3, 0.14)
        .place(kit::label(this, "Label4", "Cijena s por. :"), 0.18, 0.26, 0.14)
        .place(priceWithTaxEdit, 0.18, 0.3, 0.14)
        .place(kit::label(this, "Label5", "Valuta :"), 0.34, 0.26, 0.14)
        .place(currencyCombo, 0.34, 0.3, 0.14)
        .place(addPriceButton, 0.38, 0.36, 0.1)
        .place(kit::label(this, "DBGridCijeneCaption", "Cijene artikala"), 0.02, 0.41, 0.3)
        .place(pricesGrid, 0.02, 0.45, 0.46, 0.45)
        .place(deletePriceButton, 0.38, 0.91, 0.1)
        .place(kit::label(this, "Label6", "Grupa artikala :"), 0.52, 0.16, 0.3)
        .place(groupCombo, 0.52, 0.2, 0.46)
        .place(kit::label(this, "Label7", "Rabat % :"), 0.52, 0.26, 0.14)
        .place(discountEdit, 0.52, 0.3, 0.14)
        .place(currencyPricesCheck, 0.68, 0.3, 0.2)
        .place(addDiscountButton, 0.88, 0.36, 0.1)
        .place(kit::label(this, "DBGridRabatiCaption", "Rabati po grupama artikala"), 0.52, 0.41, 0.3)
        .place(discountsGrid, 0.52, 0.45, 0.46, 0.45)
        .place(deleteDiscountButton, 0.88, 0.91, 0.1);
    kit::tabAfter(priceListCombo, editNamesButton);
}

// Opens the connection and fills the combos. If the connection cannot be opened, m_db stays null:
// the error is shown, reloadLists returns at once and the combos are bound to empty models. One
// try covers all three reads, so a failure in the articles also leaves groups and currencies
// unread.
void PriceListWindow::loadCodeLists()
{
    const kit::BusyCursor busy;
    const ProgramState &s = state();
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(s.PutanjaBaze);
        m_articles->read(
            *m_db, popisArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, false, ArticleLots::Any, {}));
        kit::showRows(m_groups,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV"))));
        kit::showRows(m_currencies,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM VALUTE ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV"))));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    reloadLists();
    articleCombo->bind(m_articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    currencyCombo->bind(m_currencies, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // A combo box given a filled model may select its first row by itself. Clearing the index
    // makes sure that nothing counts as chosen before the user has picked it.
    for (kit::BoundCombo *combo : { priceListCombo, articleCombo, groupCombo, currencyCombo })
        combo->setCurrentIndex(-1);
}

void PriceListWindow::reloadLists()
{
    if (!m_db)
        return;
    // Taken before the rows are replaced, since refilling and binding can lose the selection; it
    // is put back by code, not by row, because a new or renamed list may shift the order.
    const QVariant chosen = priceListCombo->boundValue();
    try {
        kit::showRows(m_lists,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM CJENICI ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV"))));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    priceListCombo->bind(m_lists, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    priceListCombo->setBoundValue(chosen);
}

void PriceListWindow::chooseList()
{
    // Must come first: both readers take the list from m_shownList, not from the combo.
    m_shownList = chosenCode(priceListCombo);
    showPrices();
    showDiscounts();
}

void PriceListWindow::showPrices()
{
    if (!m_shownList || !m_db)
        return;
    const kit::BusyCursor busy;
    try {
        kit::showRows(m_prices, m_db->select(cijeneCjenikaSql(), { *m_shownList }));
    } catch (const Error &) {
        // A list that cannot be read shows nothing, as the user sees.
        return;
    }
    // Done after each read, as the columns exist only once the query's rows are in the model. The
    // 5 matches the columns set in the constructor.
    shareWidth(pricesGrid, 5);
}

void PriceListWindow::showDiscounts()
{
    if (!m_shownList || !m_db)
        return;
    const kit::BusyCursor busy;
    try {
        kit::showRows(m_discounts, m_db->select(rabatiCjenikaSql(), { *m_shownList }));
    } catch (const Error &) {
        return;
    }
    shareWidth(discountsGrid, 3);
}

// Works out the price with tax for the chosen article. With no article chosen, a text that is no
// number, or no result from cijenaSPorezom, the other field keeps its text.
void PriceListWindow::priceLeft()
{
    const std::optional<int> artikal = chosenCode(articleCombo);
    const std::optional<double> cijena = core::readNumber(priceEdit->text());
    if (!artikal || !cijena || !m_db)
        return;
    try {
        if (const std::optional<double> sPorezom = cijenaSPorezom(*m_db, *artikal, *cijena))
            priceWithTaxEdit->setText(core::formatNumber(*sPorezom, {}));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The reverse of priceLeft: the typed price with tax gives the price without it, and that is the
// one addPrice saves.
void PriceListWindow::priceWithTaxLeft()
{
    const std::optional<int> artikal = chosenCode(articleCombo);
    const std::optional<double> cijena = core::readNumber(priceWithTaxEdit->text());
    if (!artikal || !cijena || !m_db)
        return;
    try {
        if (const std::optional<double> bezPoreza = cijenaBezPoreza(*m_db, *artikal, *cijena))
            priceEdit->setText(core::formatNumber(*bezPoreza, {}));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

std::optional<int> PriceListWindow::requireChosen(kit::BoundCombo *combo, const QString &notChosen)
{
    const std::optional<int> code = chosenCode(combo);
    if (!code) {
        kit::inform(this, notChosen);
        combo->setFocus();
    }
    return code;
}

std::optional<int> PriceListWindow::chosenList()
{
    return requireChosen(priceListCombo, QStringLiteral("Nije izabran cjenik"));
}

// Checks list, article and currency in that order and stops at the first one missing, with the
// focus put on its combo. The price is read last, inside the try, so a text that is no number is
// reported like a failed write.
void PriceListWindow::addPrice()
{
    const std::optional<int> cjenik = chosenList();
    if (!cjenik)
        return;
    const std::optional<int> artikal = requireChosen(articleCombo, QStringLiteral("Nije izabran artikal"));
    if (!artikal)
        return;
    const std::optional<int> valuta = requireChosen(currencyCombo, QStringLiteral("Nije izabrana valuta"));
    if (!valuta)
        return;
    try {
        // Declared inside the try so that it is destroyed before the handler runs and the error
        // message does not appear under a busy cursor.
        const kit::BusyCursor busy;
        SpremiCijenuCjenika(*m_db, *cjenik, *artikal, core::requireNumber(priceEdit->text()), *valuta);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only after a successful save: the cursor goes back to the article for the next
    // price. After an error the fields and the focus stay for correcting.
    articleCombo->setFocus();
    showPrices();
}

// Follows the same path as addPrice, with the article group in place of the article and the check
// box stored along with the percentage.
void PriceListWindow::addDiscount()
{
    const std::optional<int> cjenik = chosenList();
    if (!cjenik)
        return;
    const std::optional<int> grupa = requireChosen(groupCombo, QStringLiteral("Nije izabrana grupa artikala"));
    if (!grupa)
        return;
    try {
        const kit::BusyCursor busy;
        SpremiRabatCjenika(
            *m_db, *cjenik, *grupa, core::requireNumber(discountEdit->text()), currencyPricesCheck->isChecked());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    groupCombo->setFocus();
    showDiscounts();
}

void PriceListWindow::deletePrice(bool ask)
{
    // Acts on the list whose rows are shown, since the row number means something only within
    // those rows.
    if (!m_shownList || !m_db)
        return;
    const int row = currentRow(pricesGrid);
    if (row < 0) {
        kit::inform(this, noRow);
        return;
    }
    if (ask && !kit::ask(this, deleteQuestion))
        return;
    try {
        // Columns count from 0, so 5 is the sixth one, after the five shown; its number picks the
        // price within the list.
        ObrisiCijenuCjenika(*m_db, *m_shownList, m_prices->index(row, 5).data().toInt());
    } catch (const Error &) {
        return;
    }
    showPrices();
}

void PriceListWindow::deleteDiscount(bool ask)
{
    // The discount of the list the combo holds now, as its "Dodaj" does.
    const std::optional<int> cjenik = chosenCode(priceListCombo);
    const int row = currentRow(discountsGrid);
    if (!cjenik || !m_db)
        return;
    if (row < 0) {
        kit::inform(this, noRow);
        return;
    }
    // Asked only once a list and a row are known, so the user never confirms a deletion that has
    // nothing to delete.
    if (ask && !kit::ask(this, deleteQuestion))
        return;
    try {
        const kit::BusyCursor busy;
        // Here the number that picks the discount is in the first column of the query, unlike the
        // prices, where it is in the sixth. A change to the column order of either query must be
        // followed here.
        ObrisiRabatCjenika(*m_db, *cjenik, m_discounts->index(row, 0).data().toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    showDiscounts();
}

void PriceListWindow::editNames()
{
    {
        // The inner block ends the editor's life before the names are read again. An editor that
        // failed to load is not run, but the names are reloaded either way.
        TableEditorDialog editor(QStringLiteral("CJENICI"), QStringLiteral("Cjenici"), this);
        if (editor.isLoaded())
            editor.exec();
    }
    reloadLists();
}

void PriceListWindow::copyList()
{
    const std::optional<int> cjenik = chosenList();
    if (!cjenik || !m_db)
        return;
    // getText returns an empty string on Cancel as well, so Cancel and an empty name take the same
    // path below.
    const QString naziv
        = QInputDialog::getText(this, QApplication::applicationName(), QStringLiteral("Upišite naziv novog cjenika."));
    try {
        const kit::BusyCursor busy;
        KopirajCjenik(*m_db, *cjenik, naziv);
    } catch (const Error &error) {
        kit::showError(this, error);
        // An empty name began nothing.
        if (!naziv.isEmpty())
            kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Brings the new name into the combo; the list copied from stays chosen and the grids keep its
    // rows.
    reloadLists();
}

} // namespace velto::masterdata
