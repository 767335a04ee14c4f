#pragma once

#include "production/orderwindow.h"

namespace velto::production {

// "Radni nalog dorada": the rework order window, one default instance.
class ReworkOrderWindow : public OrderWindow
{
    Q_OBJECT
public:
    explicit ReworkOrderWindow(QWidget *parent = nullptr);
};

} // namespace velto::production
