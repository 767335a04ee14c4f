/*
 * Sets up the shared stock document window for issue notes, adding no behaviour.
 */
#include "stock/issuenotewindow.h"

namespace velto::stock {

IssueNoteWindow::IssueNoteWindow(QWidget *parent)
    : StockDocumentWindow(
        QStringLiteral("Form190"), QStringLiteral("Izdatnica"), QStringLiteral("Izdatnica br. :"), nullptr, parent)
{ }

} // namespace velto::stock
