#include "production/reworkorderwindow.h"

namespace velto::production {

ReworkOrderWindow::ReworkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form152"), QStringLiteral("Radni nalog dorada"),
        QStringLiteral("R. nalog dorada br. :"), parent)
{ }

} // namespace velto::production
