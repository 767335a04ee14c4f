#include "kit/boundcombo.h"

#include "kit/pagedrows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velto::kit {

namespace {

// Longer than the gap between a scanner's keys, shorter than a pause a
// typist notices.
constexpr int typingPauseMs = 120;

} // namespace

BoundCombo::BoundCombo(QWidget *parent)
    : QComboBox(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(typingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &BoundCombo::seekTypedNow);
}

void BoundCombo::seekAfterPause()
{
    m_seeksAfterPause = true;
}

void BoundCombo::bind(QAbstractItemModel *model, int shownColumn, int boundColumn)
{
    const bool paged = qobject_cast<PagedRows *>(model);
    // Qt's completer would read paged rows to their end as soon as it
    // had them.
    if (paged && lineEdit())
        setCompleter(nullptr);
    m_columns.bind(model, shownColumn, boundColumn);
    setModel(model);
    setModelColumn(shownColumn);
    setCurrentIndex(-1);
    disconnect(m_typedSeek);
    dropPendingSeek();
    if (!paged)
        return;
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (!m_fetchesEarlier) {
        fetchEarlierAtTop(view());
        m_fetchesEarlier = true;
    }
    if (lineEdit()) {
        m_typed.clear();
        m_typedSeek = connect(lineEdit(), &QLineEdit::textEdited, this, &BoundCombo::typedEdited);
    }
}

void BoundCombo::typedEdited(const QString &typed)
{
    m_typedAdded = typed.size() > m_typed.size() && typed.startsWith(m_typed);
    m_typed = typed;
    if (!m_seeksAfterPause) {
        seekTyped(typed, m_typedAdded);
        return;
    }
    // No row is chosen by text being typed, as a seek would leave it.
    if (currentIndex() >= 0) {
        const int cursor = lineEdit()->cursorPosition();
        {
            const QSignalBlocker blocker(this);
            setCurrentIndex(-1);
        }
        lineEdit()->setText(typed);
        lineEdit()->setCursorPosition(cursor);
    }
    m_seekPending = true;
    m_pause.start();
}

void BoundCombo::seekTypedNow()
{
    if (!m_seekPending)
        return;
    dropPendingSeek();
    // Text the program put in since is no longer the typed one.
    if (lineEdit() && lineEdit()->text() == m_typed)
        seekTyped(m_typed, m_typedAdded);
}

void BoundCombo::dropPendingSeek()
{
    m_seekPending = false;
    m_pause.stop();
}

void BoundCombo::showPopup()
{
    seekTypedNow();
    QComboBox::showPopup();
}

bool BoundCombo::addsAtEnd(const QKeyEvent *event) const
{
    const QString text = event->text();
    const QLineEdit *edit = lineEdit();
    return !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !edit->hasSelectedText()
        && edit->cursorPosition() == edit->text().size();
}

void BoundCombo::seekTyped(const QString &typed, bool added)
{
    auto *rows = qobject_cast<PagedRows *>(model());
    if (!rows || typed.isEmpty())
        return;
    int row = -1;
    {
        // The list moves under the text being typed; no row is chosen by it.
        const QSignalBlocker blocker(this);
        row = rows->seek(typed);
        setCurrentIndex(-1);
    }
    const QString found = row >= 0 ? itemText(row) : QString();
    // Letters taken away are not completed again.
    if (added && found.startsWith(typed, Qt::CaseInsensitive)) {
        lineEdit()->setText(typed + found.mid(typed.size()));
        lineEdit()->setSelection(int(typed.size()), int(found.size() - typed.size()));
    } else {
        lineEdit()->setText(typed);
    }
}

void BoundCombo::bind(QAbstractItemModel *model, const QString &shownField, const QString &boundField)
{
    bind(model, columnNamed(model, shownField), columnNamed(model, boundField));
}

QVariant BoundCombo::boundValue() const
{
    return m_columns.boundValueAt(currentIndex());
}

QString BoundCombo::boundText() const
{
    return boundValue().toString();
}

std::optional<int> BoundCombo::boundCode() const
{
    bool isNumber = false;
    const int code = boundText().toInt(&isNumber);
    return isNumber ? std::optional<int>(code) : std::nullopt;
}

void BoundCombo::setBoundValue(const QVariant &value)
{
    setCurrentIndex(m_columns.rowOfValue(value));
}

void BoundCombo::setShownText(const QString &text)
{
    setCurrentIndex(m_columns.rowOfText(text));
    if (currentIndex() < 0 && isEditable())
        setEditText(text);
}

