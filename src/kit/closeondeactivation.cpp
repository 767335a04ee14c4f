#include "kit/closeondeactivation.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velto::kit {

namespace {

// Whether the window (a message box, a question) belongs to the owner
// itself rather than to another window of the program.
bool ownedBy(const QWidget *window, const QWidget *owner)
{
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

class DeactivationClose : public QObject
{
public:
    explicit DeactivationClose(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::ActivationChange && m_window->isVisible()
            && !m_window->isActiveWindow()) {
            // The newly active window is known only once the change has
            // settled.
            QTimer::singleShot(0, this, [this] {
                QWidget *active = QApplication::activeWindow();
                if (m_window && m_window->isVisible() && active && active != m_window && !ownedBy(active, m_window))
                    m_window->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void closeWhenAnotherWindowActivates(QWidget *window)
{
    new DeactivationClose(window);
}

} // namespace velto::kit
