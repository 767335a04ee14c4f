/*
 * Asks for which articles and which customer a price list is wanted and starts its print. Both
 * combos are filled by loadRows() and start with nothing chosen, which is a valid answer and not a
 * missing entry. The small buttons beside them add a new group or partner and then read the
 * matching list again. Accepting gathers the choices, closes the dialog and passes them on.
 */
#include "reports/shelf/pricelistdialog.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/newpartnerdialog.h"
#include "pos/shelfprice.h"
#include "reports/prints/pricelistprint.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/newarticlegroupdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace velto::reports {

namespace {

// The rows (code, name) of a list read again; a failure is shown and
// leaves the list empty.
void loadRows(QWidget *window, QStandardItemModel *model, kit::BoundCombo *combo, const QString &sql)
{
    model->removeRows(0, model->rowCount());
    try {
        // Opened for this one reading, so the dialog holds no connection while it waits for the
        // user. The query is declared after it and is therefore destroyed first.
        db::Database db(state().PutanjaBaze);
        QSqlQuery rows = db.select(sql);
        // The queries give code, then name; the model takes name, then code, to suit bind(model,
        // 0, 1). A new query must keep the code in its first column.
        while (rows.next())
            model->appendRow({new QStandardItem(rows.value(1).toString()), new QStandardItem(rows.value(0).toString())});
    } catch (const Error &error) {
        kit::showError(window, error);
    }
    // Nothing is preselected, because an empty group means the complete list and an empty customer
    // means prices without discount. A reload therefore also drops an earlier choice in this
    // combo.
    combo->setCurrentIndex(-1);
}

} // namespace

PriceListDialog::PriceListDialog(QWidget *parent)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(
          this, "DBCombo1",
          "Izaberite grupu artikala za koju želite cjenik ili pustite prazno za kompletan cjenik"))
    , newGroupButton(kit::button(this, "Command2", "...", "Kliknite ovdje za upis nove grupe artikala"))
    , customerCombo(kit::boundCombo(
          this, "DBCombo2", "Izaberite partnera za kojeg želite cjenik ili pustite prazno za cjenik bez rabata"))
    , newCustomerButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog partnera"))
    , stockCheck(kit::checkBox(
          this, "Check1", " Samo artikli na stanju",
          "Kliknite ovdje za ispis samo onih artikala na cjeniku čije je stanje na skladištu veće od nule"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za ispis cjenika"))
    , m_groups(new QStandardItemModel(0, 2, this))
    , m_customers(new QStandardItemModel(0, 2, this))
{
    setObjectName(QStringLiteral("Form99"));
    setWindowTitle(QStringLiteral("Izbor grupe artikala za ispis cjenika"));
    groupCombo->bind(m_groups, 0, 1);
    customerCombo->bind(m_customers, 0, 1);
    // The box is checked even when the next line hides it, so printPriceList() passes true in that
    // case too.
    stockCheck->setChecked(true);
    stockCheck->setVisible(!state().CijeneIzArtikala);

    auto *proportions = new kit::Proportions(this);
    proportions->place(groupCombo, 0.05, 0.2, 0.83)
        .place(newGroupButton, 0.88, 0.2, 0.07)
        .place(customerCombo, 0.05, 0.4, 0.83)
        .place(newCustomerButton, 0.88, 0.4, 0.07)
        .place(stockCheck, 0.05, 0.7, 0.65)
        .place(acceptButton, 0.75, 0.7, 0.2);
    kit::tabAfter(groupCombo, newGroupButton);
    kit::tabAfter(customerCombo, newCustomerButton);
    kit::placeOnScreen(this, 0.2, 0.3, 0.6, 0.4);

    kit::setTabOrder({acceptButton, newGroupButton, groupCombo, stockCheck, newCustomerButton, customerCombo});
    kit::enterMovesTo(groupCombo, {acceptButton}, kit::EnterKey::Dropped);
    kit::enterMovesTo(customerCombo, {acceptButton}, kit::EnterKey::Dropped);

    connect(acceptButton, &QPushButton::clicked, this, &PriceListDialog::printPriceList);
    // The entry dialog is a temporary that is gone by the end of its statement; the groups are
    // read only then, so a group just added appears. The chosen customer is untouched.
    connect(newGroupButton, &QPushButton::clicked, this, [this] {
        stock::NewArticleGroupDialog(this).addRow();
        loadGroups();
    });
    connect(newCustomerButton, &QPushButton::clicked, this, [this] {
        masterdata::NewPartnerDialog(this).addRow();
        loadCustomers();
    });

    loadGroups();
    loadCustomers();
}

void PriceListDialog::showDialog()
{
    PriceListDialog dialog(QApplication::activeWindow());
    dialog.exec();
}

void PriceListDialog::loadGroups()
{
    loadRows(this, m_groups, groupCombo, stock::upitGrupaArtikala());
}

// Only partners with a nonzero Kupac are listed, so a new partner entered without it does not show
// up here. The names are sorted by a key from croatianKey() instead of the bare column.
void PriceListDialog::loadCustomers()
{
    loadRows(this, m_customers, customerCombo,
             QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI WHERE Kupac <> 0 ORDER BY ")
                 + db::croatianKey(QStringLiteral("NAZIV")));
}

void PriceListDialog::printPriceList()
{
    reports::CjenikIzbor izbor;
    // boundCode() is empty when nothing is chosen: no group and customer 15 ask for the complete
    // list at the prices of customer 15.
    izbor.grupa = groupCombo->boundCode();
    izbor.kupac = customerCombo->boundCode();
    izbor.samoNaStanju = stockCheck->isChecked();
    // The dialog closes before the print starts, but exec() in showDialog() returns only when this
    // slot has ended, so the object is still there during the print.
    accept();
    reports::IspisCjenika(izbor, pos::naplataUMaloprodaji(QDate::currentDate(), state().CijeneIzArtikala));
}

} // namespace velto::reports
