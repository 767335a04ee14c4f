/*
 * Gives StockDocumentWindow the return note's own name, title and number caption.
 */
#include "stock/form192.h"

namespace velto::stock {

Form192::Form192(QWidget *parent)
    : StockDocumentWindow(
        QStringLiteral("Form192"), QStringLiteral("Povratnica"), QStringLiteral("Povratnica br. :"), parent)
{ }

} // namespace velto::stock
