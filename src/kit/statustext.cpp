#include "kit/statustext.h"

#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace velto::kit {

namespace {
QPointer<QLabel> &statusLabel()
{
    static QPointer<QLabel> label;
    return label;
}

// Every text set counts, so that an opening window tells whether it said
// anything since the last activation or menu item.
int &textsSet()
{
    static int count = 0;
    return count;
}

int &textsBeforeOpening()
{
    static int count = 0;
    return count;
}

// The text each child window of the area opened with.
class ActiveWindowText : public QObject
{
public:
    explicit ActiveWindowText(QMdiArea *area)
        : QObject(area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, &ActiveWindowText::activated);
    }

private:
    void activated(QMdiSubWindow *window)
    {
        if (!window)
            return;
        const auto own = m_texts.constFind(window);
        if (own != m_texts.cend()) {
            setStatusText(*own);
        } else {
            if (textsSet() == textsBeforeOpening())
                setStatusText(QStringLiteral(" ")); // it said nothing of its own
            m_texts.insert(window, statusText());
            connect(window, &QObject::destroyed, this, [this, window] { m_texts.remove(window); });
        }
        startOpening();
    }

    QHash<const QMdiSubWindow *, QString> m_texts;
};
} // namespace

void setStatusLabel(QLabel *label)
{
    statusLabel() = label;
}

void setStatusText(const QString &text)
{
    ++textsSet();
    if (QLabel *label = statusLabel()) {
        label->setText(text);
        label->repaint(); // shown before the long work that follows starts
    }
}

QString statusText()
{
    const QLabel *label = statusLabel();
    return label ? label->text() : QString();
}

void followActiveWindows(QMdiArea *area)
{
    new ActiveWindowText(area);
}

void startOpening()
{
    textsBeforeOpening() = textsSet();
}

} // namespace velto::kit
