/*
 * Shows the warehouses as a list with the chosen one's data beside it and writes edits back to its
 * row in SKLADISTA. Text fields and flags are bound through the base class, while the three combos
 * are filled and set in rowChanged and written by comboLeft, which eventFilter calls when focus
 * leaves them. After a write, the functions of warehouses.h read the stored value back and either
 * bring the program state into line or produce a restart message, so saving has to come first.
 */
#include "masterdata/warehouselistwindow.h"

#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newwarehousedialog.h"
#include "masterdata/warehouseflags.h"
#include "masterdata/warehouses.h"
#include "state/childwindows.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <iterator>

namespace velto::masterdata {

namespace {

// The members are matched by position. The query sorts by the Croatian key first and by the name
// itself to settle names with equal keys.
const CodeListWindow::Member skladista {
    "Form49",
    "Skladišta",
    "SKLADISTA",
    "SELECT * FROM SKLADISTA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Izaberite skladište",
    "Ovdje kliknite za dodavanje novog skladišta",
    "Ovdje kliknite za brisanje izabranog skladišta",
    "Sigurno želite izbrisati skladište ",
};

} // namespace

// Each flag is tied to its column by its index in kvacice, so reordering that array would make a
// check box edit another column: kvacice[3] must stay CijeneValuta, because only
// pricesFromArticlesCheck is hidden below and watched for losing focus.
WarehouseListWindow::WarehouseListWindow(QWidget *parent)
    : CodeListWindow(skladista, parent)
    , nameEdit(boundField("Text2", "NAZIV", "Naziv skladišta možete izmijeniti", Save::OnKeyRelease))
    , addressEdit(boundField("Text3", "ADRESA", "Adresu skladišta možete izmijeniti", Save::OnLeave))
    , phoneEdit(boundField("Text4", "TELEFON", "Telefon skladišta možete izmijeniti", Save::OnLeave))
    , retailCheck(boundCheck("Check1", kvacice[0].caption, kvacice[0].column, kvacice[0].tip))
    , allInvoicesCheck(boundCheck("Check2", kvacice[1].caption, kvacice[1].column, kvacice[1].tip))
    , consignmentCheck(boundCheck("Check3", kvacice[2].caption, kvacice[2].column, kvacice[2].tip))
    , pricesFromArticlesCheck(boundCheck("Check4", kvacice[3].caption, kvacice[3].column, kvacice[3].tip))
    , transferSourceCombo(
          combo("DBCombo1", "Izaberite skladište sa kojeg želite automatske međuskladišnice na ovo skladište"))
    , workOrderSourceCombo(
          combo("DBCombo2", "Izaberite skladište sa kojeg želite automatske radne naloge na ovo skladište"))
    , bankAccountCombo(combo("DBCombo3", "Izaberite glavni žiro račun za ovo skladište"))
    , warehouses(new QSqlQueryModel(this))
    , bankAccounts(new QSqlQueryModel(this))
{
    // Warehouses are read as NAZIV, SIFRA; accounts by their number alone.
    transferSourceCombo->bind(warehouses, 0, 1);
    // Both warehouse combos share one model, so a single refill in rowChanged serves them both.
    workOrderSourceCombo->bind(warehouses, 0, 1);
    bankAccountCombo->bind(bankAccounts, 0, 0);
    // The flag is only hidden: it is still bound and placed, and its spot in the layout stays
    // empty.
    if (!state().PrikazCijenaUValuti)
        pricesFromArticlesCheck->hide();

    // The numbers are fractions of the window: left, top, width and, for the list, height. The
    // right-hand column runs from 0.55 to 0.95, so a full-width field takes 0.40 and a pair takes
    // 0.18 each, the second starting at 0.77.
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label2", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.08, 0.40)
        .place(label("Label3", "Adresa :"), 0.55, 0.18, 0.40)
        .place(addressEdit, 0.55, 0.21, 0.40)
        .place(label("Label4", "Telefon :"), 0.55, 0.31, 0.40)
        .place(phoneEdit, 0.55, 0.34, 0.40)
        .place(retailCheck, 0.55, 0.44, 0.40)
        .place(label("Label1", "Autom. međuskl. :"), 0.55, 0.54, 0.18)
        .place(transferSourceCombo, 0.55, 0.57, 0.18)
        .place(label("Label5", "Autom. rad. nalozi :"), 0.77, 0.54, 0.18)
        .place(workOrderSourceCombo, 0.77, 0.57, 0.18)
        .place(allInvoicesCheck, 0.55, 0.67, 0.40)
        .place(consignmentCheck, 0.55, 0.72, 0.18)
        .place(pricesFromArticlesCheck, 0.77, 0.72, 0.18)
        .place(label("Label6", "Glavni žiro račun za skladište :"), 0.55, 0.77, 0.40)
        .place(bankAccountCombo, 0.55, 0.80, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);

    // Enter goes from the name to the address, the phone and "Izbriši".
    kit::enterMovesTo(nameEdit, {addressEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(addressEdit, {phoneEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(phoneEdit, {deleteButton}, kit::EnterKey::Dropped);
    kit::setTabOrder(
        { nameList, nameEdit, addressEdit, phoneEdit, deleteButton, addButton, retailCheck, transferSourceCombo,
            workOrderSourceCombo, allInvoicesCheck, consignmentCheck, pricesFromArticlesCheck, bankAccountCombo });

    // QCheckBox emits clicked for the user's action but not for setChecked, so showing another
    // warehouse does not trigger a save here.
    connect(allInvoicesCheck, &QCheckBox::clicked, this, &WarehouseListWindow::allInvoicesClicked);
    // This flag reaches the program state when focus leaves it, not on the click.
    pricesFromArticlesCheck->installEventFilter(this);
    // Comes last because filling the list can choose a row, and rowChanged needs the combos bound
    // and the models created. A call from the base constructor would not reach the overrides of
    // this class.
    load();
}

kit::BoundCombo *WarehouseListWindow::combo(const char *name, const char *tip)
{
    // Editable, so that the choice can be emptied.
    kit::BoundCombo *box = kit::editableBoundCombo(this, name, tip);
    box->installEventFilter(this);
    return box;
}

void WarehouseListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o skladištima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form49"), [] { return new WarehouseListWindow; });
}

int WarehouseListWindow::shown() const
{
    return current(QStringLiteral("SIFRA")).toInt();
}

std::optional<QString> WarehouseListWindow::refusedDeletion()
{
    return zabranaBrisanjaSkladista(shown(), state());
}

// The hook runs whether or not the dialog added a row, and it names the warehouse the program
// works in, not the new one.
QVariant WarehouseListWindow::showEntryDialog()
{
    const QVariant dodano = NewWarehouseDialog(this).addRow();
    // The dialog has refilled the main window's list of warehouses.
    callHook(mainWindowHooks().showWarehouse, state().NazivSkladista);
    return dodano;
}

void WarehouseListWindow::deleteRow(db::Database &db, const QVariant &sifra)
{
    // If the deletion throws, the hook below is not reached and the main window keeps its list.
    CodeListWindow::deleteRow(db, sifra);
    // The main window lists the warehouses left.
    callHook(mainWindowHooks().refillWarehouses);
}

void WarehouseListWindow::rowChanged()
{
    // A list that cannot be read shows empty; the window goes on.
    try {
        readRows(warehouses,
            QStringLiteral("SELECT NAZIV, SIFRA FROM SKLADISTA ORDER BY ")
                + db::croatianOrder(QStringLiteral("NAZIV")));
    } catch (const Error &) {
    }
    // Has its own try block, so a failure to read the warehouses does not keep the accounts from
    // being read.
    try {
        readRows(bankAccounts, QStringLiteral("SELECT * FROM ZIRO_RACUNI ORDER BY ZIRO_RACUN"));
    } catch (const Error &) {
    }
    // Set only after both refills, since a value is matched against the rows its model holds. A
    // row with SKLADISTE_ZALIHA 3 then shows the name of the warehouse whose SIFRA is 3.
    transferSourceCombo->setBoundValue(current(QStringLiteral("SKLADISTE_ZALIHA")));
    workOrderSourceCombo->setBoundValue(current(QStringLiteral("SKLADISTE_AUTOM_RN")));
    bankAccountCombo->setBoundValue(current(QStringLiteral("ZIRO_RACUN")));
}

void WarehouseListWindow::allInvoicesClicked()
{
    // The click must be stored first, because preuzmiDozvoljeneSveRacune reads the flag from the
    // database and would otherwise copy the old value into the state.
    saveCurrent();
    if (currentRow() < 0)
        return;
    try {
        preuzmiDozvoljeneSveRacune(database(), shown(), state());
    } catch (const Error &) {
        // The state keeps its value until the warehouse is chosen again.
    }
}

void WarehouseListWindow::pricesFromArticlesLeft()
{
    // Same order as in allInvoicesClicked: store, then copy the stored flag into the state. Here a
    // failed read is reported to the user.
    saveCurrent();
    if (currentRow() < 0)
        return;
    try {
        preuzmiCijeneIzArtikala(database(), shown(), state());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void WarehouseListWindow::comboLeft(kit::BoundCombo *combo)
{
    if (currentRow() < 0)
        return;
    // A name typed in full chooses its row, anything else none; a row
    // picked from the list stays, even where two warehouses share a name.
    const int picked = combo->currentIndex();
    // The text is looked up only when it no longer matches the picked row. With two warehouses of
    // one name, looking it up again could move the choice from the second to the first.
    if (picked < 0 || combo->itemText(picked) != combo->currentText())
        combo->setShownText(combo->currentText());
    const bool chosen = combo->currentIndex() >= 0;
    std::optional<AutomatskoSkladiste> restart;
    if (combo == transferSourceCombo) {
        // Without a chosen row nothing is written, so an emptied or unknown name leaves the stored
        // stock warehouse as it was.
        if (chosen)
            saveColumn(QStringLiteral("SKLADISTE_ZALIHA"), combo->boundValue());
        restart = AutomatskoSkladiste::Meduskladisnice;
    } else if (combo == workOrderSourceCombo) {
        // Here an emptied box does count and stores 0, no warehouse for automatic work orders.
        // Text that matches no row stores nothing.
        if (combo->currentText().isEmpty())
            saveColumn(QStringLiteral("SKLADISTE_AUTOM_RN"), 0);
        else if (chosen)
            saveColumn(QStringLiteral("SKLADISTE_AUTOM_RN"), combo->boundValue());
        restart = AutomatskoSkladiste::RadniNalozi;
    } else {
        // The account is written on every leave; without a chosen row a null string clears it.
        saveColumn(QStringLiteral("ZIRO_RACUN"), chosen ? combo->boundText() : QString());
    }
    if (!restart)
        return;
    try {
        // Compares the stored code with the running one, not with the value before the edit. While
        // the two differ, the message returns each time the box is left, even if nothing was
        // changed in it.
        if (const auto message = porukaOPonovnomPokretanju(database(), shown(), *restart, state()))
            kit::inform(this, *message);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool WarehouseListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field, not opening a combo's list, writes it.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // The comparison with the members also justifies the cast to BoundCombo below.
        if (watched == pricesFromArticlesCheck)
            pricesFromArticlesLeft();
        else if (watched == transferSourceCombo || watched == workOrderSourceCombo || watched == bankAccountCombo)
            comboLeft(static_cast<kit::BoundCombo *>(watched));
    }
    return CodeListWindow::eventFilter(watched, event);
}

void WarehouseListWindow::closeEvent(QCloseEvent *event)
{
    // The base class handles the close first, so whatever it stores is seen by the read below.
    // That read covers closing the window while the price flag still has focus.
    CodeListWindow::closeEvent(event);
    if (currentRow() < 0)
        return;
    try {
        preuzmiCijeneIzArtikala(database(), shown(), state());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
