#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Whether the user can see a window's controls whole on the screen.
namespace velto::test {

// The visible controls of the window, itself among them, that the user
// cannot see whole: outside the screen's available area (a top-level
// window with the title bar a desktop gives it) or outside the window, a
// label whose wrapped text is higher than the label, a caption of one
// line (a label's, a button's) wider than its control, a label's text over
// a field, a "..." button that stands apart from the field it adds to or
// out past its column, a caption of a lone dot, a control at the window's
// right edge, or the window's title cut in its title bar.
QStringList outOfSight(const QWidget *window, const QRect &screen);

// A caption as a statement or table names its column: with an underscore,
// or a word in capitals longer than an abbreviation.
bool isColumnName(const QString &caption);

// The captions of the columns the window's visible grids show under the
// name a statement or table gives them ("grid: caption").
QStringList columnNamesShown(const QWidget *window);

} // namespace velto::test
