#include "masterdata/enterfocus.h"

#include "kit/enternavigation.h"

#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace velto::masterdata {

namespace {

class EnterTarget : public QObject
{
public:
    EnterTarget(QWidget *field, std::initializer_list<QWidget *> targets, EnterKey key)
        : QObject(field)
        , m_key(key)
    {
        for (QWidget *target : targets)
            m_targets.append(target);
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        if ((press->key() != Qt::Key_Return && press->key() != Qt::Key_Enter)
            || (press->modifiers() & ~Qt::KeypadModifier))
            return false;
        for (const QPointer<QWidget> &target : std::as_const(m_targets)) {
            if (target && target->isEnabled() && target->isVisibleTo(target->window())) {
                target->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return m_key == EnterKey::Dropped;
    }

private:
    QList<QPointer<QWidget>> m_targets;
    EnterKey m_key;
};

} // namespace

void enterMovesTo(QWidget *field, std::initializer_list<QWidget *> targets, EnterKey key)
{
    // The window-wide Enter navigation, where there is one, leaves the key to us.
    kit::keepEnter(field);
    new EnterTarget(field, targets, key);
}

} // namespace velto::masterdata