namespace {

// The text or, with anyWord, one of its words begins with the letters.
bool beginsWith(const QString &text, const QString &letters, bool anyWord)
{
    if (!anyWord)
        return text.startsWith(letters, Qt::CaseInsensitive);
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1))
        if (QStringView(text).mid(at + 1).startsWith(letters, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

void BoundCombo::keyPressEvent(QKeyEvent *event)
{
    // Qt's own search starts in the model's first column while no row is
    // chosen, which is the bound code, not the shown name.
    // Any other key acts on the text as completed key by key.
    if (m_seekPending && isEditable() && !addsAtEnd(event))
        seekTypedNow();
    const QString typed = event->text();
    if (isEditable() || typed.isEmpty() || !typed.at(0).isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (searchTyped(typed))
        emit activated(currentIndex());
}

bool BoundCombo::searchTyped(const QString &typed)
{
    const bool goesOn = m_lastKey.isValid() && m_lastKey.elapsed() <= QApplication::keyboardInputInterval();
    m_lastKey.start();
    m_search = goesOn ? m_search + typed : typed;
    // The same letter again steps on to the next row that begins with it.
    // Several letters choose the first row that begins with them: had the
    // first letter stepped on from the chosen "PDV" to "PDV 0%", typing
    // "PDV" must not end there.
    const bool sameLetter = m_search.count(m_search.back()) == m_search.size();
    const QString wanted = sameLetter ? m_search.left(1) : m_search;
    // Paged rows bring the rows of the letters from the index first.
    if (auto *paged = qobject_cast<PagedRows *>(model()); paged && (currentIndex() < 0 || !sameLetter)) {
        paged->seek(wanted);
        setCurrentIndex(-1);
    }
    const int rows = count();
    if (rows == 0)
        return false;
    const int current = currentIndex();
    const int from = current < 0 || !sameLetter ? 0 : current + 1;
    // A row whose name begins with the letters comes first; failing one, a
    // row with a word that begins with them ("13" finds "PDV 13%").
    for (const bool anyWord : { false, true }) {
        for (int i = 0; i < rows; ++i) {
            const int row = (from + i) % rows;
            if (beginsWith(itemText(row), wanted, anyWord)) {
                if (row == current)
                    return false;
                setCurrentIndex(row);
                return true;
            }
        }
    }
    return false;
}

BoundList::BoundList(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one line of text each: the view need not measure every row.
    setUniformItemSizes(true);
}

void BoundList::bind(QAbstractItemModel *model, int shownColumn, int boundColumn)
{
    m_columns.bind(model, shownColumn, boundColumn);
    setModel(model);
    setModelColumn(shownColumn);
    if (!m_fetchesEarlier && qobject_cast<PagedRows *>(model)) {
        fetchEarlierAtTop(this);
        m_fetchesEarlier = true;
    }
}

void BoundList::bind(QAbstractItemModel *model, const QString &shownField, const QString &boundField)
{
    bind(model, columnNamed(model, shownField), columnNamed(model, boundField));
}

int BoundList::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

QVariant BoundList::boundValue() const
{
    return m_columns.boundValueAt(currentRow());
}

QString BoundList::boundText() const
{
    return boundValue().toString();
}

void BoundList::setBoundValue(const QVariant &value)
{
    selectRow(m_columns.rowOfValue(value));
}

void BoundList::setShownText(const QString &text)
{
    selectRow(m_columns.rowOfText(text));
}

void BoundList::keyboardSearch(const QString &search)
{
    auto *paged = qobject_cast<PagedRows *>(model());
    if (!paged) {
        QListView::keyboardSearch(search);
        return;
    }
    const bool goesOn = m_lastKey.isValid() && m_lastKey.elapsed() <= QApplication::keyboardInputInterval();
    m_lastKey.start();
    m_search = goesOn ? m_search + search : search;
    const QVariant chosen = boundValue();
    const int row = paged->seek(m_search);
    if (row >= 0 && model()->index(row, modelColumn()).data().toString().startsWith(m_search, Qt::CaseInsensitive))
        selectRow(row);
    else
        setBoundValue(chosen); // letters no row begins with leave the choice
}

void BoundList::selectRow(int row)
{
    if (row < 0 || !model()) {
        setCurrentIndex({});
        clearSelection();
        return;
    }
    setCurrentIndex(model()->index(row, m_columns.shownColumn()));
}

} // namespace velto::kit
