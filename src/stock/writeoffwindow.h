#pragma once

#include "stock/stockdocumentwindow.h"

namespace velto::stock {

// "Rashod": the write-off window, one default instance.
class WriteOffWindow : public StockDocumentWindow
{
    Q_OBJECT
public:
    explicit WriteOffWindow(QWidget *parent = nullptr);
};

} // namespace velto::stock
