/*
 * Closes a customer's invoices with payments recorded earlier. The customer and the IRA book
 * chosen above decide what readLists puts in the two grids; prihvati takes the current row of each
 * together with the typed amount, passes them to ZatvoriRacunUplatom, and reads the lists again.
 * The dialog stays open afterwards, so several invoices can be closed in one sitting. The combos
 * and grids all read through the one connection the dialog owns, which must outlive their rows.
 */
#include "pos/laterclosingdialog.h"

#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/customerpayments.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::pos {

namespace {

// Reads from the model by column name, so it also reaches columns the grid does not show, such as
// SifraSkladista and Sifra. Without a current row the index is invalid and the value null, which
// toInt() would turn into 0; callers check for a current row first.
QVariant currentValue(const kit::BoundGrid *grid, const QSqlQueryModel *model, const QString &column)
{
    return model->index(grid->currentIndex().row(), kit::columnNamed(model, column)).data();
}

} // namespace

LaterClosingDialog::LaterClosingDialog(QWidget *parent)
    : QDialog(parent)
    , customerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite kupca"))
    , bookCombo(kit::boundCombo(this, "DBCombo2", "Izaberite knjigu IRA"))
    , paymentGrid(new kit::BoundGrid(this))
    , invoiceGrid(new kit::BoundGrid(this))
    , amountEdit(kit::numberEdit(this, "Text2", "Upišite naplaćeni iznos"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa naplate"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa naplate"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_customers(new QSqlQueryModel(this))
    , m_books(new QSqlQueryModel(this))
    , m_payments(new QSqlQueryModel(this))
    , m_invoices(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form106"));
    setWindowTitle(QStringLiteral("Naknadno zatvaranje izlaznih računa"));
    setModal(true);
    paymentGrid->setObjectName(QStringLiteral("DBGrid1"));
    paymentGrid->setToolTip(QStringLiteral("Izaberite uplatu s kojom zatvarate"));
    invoiceGrid->setObjectName(QStringLiteral("DBGrid2"));
    invoiceGrid->setToolTip(QStringLiteral("Izaberite račun koji zatvarate"));
    // prihvati works on one current row per grid, so the grids select single whole rows and allow
    // no editing.
    for (kit::BoundGrid *grid : { paymentGrid, invoiceGrid }) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    paymentGrid->setColumns({ kit::dateColumn("Datum", "Datum"), kit::nameColumn("Opis", "Opis"),
        kit::amountColumn("Iznos:", "Iznos:"), kit::amountColumn("Zatvoreno:", "Zatvoreno:"),
        kit::textColumn("Tip", "Tip") });
    invoiceGrid->setColumns({ kit::nameColumn("Skladiste", "Skladiste"), kit::wholeColumn("Godina", "Godina"),
        kit::wholeColumn("Broj", "Broj"), kit::dateColumn("Datum", "Datum"), kit::amountColumn("Ukupno:", "Ukupno:"),
        kit::amountColumn("Naplaćeno:", "Naplaćeno:"), kit::amountColumn("Dugovanje:", "Dugovanje:") });
    paymentGrid->setModel(m_payments);
    invoiceGrid->setModel(m_invoices);

    kit::showRows(m_customers, partneriZaUplatu(*m_db));
    customerCombo->bind(m_customers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    customerCombo->setCurrentIndex(-1);
    kit::showRows(m_books, m_db->select(core::iraBookListSql()));
    bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Set before the signals are connected, so it reads no lists; with the book given, choosing a
    // customer is enough to fill both grids.
    bookCombo->setBoundValue(1);

    kit::placeOnScreen(this, 0.05, 0.15, 0.9, 0.8);
    (new kit::Proportions(this))
        ->place(customerCombo, 0.05, 0.05, 0.425)
        .place(bookCombo, 0.525, 0.05, 0.425)
        .place(kit::captioned(this, QStringLiteral("Uplate"), paymentGrid), 0.05, 0.15, 0.9, 0.3)
        .place(kit::captioned(this, QStringLiteral("Računi"), invoiceGrid), 0.05, 0.5, 0.9, 0.3)
        .place(kit::label(this, "Label2", "  Iznos :"), 0.65, 0.825, 0.15)
        .place(amountEdit, 0.8, 0.825, 0.15)
        .place(cancelButton, 0.7, 0.9, 0.1)
        .place(acceptButton, 0.85, 0.9, 0.1);

    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ customerCombo, bookCombo, paymentGrid, invoiceGrid, amountEdit, acceptButton, cancelButton });
    // Enter skips the grids, since readLists has already made the first row of each current;
    // another row is chosen in the grid itself.
    kit::enterMovesTo(customerCombo, { amountEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(bookCombo, { amountEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(amountEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(amountEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    clearAmount();

    // The customer's choice, typed or picked, and every pick of a book read
    // the lists again.
    connect(customerCombo, &QComboBox::currentIndexChanged, this, &LaterClosingDialog::readLists);
    // Unlike currentIndexChanged, activated also comes when the user picks the book already shown,
    // so picking it again refreshes the lists.
    connect(bookCombo, &QComboBox::activated, this, &LaterClosingDialog::readLists);
    connect(acceptButton, &QPushButton::clicked, this, &LaterClosingDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The models are children of the dialog and would be deleted only after m_db, so their queries are
// released here.
LaterClosingDialog::~LaterClosingDialog()
{
    // The rows go before the connection they were read on.
    for (QSqlQueryModel *model : { m_invoices, m_payments, m_books, m_customers })
        model->clear();
}

void LaterClosingDialog::readLists()
{
    const std::optional<int> partner = customerCombo->boundCode();
    const std::optional<int> ira = bookCombo->boundCode();
    // With either choice missing the grids keep the rows they had, so a current row alone does not
    // prove that a customer is chosen.
    if (!partner || !ira)
        return;
    kit::BusyCursor busy;
    try {
        const auto show = [](kit::BoundGrid *grid, QSqlQueryModel *model, QSqlQuery &&rows) {
            kit::showRows(model, std::move(rows));
            // New rows start with the first one current. An empty result gives an invalid index
            // and so no current row, which is what prihvati tests. Datum serves for both grids
            // because both lists have that column.
            grid->setCurrentIndex(model->index(0, kit::columnNamed(model, QStringLiteral("Datum"))));
        };
        // Payments depend on the customer alone, invoices on the book too. A change of book
        // therefore brings the same payments back, but moves the choice among them to the first
        // row again.
        show(paymentGrid, m_payments, uplateKupca(*m_db, *partner));
        show(invoiceGrid, m_invoices, racuniIDugoviKupca(*m_db, *ira, *partner));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Called when the dialog is built and after a successful closing, not after a refusal, so a
// refused amount stays there to be corrected.
void LaterClosingDialog::clearAmount()
{
    amountEdit->setText(core::formatNumber(0, state().FormatBrojeva));
}

void LaterClosingDialog::prihvati()
{
    const auto refuse = [this](const QString &message, QWidget *focus) {
        kit::inform(this, message);
        if (focus)
            focus->setFocus();
    };
    // The invoice is checked first: in a newly opened dialog with no customer yet, both grids are
    // empty and the message is about the invoice, with the focus going to the book.
    if (!invoiceGrid->currentIndex().isValid())
        return refuse(noInvoiceChosenMessage, bookCombo);
    if (!customerCombo->boundCode())
        return refuse(noCustomerMessage, customerCombo);
    if (!paymentGrid->currentIndex().isValid())
        return refuse(noPaymentMessage, nullptr);
    try {
        // The grid shows the warehouse under Skladiste, but the key needs its code from
        // SifraSkladista. The book comes from the combo, whose choice readLists used to select the
        // invoices.
        const KljucRacuna racun { currentValue(invoiceGrid, m_invoices, QStringLiteral("SifraSkladista")).toInt(),
            *bookCombo->boundCode(), currentValue(invoiceGrid, m_invoices, QStringLiteral("Godina")).toInt(),
            currentValue(invoiceGrid, m_invoices, QStringLiteral("Broj")).toInt() };
        // requireNumber runs before the call is made, so text that is no number ends in the Error
        // handler below with nothing closed.
        ZatvoriRacunUplatom(*m_db, racun, currentValue(paymentGrid, m_payments, QStringLiteral("Sifra")).toLongLong(),
            core::requireNumber(amountEdit->text()));
    } catch (const RefusedPayment &e) {
        // These two reasons can be cured by typing another amount, so the focus goes there; for
        // the others it stays where it was.
        const bool aboutAmount
            = e.reason == RefusedPayment::Reason::NotCovered || e.reason == RefusedPayment::Reason::Zero;
        return refuse(e.message(), aboutAmount ? amountEdit : nullptr);
    } catch (const Error &e) {
        kit::showError(this, e);
        return;
    }
    kit::inform(this, QStringLiteral("Plaćanje je upisano !"));
    // The grids show the amounts after this closing, with the first rows current again. readLists
    // reports its own errors, so a failed reading does not undo the closing just announced.
    readLists();
    clearAmount();
    customerCombo->setFocus();
}

// The result of exec() is not used: prihvati never accepts the dialog, and what was closed before
// the user leaves stands. The try block also covers the constructor, which opens the database and
// reads the customers and books.
void naknadnoZatvoriRacun(QWidget *parent)
{
    try {
        LaterClosingDialog dialog(parent);
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

} // namespace velto::pos
