#include "kit/controls.h"

#include "kit/boundcombo.h"
#include "kit/enternavigation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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

// Selects as the focus comes, so that the first key typed replaces the
// text, and again after the event that brought it, so that a click's own
// placing of the cursor does not undo it; keys typed meanwhile (typed
// ahead as the window opened) are kept.
class SelectOnFocus : public QObject
{
public:
    explicit SelectOnFocus(QLineEdit *field)
        : QObject(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *field = static_cast<QLineEdit *>(watched);
            field->selectAll();
            QTimer::singleShot(0, field, [field, shown = field->text()] {
                if (field->text() == shown)
                    field->selectAll();
            });
        }
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit *field)
{
    new SelectOnFocus(field);
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    return named(new QPushButton(QString::fromUtf8(caption), parent), name, tip);
}

QLabel *amountLabel(QWidget *parent, const char *name)
{
    auto *amount = named(new QLabel(parent), name, nullptr);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount->setIndent(2 * amount->fontMetrics().averageCharWidth());
    return amount;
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

QLabel *asChosenValue(QLabel *label)
{
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

BoundCombo *boundCombo(QWidget *parent, const char *name, const char *tip)
{
    return named(new BoundCombo(parent), name, tip);
}

QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &texts, const char *asking)
{
    auto *list = named(new QComboBox(parent), name, asking);
    list->addItems(texts);
    list->setCurrentIndex(-1);
    list->setPlaceholderText(QString::fromUtf8(asking));
    return list;
}

BoundCombo *editableBoundCombo(QWidget *parent, const char *name, const char *tip)
{
    BoundCombo *combo = boundCombo(parent, name, tip);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

BoundCombo *lookupCombo(QWidget *parent, const char *name, const char *tip)
{
    BoundCombo *combo = editableBoundCombo(parent, name, tip);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    return combo;
}

void setTabOrder(std::initializer_list<QWidget *> order)
{
    setTabOrder(QList<QWidget *>(order));
}

void setTabOrder(const QList<QWidget *> &order)
{
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    keepTabTies(order);
    if (!order.isEmpty())
        setFirstInTabOrder(order.first());
}

} // namespace velto::kit
