#pragma once

#include "stock/stockdocumentwindow.h"

namespace velto::stock {

// "Izdatnica": the issue note window, one default instance.
class Form190 : public StockDocumentWindow
{
    Q_OBJECT
public:
    explicit Form190(QWidget *parent = nullptr);
};

} // namespace velto::stock
