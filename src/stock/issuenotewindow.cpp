#include "stock/issuenotewindow.h"

namespace velto::stock {

IssueNoteWindow::IssueNoteWindow(QWidget *parent)
    : StockDocumentWindow(
        QStringLiteral("Form190"), QStringLiteral("Izdatnica"), QStringLiteral("Izdatnica br. :"), parent)
{ }

} // namespace velto::stock
