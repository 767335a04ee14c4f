#include "production/workorderwindow.h"

namespace velto::production {

WorkOrderWindow::WorkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form57"), QStringLiteral("Radni nalog"), QStringLiteral("Radni nalog br. :"), parent)
{ }

} // namespace velto::production
