/*
 * Builds the statements that list articles for the till and runs the small lookups by lot, barcode
 * and code. A form and a naming go into articleSearchRows, which gives a paged list;
 * articleListSql turns that same list into one statement, so both hold the same articles. Nothing
 * is kept between calls.
 */
#include "pos/tillarticlelist.h"

#include "db/croatian.h"
#include "db/database.h"
#include "state/articlelists.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"

#include <QSqlQuery>

namespace velto::pos {

ArticleListForm openingListForm(bool automatskiRadniNalozi, bool cijeneIzArtikala)
{
    // Prices from articles make no difference without automatic work orders.
    if (!automatskiRadniNalozi)
        return ArticleListForm::LotsOfTheYear;
    return cijeneIzArtikala ? ArticleListForm::StockOrBillOfMaterialsPriced : ArticleListForm::StockOrBillOfMaterials;
}

ArticleListForm warehouseChangeListForm(bool automatskiRadniNalozi)
{
    return automatskiRadniNalozi ? ArticleListForm::StockOrBillOfMaterials : ArticleListForm::LotsOfTheYear;
}

kit::PagedList articleSearchRows(ArticleListForm form, const QString &artikli, int skladisteZaliha, int godina)
{
    ProgramState s; // "po nazivu" unless the naming is one of the others
    postaviPrikazArtikala(artikli, s);
    if (form == ArticleListForm::LotsOfTheYear)
        return popisArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, false, ArticleLots::InLots,
            { skladisteZaliha, godina });
    kit::PagedList list = popisArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, false, ArticleLots::Any, {});
    // Each article once, however many lots it has: the lots are asked
    // whether one exists rather than joined.
    list.condition = QStringLiteral("EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                                    "AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA AND NABAVE.KOLICINA <> 0) "
                                    "OR EXISTS (SELECT 1 FROM SASTAVNICE WHERE SASTAVNICE.SIFRA_ARTIKLA = ARTIKLI.SIFRA)");
    // The brackets keep the OR inside the price test: AND binds tighter, so without them an
    // article with a bill of materials would pass at price 0.
    if (form == ArticleListForm::StockOrBillOfMaterialsPriced)
        list.condition = QStringLiteral("ARTIKLI.CIJENA_U_VALUTI <> 0 AND (") + list.condition + u')';
    // One value for the condition's one placeholder; godina plays no part in these two forms.
    list.values = { skladisteZaliha };
    return list;
}

ArticleListSql articleListSql(ArticleListForm form, const QString &naming, int skladisteZaliha, int godina)
{
    const kit::PagedList list = articleSearchRows(form, naming, skladisteZaliha, godina);
    // The three texts go in with one call, so a percent sign and digit inside one of them is not
    // replaced again.
    return { QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(list.columns, list.table, list.condition), list.values };
}

QString articleNaming(db::Database &db)
{
    return db.scalar(QStringLiteral("SELECT ARTIKLI FROM PODACI_FIRME")).toString();
}

QString namingOf(ArticleOrder order)
{
    // The spelling must match a known naming exactly, as any other is read as "po nazivu".
    return order == ArticleOrder::NameFirst ? QStringLiteral("po nazivu i šifri") : QStringLiteral("po šifri i nazivu");
}

QList<int> lotsOfArticle(db::Database &db, int artikal, int skladisteZaliha, int godina)
{
    const QVariantList values { skladisteZaliha, godina, artikal };
    QList<int> found;
    // With lots 3 and 5, of which 3 is empty, the first pass gives 5 alone; with both empty the
    // second gives 3 and 5.
    for (bool holdingGoods : { true, false }) {
        QSqlQuery q = db.exec(lotsSql(holdingGoods), values);
        while (q.next())
            found.append(q.value(0).toInt());
        if (!found.isEmpty())
            break;
    }
    return found;
}

QString lotsSql(bool holdingGoods)
{
    // A lot below zero counts as holding goods too. The placeholders' order is the order of the
    // values in lotsOfArticle.
    return QStringLiteral("SELECT BROJ_PRIMKE FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?")
        + (holdingGoods ? QStringLiteral(" AND KOLICINA <> 0") : QString()) + QStringLiteral(" ORDER BY BROJ_PRIMKE");
}

std::optional<int> articleByBarcode(db::Database &db, const QString &barkod)
{
    const QVariant sifra = stock::nadjiArtikal(db, stock::StupacArtikla::Barkod, barkod);
    if (sifra.isNull())
        return std::nullopt;
    return sifra.toInt();
}

bool articleExists(db::Database &db, int artikal)
{
    return !db.scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).isNull();
}

} // namespace velto::pos
