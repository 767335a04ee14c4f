/*
 * Sets the issue note's name, title and number caption on StockDocumentWindow.
 */
#include "stock/form190.h"

namespace velto::stock {

Form190::Form190(QWidget *parent)
    : StockDocumentWindow(
        QStringLiteral("Form190"), QStringLiteral("Izdatnica"), QStringLiteral("Izdatnica br. :"), parent)
{ }

} // namespace velto::stock
