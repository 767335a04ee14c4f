#include "pos/tillarticlelist.h"

#include "db/croatian.h"
#include "db/database.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"

#include <QSqlQuery>

#include <algorithm>

namespace velto::pos {

namespace {

// The shown name of a naming, as every article pick list has it, and the
// order of its Croatian keys.
struct Naming
{
    QString shown;
    QString order;
};

// The last item of a select list: after its last comma outside parentheses
// and quotes.
QString lastItem(const QString &columns)
{
    qsizetype start = 0;
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QChar c = columns.at(i);
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'(')
            ++depth;
        else if (!quoted && c == u')')
            --depth;
        else if (!quoted && depth == 0 && c == u',')
            start = i + 1;
    }
    return columns.mid(start).trimmed();
}

Naming naming(const QString &artikli)
{
    ProgramState s; // "po nazivu" unless the naming is one of the others
    postaviPrikazArtikala(artikli, s);
    // The pick list's columns end with the shown name: "text AS NAZIV1".
    static const QString alias = QStringLiteral(" AS NAZIV1");
    const QString shown = lastItem(s.PrikazArtikalaPolja);
    Q_ASSERT(shown.endsWith(alias));
    return { shown.chopped(alias.size()), s.PrikazArtikalaRaspored };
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
    const QString columns = QStringLiteral("SELECT SIFRA, ") + n.shown + QStringLiteral(" AS NAZIV1 FROM ARTIKLI WHERE ");
    const QString order = db::withCroatianKeys(QStringLiteral("SELECT SIFRA FROM ARTIKLI ORDER BY ") + n.order);
    // Each article once, however many lots it has: the lots are asked
    // whether one exists rather than joined.
    if (form == ArticleListForm::LotsOfTheYear)
        return { columns
                + QStringLiteral("EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                                 "AND NABAVE.GODINA = ? AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA)"),
            { skladisteZaliha, godina }, order };
    const QString priced = form == ArticleListForm::StockOrBillOfMaterialsPriced
        ? QStringLiteral("ARTIKLI.CIJENA_U_VALUTI <> 0 AND ")
        : QString();
    return { columns + priced
            + QStringLiteral("(EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                             "AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA AND NABAVE.KOLICINA <> 0) "
                             "OR EXISTS (SELECT 1 FROM SASTAVNICE WHERE SASTAVNICE.SIFRA_ARTIKLA = ARTIKLI.SIFRA))"),
        { skladisteZaliha }, order };
}

QList<ArticleListRow> articleList(db::Database &db, ArticleListForm form, const QString &naming, int skladisteZaliha,
    int godina)
{
    const ArticleListSql list = articleListSql(form, naming, skladisteZaliha, godina);
    QList<ArticleListRow> read;
    {
        QSqlQuery q = db.exec(list.sql, list.values);
        while (q.next())
            read.append({ q.value(0).toInt(), q.value(1).toString() });
    }
    // By code, to be found as the codes come in the list's order; read in
    // their order already where the engine walks the table so.
    const auto byCode = [](const ArticleListRow &a, const ArticleListRow &b) { return a.sifra < b.sifra; };
    if (!std::is_sorted(read.begin(), read.end(), byCode))
        std::sort(read.begin(), read.end(), byCode);
    QList<ArticleListRow> rows;
    rows.reserve(read.size());
    QSqlQuery order = db.exec(list.orderSql);
    while (rows.size() < read.size() && order.next()) {
        const int sifra = order.value(0).toInt();
        const auto found = std::lower_bound(read.begin(), read.end(), sifra,
            [](const ArticleListRow &row, int code) { return row.sifra < code; });
        if (found != read.end() && found->sifra == sifra)
            rows.append(std::move(*found));
    }
    return rows;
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
