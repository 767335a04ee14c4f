/*
 * Takes the date, type and note of a new contact and stores them for the partner given at
 * construction. One connection, opened in the constructor, serves both the type list and the final
 * write. Editing the types opens a separate editor, after which the list is read again and the
 * earlier choice is restored. An Error while storing or editing is shown and leaves the dialog
 * open.
 */
#include "masterdata/newcontactdialog.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/contacts.h"
#include "masterdata/tableeditordialog.h"
#include "state/programstate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::masterdata {

NewContactDialog::NewContactDialog(int partner, QWidget *parent)
    : QDialog(parent)
    , dateEdit(new QLineEdit(this))
    , typeCombo(new kit::BoundCombo(this))
    , newTypeButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog tipa kontakta"))
    , noteEdit(new QPlainTextEdit(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis novog kontakta"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upis novog kontakta"))
    , m_partner(partner)
    , types(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form119"));
    // Enter belongs to the fields; no button takes it as the default one.
    for (QPushButton *b : {acceptButton, cancelButton, newTypeButton})
        b->setAutoDefault(false);
    setWindowTitle(QStringLiteral("Upis kontakta"));
    dateEdit->setObjectName(QStringLiteral("Text1"));
    typeCombo->setObjectName(QStringLiteral("DBCombo1"));
    typeCombo->setPlaceholderText(QStringLiteral("Izaberite tip kontakta"));
    noteEdit->setObjectName(QStringLiteral("Text2"));
    // The narrow face stands in for "Arial Narrow CE".
    noteEdit->setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 12));
    noteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    noteEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kit::selectAllOnFocus(dateEdit);
    // Enter walks the date and the type to the note, past "...".
    kit::enterMovesFocus(this);
    kit::enterMovesTo(typeCombo, {noteEdit}, kit::EnterKey::Dropped);

    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);
    auto *proportions = new kit::Proportions(this);
    proportions->place(dateEdit, 0.01, 0.01, 0.2)
        .place(typeCombo, 0.22, 0.01, 0.73)
        .place(newTypeButton, 0.95, 0.01, 0.04)
        .place(noteEdit, 0.01, 0.09, 0.98, 0.8)
        .place(cancelButton, 0.67, 0.91, 0.15)
        .place(acceptButton, 0.84, 0.91, 0.15);
    kit::tabAfter(typeCombo, newTypeButton);
    // "..." is as high as the type combo.
    newTypeButton->setFixedHeight(typeCombo->sizeHint().height());

    // No try surrounds this, so a failure to open the database or to read the types leaves the
    // constructor as an exception, and the opener has to handle it.
    m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    readTypes();
    // Type 1 is chosen by its SIFRA, not by its place in the list, and only after readTypes() has
    // bound the rows.
    typeCombo->setBoundValue(1);
    dateEdit->setText(core::formatDate(QDate::currentDate()));

    kit::keepDateOnLeaving(dateEdit);
    connect(acceptButton, &QPushButton::clicked, this, &NewContactDialog::acceptContact);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newTypeButton, &QPushButton::clicked, this, &NewContactDialog::editTypes);
}

// The model is a child object, which Qt deletes only after the members, m_db among them, are
// destroyed. Clearing it here releases its query while the connection still exists.
NewContactDialog::~NewContactDialog()
{
    // The rows go before the connection they were read on.
    types->clear();
}

// Runs at the start and again after each edit of the types. The combo shows NAZIV and yields SIFRA
// as its value.
void NewContactDialog::readTypes()
{
    kit::showRows(types,
        m_db->select(QStringLiteral("SELECT * FROM KONTAKTI_TIPOVI_UPISA ORDER BY ")
            + db::croatianOrder(QStringLiteral("NAZIV"))));
    typeCombo->bind(types, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void NewContactDialog::acceptContact()
{
    // Checks the date once more before it is read, so that parseDate below does not depend on the
    // field having been left first.
    kit::keepDate(dateEdit);
    bool chosen = false;
    // The flag, not the number, tells whether a type is chosen: the text "3" gives 3 and true,
    // while an empty text gives 0 and false. In the second case the contact is passed on with no
    // type instead of type 0.
    const int tip = typeCombo->boundText().toInt(&chosen);
    try {
        upisiKontakt(*m_db, m_partner, core::parseDate(dateEdit->text()), noteEdit->toPlainText(),
                     chosen ? std::optional<int>(tip) : std::nullopt);
        accept();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void NewContactDialog::editTypes()
{
    try {
        // Remembered before the rows are replaced, and kept as the code, so a type that was merely
        // renamed is found again.
        const QVariant chosen = typeCombo->boundValue();
        {
            // The inner block destroys the editor before the types are read again. The result of
            // exec() is not looked at, because the list is re-read however the editor was closed.
            masterdata::TableEditorDialog editor(
                QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"), this);
            editor.exec();
        }
        readTypes();
        typeCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
