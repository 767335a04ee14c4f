#pragma once

#include "stock/stocktaking/lotremovalwindow.h"

namespace velto::stock {

// "Rashod": the write-off window.
class WriteOffWindow : public LotRemovalWindow
{
    Q_OBJECT
public:
    explicit WriteOffWindow(QWidget *parent = nullptr);
    static const Texts kindTexts;
};

// "Odjava": the window of a stock removal from a consignment warehouse.
class StockRemovalWindow : public LotRemovalWindow
{
    Q_OBJECT
public:
    explicit StockRemovalWindow(QWidget *parent = nullptr);
    static const Texts kindTexts;
};

// "Povratnica dobavljaču": the window of a return of goods to a supplier.
class SupplierReturnWindow : public LotRemovalWindow
{
    Q_OBJECT
public:
    explicit SupplierReturnWindow(QWidget *parent = nullptr);
    static const Texts kindTexts;
};

} // namespace velto::stock
