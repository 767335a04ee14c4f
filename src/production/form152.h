#pragma once

#include "production/orderwindow.h"

namespace velto::production {

// "Radni nalog dorada": the rework order window, one default instance.
class Form152 : public OrderWindow
{
    Q_OBJECT
public:
    explicit Form152(QWidget *parent = nullptr);
};

} // namespace velto::production
