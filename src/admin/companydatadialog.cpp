/*
 * Shows the company's row of PODACI_FIRME in a form and writes back the columns the user changed.
 * The table of text fields drives the form, the SELECT and the UPDATE. Values are matched to
 * columns by position alone: the text fields in table order, then the invoice mark, the article
 * choice and the backup flag, so a new column must be added at the same place in reading,
 * comparing and writing. What was read is remembered, and both accepting and closing compare the
 * form with it. Accepted choices are also applied to the running program.
 */
#include "admin/companydatadialog.h"

#include "admin/bankaccountswindow.h"
#include "admin/settingswindow.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/companydata.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <iterator>

namespace velto::admin {

namespace {

// One text field of the form, tied to its column. The position in the table below is also the
// index of its edit in m_fields.
struct Field
{
    // The edit's object name, by which the code also finds the fields that need special treatment.
    const char *control;
    const char *label; // nullptr: the field shares the row of the one before
    const char *column; // quoted where the name has a blank
    // nullptr where tipOf() gives the whole text itself.
    const char *tip;
};

const char *const headerNote = " (ovi podaci se ispisuju u zaglavlju dokumenata)";

// The text fields in the order Enter moves through them.
constexpr Field fields[] = {
    {"Text1", "Naziv :", "NAZIV", "Upišite naziv poduzeća"},
    {"Text2", "Adresa :", "ADRESA", "Upišite adresu poduzeća"},
    {"Text3", "Mjesto :", "MJESTO", "Upišite mjesto poduzeća"},
    {"Text4", "Telefon :", "TELEFON", "Upišite telefon poduzeća"},
    {"Text5", "Telefax :", "TELEFAX", "Upišite telefax poduzeća"},
    {"Text6", "Email :", "EMAIL", "Upišite email poduzeća"},
    {"Text7", "URL :", "URL", "Upišite URL poduzeća"},
    {"Text8", "Žiro račun :", "ZIRO_RACUN", "Upišite žiro račun poduzeća"},
    {"Text9", "Djelatnost :", "DJELATNOST", "Upišite djelatnost poduzeća"},
    // One label captions both numbers of the firm, side by side.
    {"Text12", "OIB      MB :", "OIB", "Upišite OIB poduzeća"},
    {"Text10", nullptr, "\"MB/JMBG\"", "Upišite matični broj poduzeća"},
    {"Text11", "Registracija :", "\"TEKST O REGISTRACIJI\"", nullptr},
    {"Text13", "Direktor :", "DIREKTOR", nullptr},
};
// Indexes into both fields and m_fields; they must be changed when a row is inserted before
// "Text1" or "Text8".
constexpr int nameField = 0;
constexpr int accountField = 7;

// Adds the note on document headers to the tip from the table. "Text11" and "Text13" return
// earlier with texts of their own, so their null tips are never read.
QString tipOf(const Field &f)
{
    if (QLatin1String(f.control) == u"Text11")
        return QStringLiteral("Upišite podatke o registraciji Vašeg poduzeća (npr. temeljni kapital i registracija "
                              "kod trgovačkog suda)");
    if (QLatin1String(f.control) == u"Text13")
        return QStringLiteral("Upišite direktora poduzeća");
    return QString::fromUtf8(f.tip) + QString::fromUtf8(headerNote);
}

// load() reads the result by position: the 13 text fields are values 0 to 12, the invoice mark 13,
// the article choice 14 and AutoBackup 15.
QString columnList()
{
    QStringList columns;
    for (const Field &f : fields)
        columns << QString::fromUtf8(f.column);
    return columns.join(QStringLiteral(", ")) + QStringLiteral(", OZNAKA_NA_RACUNU, ARTIKLI, AutoBackup");
}

} // namespace

CompanyDataDialog::CompanyDataDialog(QWidget *parent)
    : QDialog(parent)
    , m_invoiceMarkCombo(new QComboBox(this))
    , m_articleChoiceCombo(new QComboBox(this))
    , m_autoBackupCheck(new QCheckBox(QStringLiteral(" AutoBackup"), this))
    , m_acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
{
    setObjectName(QStringLiteral("Form46"));
    setWindowTitle(QStringLiteral("Upis podataka poduzeća"));
    auto *form = new QFormLayout;
    // Holds the row begun by a field whose neighbour has no label. It is still null at the start,
    // so the first entry of the table must have a label.
    QHBoxLayout *sharedRow = nullptr;
    for (const Field &f : fields) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(f.control));
        edit->setToolTip(tipOf(f));
        m_fields << edit;
        // Looks one entry ahead, testing for the end first so that nothing is read past the last
        // field. For "Text12" the next entry, "Text10", has no label, so "Text12" opens a shared
        // row and "Text10" joins it on the next pass.
        const bool sharesNext = &f + 1 != std::end(fields) && !(&f + 1)->label;
        if (!f.label) {
            sharedRow->addWidget(edit, 1);
        } else if (sharesNext) {
            sharedRow = new QHBoxLayout;
            sharedRow->addWidget(edit, 1);
            form->addRow(QString::fromUtf8(f.label), sharedRow);
        } else if (QLatin1String(f.control) == u"Text8") {
            // "..." beside the main account opens the further ones.
            auto *accountsButton = new QPushButton(QStringLiteral("..."), this);
            accountsButton->setObjectName(QStringLiteral("Command3"));
            accountsButton->setToolTip(QStringLiteral("Kliknite ovdje za upis dodatnih žiro računa"));
            // A push button in a dialog is an auto-default button unless told otherwise, and Enter
            // could then press it instead of moving to the next field.
            accountsButton->setAutoDefault(false);
            accountsButton->setFocusPolicy(Qt::ClickFocus);
            connect(accountsButton, &QPushButton::clicked, this, [this] { BankAccountsWindow(this).exec(); });
            auto *row = new QHBoxLayout;
            row->addWidget(edit, 1);
            row->addWidget(accountsButton);
            form->addRow(QString::fromUtf8(f.label), row);
        } else {
            form->addRow(QString::fromUtf8(f.label), edit);
        }
        // Added inside the loop so that the invoice mark stands between the registration text and
        // the director.
        if (QLatin1String(f.control) == u"Text11") {
            m_invoiceMarkCombo->setObjectName(QStringLiteral("Combo1"));
            m_invoiceMarkCombo->addItems({QStringLiteral("R-1"), QStringLiteral("R-2")});
            m_invoiceMarkCombo->setToolTip(QStringLiteral("Izaberite tip računa (R-1 ili R-2)"));
            form->addRow(QStringLiteral("Oznaka na računu :"), m_invoiceMarkCombo);
        }
    }
    m_articleChoiceCombo->setObjectName(QStringLiteral("Combo2"));
    m_articleChoiceCombo->addItems(
        { QStringLiteral("po nazivu"), QStringLiteral("po nazivu i šifri"), QStringLiteral("po šifri i nazivu") });
    m_articleChoiceCombo->setToolTip(QStringLiteral("Izaberite način izbora artikala"));
    form->addRow(QStringLiteral("Izbor artikala :"), m_articleChoiceCombo);
    m_autoBackupCheck->setObjectName(QStringLiteral("Check1"));
    m_autoBackupCheck->setToolTip(
        QStringLiteral("Kliknite ovdje ako želite automatski backup podataka kod zatvaranja poduzeća"));
    m_acceptButton->setObjectName(QStringLiteral("Command1"));
    m_acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa podataka poduzeća"));
    m_acceptButton->setAutoDefault(false);
    auto *settingsButton = new QPushButton(QStringLiteral("Postavke"), this);
    settingsButton->setObjectName(QStringLiteral("Command2"));
    settingsButton->setToolTip(QStringLiteral("Kliknite ovdje za promjenu dodatnih postavki"));
    settingsButton->setAutoDefault(false);
    connect(settingsButton, &QPushButton::clicked, this, [this] { SettingsWindow(this).exec(); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(settingsButton, 0, Qt::AlignLeft);
    layout->addWidget(m_autoBackupCheck);
    layout->addWidget(m_acceptButton, 0, Qt::AlignRight);

    // Enter walks the fields in their order and ends on "Prihvati".
    QList<QWidget *> order;
    for (QLineEdit *field : std::as_const(m_fields)) {
        order << field;
        if (field->objectName() == u"Text11")
            order << m_invoiceMarkCombo;
    }
    order << m_acceptButton;
    kit::setTabOrder(order);
    kit::enterMovesFocus(this);
    kit::placeOnArea(this, clientArea(), 0.1, 0.15, 0.8, 1);
    // save() has already run here, so the base class closes the dialog directly. If it returns
    // false, the dialog stays open with the user's entries.
    connect(m_acceptButton, &QPushButton::clicked, this, [this] {
        if (save())
            QDialog::done(Accepted);
    });
    // Comes last because it fills the controls made above.
    load();
}

void CompanyDataDialog::load()
{
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM PODACI_FIRME").arg(columnList()));
        if (!q.next())
            throw Error(QStringLiteral("Nema podataka o poduzeću."));
        // Relies on m_fields and columnList() both following the order of the field table.
        for (int i = 0; i < m_fields.size(); ++i)
            m_fields[i]->setText(q.value(i).toString());
        // A stored text that is not in the list gives -1, which leaves the combo with nothing
        // selected.
        m_invoiceMarkCombo->setCurrentIndex(m_invoiceMarkCombo->findText(q.value(m_fields.size()).toString()));
        m_articleChoiceCombo->setCurrentIndex(m_articleChoiceCombo->findText(q.value(m_fields.size() + 1).toString()));
        m_autoBackupCheck->setChecked(db::isYes(q.value(m_fields.size() + 2)));
        // Taken from the controls and not from the row, so a value the form cannot show does not
        // count as a change. With an unlisted invoice mark both sides are empty, and save() leaves
        // that column alone until the user picks one.
        m_read = shownValues();
        m_loaded = true;
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Gives the form's contents in the order of columnList(), with the check box in its database form,
// so that two lists can be compared item by item.
QVariantList CompanyDataDialog::shownValues() const
{
    QVariantList values;
    for (const QLineEdit *field : m_fields)
        values << field->text();
    values << m_invoiceMarkCombo->currentText() << m_articleChoiceCombo->currentText()
           << db::yesNo(m_autoBackupCheck->isChecked());
    return values;
}

// Closing without accepting also ends here, and changed data is then saved first. The conditions
// are tried from left to right: save() runs only when something differs from what was read, and if
// it fails the dialog stays open.
void CompanyDataDialog::done(int result)
{
    // A window whose row could not be read has nothing to keep.
    if (result == Accepted || !m_loaded || shownValues() == m_read || save())
        QDialog::done(result);
}

// Returns true when the dialog may close, which includes the case where there was nothing to
// write. An empty name or account, or a failed write, gives false after a message.
bool CompanyDataDialog::save()
{
    if (m_fields[nameField]->text().isEmpty()) {
        kit::inform(this, QStringLiteral("Naziv mora biti upisan."));
        m_fields[nameField]->setFocus();
        return false;
    }
    if (m_fields[accountField]->text().isEmpty()) {
        kit::inform(this, QStringLiteral("Žiro račun mora biti upisan."));
        m_fields[accountField]->setFocus();
        return false;
    }
    // Without a row read, m_read is empty, and the comparison by index below would reach outside
    // it.
    if (!m_loaded)
        return true;
    const QVariantList shown = shownValues();
    // At least one value differs inside this branch, so the UPDATE always has something to set.
    if (shown != m_read) {
        try {
            QStringList columns;
            for (const Field &f : fields)
                columns << QString::fromUtf8(f.column);
            columns << QStringLiteral("OZNAKA_NA_RACUNU") << QStringLiteral("ARTIKLI") << QStringLiteral("AutoBackup");
            // Only what the user changed: another user's change of the rest stays.
            QStringList assignments;
            QVariantList values;
            // With only the phone changed, the loop leaves one assignment, "TELEFON = ?", and one
            // value. Both lists grow together, which keeps each value at its own placeholder.
            for (int i = 0; i < columns.size(); ++i) {
                if (shown[i] == m_read[i])
                    continue;
                assignments << columns[i] + QStringLiteral(" = ?");
                values << shown[i];
            }
            db::Database db(state().PutanjaBaze);
            // The table holds the company's one row.
            db.exec(QStringLiteral("UPDATE PODACI_FIRME SET %1").arg(assignments.join(QStringLiteral(", "))), values);
            // The saved state becomes the new basis for comparison, so a second save does not
            // write it again. After a failed write the old one stays, and the next attempt
            // includes the same changes.
            m_read = shown;
        } catch (const Error &error) {
            kit::showError(this, error);
            return false;
        }
    }
    // Reached with or without changes, but not after a failed write: the menu and the article
    // display follow what the form shows.
    setMenuItemsVisible(tradesmanBookItems(), showsTradesmanBooks(m_invoiceMarkCombo->currentText()));
    postaviPrikazArtikala(m_articleChoiceCombo->currentText(), state());
    return true;
}

} // namespace velto::admin
