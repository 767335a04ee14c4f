#pragma once

#include "stock/notes/stocknotewindow.h"

namespace velto::stock {

// "Izdatnica": the issue note window, one default instance.
class IssueNoteWindow : public StockNoteWindow
{
    Q_OBJECT
public:
    explicit IssueNoteWindow(QWidget *parent = nullptr);
};

} // namespace velto::stock
