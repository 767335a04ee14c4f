/*
 * Measures a window from the call that opens it to its first paint, or on to the last page of its
 * report, and builds the raw read of a list's first page to set beside it. A filter on the whole
 * application notices the paint, and a zero timer then stops the clock and, unless the window is
 * held open, closes it. Meanwhile the opening function turns the event loop itself, polling the
 * watch's flags for up to a minute. The filters must be in place before the window is opened,
 * since the work of opening may already show a question or paint.
 */
#include "firstpaint.h"

#include "kit/pagedrows.h"
#include "reports/engine/listreading.h"
#include "reports/running/reportview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace velto::bench {

EscapedQuestions::EscapedQuestions()
{
    QCoreApplication::instance()->installEventFilter(this);
}

EscapedQuestions::~EscapedQuestions()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// Answers a message box by Escape as soon as it is shown. The key is posted and not sent, so it
// arrives after the showing is over, in the box's own event loop if it runs one. The event itself
// is passed on.
bool EscapedQuestions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
        QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    return QObject::eventFilter(watched, event);
}

namespace {

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.insert(window);
    return shown;
}

// Watches every widget of the application for the first paint of the
// named window; once that paint pass is over, stops the time and closes it,
// or, held open, leaves the closing to closeWindow.
class FirstPaint : public QObject
{
public:
    // Must be built before the window opens: the windows visible at this moment are remembered,
    // and with an empty name only a window not among them is taken.
    FirstPaint(const QString &objectName, Untimed &untimed, const std::function<void(QWidget &)> &close,
               bool heldOpen = false)
        : m_name(objectName)
        , m_untimed(untimed)
        , m_close(close)
        , m_heldOpen(heldOpen)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaint() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool painted = false;
    bool closed = false;
    QWidget *window() const { return m_window; }

    // The window may have been deleted by now, which leaves m_window null. `closed` is set even
    // then, so that whoever waits for it does not sit out the minute.
    void closeWindow()
    {
        if (m_window) {
            if (m_close)
                m_close(*m_window);
            else
                m_window->close();
        }
        closed = true;
    }

protected:
    // A paint of any child counts for the top-level window it belongs to. Once a window is taken,
    // later paints are passed over, so the timer is started for the first one only.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_window && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (m_name.isEmpty() ? !m_before.contains(window) : window->objectName() == m_name) {
                m_window = window;
                // The rest of the window paints in the same pass.
                QTimer::singleShot(0, this, [this] { firstPaintDone(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void firstPaintDone()
    {
        // The clock stops before the window closes, which keeps the closing out of the measured
        // time.
        m_untimed.begin();
        painted = true;
        if (!m_heldOpen)
            closeWindow();
    }

    const QString m_name;
    const QSet<QWidget *> m_before = shownWindows();
    Untimed &m_untimed;
    const std::function<void(QWidget &)> m_close;
    const bool m_heldOpen;
    QPointer<QWidget> m_window;
};

// Runs the event loop until `done` or a minute has passed; whether done.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    // Each turn handles events for at most about 10 ms before the condition is looked at again. It
    // is asked once more at the end, so something finished in the last turn still counts.
    while (!done() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Whether a report the window shows is still being read or laid out.
bool readingOn(const QWidget *window)
{
    if (!window)
        return false;
    for (const reports::ReportView *view : window->findChildren<reports::ReportView *>()) {
        const reports::Report &report = view->report();
        // A reading that ended early will bring no more pages, so it counts as finished.
        if (report.reading && !report.reading->isComplete() && !report.reading->endedEarly())
            return true;
    }
    return false;
}

// Opens the window under the watch; false (the benchmark told) when the
// work showed none.
bool opened(benchmark::State &state, Untimed &untimed, const QString &objectName, const std::function<void()> &open)
{
    const QSet<QWidget *> before = shownWindows();
    open();
    // Only an unnamed window is checked here; a named one that never comes is noticed by the wait
    // for its paint.
    if (objectName.isEmpty() && shownWindows() == before) {
        // The callers return at once on false and add no untimed stretch of their own, so an empty
        // one is made here.
        untimed.begin();
        untimed.end();
        state.SkipWithError("no window was shown");
        return false;
    }
    return true;
}

} // namespace

void openToFirstPaint(benchmark::State &state, Untimed &untimed, const QString &objectName,
                      const std::function<void()> &open, const std::function<void(QWidget &)> &close)
{
    const EscapedQuestions escaped;
    FirstPaint watch(objectName, untimed, close);
    if (!opened(state, untimed, objectName, open))
        return;
    waitFor([&] { return watch.closed; });
    // A window that deletes itself on closing does so by a deferred event, which processEvents
    // leaves lying when no event loop runs above it. Sending it here deletes the window before the
    // next round, outside the measured time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    untimed.end();
    if (!watch.closed)
        state.SkipWithError("the window did not paint");
}

// Two times come out of one opening: the benchmark's own clock stops at the first paint, while
// `lastPage` runs from before the opening until the report is read. The window is held open in
// between, as closing it would cut the reading short.
void openToLastPage(benchmark::State &state, Untimed &untimed, PartOfTheWork &lastPage,
                    const std::function<void()> &open)
{
    const EscapedQuestions escaped;
    lastPage.start();
    FirstPaint watch(QString(), untimed, {}, true);
    if (!opened(state, untimed, QString(), open))
        return;
    const bool painted = waitFor([&] { return watch.painted; });
    const bool read = painted && waitForLastPage(watch.window());
    if (read)
        lastPage.stop();
    watch.closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    untimed.end();
    if (!painted)
        state.SkipWithError("the window did not paint");
    else if (!read)
        state.SkipWithError("the last page did not come");
}

// If the window is deleted during the wait, the pointer turns null, nothing counts as being read,
// and the answer is true.
bool waitForLastPage(const QWidget *window)
{
    const QPointer<const QWidget> watched(window);
    return waitFor([&] { return !readingOn(watched); });
}

std::function<void()> firstPageOf(Raw &raw, const kit::PagedList &list)
{
    const auto [sql, pageValues] = kit::PagedRows::pageStatements(list).first();
    QStringList values;
    for (const QVariant &value : pageValues)
        values << value.toString();
    // The statement and its values are copied into the function, but `raw` is held by reference
    // and must outlive it.
    return [&raw, sql = sql, values] { raw.run(sql, values); };
}

} // namespace velto::bench
