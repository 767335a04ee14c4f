/*
 * Takes a service, a quantity and a discount from the cashier and writes them as one line of the
 * receipt. Enter leads from the list to the quantity and on to the discount, where it writes the
 * line and closes the dialog. The constructor opens a database connection that the list, the
 * price, the employees and the write all share. The write reads m_kolicina and m_popust rather
 * than the fields, so both must be filled before UpisiUslugu runs.
 */
#include "pos/tillservicelinedialog.h"

#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/servicelines.h"
#include "sales/lines/servicelinevalues.h"
#include "state/programstate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::pos {

TillServiceLineDialog::TillServiceLineDialog(const TillReceipt &receipt, QWidget *parent)
    : QDialog(parent)
    , serviceList(new kit::BoundList(this))
    , priceLabel(kit::label(this, "Label1", "Cijena"))
    , quantityEdit(kit::numberEdit(this, "Text1", "Upišite količinu"))
    , discountEdit(kit::numberEdit(this, "Text2"))
    , employeesLabel(kit::label(this, "Label4", "Djelatnici-F2"))
    , m_receipt(receipt)
    , m_services(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form120"));
    setWindowTitle(QStringLiteral("Upis usluge"));
    serviceList->setObjectName(QStringLiteral("DBCombo1"));
    serviceList->setToolTip(QStringLiteral("Izaberite uslugu"));
    m_services->setObjectName(QStringLiteral("Data1"));
    employeesLabel->setVisible(state().DjelatniciITrajanjeUsluga);

    try {
        // If opening throws, m_db stays null and the dialog still appears. This is why later uses
        // of the connection test it first.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_services, m_db->select(core::serviceListSql()));
        serviceList->bind(m_services, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    layOut();

    const QString zero = shown(QStringLiteral("0"));
    for (QLineEdit *field : { quantityEdit, discountEdit }) {
        field->setText(zero);
        kit::checkNumberEntry(field, zero);
        kit::selectAllOnFocus(field);
        // The filter lets the dialog see Enter, Escape and F2 before the field does.
        field->installEventFilter(this);
    }
    priceLabel->setText(core::formatCurrency(0));
    serviceList->installEventFilter(this);
    // Connected only after bind, because a Qt view gets a new selection model along with its
    // model. After a failed open there may be none.
    if (serviceList->selectionModel())
        connect(serviceList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TillServiceLineDialog::PrikaziPodatkeUsluge);
    kit::whenLeft(quantityEdit, [this] { quantityLeft(); });
    serviceList->setFocus();
}

TillServiceLineDialog::~TillServiceLineDialog()
{
    // The model is a child object and outlives the member m_db, so its query has to be dropped
    // while the connection is still open.
    m_services->clear();
}

void TillServiceLineDialog::layOut()
{
    // Places are fractions of the dialog: the list starts at 0.05 and is 0.7 high, so it ends at
    // 0.75, where the captions begin; the fields follow at 0.8.
    kit::placeOnScreen(this, 0.05, 0.25, 0.9, 0.6);
    auto *p = new kit::Proportions(this);
    p->place(serviceList, 0.05, 0.05, 0.9, 0.7)
        .place(priceLabel, 0.05, 0.8, 0.15)
        .place(kit::label(this, "Label2", "Količina :"), 0.6, 0.75, 0.15)
        .place(quantityEdit, 0.6, 0.8, 0.15)
        .place(kit::label(this, "Label3", "Popust :"), 0.8, 0.75, 0.15)
        .place(discountEdit, 0.8, 0.8, 0.15)
        .place(employeesLabel, 0.05, 0.93, 0.9);
    p->apply();
}

QString TillServiceLineDialog::shown(const QString &typed) const
{
    return sales::shownNumber(typed, state().FormatBrojeva);
}

// Handles the keys that work wherever the focus is, called from both keyPressEvent and
// eventFilter. True means the key is used up, which holds for F2 even when employees are switched
// off.
bool TillServiceLineDialog::ObradiTipku(int key)
{
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key == Qt::Key_F2) {
        if (state().DjelatniciITrajanjeUsluga && m_db) {
            // The dialog is given m_djelatnici, the list from which UpisiUslugu later takes the
            // employee codes.
            admin::EmployeeDialog employees(*m_db, m_djelatnici, this);
            employees.exec();
        }
        return true;
    }
    return false;
}

void TillServiceLineDialog::keyPressEvent(QKeyEvent *event)
{
    if (!ObradiTipku(event->key()))
        QDialog::keyPressEvent(event);
}

bool TillServiceLineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (ObradiTipku(key))
        return true;
    // False passes the key on, so ordinary typing still reaches the field.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Moving the focus away from the quantity also sets off quantityLeft, which fills m_kolicina
    // before the discount can be entered.
    if (watched == serviceList)
        quantityEdit->setFocus(Qt::TabFocusReason);
    else if (watched == quantityEdit)
        discountEdit->setFocus(Qt::TabFocusReason);
    else if (watched == discountEdit)
        discountEntered();
    // Enter stops here; passed on, it could reach QDialog, which presses the default button on it.
    return true;
}

void TillServiceLineDialog::PrikaziPodatkeUsluge()
{
    bool chosen = false;
    const int usluga = serviceList->boundText().toInt(&chosen);
    // Nothing chosen or no connection: the label keeps the price it shows.
    if (!chosen || !m_db)
        return;
    try {
        // The price shown carries the group's rate whatever the terms.
        if (const std::optional<ServicePrice> price = cijenaUsluge(*m_db, usluga))
            priceLabel->setText(core::formatCurrency(sales::cijenaSPorezom(price->cijena, 0, price->stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void TillServiceLineDialog::quantityLeft()
{
    // The typed text is kept before the field is rewritten in the display format, so the write
    // uses what the cashier entered.
    m_kolicina = quantityEdit->text();
    quantityEdit->setText(shown(m_kolicina));
}

void TillServiceLineDialog::discountEntered()
{
    m_popust = discountEdit->text();
    discountEdit->setText(shown(m_popust));
    // Errors are told inside UpisiUslugu and do not come out of it, so accept() is reached either
    // way.
    UpisiUslugu();
    // The dialog closes also after a failed write: the till shows what is
    // on the receipt and the cashier presses F7 again.
    accept();
}

void TillServiceLineDialog::UpisiUslugu()
{
    kit::BusyCursor busy;
    try {
        // This check and the two below run before the transaction starts, so a missing service
        // writes nothing. They end in the same catch as a failed write, and the cashier sees both
        // messages.
        if (!m_db)
            throw Error(QStringLiteral("Baza podataka nije otvorena."));
        bool chosen = false;
        ServiceLine line;
        line.usluga = serviceList->boundText().toInt(&chosen);
        if (!chosen)
            throw Error(QStringLiteral("Usluga nije izabrana."));
        line.kolicina = core::requireNumber(m_kolicina);
        line.popust = core::requireNumber(m_popust);
        for (const admin::Djelatnik &djelatnik : m_djelatnici)
            line.djelatnici << djelatnik.sifra;
        db::Transaction transaction(*m_db);
        // The pos:: is needed: without it the name would find this member function instead of the
        // free one that writes the line.
        pos::UpisiUslugu(*m_db, m_receipt, line);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
    }
}

} // namespace velto::pos
