/*
 * Applies a payment already received to an invoice: the user picks a partner, a row in each of the
 * two grids and an amount, and prihvati hands the payment's key and the amount to zatvori. The
 * derived dialog supplies the lists through readLists and the closing itself through zatvori. It
 * also has to call arrange before the dialog is used, because that sets the m_invoiceField which
 * prihvati gives the focus to. After a closing the lists are read again for the same partner.
 */
#include "ledgers/laterclosingwindow.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::ledgers {

namespace {

// The value in the named column of the grid's current row; none without one.
QVariant currentValue(const kit::BoundGrid *grid, const QString &column)
{
    // The column is looked up in the model, so a value the grid has no column for can be read too.
    // Without a current row the result is an invalid QVariant, which isNull reports as null.
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return {};
    const QAbstractItemModel *rows = grid->model();
    return rows->index(current.row(), kit::columnNamed(rows, column)).data();
}

} // namespace

// The database is opened in the initializer list with no handler around it, so an exception from
// there leaves the constructor and no dialog comes into being.
LaterClosingWindow::LaterClosingWindow(QWidget *parent, const LaterClosingTexts &texts)
    : QDialog(parent)
    , partnerCombo(kit::boundCombo(this, "DBCombo1", texts.partnerTip))
    , paymentGrid(new kit::BoundGrid(this))
    , invoiceGrid(new kit::BoundGrid(this))
    , amountEdit(kit::numberEdit(this, "Text2", texts.amountTip))
    , acceptButton(kit::button(this, "Command1", "Prihvati", texts.acceptTip))
    , cancelButton(kit::button(this, "Command2", "Odustani", texts.cancelTip))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_noInvoice(texts.noInvoice)
    , m_noPartner(texts.noPartner)
    , m_partners(new QSqlQueryModel(this))
    , m_payments(new QSqlQueryModel(this))
    , m_invoices(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setModal(true);
    paymentGrid->setObjectName(QStringLiteral("DBGrid1"));
    paymentGrid->setToolTip(QStringLiteral("Izaberite uplatu s kojom zatvarate"));
    paymentGrid->setColumns(
        { kit::dateColumn("Datum", "Datum"), kit::nameColumn("Opis", "Opis"), kit::amountColumn("Iznos:", "Iznos:"),
            kit::amountColumn("Zatvoreno:", "Zatvoreno:"), kit::textColumn("Tip", "Tip") });
    invoiceGrid->setObjectName(QStringLiteral("DBGrid2"));
    invoiceGrid->setToolTip(QStringLiteral("Izaberite račun koji zatvarate"));
    for (kit::BoundGrid *grid : { paymentGrid, invoiceGrid }) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // The grids keep these two models for the life of the dialog; showLists only changes the rows
    // in them.
    paymentGrid->setModel(m_payments);
    invoiceGrid->setModel(m_invoices);

    kit::showRows(m_partners, partneriZaUplatu(*m_db));
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No partner is proposed, and until one is chosen showLists returns without reading.
    partnerCombo->setCurrentIndex(-1);
    kit::selectAllOnFocus(amountEdit);
    kit::checkNumberEntry(amountEdit, core::formatNumber(0, state().FormatBrojeva));
    clearAmount();

    // A QDialog makes its push buttons auto-default, and Enter in a field would then press one;
    // here Enter is to move the focus, as arrange sets up.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    connect(acceptButton, &QPushButton::clicked, this, &LaterClosingWindow::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The models are child objects and would otherwise be destroyed after the member m_db.
LaterClosingWindow::~LaterClosingWindow()
{
    // The rows go before the connection they were read on.
    for (QSqlQueryModel *rows : { m_invoices, m_payments, m_partners })
        rows->clear();
}

void LaterClosingWindow::arrange(
    const QList<kit::BoundCombo *> &choices, QWidget *paymentList, QWidget *invoiceList, QWidget *invoiceField)
{
    m_invoiceField = invoiceField;
    kit::placeOnScreen(this, 0.05, 0.15, 0.9, 0.8);
    auto *proportions = new kit::Proportions(this);
    // The choices share the top line, 0.05 of the width apart.
    const double gap = 0.05;
    // The choices fill the width from 0.05 to 0.95. Two of them get (0.9 - 0.05) / 2 = 0.425 each
    // and start at 0.05 and 0.525; a single one gets the whole 0.9.
    const double width = (0.9 - gap * double(choices.size() - 1)) / double(choices.size());
    for (qsizetype i = 0; i < choices.size(); ++i)
        proportions->place(choices[i], 0.05 + double(i) * (width + gap), 0.05, width);
    proportions->place(paymentList, 0.05, 0.15, 0.9, 0.3)
        .place(invoiceList, 0.05, 0.5, 0.9, 0.3)
        .place(kit::label(this, "Label2", "  Iznos :"), 0.65, 0.825, 0.15)
        .place(amountEdit, 0.8, 0.825, 0.15)
        .place(cancelButton, 0.7, 0.9, 0.1)
        .place(acceptButton, 0.85, 0.9, 0.1);

    QList<QWidget *> order(choices.begin(), choices.end());
    order << paymentGrid << invoiceGrid << amountEdit << acceptButton << cancelButton;
    kit::setTabOrder(order);
    kit::enterMovesFocus(this);
    // Enter in a choice goes straight to the amount and passes over both grids, which are still
    // reached by Tab.
    for (kit::BoundCombo *choice : choices)
        kit::enterMovesTo(choice, { amountEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(amountEdit, { acceptButton }, kit::EnterKey::Dropped);
}

void LaterClosingWindow::showLists()
{
    const std::optional<int> partner = partnerCombo->boundCode();
    if (!partner)
        return;
    kit::BusyCursor busy;
    try {
        // Both queries are obtained before either grid changes, so when readLists fails or gives
        // nothing the old lists stay together.
        std::optional<Lists> lists = readLists(*partner);
        if (!lists)
            return;
        kit::showRows(m_payments, std::move(lists->payments));
        kit::showRows(m_invoices, std::move(lists->invoices));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The first payment and the first invoice become current, and prihvati takes them as the pair
    // to close unless the user moves. In an empty list the index is invalid, so no row is current
    // and prihvati refuses.
    for (kit::BoundGrid *grid : { paymentGrid, invoiceGrid }) {
        const QAbstractItemModel *rows = grid->model();
        grid->setCurrentIndex(rows->index(0, kit::columnNamed(rows, QStringLiteral("Datum"))));
    }
}

QVariant LaterClosingWindow::invoiceValue(const QString &column) const
{
    return currentValue(invoiceGrid, column);
}

// Returns nothing, so that a check in prihvati can refuse and leave in one statement. A null focus
// leaves the focus where it was.
void LaterClosingWindow::refuse(const QString &message, QWidget *focus)
{
    kit::inform(this, message);
    if (focus)
        focus->setFocus();
}

void LaterClosingWindow::clearAmount()
{
    amountEdit->setText(core::formatNumber(0, state().FormatBrojeva));
}

void LaterClosingWindow::prihvati()
{
    if (!invoiceGrid->currentIndex().isValid())
        return refuse(m_noInvoice, m_invoiceField);
    if (!partnerCombo->boundCode())
        return refuse(m_noPartner, partnerCombo);
    // Sifra is not among the columns set for the payment grid; it comes from the model. A null
    // covers both a missing current row and a row without a key.
    const QVariant sifraUplate = currentValue(paymentGrid, QStringLiteral("Sifra"));
    if (sifraUplate.isNull())
        return refuse(noPaymentMessage, nullptr);
    try {
        zatvori(sifraUplate.toLongLong(), core::requireNumber(amountEdit->text()));
    } catch (const RefusedPayment &refused) {
        // Caught ahead of the general Error because its reason tells which field to go to. Any
        // other reason leaves the focus alone, and in both handlers the lists and the typed amount
        // stay for another try.
        kit::showError(this, refused);
        using Reason = RefusedPayment::Reason;
        if (refused.reason == Reason::NoInvoice)
            m_invoiceField->setFocus();
        else if (refused.reason == Reason::NotCovered || refused.reason == Reason::Zero)
            amountEdit->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    kit::inform(this, QStringLiteral("Plaćanje je upisano !"));
    // Read again so that the amounts shown take in this closing. The partner stays chosen, while
    // the amount goes back to 0 so that it is not applied a second time.
    showLists();
    clearAmount();
    partnerCombo->setFocus();
}

} // namespace velto::ledgers
