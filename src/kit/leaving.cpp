/*
 * Runs an action as the focus leaves a field, through an event filter the field owns; the focus
 * reason decides what counts as leaving.
 */
#include "kit/leaving.h"

#include <QFocusEvent>
#include <QWidget>

namespace velto::kit {

namespace {

class LeaveFilter : public QObject
{
public:
    LeaveFilter(QWidget *field, std::function<void()> action)
        : QObject(field)
        , m_field(field)
        , m_action(std::move(action))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A field is also not visible while a window or widget around it is hidden.
        if (watched == m_field && isLeaving(event) && m_field->isVisible())
            m_action();
        // The field still handles its own focus loss, after the action has run.
        return false;
    }

private:
    QWidget *m_field;
    std::function<void()> m_action;
};

} // namespace

bool isLeaving(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void whenLeft(QWidget *field, std::function<void()> action)
{
    new LeaveFilter(field, std::move(action));
}

} // namespace velto::kit
