/*
 * Gives OrderWindow the object name, title and number label of the work order.
 */
#include "production/form57.h"

namespace velto::production {

Form57::Form57(QWidget *parent)
    : OrderWindow(QStringLiteral("Form57"), QStringLiteral("Radni nalog"), QStringLiteral("Radni nalog br. :"), parent)
{ }

} // namespace velto::production
