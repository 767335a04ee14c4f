// The article and group lists of the receiving-note item dialog: the group
// filter, the article chosen from the list or found by its barcode, and the
// new article and group.

#include "purchasing/receivingitemdialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/pagedrows.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/articles/articles.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::purchasing {

bool ReceivingItemDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && kit::isLeaving(event) && articleCombo->isVisible())
        articleLeft();
    return QDialog::eventFilter(watched, event);
}

void ReceivingItemDialog::readArticles()
{
    if (!m_db)
        return;
    // The list is read anew: the article chosen, or the text typed, stays.
    const QVariant chosen = articleCombo->boundValue();
    const QString typed = articleCombo->currentText();
    const QVariant grupa = groupCombo->boundValue();
    articleRows->read(*m_db,
        popisArtikala(m_naming->polja(), m_naming->raspored(), grupa.isValid(), ArticleLots::Any,
            grupa.isValid() ? QVariantList { grupa } : QVariantList {}));
    articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    if (chosen.isValid())
        articleCombo->setBoundValue(chosen);
    if (articleCombo->currentIndex() < 0)
        articleCombo->setEditText(typed);
}

void ReceivingItemDialog::readGroups()
{
    if (!m_db)
        return;
    const QVariant chosen = groupCombo->boundValue();
    kit::showRows(groupRows, m_db->select(stock::upitGrupaArtikala()));
    groupCombo->bind(groupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    if (chosen.isValid())
        groupCombo->setBoundValue(chosen);
}

QString ReceivingItemDialog::naming() const
{
    return m_naming->naming();
}

void ReceivingItemDialog::groupChosen()
{
    // A list that cannot be read keeps the one shown.
    try {
        readArticles();
    } catch (const Error &) {
    }
}

void ReceivingItemDialog::articleChosen()
{
    const QVariant sifra = articleCombo->boundValue();
    if (sifra.isValid())
        showStockAndPrice(sifra.toInt());
}

void ReceivingItemDialog::showStockAndPrice(int sifraArtikla)
{
    if (!m_db)
        return;
    const ProgramState &s = state();
    try {
        const ArticleOnHand shown = PrikaziZalihuICijenu(*m_db, s.SifraSkladista, s.GodinaKnjizenja, sifraArtikla);
        unitLabel->setText(shown.jedinicaMjere);
        stockLabel->setText(QStringLiteral("Zaliha : ") + core::formatNumber(shown.zaliha, s.FormatBrojeva)
                            + u' ' + shown.jedinicaMjere);
        m_latestPrice = shown.zadnjaCijena ? core::formatCurrency(*shown.zadnjaCijena) : QString();
        priceLabel->setText(shown.zadnjaCijena ? QStringLiteral("Cijena : ") + m_latestPrice : QString());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReceivingItemDialog::articleLeft()
{
    if (!m_db)
        return;
    // The text typed picks its row of the list; one that names no row is
    // tried as a barcode.
    const QString typed = articleCombo->currentText();
    const QVariant before = articleCombo->boundValue();
    if (articleCombo->currentIndex() < 0 || articleCombo->itemText(articleCombo->currentIndex()) != typed)
        articleCombo->setShownText(typed);
    const QVariant bound = articleCombo->boundValue();
    try {
        const std::optional<int> found = nadjiArtikalPrimke(*m_db, bound, typed);
        if (!found)
            return;
        if (bound.isValid() && bound.toInt() == *found) {
            // A name typed in full chose its row as a click would.
            if (bound != before)
                showStockAndPrice(*found);
            return;
        }
        articleCombo->setBoundValue(*found);
        if (articleCombo->currentIndex() < 0 && groupCombo->boundValue().isValid()) {
            // The article of another group: the list shows every group again.
            groupCombo->setCurrentIndex(-1);
            readArticles();
            articleCombo->setBoundValue(*found);
        }
        showStockAndPrice(*found);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReceivingItemDialog::noviArtikal()
{
    try {
        stock::NewArticleDialog(this).exec();
        readArticles();
        // The article that dialog saved last, as the program keeps it.
        const ProgramState &s = state();
        articleCombo->setBoundValue(s.NoviArtikalSifra);
        if (articleCombo->currentIndex() < 0)
            articleCombo->setEditText(s.NoviArtikalNaziv);
        quantityEdit->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReceivingItemDialog::novaGrupa()
{
    try {
        stock::NewArticleGroupDialog(this).exec();
        readGroups();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::purchasing
