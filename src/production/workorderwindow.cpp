#include "production/workorderwindow.h"

namespace velto::production {

WorkOrderWindow::WorkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form57"), QStringLiteral("Radni nalog"), QStringLiteral("Radni nalog br. :"),
          QStringLiteral("radnog naloga"), parent)
{ }

} // namespace velto::production
