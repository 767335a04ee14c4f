#include "kit/statustext.h"

#include <QLabel>
#include <QPointer>

namespace velto::kit {

namespace {
QPointer<QLabel> &statusLabel()
{
    static QPointer<QLabel> label;
    return label;
}
} // namespace

void setStatusLabel(QLabel *label)
{
    statusLabel() = label;
}

void setStatusText(const QString &text)
{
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

} // namespace velto::kit
