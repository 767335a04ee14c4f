#pragma once

#include "stock/notes/stocknotewindow.h"

namespace velto::stock {

// "Povratnica": the return note window, one default instance.
class ReturnNoteWindow : public StockNoteWindow
{
    Q_OBJECT
public:
    explicit ReturnNoteWindow(QWidget *parent = nullptr);
};

} // namespace velto::stock
