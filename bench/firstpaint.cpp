#include "firstpaint.h"

#include "kit/pagedrows.h"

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
// named window; once that paint pass is over, stops the time and closes it.
class FirstPaint : public QObject
{
public:
    FirstPaint(const QString &objectName, Untimed &untimed, const std::function<void(QWidget &)> &close)
        : m_name(objectName)
        , m_untimed(untimed)
        , m_close(close)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaint() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool closed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_window && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (m_name.isEmpty() ? !m_before.contains(window) : window->objectName() == m_name) {
                m_window = window;
                // The rest of the window paints in the same pass.
                QTimer::singleShot(0, this, [this] { painted(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void painted()
    {
        m_untimed.begin();
        if (m_window) {
            if (m_close)
                m_close(*m_window);
            else
                m_window->close();
        }
        closed = true;
    }

    const QString m_name;
    const QSet<QWidget *> m_before = shownWindows();
    Untimed &m_untimed;
    const std::function<void(QWidget &)> &m_close;
    QPointer<QWidget> m_window;
};

} // namespace

void openToFirstPaint(benchmark::State &state, Untimed &untimed, const QString &objectName,
                      const std::function<void()> &open, const std::function<void(QWidget &)> &close)
{
    const EscapedQuestions escaped;
    FirstPaint watch(objectName, untimed, close);
    const QSet<QWidget *> before = shownWindows();
    open();
    if (objectName.isEmpty() && shownWindows() == before) {
        untimed.begin();
        untimed.end();
        state.SkipWithError("no window was shown");
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (!watch.closed && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    untimed.end();
    if (!watch.closed)
        state.SkipWithError("the window did not paint");
}

std::function<void()> firstPageOf(Raw &raw, const kit::PagedList &list)
{
    const auto [sql, pageValues] = kit::PagedRows::pageStatements(list).first();
    QStringList values;
    for (const QVariant &value : pageValues)
        values << value.toString();
    return [&raw, sql = sql, values] { raw.run(sql, values); };
}

} // namespace velto::bench
