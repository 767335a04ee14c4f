/*
 * Books a later closing of a supplier's invoice by one of that supplier's payments. Choosing a
 * supplier fills both grids through showLists; prihvati then takes the current row of each grid
 * and the typed amount and passes them to ZatvoriUlazniRacunUplatom. After a success the lists are
 * read again, so the dialog stays open for the next closing. The dialog's queries and the booking
 * run on the one connection it opens for itself.
 */
#include "books/laterclosingdialog.h"

#include "books/incominginvoicepayments.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modaldialog.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::books {

namespace {

// The value in the named column of the grid's current row; none without one.
QVariant currentValue(const kit::BoundGrid *grid, const char *column)
{
    // Before the first supplier is chosen the grid has no model, so the index is invalid and the
    // caller gets a null value, the same as with an empty list.
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return {};
    const QAbstractItemModel *rows = grid->model();
    // Looks the column up in the model and not among the grid's own columns, so a value the grid
    // doesn't show, such as the payment's Sifra, can be read too. The names must match those the
    // queries return.
    return rows->index(current.row(), kit::columnNamed(rows, QString::fromUtf8(column))).data();
}

} // namespace

LaterClosingDialog::LaterClosingDialog(QWidget *parent)
    : QDialog(parent)
    , supplierCombo(kit::boundCombo(this, "DBCombo1", "Izaberite dobavljača"))
    , paymentGrid(new kit::BoundGrid(this))
    , invoiceGrid(new kit::BoundGrid(this))
    , amountEdit(kit::numberEdit(this, "Text2", "Upišite plaćeni iznos"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa plaćanja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa plaćanja"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_partners(new QSqlQueryModel(this))
    , m_payments(new QSqlQueryModel(this))
    , m_invoices(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form124"));
    setWindowTitle(QStringLiteral("Naknadno zatvaranje ulaznih računa"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    paymentGrid->setObjectName(QStringLiteral("DBGrid1"));
    paymentGrid->setToolTip(QStringLiteral("Izaberite uplatu s kojom zatvarate"));
    paymentGrid->setColumns(
        { kit::dateColumn("Datum", "Datum"), kit::nameColumn("Opis", "Opis"), kit::amountColumn("Iznos:", "Iznos:"),
            kit::amountColumn("Zatvoreno:", "Zatvoreno:"), kit::textColumn("Tip", "Tip") });
    invoiceGrid->setObjectName(QStringLiteral("DBGrid2"));
    invoiceGrid->setToolTip(QStringLiteral("Izaberite račun koji zatvarate"));
    invoiceGrid->setColumns({ kit::wholeColumn("Godina", "Godina"), kit::wholeColumn("URA", "URA"),
        kit::wholeColumn("Redni broj", "Redni broj"), kit::nameColumn("Broj", "Broj"),
        kit::dateColumn("Datum", "Datum"), kit::amountColumn("Ukupno:", "Ukupno:"),
        kit::amountColumn("Plaćeno:", "Plaćeno:"), kit::amountColumn("Dug:", "Dug:") });
    // Clicking any cell selects its whole row and no cell can be edited, so the current row alone
    // says which payment or invoice is meant.
    for (kit::BoundGrid *grid : { paymentGrid, invoiceGrid }) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    kit::showRows(m_partners, core::partneriZaUplatu(*m_db));
    supplierCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Opens with no supplier chosen; the grids get no model until showLists runs.
    supplierCombo->setCurrentIndex(-1);
    kit::selectAllOnFocus(amountEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    amountEdit->setText(core::formatNumber(0, state().FormatBrojeva));

    kit::placeOnScreen(this, 0.05, 0.15, 0.9, 0.8);
    (new kit::Proportions(this))
        ->place(supplierCombo, 0.05, 0.05, 0.9)
        .place(paymentGrid, 0.05, 0.15, 0.9, 0.3)
        .place(invoiceGrid, 0.05, 0.5, 0.9, 0.3)
        .place(kit::label(this, "Label2", "  Iznos :"), 0.65, 0.825, 0.15)
        .place(amountEdit, 0.8, 0.825, 0.15)
        .place(cancelButton, 0.7, 0.9, 0.1)
        .place(acceptButton, 0.85, 0.9, 0.1);

    // An auto-default button in a QDialog would be pressed by Enter from another field; here Enter
    // has to move the focus instead.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder({ supplierCombo, paymentGrid, invoiceGrid, amountEdit, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    kit::enterMovesTo(supplierCombo, { amountEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(amountEdit, { acceptButton }, kit::EnterKey::Dropped);

    // The activated signal comes only from a choice by the user, also when the same supplier is
    // picked again, and not from setCurrentIndex in code.
    connect(supplierCombo, &QComboBox::activated, this, &LaterClosingDialog::showLists);
    connect(acceptButton, &QPushButton::clicked, this, &LaterClosingDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The body runs before m_db is destroyed, while the models, as children of the dialog, are deleted
// only later by the base destructor. Without the clearing their queries would outlive the
// connection.
LaterClosingDialog::~LaterClosingDialog()
{
    // The rows go before the connection they were read on.
    for (QSqlQueryModel *rows : { m_partners, m_payments, m_invoices })
        rows->clear();
}

// Runs on each choice of a supplier and again after a booking, when it brings the closed and owed
// amounts up to date.
void LaterClosingDialog::showLists()
{
    const std::optional<int> partner = supplierCombo->boundCode();
    if (!partner)
        return;
    kit::BusyCursor busy;
    try {
        kit::showRows(m_payments, uplateDobavljaca(*m_db, *partner));
        kit::showRows(m_invoices, ulazniRacuniDobavljaca(*m_db, *partner));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only when both reads succeeded, so an error at the first supplier leaves the grids
    // without a model. In an empty list index(0, 0) is invalid and no row becomes current.
    paymentGrid->setModel(m_payments);
    invoiceGrid->setModel(m_invoices);
    // The first rows stand chosen until the user picks others.
    for (kit::BoundGrid *grid : { paymentGrid, invoiceGrid })
        grid->setCurrentIndex(grid->model()->index(0, 0));
}

void LaterClosingDialog::prihvati()
{
    // The invoice is checked before the supplier, so pressing the button in a freshly opened
    // dialog reports the missing invoice first.
    const QVariant ura = currentValue(invoiceGrid, "URA");
    if (ura.isNull()) {
        kit::inform(this, porukeZatvaranjaUlaznogRacuna.bezRacuna);
        invoiceGrid->setFocus();
        return;
    }
    if (!supplierCombo->boundCode()) {
        kit::inform(this, noSupplierMessage);
        supplierCombo->setFocus();
        return;
    }
    // With no payment row the key stays null and goes on as 0; this method doesn't stop for it but
    // leaves the answer to the booking call.
    const QVariant sifraUplate = currentValue(paymentGrid, "Sifra");
    try {
        const double iznos = core::requireNumber(amountEdit->text());
        // Year, URA and number together name the invoice: a row with URA 2, Godina 2023 and Redni
        // broj 15 is passed as 2, 2023, 15.
        ZatvoriUlazniRacunUplatom(*m_db, ura.toInt(), currentValue(invoiceGrid, "Godina").toInt(),
            currentValue(invoiceGrid, "Redni broj").toInt(), sifraUplate.isNull() ? 0 : sifraUplate.toLongLong(),
            iznos);
    } catch (const core::RefusedPayment &refused) {
        kit::showError(this, refused);
        // The focus goes where the correction is made: to the invoices when none was found, to the
        // amount for the other reasons. NoPayment and Overpaid leave it where it is.
        if (refused.reason == core::RefusedPayment::Reason::NoInvoice)
            invoiceGrid->setFocus();
        else if (refused.reason != core::RefusedPayment::Reason::NoPayment
            && refused.reason != core::RefusedPayment::Reason::Overpaid)
            amountEdit->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    kit::inform(this, QStringLiteral("Plaćanje je upisano !"));
    // Rereading makes the first rows current again, so a further closing for this supplier starts
    // from a new choice of rows and an amount of zero.
    showLists();
    amountEdit->setText(core::formatNumber(0, state().FormatBrojeva));
    supplierCombo->setFocus();
}

void naknadnoZatvoriUlazneRacune(QWidget *parent)
{
    kit::showModal<LaterClosingDialog>(parent);
}

} // namespace velto::books
