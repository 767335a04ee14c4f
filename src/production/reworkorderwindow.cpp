#include "production/reworkorderwindow.h"

namespace velto::production {

ReworkOrderWindow::ReworkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form152"), QStringLiteral("Radni nalog dorada"),
        QStringLiteral("R. nalog dorada br. :"), QStringLiteral("radnog naloga dorade"), parent)
{ }

} // namespace velto::production
