/*
 * Joins a text line to a paged list so that typing, arrow keys, clicks and the program choose an
 * article through one path, chooseRow, which ends in changed(). Rows are read in pages, so a row
 * number holds only until the next fetch; what must outlast one is kept as SIFRA and located
 * again. While the widget is hidden a choice is only remembered, and showEvent turns it into a
 * row. read() has to come before searching.
 */
#include "pos/articlesearchlist.h"

#include "db/error.h"
#include "kit/boundcombo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace velto::pos {

namespace {

const QString sifraColumn = QStringLiteral("SIFRA");
const QString nameColumnName = QStringLiteral("NAZIV1");

} // namespace

ArticleSearchList::ArticleSearchList(QWidget *parent)
    : QWidget(parent)
    , m_line(new QLineEdit(this))
    , m_list(new kit::BoundList(this))
    , m_rows(new kit::PagedRows(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_line);
    layout->addWidget(m_list, 1);
    m_list->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_line);
    m_line->installEventFilter(this);
    // textEdited fires for the user's typing only, so the setText in chooseRow does not start a
    // new search.
    connect(m_line, &QLineEdit::textEdited, this, &ArticleSearchList::findTyped);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        chooseRow(index.row(), true);
        m_line->setFocus(Qt::MouseFocusReason);
    });
}

void ArticleSearchList::read(db::Database &db, const kit::PagedList &list)
{
    m_rows->read(db, list);
    // Reached only when the read did not throw, so a failed read leaves the former database and
    // choice in place.
    m_db = &db;
    m_unmatched.clear();
    m_hiddenChoice.clear();
    m_list->bind(m_rows, nameColumnName, sifraColumn);
}

void ArticleSearchList::clear()
{
    m_rows->clear();
    m_db = nullptr;
    m_hiddenChoice.clear();
}

QListView *ArticleSearchList::list() const
{
    return m_list;
}

int ArticleSearchList::nameColumn() const
{
    return m_rows->columnOf(nameColumnName);
}

QVariant ArticleSearchList::sifraAt(int row) const
{
    return m_rows->index(row, m_rows->columnOf(sifraColumn)).data();
}

int ArticleSearchList::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QVariant ArticleSearchList::boundValue() const
{
    // A hidden choice goes first, since the list has no current row while one is held.
    if (m_hiddenChoice.isValid())
        return m_hiddenChoice;
    const int row = currentRow();
    return row < 0 ? QVariant() : sifraAt(row);
}

int ArticleSearchList::rowOf(int sifra)
{
    return m_rows->locate(sifraColumn, sifra);
}

void ArticleSearchList::setBoundValue(const QVariant &sifra)
{
    m_hiddenChoice.clear();
    // A scan in a mode without the list reads no page of it.
    if (!isVisible() && !sifra.isNull() && m_db) {
        m_list->setCurrentIndex({});
        m_hiddenChoice = sifra;
        emit changed();
        return;
    }
    chooseRow(sifra.isNull() ? -1 : rowOf(sifra.toInt()), true);
}

void ArticleSearchList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_hiddenChoice.isValid()) {
        const QVariant sifra = std::exchange(m_hiddenChoice, {});
        const QSignalBlocker quiet(this); // chosen already, only not shown
        chooseRow(rowOf(sifra.toInt()), true);
    }
}

// Row -1 drops the choice. With showName false the line keeps its text, so a search does not
// overwrite what is being typed.
void ArticleSearchList::chooseRow(int row, bool showName)
{
    m_hiddenChoice.clear();
    if (row < 0) {
        m_list->setCurrentIndex({});
        if (showName)
            m_line->clear();
    } else {
        const QModelIndex index = m_rows->index(row, nameColumn());
        m_list->setCurrentIndex(index);
        m_list->scrollTo(index, QAbstractItemView::PositionAtTop);
        if (showName)
            m_line->setText(index.data().toString());
    }
    emit changed();
}

void ArticleSearchList::findTyped(const QString &text)
{
    // After "abx" found nothing, "abxy" is not sought, while "ab" is. The choice stays, and
    // changed() still reports the new text.
    if (text.isEmpty() || !m_db || (!m_unmatched.isEmpty() && text.startsWith(m_unmatched, Qt::CaseInsensitive))) {
        emit changed();
        return;
    }
    // The chosen and the topmost article are noted by SIFRA before the search, because seeking may
    // change which rows are read and so their numbers.
    const QVariant chosen = boundValue();
    const QVariant top = sifraAt(m_list->indexAt(QPoint(1, 1)).row());
    const int row = m_rows->seekBeginning(text, nameColumn());
    if (row >= 0) {
        m_unmatched.clear();
        chooseRow(row, false);
        return;
    }
    m_unmatched = text;
    // The list stays where it stood, its article chosen.
    if (const int topRow = top.isNull() ? -1 : rowOf(top.toInt()); topRow >= 0)
        m_list->scrollTo(m_rows->index(topRow, nameColumn()), QAbstractItemView::PositionAtTop);
    const int chosenRow = chosen.isNull() ? -1 : rowOf(chosen.toInt());
    m_list->setCurrentIndex(chosenRow < 0 ? QModelIndex() : m_rows->index(chosenRow, nameColumn()));
    emit changed();
}

void ArticleSearchList::step(int by)
{
    int row = currentRow();
    if (row < 0 && by < 0)
        return;
    // When earlier pages exist, row 0 of the rows read is not the list's first article, so the
    // first page is read again.
    if (row < 0) {
        // Nothing chosen: Down chooses the list's first article.
        if (m_rows->canFetchEarlier())
            m_rows->read(*m_db, m_rows->list());
    } else if (row == 0 && by < 0) {
        // Rows fetched in front push the current one down: with 50 of them row 0 becomes 50 and Up
        // chooses 49. With none the result is -1, which the range check below drops.
        row += m_rows->fetchEarlier();
    } else if (row + by >= m_rows->rowCount() && m_rows->canFetchMore({})) {
        m_rows->fetchMore({});
    }
    row = row < 0 ? 0 : row + by;
    if (row >= 0 && row < m_rows->rowCount())
        chooseRow(row, true);
}

bool ArticleSearchList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            try {
                step(key == Qt::Key_Down ? 1 : -1);
            } catch (const Error &) {
                // The rows read stay, and so does the choice.
            }
            // Up and Down end here even when the step failed, so the line edit never handles them;
            // the catch keeps the exception from passing through Qt's event loop.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto::pos
