/*
 * Shows the partners in a list beside the fields of the current one, where they are edited, added
 * and deleted. The text fields and check boxes are bound to their columns by the base class, while
 * the two combos are handled here. showChoice() brings the stored code into a combo and
 * saveChoice() writes it back when the combo is left. The constructor must load the list first,
 * then fill and bind the combos, and then call rowChanged() to show the current partner's choices.
 */
#include "masterdata/partnerlistwindow.h"

#include "db/croatian.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/addtocombo.h"
#include "masterdata/contactswindow.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/partners.h"
#include "masterdata/pricelistwindow.h"
#include "state/childwindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::masterdata {

namespace {

// The texts are matched to the members of the base class's structure by position, so their order
// matters. The first is also the key under which open() looks for the window.
const CodeListWindow::Member partneri {
    "Form1",
    "Partneri",
    "PARTNERI",
    "SELECT * FROM PARTNERI ORDER BY CROATIAN_KEY(NAZIV)",
    "Kliknite na naziv partnera",
    "Kliknite ovdje za dodavanje novog partnera",
    "Za brisanje partnera najprije ga izaberite sa liste a zatim kliknite ovdje",
    "Sigurno želite izbrisati partnera ",
    " Dodavanje novog partnera",
    " Brisanje partnera",
};

// These column names serve both reading and saving, so a combo writes to the column it shows.
const QString nacinIsporuke = QStringLiteral("NacinIsporuke");
const QString cjenik = QStringLiteral("Cjenik");

} // namespace

