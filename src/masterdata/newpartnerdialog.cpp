/*
 * Collects the data of a new partner and stores it through upisiNovogPartnera, which may refuse a
 * single field. The constructor lays out the form, sets the starting values and opens a connection
 * that serves the list of delivery methods. The list can be extended from here, and the method
 * just added becomes the chosen one. store() opens a connection of its own, so saving does not
 * rest on the one behind the list.
 */
#include "masterdata/newpartnerdialog.h"

#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "masterdata/addtocombo.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/partners.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::masterdata {

NewPartnerDialog::NewPartnerDialog(QWidget *parent)
    : EntryDialog("Form2", "Upis novog partnera", " Upis novog partnera", parent)
    , nameEdit(field("Text2", "Upišite naziv novog partnera"))
    , addressEdit(field("Text3", "Upišite adresu novog partnera"))
    , placeEdit(field("Text4", "Upišite mjesto novog partnera"))
    , phoneEdit(field("Text5", "Upišite telefon novog partnera"))
    , oibEdit(field("Text12", "Upišite OIB novog partnera"))
    , registrationNumberEdit(field("Text6", "Upišite matični broj novog partnera"))
    , bankAccountEdit(field("Text7", "Upišite žiro račun novog partnera"))
    , notesEdit(field("Text1", "Upišite ostale zabilješke za novog partnera"))
    , discountEdit(numberField("Text8", "Upišite rabat za novog partnera"))
    , paymentDaysEdit(numberField("Text9", "Upišite odgodu plaćanja za novog partnera"))
    , deliveryMethodCombo(new kit::BoundCombo(this))
    , newDeliveryMethodButton(new QPushButton(QStringLiteral("..."), this))
    , customerCheck(check("Check1", "Kupac", ""))
    , supplierCheck(check("Check2", "Dobavljač", ""))
    , deliveryMethods(new QSqlQueryModel(this))
{
    deliveryMethodCombo->setObjectName(QStringLiteral("DBCombo1"));
    deliveryMethodCombo->setToolTip(QStringLiteral("Uobičajeni način isporuke"));
    deliveryMethodCombo->setEditable(true);
    // The user may type into the combo, but Qt adds no row for it. store() later matches the typed
    // text with the existing rows.
    deliveryMethodCombo->setInsertPolicy(QComboBox::NoInsert);
    newDeliveryMethodButton->setObjectName(QStringLiteral("Command3"));
    newDeliveryMethodButton->setToolTip(QStringLiteral("Kliknite ovdje za upis novog načina isporuke"));
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa novog partnera"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa novog partnera"));
    // Starting values the user may change: no discount, 15 for the payment delay, and a partner
    // who is both customer and supplier.
    discountEdit->setText(QStringLiteral("0"));
    paymentDaysEdit->setText(QStringLiteral("15"));
    customerCheck->setChecked(true);
    supplierCheck->setChecked(true);

    // One entry for each line with a single field across the full width. The lines are 0.07 apart,
    // and the step from 0.26 to 0.40 leaves 0.33 free for the line with two fields, placed
    // separately below.
    const struct
    {
        const char *name;
        const char *caption;
        QWidget *field;
        double top;
    } rows[] = {
        { "Label2", "Naziv :", nameEdit, 0.05 },
        { "Label3", "Adresa :", addressEdit, 0.12 },
        { "Label4", "Mjesto :", placeEdit, 0.19 },
        { "Label5", "Telefon :", phoneEdit, 0.26 },
        { "Label7", "Žiro račun :", bankAccountEdit, 0.40 },
        { "Label1", "Ostalo :", notesEdit, 0.47 },
        { "Label8", "Rabat :", discountEdit, 0.54 },
        { "Label9", "Odgoda :", paymentDaysEdit, 0.61 },
    };
    // The captions end where their fields begin: none is drawn over its
    // field.
    for (const auto &row : rows)
        proportions().place(label(row.name, row.caption), 0.05, row.top, 0.25).place(row.field, 0.30, row.top, 0.65);
    // The shares add up so that neighbours do not overlap and the right edge stays at 0.95: the
    // combo runs from 0.30 to 0.91, where the "..." button starts and takes the last 0.04.
    proportions()
        .place(label("Label12", "OIB      MB/JMBG :"), 0.05, 0.33, 0.25)
        .place(oibEdit, 0.30, 0.33, 0.30)
        .place(registrationNumberEdit, 0.65, 0.33, 0.30)
        .place(label("Label10", "Način isporuke :"), 0.05, 0.68, 0.25)
        .place(deliveryMethodCombo, 0.30, 0.68, 0.61)
        .place(newDeliveryMethodButton, 0.91, 0.68, 0.04)
        .place(customerCheck, 0.30, 0.75, 0.30)
        .place(supplierCheck, 0.65, 0.75, 0.30)
        .place(cancelButton, 0.60, 0.85, 0.15)
        .place(acceptButton, 0.80, 0.85, 0.15);
    kit::tabAfter(deliveryMethodCombo, newDeliveryMethodButton);
    newDeliveryMethodButton->setFixedHeight(deliveryMethodCombo->sizeHint().height());

    // Enter follows Tab through every field, the check boxes too, up to
    // "Prihvati".
    kit::setTabOrder({ nameEdit, addressEdit, placeEdit, phoneEdit, oibEdit, registrationNumberEdit, bankAccountEdit,
        notesEdit, discountEdit, paymentDaysEdit, deliveryMethodCombo, customerCheck, supplierCheck, acceptButton,
        cancelButton, newDeliveryMethodButton });
    nameEdit->setFocus();

    connect(newDeliveryMethodButton, &QPushButton::clicked, this, &NewPartnerDialog::addDeliveryMethod);
    try {
        // If opening throws, m_db stays null and the form still appears after the message, without
        // delivery methods. addDeliveryMethod() tests for that state.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readDeliveryMethods();
        deliveryMethodCombo->bind(deliveryMethods, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

NewPartnerDialog::~NewPartnerDialog() = default;

void NewPartnerDialog::readDeliveryMethods()
{
    // The chosen code is taken before the model gets new rows and set again afterwards, so a
    // refresh keeps the user's choice.
    const QVariant chosen = deliveryMethodCombo->boundValue();
    kit::showRows(deliveryMethods,
        m_db->select(
            QStringLiteral("SELECT * FROM NACINI_ISPORUKE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"))));
    deliveryMethodCombo->setBoundValue(chosen);
}

void NewPartnerDialog::addDeliveryMethod()
{
    try {
        // With no connection there is no list to refresh or choose from, so the entry dialog is
        // just run on its own.
        if (!m_db) {
            NewDeliveryMethodDialog(this).exec();
            return;
        }
        // The added method is the one chosen.
        NewDeliveryMethodDialog dialog(this);
        // The re-reading is handed over as a function, so that it can run once the dialog has
        // added its row and before that row is chosen in the combo.
        dodajIIzaberi(dialog, deliveryMethodCombo, [this] { readDeliveryMethods(); });
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool NewPartnerDialog::store()
{
    // A typed text stands for the row that shows it, or for no method.
    deliveryMethodCombo->setShownText(deliveryMethodCombo->currentText());
    // The values fill NoviPartner by position, so exchanging two of the texts would compile and
    // store them in each other's place. Discount and payment days are passed on as typed, without
    // conversion here.
    const NoviPartner partner {
        nameEdit->text(),
        addressEdit->text(),
        placeEdit->text(),
        phoneEdit->text(),
        oibEdit->text(),
        registrationNumberEdit->text(),
        bankAccountEdit->text(),
        notesEdit->text(),
        discountEdit->text(),
        paymentDaysEdit->text(),
        deliveryMethodCombo->boundValue(),
        customerCheck->isChecked(),
        supplierCheck->isChecked(),
    };
    // In the order of PoljePartnera.
    QLineEdit *const fields[] = { nameEdit, addressEdit, placeEdit, phoneEdit, oibEdit, registrationNumberEdit,
        bankAccountEdit, notesEdit, discountEdit, paymentDaysEdit };
    try {
        db::Database db(state().PutanjaBaze);
        const int sifra = upisiNovogPartnera(db, partner);
        // Set only after the insert has succeeded, from the same text that was written, so a
        // refused attempt leaves it untouched.
        m_addedName = partner.naziv;
        added(sifra);
        return true;
    } catch (const OdbijeniPartner &refused) {
        // Only a refused partner is handled here, with its message tied to the field at fault.
        // Errors of other kinds pass on to the caller of store().
        return refuse(fields[int(refused.polje())], refused.message());
    }
}

} // namespace velto::masterdata
