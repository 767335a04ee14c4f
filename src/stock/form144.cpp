/*
 * Only names the write-off window; StockDocumentWindow supplies everything else it does.
 */
#include "stock/form144.h"

namespace velto::stock {

Form144::Form144(QWidget *parent)
    : StockDocumentWindow(QStringLiteral("Form144"), QStringLiteral("Rashod"), QStringLiteral("Rashod br. :"), parent)
{ }

} // namespace velto::stock
