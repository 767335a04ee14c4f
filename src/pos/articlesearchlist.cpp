#include "pos/articlesearchlist.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSqlQueryModel>
#include <QSqlRecord>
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

void ArticleSearchList::setModel(QSqlQueryModel *model)
{
    m_model = model;
    m_list->setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_shown = m_model->record().indexOf(QStringLiteral("NAZIV1"));
        m_bound = m_model->record().indexOf(QStringLiteral("SIFRA"));
        if (m_shown < 0) // a server names the columns in small letters
            m_shown = m_model->record().indexOf(QStringLiteral("naziv1"));
        if (m_bound < 0)
            m_bound = m_model->record().indexOf(QStringLiteral("sifra"));
        m_list->setModelColumn(qMax(m_shown, 0));
    });
}

int ArticleSearchList::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QVariant ArticleSearchList::boundValue() const
{
    const int row = currentRow();
    if (row < 0 || !m_model || m_bound < 0)
        return {};
    return m_model->data(m_model->index(row, m_bound));
}

void ArticleSearchList::setBoundValue(const QVariant &sifra)
{
    int found = -1;
    for (int row = 0; !sifra.isNull() && m_model && m_bound >= 0 && row < m_model->rowCount(); ++row)
        if (m_model->data(m_model->index(row, m_bound)).toInt() == sifra.toInt()) {
            found = row;
            break;
        }
    chooseRow(found, true);
}

QString ArticleSearchList::shownName(int row) const
{
    return m_model && m_shown >= 0 ? m_model->data(m_model->index(row, m_shown)).toString() : QString();
}

void ArticleSearchList::chooseRow(int row, bool showName)
{
    if (row < 0) {
        m_list->setCurrentIndex({});
        if (showName)
            m_line->clear();
    } else {
        const QModelIndex index = m_model->index(row, qMax(m_shown, 0));
        m_list->setCurrentIndex(index);
        m_list->scrollTo(index, QAbstractItemView::PositionAtTop);
        if (showName)
            m_line->setText(shownName(row));
    }
    emit changed();
}

void ArticleSearchList::findTyped(const QString &text)
{
    for (int row = 0; m_model && !text.isEmpty() && row < m_model->rowCount(); ++row)
        if (shownName(row).startsWith(text, Qt::CaseInsensitive)) {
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
