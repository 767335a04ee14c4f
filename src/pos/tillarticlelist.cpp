#include "pos/tillarticlelist.h"

#include "app/state/companydata.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "stock/articlelookups.h"

namespace velto::pos {

namespace {

// The shown name and order of a naming, as every article pick list has
// them, with SIFRA first.
struct Naming
{
    QString columns;
    QString order;
};

Naming naming(const QString &artikli)
{
    ProgramState s; // "po nazivu" unless the naming is one of the others
    postaviPrikazArtikala(artikli, s);
    QString columns = s.PrikazArtikalaPolja;
    columns.replace(0, columns.indexOf(u',') + 1, QStringLiteral("SIFRA,"));
    return { columns, db::withCroatianKeys(s.PrikazArtikalaRaspored) };
}

} // namespace

ArticleListForm openingListForm(bool automatskiRadniNalozi, bool cijeneIzArtikala)
{
    if (!automatskiRadniNalozi)
        return ArticleListForm::LotsOfTheYear;
    return cijeneIzArtikala ? ArticleListForm::StockOrBillOfMaterialsPriced : ArticleListForm::StockOrBillOfMaterials;
}

ArticleListForm warehouseChangeListForm(bool automatskiRadniNalozi)
{
    return automatskiRadniNalozi ? ArticleListForm::StockOrBillOfMaterials : ArticleListForm::LotsOfTheYear;
}

ArticleListSql articleListSql(ArticleListForm form, const QString &artikli, int skladisteZaliha, int godina)
{
    const Naming n = naming(artikli);
    // Each article once, however many lots it has: the lots are asked
    // whether one exists rather than joined.
    if (form == ArticleListForm::LotsOfTheYear)
        return { QStringLiteral("SELECT ") + n.columns
                + QStringLiteral(", OPIS FROM ARTIKLI WHERE EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                                 "AND NABAVE.GODINA = ? AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA) ORDER BY ")
                + n.order,
            { skladisteZaliha, godina } };
    const QString priced = form == ArticleListForm::StockOrBillOfMaterialsPriced
        ? QStringLiteral("ARTIKLI.CIJENA_U_VALUTI <> 0 AND ")
        : QString();
    return { QStringLiteral("SELECT ") + n.columns + QStringLiteral(" FROM ARTIKLI WHERE ") + priced
            + QStringLiteral("(EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                             "AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA AND NABAVE.KOLICINA <> 0) "
                             "OR EXISTS (SELECT 1 FROM SASTAVNICE WHERE SASTAVNICE.SIFRA_ARTIKLA = ARTIKLI.SIFRA)) "
                             "ORDER BY ")
            + n.order,
        { skladisteZaliha } };
}

QString articleNaming(db::Database &db)
{
    return db.scalar(QStringLiteral("SELECT ARTIKLI FROM PODACI_FIRME")).toString();
}

QString namingOf(ArticleOrder order)
{
    return order == ArticleOrder::NameFirst ? QStringLiteral("po nazivu i šifri") : QStringLiteral("po šifri i nazivu");
}

QList<int> lotsOfArticle(db::Database &db, int artikal, int skladisteZaliha, int godina)
{
    const QVariantList values { skladisteZaliha, godina, artikal };
    QList<int> found;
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
