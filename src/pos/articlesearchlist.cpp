#include "pos/articlesearchlist.h"

#include "pos/articlelistmodel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace velto::pos {

ArticleSearchList::ArticleSearchList(QWidget *parent)
    : QWidget(parent)
    , m_line(new QLineEdit(this))
    , m_list(new QListView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_line);
    layout->addWidget(m_list, 1);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFocusPolicy(Qt::NoFocus);
    // Every row is one line of text: the list lays out only the rows it
    // shows instead of measuring each of the articles.
    m_list->setUniformItemSizes(true);
    setFocusProxy(m_line);
    m_line->installEventFilter(this);
    connect(m_line, &QLineEdit::textEdited, this, &ArticleSearchList::findTyped);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        chooseRow(index.row(), true);
        m_line->setFocus(Qt::MouseFocusReason);
    });
}

void ArticleSearchList::setModel(ArticleListModel *model)
{
    m_model = model;
    m_list->setModel(model);
}

int ArticleSearchList::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QVariant ArticleSearchList::boundValue() const
{
    const int row = currentRow();
    if (row < 0 || !m_model)
        return {};
    return m_model->sifra(row);
}

void ArticleSearchList::setBoundValue(const QVariant &sifra)
{
    chooseRow(sifra.isNull() || !m_model ? -1 : m_model->rowOf(sifra.toInt()), true);
}

void ArticleSearchList::chooseRow(int row, bool showName)
{
    if (row < 0) {
        m_list->setCurrentIndex({});
        if (showName)
            m_line->clear();
    } else {
        const QModelIndex index = m_model->index(row);
        m_list->setCurrentIndex(index);
        m_list->scrollTo(index, QAbstractItemView::PositionAtTop);
        if (showName)
            m_line->setText(m_model->naziv1(row));
    }
    emit changed();
}

void ArticleSearchList::findTyped(const QString &text)
{
    for (int row = 0; m_model && !text.isEmpty() && row < m_model->rowCount(); ++row)
        if (m_model->naziv1(row).startsWith(text, Qt::CaseInsensitive)) {
            chooseRow(row, false);
            return;
        }
    emit changed();
}

bool ArticleSearchList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_line && event->type() == QEvent::KeyPress && m_model) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int row = currentRow() + (key == Qt::Key_Down ? 1 : -1);
            if (row >= 0 && row < m_model->rowCount())
                chooseRow(row, true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto::pos
