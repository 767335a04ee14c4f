/*
 * Lets the user choose a partner and see, add, delete and print that partner's contacts. A change
 * of the combo's text leads to showContacts(), which turns the text into a code and has the model
 * list the rows; adding and printing take the partner from the same text. The partner list, the
 * contacts model and the prints share the one connection opened in the constructor. The handlers
 * test for the connection, the model or the grid's model first, since opening may have failed.
 */
#include "masterdata/contactswindow.h"

#include "db/croatian.h"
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
#include "masterdata/contacts.h"
#include "masterdata/contactsmodel.h"
#include "masterdata/newcontactdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::masterdata {

namespace {

const QString nijeIzabran = QStringLiteral("Nije izabran partner !");

} // namespace

ContactsWindow::ContactsWindow(QWidget *parent)
    : QWidget(parent)
    , partnerCombo(new kit::BoundCombo(this))
    , contactGrid(new kit::BoundGrid(this))
    , printButton(kit::button(this, "Command3", "Ispis", "Kliknite ovdje za ispis kontakata"))
    , printSummaryButton(kit::button(this, "Command4", "Ispis uk.", "Kliknite ovdje za ispis rekapitulacije kontakata"))
    , deleteButton(kit::button(this, "Command2", "Brisanje", "Kliknite ovdje za brisanje izabranog kontakta"))
    , newButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis novog kontakta"))
    , partners(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form118"));
    setWindowTitle(QStringLiteral("Kontakti"));
    partnerCombo->setObjectName(QStringLiteral("DBCombo1"));
    partnerCombo->setEditable(true);
    // Otherwise Enter in the editable combo would add the typed text to the list as a new entry.
    partnerCombo->setInsertPolicy(QComboBox::NoInsert);
    partnerCombo->installEventFilter(this);
    // The line edit is a widget of its own that receives the typing and the clicks on the text, so
    // watching the combo alone would miss them.
    partnerCombo->lineEdit()->installEventFilter(this);
    contactGrid->setObjectName(QStringLiteral("DBGrid1"));
    contactGrid->setDeleteQuestion(QStringLiteral("Želite li izbrisati kontakt ?"));
    contactGrid->verticalHeader()->setVisible(true);
    // SIFRA is not among these columns, yet the model needs it in its record to know which contact
    // to change or delete.
    contactGrid->setColumns({ kit::textColumn("Datum", "Datum"), kit::nameColumn("Napomena", "Napomena"),
        kit::textColumn("Tip kontakta", "Tip kontakta") });

    (new kit::Proportions(this))
        ->place(partnerCombo, 0.01, 0.01, 0.98)
        .place(contactGrid, 0.01, 0.11, 0.98, 0.8)
        .place(printButton, 0.01, 0.94, 0.15)
        .place(printSummaryButton, 0.17, 0.94, 0.15)
        .place(deleteButton, 0.68, 0.94, 0.15)
        .place(newButton, 0.84, 0.94, 0.15);

    kit::BusyCursor busy;
    try {
        // A failure at any step skips the ones after it: when the partners cannot be read, the
        // connection exists but the contacts model is not made. The window still opens, after the
        // error is shown.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(partners,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        partnerCombo->bind(partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        contacts = new KontaktiModel(*m_db, this);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Set before the signals are connected, so the prompt does not count as a choice of partner
    // and starts no query.
    partnerCombo->setEditText(QStringLiteral("Izaberite partnera"));

    // This fires for each change of the text, typed or picked, so the grid follows the typing and
    // stays empty until the text is a partner's full name.
    connect(partnerCombo, &QComboBox::editTextChanged, this, &ContactsWindow::showContacts);
    connect(newButton, &QPushButton::clicked, this, &ContactsWindow::addContact);
    connect(deleteButton, &QPushButton::clicked, this, &ContactsWindow::deleteContact);
    connect(printButton, &QPushButton::clicked, this, [this] { print(IspisKontakata::Popis); });
    connect(printSummaryButton, &QPushButton::clicked, this, [this] { print(IspisKontakata::Rekapitulacija); });
}

ContactsWindow::~ContactsWindow()
{
    // The rows go before the connection they were read on; emptying the
    // combo is no change of partner.
    partnerCombo->disconnect(this);
    // The grid lets go of the model before the model is deleted.
    contactGrid->setModel(nullptr);
    delete contacts;
    // This model is a child of the window and is destroyed only after the members, the connection
    // among them; clearing it here releases its query in time.
    partners->clear();
}

void ContactsWindow::open()
{
    kit::BusyCursor busy;
    showChildWindow(new ContactsWindow);
}

// The whole text must match an entry, case included: for a partner "Abc" neither "Ab" nor "abc"
// gives a code. The row found in the combo is used as the row in partners, so both must keep the
// same order. No match gives an empty string, which each caller handles in its own way.
QString ContactsWindow::partnerSifra() const
{
    const int row = partnerCombo->findText(partnerCombo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return row < 0 ? QString() : partners->record(row).value(QStringLiteral("SIFRA")).toString();
}

void ContactsWindow::showContacts()
{
    if (!contacts)
        return;
    kit::BusyCursor busy;
    const QString sifra = partnerSifra();
    try {
        // Typed text that names no partner lists nobody's contacts.
        contacts->prikaziPartnera(sifra.isEmpty() ? -1 : sifra.toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The grid gets its model at the first successful listing, and deleteContact() takes a grid
    // without a model to mean there is nothing to delete. After a failed read neither this nor the
    // title changes.
    if (!contactGrid->model())
        contactGrid->setModel(contacts);
    setWindowTitle(QStringLiteral("Kontakti : ") + partnerCombo->currentText());
}

void ContactsWindow::addContact()
{
    if (!m_db)
        return;
    try {
        const QString sifra = partnerSifra();
        // The partner list is read once, when the window opens, so the table is asked again here:
        // a partner deleted since then is refused, as is text that names no partner.
        if (!postojiPartner(*m_db, sifra)) {
            kit::inform(this, nijeIzabran);
            partnerCombo->setFocus();
            return;
        }
        {
            // The dialog's result is not looked at; the contacts are listed again whether or not
            // one was added.
            NewContactDialog dialog(sifra.toInt(), this);
            dialog.exec();
        }
        showContacts();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ContactsWindow::deleteContact()
{
    if (!contactGrid->model())
        return;
    const QModelIndex current = contactGrid->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nema označenog kontakta za brisanje."));
        return;
    }
    // On success the model has already read its rows again, so nothing more is needed here. On
    // refusal the reason is in its lastError().
    if (!contacts->removeRow(current.row()))
        kit::showError(this, Error(contacts->lastError().text()));
}

void ContactsWindow::print(IspisKontakata vrsta)
{
    if (!m_db)
        return;
    kit::setStatusText(QStringLiteral(" Ispis kontakata"));
    const std::optional<reports::Razdoblje> razdoblje = reports::ReportPeriodDialog::ask(this);
    // Without a period from the dialog nothing is printed.
    if (!razdoblje)
        return;
    // The period is carried twice: the texts go into the titles, the datumCR() forms into the
    // selection formula.
    const PeriodIspisa period{razdoblje->odTekst, razdoblje->doTekst, reports::datumCR(razdoblje->od),
                              reports::datumCR(razdoblje->doDana)};
    kit::BusyCursor busy;
    try {
        // The partner is optional here, unlike in addContact(): when the combo's text names none,
        // the empty code makes the print cover every partner, and the text is not used in the
        // title.
        reports::ReportPreviewWindow::prikazi(*m_db,
                                 zahtjevIspisaKontakata(vrsta, partnerSifra(), partnerCombo->currentText(), period),
                                 naslovIspisaKontakata(period));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool ContactsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and a double-click in the partner combo add a contact.
    if (event->type() == QEvent::KeyPress && (watched == partnerCombo || watched == partnerCombo->lineEdit())) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The main Enter key and the one on the number pad have different codes, so both are
        // tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addContact();
            // Returning true ends the event here, so the combo and its line edit do not act on
            // Enter themselves.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == partnerCombo->lineEdit()) {
        addContact();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto::masterdata
