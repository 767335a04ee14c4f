/*
 * Turns model values into the text a cell shows and writes typed dates back to the model as ISO
 * text. Painting goes through initStyleOption to text(), which looks at the column's format first
 * and the value's type second. Editing goes through createEditor, setEditorData and setModelData,
 * which treat date columns and number entry columns specially and leave the rest to Qt. Both
 * settings are kept by column number in the delegate, so they must be set again if the model's
 * columns change places.
 */
#include "kit/numbercells.h"

#include "core/numberformat.h"
#include "db/values.h"
#include "kit/numberentry.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

namespace velto::kit {

namespace {

bool isFraction(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::Double || type == QMetaType::Float;
}

bool isWhole(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A date as the user reads it, of a value that holds one: a date, or a
// date kept as ISO text (with a time of day, which is shown when it is not
// midnight); none for any other value.
std::optional<QString> shownDate(const QVariant &value)
{
    QDateTime moment;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return core::formatDate(value.toDate());
    case QMetaType::QDateTime:
        moment = value.toDateTime();
        break;
    case QMetaType::QString: {
        // The pattern is anchored, so a text that merely contains a date stays text. It checks the
        // shape alone: 2024-13-40 matches, and refusing it is left to the validity check on the
        // date.
        static const QRegularExpression iso(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(?:[ T]\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?)?$"));
        const QString text = value.toString();
        if (!iso.match(text).hasMatch())
            return std::nullopt;
        const QDate date = db::dateFromIso(text);
        if (!date.isValid())
            return std::nullopt;
        QTime time(0, 0);
        // The date takes 10 characters and the separator one, so the clock starts at position 11;
        // taking 8 drops a fraction of a second. From "2024-03-05 14:30" this leaves "14:30", 5
        // characters long, hence the format without seconds.
        if (text.size() > 10) {
            const QString clock = text.mid(11, 8);
            time = QTime::fromString(clock, clock.size() == 5 ? u"HH:mm" : u"HH:mm:ss");
        }
        moment = QDateTime(date, time);
        break;
    }
    default:
        return std::nullopt;
    }
    if (!moment.isValid())
        return std::nullopt;
    if (moment.time() == QTime(0, 0))
        return core::formatDate(moment.date());
    // Seconds are written even when the stored text had none: 14:30 reads 14:30:00.
    return core::formatDate(moment.date()) + moment.time().toString(u" HH:mm:ss");
}

} // namespace

// A marker rather than a number format: isDateColumn compares a column's format with it, and it
// must not reach core::formatNumber.
const QString NumberCells::storedDate = QStringLiteral("d.m.yyyy");

NumberCells::NumberCells(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

NumberCells *NumberCells::of(QAbstractItemView *view)
{
    if (auto *cells = qobject_cast<NumberCells *>(view->itemDelegate()))
        return cells;
    // A view does not own the delegate set on it, so the view is also made its parent. A delegate
    // of another class is replaced.
    auto *cells = new NumberCells(view);
    view->setItemDelegate(cells);
    return cells;
}

// Records the format without asking the view to repaint.
void NumberCells::setColumnFormat(int column, const QString &format)
{
    if (format.isEmpty())
        m_formats.remove(column);
    else
        m_formats.insert(column, format);
}

void NumberCells::setNumberEntry(int column)
{
    // Read when an editor is made, so one already open is unaffected.
    m_numberEntry.insert(column);
}

QString NumberCells::text(const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (value.isNull())
        return {};
    // This comes before the number branches because a date column's marker is in m_formats too and
    // would be taken there for a number format.
    if (isDateColumn(index.column()))
        return core::formatDate(db::dateFromIso(value));
    const auto format = m_formats.constFind(index.column());
    // A fraction is formatted with or without a column format, a whole number only with one; 1250
    // in a column without a format goes on to the plain digits below.
    if (isFraction(value) || (isWhole(value) && format != m_formats.cend()))
        return core::formatNumber(value.toDouble(), format != m_formats.cend() ? *format : QString());
    // Codes and counts in plain digits: a regional grouping would write
    // 1250 as "1,250".
    if (isWhole(value))
        return value.toString();
    // A date read into a column no window described (a server's date, a
    // date kept as text) reads as the user writes dates, never as stored.
    if (const std::optional<QString> date = shownDate(value))
        return *date;
    return displayText(value, QLocale());
}

QString NumberCells::editText(const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (isDateColumn(index.column()))
        return value.isNull() ? QString() : core::formatDate(db::dateFromIso(value));
    if (isFraction(value))
        return core::formatNumber(value.toDouble());
    if (value.isNull())
        return {};
    return isWhole(value) ? value.toString() : displayText(value, QLocale());
}

void NumberCells::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The base class fills the option from the model, so the text is replaced after that call;
    // before it, the replacement would be overwritten.
    if (option->features.testFlag(QStyleOptionViewItem::HasDisplay))
        option->text = text(index);
}

QWidget *NumberCells::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Qt chooses the editor by the value's type. Only a line edit can take the number entry
    // filter; any other editor is returned as made.
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *field = qobject_cast<QLineEdit *>(editor); field && m_numberEntry.contains(index.column()))
        makeNumberField(field);
    return editor;
}

void NumberCells::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    // The same condition as in setModelData: a text put in here as a date is parsed there as one.
    if (field && isDateColumn(index.column()))
        field->setText(editText(index));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void NumberCells::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    if (!field || !isDateColumn(index.column())) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // setData writes to the edit role by default, the role editText reads the date from when the
    // cell is next opened.
    if (const QDate typed = core::parseDate(field->text()); typed.isValid())
        model->setData(index, db::isoDate(typed));
}

bool NumberCells::isDateColumn(int column) const
{
    // The comparison is by content, so an equal text given as a format marks a date column just as
    // storedDate itself does.
    return m_formats.value(column) == storedDate;
}

void showNumbers(QAbstractItemView *view)
{
    NumberCells::of(view);
}

void numberFormatColumn(QAbstractItemView *view, int column, const QString &format)
{
    NumberCells::of(view)->setColumnFormat(column, format);
}

} // namespace velto::kit
