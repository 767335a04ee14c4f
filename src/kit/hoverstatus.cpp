/*
 * Sends a control's text to the status text as the mouse enters it, through an event filter
 * watching that control.
 */
#include "kit/hoverstatus.h"

#include "kit/statustext.h"

#include <QEvent>
#include <QWidget>

namespace velto::kit {

namespace {

class HoverStatus : public QObject
{
public:
    HoverStatus(QWidget *control, const QString &text)
        : QObject(control)
        , m_text(text)
    {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            setStatusText(m_text);
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_text;
};

} // namespace

void statusOnHover(QWidget *control, const QString &text)
{
    // The control owns the filter and deletes it with itself; a second call adds another filter,
    // replacing nothing.
    new HoverStatus(control, text);
}

} // namespace velto::kit
