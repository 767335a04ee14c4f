/*
 * Builds the modal dialog for entering an article line: the article grid, the discount field and
 * the cancel button, stacked in one column. The caller supplies the list and the discount through
 * the two setters; the dialog runs no query of its own.
 */
#include "sales/articlelinedialog.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "kit/boundgrid.h"
#include "kit/numberentry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace velto::sales {

ArticleLineDialog::ArticleLineDialog(QWidget *parent)
    : QDialog(parent)
    , discountEdit(new QLineEdit(this))
    , articleGrid(new kit::BoundGrid(this))
    , cancelButton(new QPushButton(QStringLiteral("Odustani"), this))
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Upis artikla"));
    setModal(true);
    discountEdit->setObjectName(QStringLiteral("Text5"));
    articleGrid->setObjectName(QStringLiteral("DBList1"));
    cancelButton->setObjectName(QStringLiteral("Command2"));
    kit::makeNumberField(discountEdit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(articleGrid);
    layout->addWidget(discountEdit);
    layout->addWidget(cancelButton);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ArticleLineDialog::setArticles(QSqlQueryModel *articles)
{
    articleGrid->setModel(articles);
}

void ArticleLineDialog::setDiscount(double rabat)
{
    // discount() returns this value, not the field's text, so whatever rounding the number format
    // brings stays on the screen and does not reach a reader of the discount.
    m_rabat = rabat;
    discountEdit->setText(core::formatNumber(rabat, state().FormatBrojeva));
}

} // namespace velto::sales
