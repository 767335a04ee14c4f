#include "production/workorderlistwindow.h"

#include "kit/statustext.h"
#include "production/workorders.h"
#include "production/workorderwindow.h"
#include "state/programstate.h"

#include <QApplication>
#include <QPushButton>

namespace velto::production {

WorkOrderListWindow::WorkOrderListWindow(QWidget *parent)
    : DescribedNumberView(parent, "Form59", QStringLiteral("Izbor radnog naloga"), QStringLiteral("Izaberite radni nalog"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog radnog naloga"));
    loadNumbers();
}

void WorkOrderListWindow::showWorkOrders()
{
    kit::setStatusText(QStringLiteral(" Pregled radnih naloga"));
    WorkOrderListWindow list(QApplication::activeWindow());
    list.exec();
}

QList<int> WorkOrderListWindow::numbers(db::Database &db)
{
    return brojeviRadnihNaloga(db, state().SifraSkladista, state().GodinaKnjizenja);
}

auto WorkOrderListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<WorkOrderHeader> h = zaglavljeRadnogNaloga(db, state().SifraSkladista, state().GodinaKnjizenja, broj);
    if (!h)
        return std::nullopt;
    return Described { h->datum, h->opis };
}

void WorkOrderListWindow::acceptChoice()
{
    if (const std::optional<int> broj = chosenPosted(QStringLiteral("Ne postoji proknjiženi radni nalog broj "))) {
        WorkOrderWindow::otvoriZaIspravak(*broj);
        accept();
    }
}

} // namespace velto::production
