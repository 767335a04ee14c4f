#include "kit/controls.h"

#include "kit/boundcombo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::kit {

namespace {

template<typename Control>
Control *named(Control *control, const char *name, const char *tip)
{
    control->setObjectName(QLatin1String(name));
    if (tip)
        control->setToolTip(QString::fromUtf8(tip));
    return control;
}

} // namespace

QPushButton *button(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    return named(new QPushButton(QString::fromUtf8(caption), parent), name, tip);
}

QLineEdit *lineEdit(QWidget *parent, const char *name, const char *tip)
{
    return named(new QLineEdit(parent), name, tip);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    return named(new QCheckBox(QString::fromUtf8(caption), parent), name, tip);
}

QLabel *label(QWidget *parent, const char *name, const char *caption)
{
    return named(new QLabel(QString::fromUtf8(caption), parent), name, nullptr);
}

BoundCombo *boundCombo(QWidget *parent, const char *name, const char *tip)
{
    return named(new BoundCombo(parent), name, tip);
}

} // namespace velto::kit
