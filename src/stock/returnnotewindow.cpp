/*
 * Supplies the object name, caption and number label that turn the shared stock document window
 * into the return note window.
 */
#include "stock/returnnotewindow.h"

namespace velto::stock {

ReturnNoteWindow::ReturnNoteWindow(QWidget *parent)
    : StockDocumentWindow(
        QStringLiteral("Form192"), QStringLiteral("Povratnica"), QStringLiteral("Povratnica br. :"), nullptr, parent)
{ }

} // namespace velto::stock
