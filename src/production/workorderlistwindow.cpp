/*
 * Sets up the general order list for the work order kind and opens the accepted order for
 * correction.
 */
#include "production/workorderlistwindow.h"

#include "kit/statustext.h"
#include "production/orderkind.h"
#include "production/workorderwindow.h"

#include <QApplication>
#include <QPushButton>

namespace velto::production {

WorkOrderListWindow::WorkOrderListWindow(QWidget *parent)
    : OrderListWindow(
          parent, "Form59", QStringLiteral("Izbor radnog naloga"), QStringLiteral("Izaberite radni nalog"), radniNalog())
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog radnog naloga"));
    deleteButton->setToolTip(
        QStringLiteral("Kliknite ovdje za brisanje izabranog radnog naloga (kao da nikad nije ni bio upisan)"));
    loadNumbers();
}

void WorkOrderListWindow::showWorkOrders()
{
    kit::setStatusText(QStringLiteral(" Pregled radnih naloga"));
    // exec() returns only when the list is closed, so the window can live on the stack; the window
    // active at the call becomes its parent.
    WorkOrderListWindow list(QApplication::activeWindow());
    list.exec();
}

void WorkOrderListWindow::acceptChoice()
{
    // When no number comes back, nothing is opened and the list stays for another choice.
    if (const std::optional<int> broj = chosenPosted(QStringLiteral("Ne postoji proknjiženi radni nalog broj "))) {
        WorkOrderWindow::otvoriZaIspravak(*broj);
        accept();
    }
}

} // namespace velto::production
