#pragma once

#include "production/orderwindow.h"

namespace velto::production {

// "Radni nalog": the work order window, one default instance.
class WorkOrderWindow : public OrderWindow
{
    Q_OBJECT
public:
    explicit WorkOrderWindow(QWidget *parent = nullptr);
};

} // namespace velto::production
