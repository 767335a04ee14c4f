#pragma once

#include <Qt>

class QMdiArea;

namespace velto::app {

// Tiles the child windows that are not minimised in bands across the area:
// Qt::Horizontal stacks full-width bands one above the other, Qt::Vertical
// places full-height columns side by side. No window gets smaller than
// its smallest size.
void posloziProzore(QMdiArea *area, Qt::Orientation orientation);

} // namespace velto::app
