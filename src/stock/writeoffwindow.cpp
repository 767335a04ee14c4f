#include "stock/writeoffwindow.h"

namespace velto::stock {

WriteOffWindow::WriteOffWindow(QWidget *parent)
    : StockDocumentWindow(QStringLiteral("Form144"), QStringLiteral("Rashod"), QStringLiteral("Rashod br. :"), parent)
{ }

} // namespace velto::stock
