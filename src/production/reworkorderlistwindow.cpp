/*
 * Offers the posted rework orders in a modal list and opens the chosen one for correction. The
 * base window does the listing; this class supplies the order kind, the texts and what accepting
 * means.
 */
#include "production/reworkorderlistwindow.h"

#include "kit/statustext.h"
#include "production/orderkind.h"
#include "production/reworkorderwindow.h"

#include <QApplication>
#include <QPushButton>

namespace velto::production {

ReworkOrderListWindow::ReworkOrderListWindow(QWidget *parent)
    : OrderListWindow(parent, "Form171", QStringLiteral("Izbor radnog naloga dorada"),
        QStringLiteral("Izaberite radni nalog dorada"), radniNalogDorada())
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog radnog naloga dorada"));
    deleteButton->setToolTip(
        QStringLiteral("Kliknite ovdje za brisanje izabranog radnog naloga dorada (kao da nikad nije ni bio upisan)"));
    loadNumbers();
}

void ReworkOrderListWindow::showReworkOrders()
{
    kit::setStatusText(QStringLiteral(" Pregled radnih naloga dorade"));
    ReworkOrderListWindow list(QApplication::activeWindow());
    list.exec();
}

void ReworkOrderListWindow::acceptChoice()
{
    // Without a valid choice the optional is empty and the list stays open for another try;
    // otherwise the correction window opens before the list closes.
    if (const std::optional<int> broj = chosenPosted(QStringLiteral("Ne postoji proknjiženi radni nalog broj "))) {
        ReworkOrderWindow::otvoriZaIspravak(*broj);
        accept();
    }
}

} // namespace velto::production
