#pragma once

class QWidget;

namespace velto {

// Places a top-level window (a dialog) over the main window's area of
// child windows, at these shares of the area's width (left, width) and
// height (top, height). Without a main window the window keeps its place.
void placeOverChildArea(QWidget *window, double left, double top, double width, double height);

} // namespace velto
