/*
 * Sets up the shared note window as a return note, with its own name and captions.
 */
#include "stock/notes/returnnotewindow.h"

namespace velto::stock {

ReturnNoteWindow::ReturnNoteWindow(QWidget *parent)
    : StockNoteWindow(StockNote::Povratnica, QStringLiteral("Form192"), QStringLiteral("Povratnica"),
        QStringLiteral("Povratnica br. :"), parent)
{ }

} // namespace velto::stock
