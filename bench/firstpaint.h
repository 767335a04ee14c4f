#pragma once

#include "measure.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace velto::kit {
struct PagedList;
}

namespace velto::bench {

// While it lives, every question the program asks is answered as Esc
// answers it ("Ne", "Odustani"), and every message is closed.
class EscapedQuestions : public QObject
{
public:
    EscapedQuestions();
    ~EscapedQuestions() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// One iteration of opening a window or a line dialog as its menu item or
// its window's button opens it, offscreen, until the first paint of the
// window of this object name is done; closing it again (which also ends a
// modal dialog's loop) is left out of the time. Questions on the way are
// escaped. Without a close, the window is closed. Without a name, the
// first window that was not shown before is watched; when the work shows
// none, the benchmark says so.
void openToFirstPaint(benchmark::State &state, Untimed &untimed, const QString &objectName,
                      const std::function<void()> &open, const std::function<void(QWidget &)> &close = {});

// The same, then on until the last page of every report the window shows
// is read and laid out, the time from the iteration's start to it stated
// as `lastPage`; that wait is left out of the program's time, as the
// window's close is.
void openToLastPage(benchmark::State &state, Untimed &untimed, PartOfTheWork &lastPage,
                    const std::function<void()> &open);

// Runs the event loop until every report the window shows is read and laid
// out to its last page; false when that took over a minute.
bool waitForLastPage(const QWidget *window);

// The raw side of a list's opening: its first page, read as the list reads it.
std::function<void()> firstPageOf(Raw &raw, const kit::PagedList &list);

} // namespace velto::bench