// The name is the one field saved on key release; the other fields wait until they are left. In
// the check boxes the caption and the column are separate texts: "Dobavljač" is shown, "Dobavljac"
// is the column.
PartnerListWindow::PartnerListWindow(QWidget *parent)
    : CodeListWindow(partneri, parent)
    , nameEdit(boundField("Text2", "NAZIV", "Naziv partnera možete izmijeniti", Save::OnKeyRelease))
    , addressEdit(boundField("Text3", "ADRESA", "Adresu partnera možete izmijeniti", Save::OnLeave))
    , placeEdit(boundField("Text4", "MJESTO", "Mjesto partnera možete izmijeniti", Save::OnLeave))
    , phoneEdit(boundField("Text5", "TELEFON", "Telefon partnera možete izmijeniti", Save::OnLeave))
    , oibEdit(boundField("Text12", "OIB", "OIB partnera možete izmijeniti", Save::OnLeave))
    , registrationNumberEdit(boundField("Text6", "MB/JMBG", "Matični broj partnera možete izmijeniti", Save::OnLeave))
    , bankAccountEdit(boundField("Text7", "ZIRO_RACUN", "Žiro račun partnera možete izmijeniti", Save::OnLeave))
    , notesEdit(boundField("Text1", "OSTALO", "Ostale podatke partnera možete izmijeniti", Save::OnLeave))
    , discountEdit(boundField("Text8", "RABAT", "Rabat partnera možete izmijeniti", Save::OnLeave, Kind::Number))
    , paymentDaysEdit(boundField("Text9", "ODGODA", "Odgodu partnera možete izmijeniti", Save::OnLeave, Kind::Number))
    , customerCheck(boundCheck("Check2", "Kupac", "Kupac", ""))
    , supplierCheck(boundCheck("Check3", "Dobavljač", "Dobavljac", ""))
    , deliveryMethodCombo(kit::editableBoundCombo(this, "DBCombo1", "Način isporuke možete izmijeniti"))
    , priceListCombo(kit::editableBoundCombo(this, "DBCombo2", "Cjenik možete izmijeniti"))
    , newDeliveryMethodButton(kit::button(this, "Command5", "...", "Kliknite ovdje za upis novog načina isporuke"))
    , priceListsButton(kit::button(this, "Command3", "Cjenici", "Kliknite ovdje za definiranje cjenika"))
    , contactsButton(kit::button(this, "Command4", "Kontakti", "Kliknite ovdje za upis kontakata sa partnerima"))
    , deliveryMethods(new QSqlQueryModel(this))
    , priceLists(new QSqlQueryModel(this))
{
    // The numbers are left, top and width, with a height for the list, as fractions of the window.
    // The list ends at 0.05 + 0.45 = 0.50 and the right-hand column runs from 0.55 to 0.95. The
    // delivery combo ends at 0.55 + 0.355 = 0.905, which leaves room for its button at 0.91.
    proportions()
        .place(nameList, 0.05, 0.03, 0.45, 0.85)
        .place(label("Label2", "Naziv :"), 0.55, 0.03, 0.40)
        .place(nameEdit, 0.55, 0.06, 0.40)
        .place(label("Label3", "Adresa :"), 0.55, 0.11, 0.40)
        .place(addressEdit, 0.55, 0.14, 0.40)
        .place(label("Label4", "Mjesto :"), 0.55, 0.19, 0.40)
        .place(placeEdit, 0.55, 0.22, 0.40)
        .place(label("Label5", "Telefon :"), 0.55, 0.27, 0.40)
        .place(phoneEdit, 0.55, 0.30, 0.40)
        .place(label("Label12", "OIB :"), 0.55, 0.35, 0.18)
        .place(oibEdit, 0.55, 0.38, 0.18)
        .place(label("Label6", "MB/JMBG :"), 0.77, 0.35, 0.18)
        .place(registrationNumberEdit, 0.77, 0.38, 0.18)
        .place(label("Label7", "Žiro račun :"), 0.55, 0.43, 0.40)
        .place(bankAccountEdit, 0.55, 0.46, 0.40)
        .place(label("Label1", "Ostalo :"), 0.55, 0.51, 0.40)
        .place(notesEdit, 0.55, 0.54, 0.40)
        .place(label("Label8", "Rabat :"), 0.55, 0.59, 0.09)
        .place(discountEdit, 0.55, 0.62, 0.09)
        .place(label("Label9", "Odgoda :"), 0.66, 0.59, 0.09)
        .place(paymentDaysEdit, 0.66, 0.62, 0.09)
        .place(label("Label11", "Cjenik :"), 0.77, 0.59, 0.18)
        .place(priceListCombo, 0.77, 0.62, 0.18)
        .place(label("Label10", "Uobičajeni način isporuke :"), 0.55, 0.67, 0.40)
        .place(deliveryMethodCombo, 0.55, 0.70, 0.355)
        .place(newDeliveryMethodButton, 0.91, 0.70, 0.04)
        .place(customerCheck, 0.55, 0.75, 0.18)
        .place(supplierCheck, 0.77, 0.75, 0.18)
        .place(priceListsButton, 0.55, 0.87, 0.08)
        .place(contactsButton, 0.65, 0.87, 0.08)
        .place(deleteButton, 0.77, 0.87, 0.08)
        .place(addButton, 0.87, 0.87, 0.08);
    kit::tabAfter(deliveryMethodCombo, newDeliveryMethodButton);
    newDeliveryMethodButton->setFixedHeight(deliveryMethodCombo->sizeHint().height());

    // Enter walks the fields down the screen and on to "Dodaj"; from the
    // price list it goes to the delivery method and then to "Dodaj" too.
    kit::setTabOrder({ nameEdit, addressEdit, placeEdit, phoneEdit, oibEdit, registrationNumberEdit, bankAccountEdit,
        notesEdit, discountEdit, paymentDaysEdit, priceListCombo, deliveryMethodCombo, addButton, deleteButton,
        contactsButton, priceListsButton, newDeliveryMethodButton, customerCheck, supplierCheck });
    kit::enterMovesFocus(this);
    // The price list comes next in the tab order, so Enter needs its own rule here to pass over
    // both combos.
    kit::enterMovesTo(paymentDaysEdit, { addButton }, kit::EnterKey::Dropped);

    kit::whenLeft(deliveryMethodCombo, [this] { saveChoice(deliveryMethodCombo, "NACINI_ISPORUKE", nacinIsporuke); });
    kit::whenLeft(priceListCombo, [this] { saveChoice(priceListCombo, "CJENICI", cjenik); });
    connect(newDeliveryMethodButton, &QPushButton::clicked, this, &PartnerListWindow::addDeliveryMethod);
    connect(priceListsButton, &QPushButton::clicked, this, &PriceListWindow::open);
    connect(contactsButton, &QPushButton::clicked, this, &ContactsWindow::open);

    load();
    // A company that could not be read has been reported by load().
    if (nameList->model() != listRows)
        return;
    // The models are filled before they are bound. An earlier rowChanged() returned without
    // touching the combos, hence the call at the end. An error is caught here because one leaving
    // the constructor would undo the whole window; now the window stays and the message is shown.
    try {
        readDeliveryMethods();
        readRows(
            priceLists, QStringLiteral("SELECT * FROM CJENICI ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
        deliveryMethodCombo->bind(deliveryMethods, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        priceListCombo->bind(priceLists, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        rowChanged();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

PartnerListWindow::~PartnerListWindow()
{
    // Closing moves the focus out of a combo; nothing is saved then.
    deliveryMethodCombo->lineEdit()->disconnect(this);
    priceListCombo->lineEdit()->disconnect(this);
}

void PartnerListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o partnerima"));
    kit::BusyCursor busy;
    // The function creates a window when one is asked for; the busy cursor object lives until
    // open() returns, so it spans the construction and the loading.
    showSingleChildWindow(QStringLiteral("Form1"), [] { return new PartnerListWindow; });
}

std::optional<QString> PartnerListWindow::refusedDeletion()
{
    // The built-in partners are known by their names alone. rowChanged() disables the name field
    // for them, so the text compared here cannot be typed over.
    return zabranaBrisanjaPartnera(nameEdit->text());
}

QVariant PartnerListWindow::showEntryDialog()
{
    // The dialog is a temporary that is destroyed when the statement ends, after its result has
    // been taken.
    return NewPartnerDialog(this).addRow();
}

void PartnerListWindow::rowChanged()
{
    // The name is taken from the row, not from the edit field. Without a value it is an empty
    // text, which is no built-in name, and the field is enabled.
    nameEdit->setEnabled(!ugradeniPartner(current(QStringLiteral("NAZIV")).toString()));
    // Before load() has given the combos their rows there is nothing to show.
    if (deliveryMethodCombo->model() != deliveryMethods)
        return;
    showChoice(deliveryMethodCombo, "NACINI_ISPORUKE", nacinIsporuke);
    showChoice(priceListCombo, "CJENICI", cjenik);
}

void PartnerListWindow::readDeliveryMethods()
{
    readRows(deliveryMethods,
        QStringLiteral("SELECT * FROM NACINI_ISPORUKE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
}

void PartnerListWindow::addDeliveryMethod()
{
    // The added method is the partner's choice, stored as leaving the
    // combo stores it.
    NewDeliveryMethodDialog dialog(this);
    // The first function refills the combo's rows, the second receives the code of the added
    // method and makes it the partner's choice.
    dodajIIzaberi(
        dialog, deliveryMethodCombo,
        [this] {
            readDeliveryMethods();
            showChoice(deliveryMethodCombo, "NACINI_ISPORUKE", nacinIsporuke);
        },
        [this](const QVariant &dodan) {
            // With no partner selected there is no row to write to, but the combo is still brought
            // back in line.
            if (currentRow() >= 0)
                saveColumn(nacinIsporuke, dodan);
            showChoice(deliveryMethodCombo, "NACINI_ISPORUKE", nacinIsporuke);
        });
}

// The partner's choice by name; a row added since the combo was filled (a
// price list of another window) is named from its table.
void PartnerListWindow::showChoice(kit::BoundCombo *combo, const char *table, const QString &column)
{
    // Filling the combo from the row is no choice by the user, so its signals stay blocked until
    // the function returns.
    const QSignalBlocker quiet(combo);
    const QVariant sifra = current(column);
    combo->setBoundValue(sifra);
    // A negative index means that the code is not among the combo's rows. The name then comes from
    // the table: a null code gives an empty text, and so does a code whose row is gone. A failed
    // look-up also leaves the combo empty, without a message.
    if (combo->currentIndex() < 0) {
        try {
            combo->setEditText(nazivPoSifri(database(), table, sifra));
        } catch (const Error &) {
            combo->setEditText(QString());
        }
    }
}

// Leaving a combo stores its choice at once: an emptied combo stores none;
// a text that names no row of the list keeps the partner's choice.
void PartnerListWindow::saveChoice(kit::BoundCombo *combo, const char *table, const QString &column)
{
    if (currentRow() < 0)
        return;
    // The text is taken first and given back to the combo with its signals blocked, so the index
    // and the bound value used below are those the combo has for this text.
    const QString text = combo->currentText();
    {
        const QSignalBlocker quiet(combo);
        combo->setShownText(text);
    }
    // An empty text stores null, and a text that matches a row stores that row's code. For any
    // other text neither branch runs, the column is untouched and showChoice() puts the stored
    // name back in place of the typed one.
    if (text.isEmpty())
        saveColumn(column, QVariant());
    else if (combo->currentIndex() >= 0)
        saveColumn(column, combo->boundValue());
    showChoice(combo, table, column);
}

} // namespace velto::masterdata
