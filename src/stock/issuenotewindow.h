#pragma once

#include "stock/stockdocumentwindow.h"

namespace velto::stock {

// "Izdatnica": the issue note window, one default instance.
class IssueNoteWindow : public StockDocumentWindow
{
    Q_OBJECT
public:
    explicit IssueNoteWindow(QWidget *parent = nullptr);
};

} // namespace velto::stock
