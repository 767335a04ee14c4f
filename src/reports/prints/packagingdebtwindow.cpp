/*
 * Shows the list of customers and passes the chosen one to the m_accept callback. open makes the
 * window on the heap, shows it as a child window and returns at once, so several can stand side by
 * side, each with its own connection and list.
 */
#include "reports/prints/packagingdebtwindow.h"

#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::reports {

PackagingDebtWindow::PackagingDebtWindow(Accept accept, QWidget *parent)
    : QWidget(parent)
    , customerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite partnera"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , m_accept(std::move(accept))
    , m_customers(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form39"));
    setWindowTitle(QStringLiteral("Zaduženost ambalaže"));
    // open keeps no pointer to the window, so closing it has to free it together with its list and
    // connection.
    setAttribute(Qt::WA_DeleteOnClose);
    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_customers, m_db->select(core::customerListSql()));
        customerCombo->bind(m_customers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        // The window is still built after the message. With no customer to choose, prihvati stops
        // at its check for a choice.
        kit::showError(this, error);
    }
    (new kit::Proportions(this))->place(customerCombo, 0.05, 0.3, 0.9).place(acceptButton, 0.8, 0.7, 0.15);
    kit::setTabOrder({ customerCombo, acceptButton });
    kit::enterMovesTo(customerCombo, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &PackagingDebtWindow::prihvati);
}

// The unique_ptr needs the complete db::Database to delete it, which the header does not include.
PackagingDebtWindow::~PackagingDebtWindow() = default;

void PackagingDebtWindow::open(Accept accept)
{
    kit::setStatusText(QStringLiteral(" Zaduženost ambalaže"));
    kit::BusyCursor busy;
    showChildWindow(new PackagingDebtWindow(std::move(accept)), QRectF(0.2, 0.25, 0.6, 0.5));
}

void PackagingDebtWindow::prihvati()
{
    bool chosen = false;
    // The text is the customer's SIFRA: "25" gives 25 and sets the flag, an empty text clears it,
    // so a missing choice is not taken for customer 0.
    const int partner = customerCombo->boundText().toInt(&chosen);
    if (!chosen) {
        kit::inform(this, QStringLiteral("Nije izabran partner."));
        customerCombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The window goes once the report has been made; after a failure it
    // stays for another try. A window made without its report only
    // gathers.
    if (m_accept && m_accept(this, {partner, customerCombo->currentText()}))
        close();
}

} // namespace velto::reports
