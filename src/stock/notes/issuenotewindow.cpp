/*
 * Sets up the shared note window as an issue note, with its own name and captions.
 */
#include "stock/notes/issuenotewindow.h"

namespace velto::stock {

IssueNoteWindow::IssueNoteWindow(QWidget *parent)
    : StockNoteWindow(StockNote::Izdatnica, QStringLiteral("Form190"), QStringLiteral("Izdatnica"),
        QStringLiteral("Izdatnica br. :"), parent)
{ }

} // namespace velto::stock
