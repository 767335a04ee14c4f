#include "masterdata/deliverymethodlistwindow.h"

#include "kit/busycursor.h"
#include "kit/statustext.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "state/childwindows.h"

namespace velto::masterdata {

DeliveryMethodListWindow::DeliveryMethodListWindow(QWidget *parent)
    : NameListWindow(naciniIsporuke(), parent)
{
}

void DeliveryMethodListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Načini isporuke"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form157"), [] { return new DeliveryMethodListWindow; });
}

} // namespace velto::masterdata
