#pragma once

#include <QList>
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls made as a window's design names them: the object name by which
// other code and the tests find them, the caption and the tooltip (none
// when null). Texts are UTF-8.
namespace velto::kit {

class BoundCombo;

QPushButton *button(QWidget *parent, const char *name, const char *caption, const char *tip = nullptr);
QLineEdit *lineEdit(QWidget *parent, const char *name, const char *tip = nullptr);
QCheckBox *checkBox(QWidget *parent, const char *name, const char *caption, const char *tip = nullptr);
QLabel *label(QWidget *parent, const char *name, const char *caption);
// A label that shows, beside its caption, a value of the document chosen
// in a list of posted documents: drawn in red. Returns the label.
QLabel *asChosenValue(QLabel *label);
// An amount beneath a grid: right-aligned and kept clear of the caption
// that follows it on the same line.
QLabel *amountLabel(QWidget *parent, const char *name);
BoundCombo *boundCombo(QWidget *parent, const char *name, const char *tip = nullptr);
// A list to choose one of the texts from, none typed: it opens with
// nothing chosen and, while nothing is, shows what it asks for (also its
// tooltip), as the box has no caption beside it.
QComboBox *choiceList(QWidget *parent, const char *name, const QStringList &texts, const char *asking);
// A bound combo the user can type in (and empty): a typed text chooses
// a row of the list and never adds one.
BoundCombo *editableBoundCombo(QWidget *parent, const char *name, const char *tip = nullptr);
// An editable bound combo over a long list, whose typed text the window
// looks up itself as the field is left: Qt does not search the list for
// it then.
BoundCombo *lookupCombo(QWidget *parent, const char *name, const char *tip = nullptr);

// Typing replaces the field's text: it is selected whenever the field takes
// the focus, also after a click has placed the cursor.
void selectAllOnFocus(QLineEdit *field);

// The Tab order of a window's controls, in the order given, each control
// tied to a field by tabAfter kept right after it; a dialog opens on the
// first of them that takes the focus.
void setTabOrder(std::initializer_list<QWidget *> order);
void setTabOrder(const QList<QWidget *> &order);

} // namespace velto::kit
