/*
 * Gives OrderWindow the object name, title and number label of the rework order.
 */
#include "production/form152.h"

namespace velto::production {

Form152::Form152(QWidget *parent)
    : OrderWindow(QStringLiteral("Form152"), QStringLiteral("Radni nalog dorada"),
        QStringLiteral("R. nalog dorada br. :"), parent)
{ }

} // namespace velto::production
