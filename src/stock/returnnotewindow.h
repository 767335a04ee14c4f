#pragma once

#include "stock/stockdocumentwindow.h"

namespace velto::stock {

// "Povratnica": the return note window, one default instance.
class ReturnNoteWindow : public StockDocumentWindow
{
    Q_OBJECT
public:
    explicit ReturnNoteWindow(QWidget *parent = nullptr);
};

} // namespace velto::stock
