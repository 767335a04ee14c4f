// The article, group and lot lists of the article line dialog: the article
// list narrowed by group and stock and renamed with the Pause key, the
// article picked from it or found by its code or barcode, its lots, and
// the line's sales condition; each pick loads the line anew.

#include "sales/lines/articlelinedialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "sales/lines/externalarticleline.h"
#include "sales/lines/typedarticle.h"
#include "sales/salesdocumentwindow.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/engine/taxationtypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::sales {

namespace {

bool isOffer(const QString &tipDokumenta)
{
    return tipDokumenta == u"Ponuda" || tipDokumenta == u"Predračun";
}

} // namespace

bool ArticleLineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && kit::isLeaving(event) && isVisible())
        articleLeft();
    return QDialog::eventFilter(watched, event);
}

ArticleLots ArticleLineDialog::offeredLots() const
{
    // The source offers what its warehouse holds; an offer, every article.
    if (external())
        return document().windowTitle().contains(QStringLiteral("Ponuda")) ? ArticleLots::Any : ArticleLots::InStock;
    if (isOffer(document().TipDokumenta) || !takesOffStock())
        return ArticleLots::Any;
    return ArticleLots::InStock;
}

void ArticleLineDialog::readArticles(std::optional<int> grupa, ArticleLots lots)
{
    QVariantList values;
    if (grupa)
        values << *grupa;
    if (lots != ArticleLots::Any)
        values << lineContext().skladiste << document().Godina;
    articleRows->read(source(), popisArtikala(ArtPolja, ArtRaspored, grupa.has_value(), lots, values));
    const QString typed = articleCombo->currentText();
    articleCombo->bind(articleRows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    // The article picked stays picked, and shown as it was.
    articleCombo->setEditText(typed);
}

void ArticleLineDialog::offerArticles()
{
    if (!m_db)
        return;
    try {
        readArticles(std::nullopt, offeredLots());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ArticleLineDialog::groupChosen()
{
    const QVariant grupa = groupCombo->boundValue();
    if (!grupa.isValid() || !m_db)
        return;
    kit::BusyCursor busy;
    // A list that cannot be read keeps the one shown.
    try {
        if (external()) {
            readArticles(grupa.toInt(), offeredLots());
            return;
        }
        const bool stockKind = !isOffer(document().TipDokumenta);
        const bool noBook = !m_db->scalar(QStringLiteral("SELECT 1 FROM KNJIGE_IRA WHERE SIFRA = ?"),
                                     { document().bookCombo->boundValue().toInt() })
                                 .isValid();
        if (stockKind && (noBook || takesOffStock()))
            readArticles(grupa.toInt(), allCheck->isChecked() ? ArticleLots::InLots : ArticleLots::InStock);
        else
            readArticles(grupa.toInt(), ArticleLots::Any);
    } catch (const Error &) { }
}

void ArticleLineDialog::allClicked()
{
    if (!m_db)
        return;
    kit::BusyCursor busy;
    const QVariant grupa = groupCombo->boundValue();
    const std::optional<int> g = grupa.isValid() ? std::optional<int>(grupa.toInt()) : std::nullopt;
    try {
        if (isOffer(document().TipDokumenta))
            readArticles(g, ArticleLots::Any);
        else
            readArticles(g, allCheck->isChecked() ? ArticleLots::InLots : ArticleLots::InStock);
    } catch (const Error &) { }
}

void ArticleLineDialog::readInNaming()
{
    ArtPolja = m_naming->polja();
    ArtRaspored = m_naming->raspored();
    try {
        if (external() ? offeredLots() == ArticleLots::Any : isOffer(document().TipDokumenta)) {
            readArticles(std::nullopt, ArticleLots::Any);
        } else {
            const QVariant grupa = groupCombo->boundValue();
            readArticles(grupa.isValid() ? std::optional<int>(grupa.toInt()) : std::nullopt, ArticleLots::InStock);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ArticleLineDialog::articlePicked()
{
    const QVariant sifra = articleCombo->boundValue();
    if (sifra.isValid())
        pickArticle(sifra.toInt());
}

void ArticleLineDialog::pickArticle(int artikal)
{
    if (!m_db)
        return;
    m_artikal = artikal;
    const LineContext c = lineContext();
    try {
        const bool svi = allCheck->isChecked();
        lotCombo->clear();
        const QList<stock::LotArtikla> lots = lotoviArtiklaSaZalihom(source(), c.skladiste, c.godina, m_artikal, svi);
        for (const stock::LotArtikla &lot : lots)
            lotCombo->addItem(QString::number(lot.broj));
        // Without a lot the line takes none.
        m_lot = pocetniLot(lots).value_or(0);
        lotCombo->setCurrentIndex(lotCombo->findText(QString::number(m_lot)));
    } catch (const Error &) { }
    loadArticle();
    m_shownArticle = articleCombo->currentText();
    checkLotQuantity();
}

void ArticleLineDialog::articleLeft()
{
    if (!m_db)
        return;
    try {
        if (const std::optional<int> scanned = scannedArticle(source(), *articleCombo, ArtPolja)) {
            pickArticle(*scanned);
            return;
        }
        // The article picked and shown as it was: nothing to look up.
        if (m_artikal != 0 && articleCombo->currentText() == m_shownArticle)
            return;
        if (const std::optional<int> found = typedArticle(source(), *articleCombo, ArtPolja))
            pickArticle(*found);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ArticleLineDialog::lotChosen()
{
    m_lot = lotCombo->currentText().toInt();
    loadArticle();
    checkLotQuantity();
}

void ArticleLineDialog::conditionChosen()
{
    const QVariant picked = conditionCombo->boundValue();
    loadArticle();
    conditionCombo->setBoundValue(picked);
    // The price stays the document condition's; the condition picked for
    // the line brings its taxation type, which can only take the tax off.
    try {
        if (const std::optional<LineCondition> uvjet = uvjetProdaje(*m_db, picked.toInt())) {
            m_uvjet = *uvjet;
            if (stock::taxesNothing(m_uvjet.tipOporezivanja))
                m_stopaPoreza = 0;
        }
    } catch (const Error &) { }
}

void ArticleLineDialog::loadArticle()
{
    if (!m_db)
        return;
    // The fields show the cleared figures only where something is said
    // over them or nothing is loaded; else the loaded ones at once.
    clearFigures();
    std::optional<LoadedArticle> a;
    try {
        a = external() ? UcitajVanjskiArtikal(source(), *m_db, lineContext(), m_artikal, m_lot, QDate::currentDate())
                       : UcitajArtikal(*m_db, lineContext(), m_artikal, m_lot);
    } catch (const Error &error) {
        // An external article that cannot be priced and taxed is no choice.
        if (external()) {
            m_artikal = 0;
            showFigures();
            kit::showError(this, error);
        }
    }
    if (!a || !a->poruke.isEmpty())
        showFigures();
    if (!a)
        return;
    for (const QString &poruka : a->poruke)
        kit::inform(this, poruka);
    const QString &format = state().FormatBrojeva;
    m_stopaPoreza = a->stopaPoreza;
    m_nazivGrupePoreza = a->nazivGrupePoreza;
    m_uvjet = a->uvjet;
    m_kolicinaLota = a->kolicinaLota;
    m_zalihaArtikla = a->zalihaArtikla;
    m_minimalnaZaliha = a->minimalnaZaliha;
    m_rezerviranaKolicina = a->rezerviranaKolicina;
    m_jedinicaMjere = a->jedinicaMjere;
    m_figures.nabavnaCijena = a->nabavnaCijena;
    m_figures.cijena = a->cijena;
    m_figures.cijenaSPorezom = a->cijenaSPorezom;
    if (a->rabat)
        m_figures.rabatPosto = *a->rabat;
    purchasePriceEdit->setEnabled(a->lot == LoadedArticle::Lot::None);
    maxDiscountLabel->setText(a->maxRabat ? core::formatPercent(*a->maxRabat) : QString());
    if (a->lot == LoadedArticle::Lot::Chosen)
        maxDiscountCaption->setText(document().conditionCombo->boundValue().toInt() == 1
                ? QStringLiteral("Max. popust : ")
                : QStringLiteral("Max. rabat : "));
    currencyPriceLabel->setText(a->cijenaUValuti);
    conditionCombo->setBoundValue(m_uvjet.sifra);
    stockLabel->setText(core::formatNumber(a->kolicinaLota, format) + QStringLiteral(" + ")
        + core::formatNumber(a->zalihaArtikla - a->kolicinaLota, format) + u' ' + a->jedinicaMjere);
    showFigures();
}

void ArticleLineDialog::checkLotQuantity()
{
    // An invoice takes no more than its lot holds: after a load the
    // quantity is 0, so only a lot below nothing lowers it.
    if (!isInvoiceCaption() || !(m_kolicinaLota < m_figures.kolicina))
        return;
    kit::inform(this,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    setQuantity(m_kolicinaLota);
    quantityEdit->selectAll();
}

} // namespace velto::sales
