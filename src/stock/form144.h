#pragma once

#include "stock/stockdocumentwindow.h"

namespace velto::stock {

// "Rashod": the write-off window, one default instance.
class Form144 : public StockDocumentWindow
{
    Q_OBJECT
public:
    explicit Form144(QWidget *parent = nullptr);
};

} // namespace velto::stock
