#pragma once

#include "production/orderwindow.h"

namespace velto::production {

// "Radni nalog": the work order window, one default instance.
class Form57 : public OrderWindow
{
    Q_OBJECT
public:
    explicit Form57(QWidget *parent = nullptr);
};

} // namespace velto::production
