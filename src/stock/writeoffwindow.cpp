/*
 * The write-off form is StockDocumentWindow given its own name, title, number caption and date
 * hint.
 */
#include "stock/writeoffwindow.h"

namespace velto::stock {

WriteOffWindow::WriteOffWindow(QWidget *parent)
    : StockDocumentWindow(QStringLiteral("Form144"), QStringLiteral("Rashod"), QStringLiteral("Rashod br. :"),
          "Ovdje upišite datum rashoda u formatu koji je određen u Control Panelu", parent)
{ }

} // namespace velto::stock
