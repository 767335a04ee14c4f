/*
 * Prepares line edits for typing numbers. A filter turns the keypad's decimal key into a comma,
 * and two optional checks tell the user of a wrong entry and replace it with the caller's zero
 * text. One check runs on every change of the text, the other as the field is left, through
 * whenLeft. Both install the filter themselves, so makeNumberField need not be called first.
 */
#include "kit/numberentry.h"

#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numbercells.h"

#include <QAbstractItemView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace velto::kit {

namespace {

// Turns the keypad's decimal key into the decimal comma. Keyboard layouts
// give it as '.' or ',' (Qt::Key_Period or Qt::Key_Comma, both with the
// keypad modifier); either types ','.
class KeypadDecimalComma : public QObject
{
public:
    explicit KeypadDecimalComma(QLineEdit *field)
        : QObject(field)
    {
        // makeNumberField finds an installed filter by this name, so the two must change together.
        setObjectName(QStringLiteral("keypadDecimalComma"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->modifiers().testFlag(Qt::KeypadModifier)
            || (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma))
            return false;
        auto *field = static_cast<QLineEdit *>(watched);
        if (!field->isReadOnly())
            field->insert(QStringLiteral(","));
        // The key is consumed even in a read-only field; passed on from an editable one, it would
        // type its own character after the comma.
        return true;
    }
};

} // namespace

void makeNumberField(QLineEdit *field)
{
    if (field->findChild<QObject *>(QStringLiteral("keypadDecimalComma"), Qt::FindDirectChildrenOnly))
        return;
    field->installEventFilter(new KeypadDecimalComma(field));
}

QLineEdit *numberEdit(QWidget *parent, const char *name, const char *tip)
{
    QLineEdit *field = lineEdit(parent, name, tip);
    makeNumberField(field);
    return field;
}

void numberColumn(QAbstractItemView *grid, int column)
{
    NumberCells::of(grid)->setNumberEntry(column);
}

std::optional<QString> askNumber(QWidget *parent, const QString &prompt, const QString &proposed, const QString &title)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // The dialog's line edit is looked up among its children, after the text mode and value have
    // been set and it exists.
    if (auto *field = dialog.findChild<QLineEdit *>())
        makeNumberField(field);
    // No value means the user gave up; an accepted empty text comes back as an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

namespace {

void setToZero(QLineEdit *field, const QString &zero)
{
    inform(field->window(), QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    // Under checkNumberEntry this emits textChanged again, so the zero text must itself pass
    // isNumberBeingTyped, or the message appears a second time.
    field->setText(zero);
    field->selectAll();
}

} // namespace

void checkNumberEntry(QLineEdit *field, const QString &zero)
{
    makeNumberField(field);
    // textChanged also reports texts set by the program, so those are checked too.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, zero](const QString &text) {
        if (!core::isNumberBeingTyped(text))
            setToZero(field, zero);
    });
}

void checkNumberWhenLeft(QLineEdit *field, const QString &zero, std::function<void()> then, AfterZero afterZero)
{
    makeNumberField(field);
    whenLeft(field, [field, zero, then = std::move(then), afterZero] {
        // Here the text must read as a number, while checkNumberEntry also lets one still being
        // typed stand.
        if (!core::readNumber(field->text())) {
            setToZero(field, zero);
            if (afterZero == AfterZero::Stops)
                return;
        }
        // Reached after a good entry, and after a zeroed one unless AfterZero::Stops was given;
        // the callback may be empty.
        if (then)
            then();
    });
}

} // namespace velto::kit
