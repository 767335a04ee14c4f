#include "kit/captioned.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace velto::kit {

QWidget *captioned(QWidget *parent, const QString &caption, QWidget *content)
{
    auto *box = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return box;
}

} // namespace velto::kit
