#pragma once

#include "stock/stockdocumentwindow.h"

namespace velto::stock {

// "Povratnica": the return note window, one default instance.
class Form192 : public StockDocumentWindow
{
    Q_OBJECT
public:
    explicit Form192(QWidget *parent = nullptr);
};

} // namespace velto::stock
