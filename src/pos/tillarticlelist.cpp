#include "pos/tillarticlelist.h"

#include "db/croatiankey.h"
#include "db/database.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace velto::pos {

namespace {

// The shown name of a naming, as every article pick list has it, and the
// texts whose Croatian keys order it.
struct Naming
{
    QString shown;
    QStringList orderTexts;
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
    // The order is CROATIAN_KEY(text), ... ; a text may hold parentheses of
    // its own, so each ends at the parenthesis before ", " or the end.
    static const QRegularExpression key(QStringLiteral("CROATIAN_KEY\\((.*?)\\)(?:, |$)"));
    QStringList orderTexts;
    for (const QRegularExpressionMatch &m : key.globalMatch(s.PrikazArtikalaRaspored))
        orderTexts << m.captured(1);
    Q_ASSERT(!orderTexts.isEmpty());
    return { shown.chopped(alias.size()), orderTexts };
}

// A row's place in the order: its key lies in the one buffer of all keys,
// and its first bytes, as one number, settle most comparisons without
// reading the key there.
struct KeyedRow
{
    quint64 leading = 0;
    std::size_t at = 0;
    std::size_t size = 0;
    int sifra = 0;
    int row = 0;
};

quint64 leadingBytes(std::string_view key)
{
    quint64 n = 0;
    for (std::size_t i = 0; i < sizeof n; ++i)
        n = n << 8 | (i < key.size() ? quint8(key[i]) : 0);
    return n;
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
    // A text that orders the list and is the shown name is read once.
    QString columns = QStringLiteral("SELECT SIFRA, ") + n.shown + QStringLiteral(" AS NAZIV1");
    QList<int> orderColumns;
    int nextColumn = 2;
    for (const QString &text : n.orderTexts) {
        if (text == n.shown) {
            orderColumns << 1;
        } else {
            orderColumns << nextColumn++;
            columns += QStringLiteral(", ") + text;
        }
    }
    columns += QStringLiteral(" FROM ARTIKLI WHERE ");
    // Each article once, however many lots it has: the lots are asked
    // whether one exists rather than joined.
    if (form == ArticleListForm::LotsOfTheYear)
        return { columns
                + QStringLiteral("EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                                 "AND NABAVE.GODINA = ? AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA)"),
            { skladisteZaliha, godina }, orderColumns };
    const QString priced = form == ArticleListForm::StockOrBillOfMaterialsPriced
        ? QStringLiteral("ARTIKLI.CIJENA_U_VALUTI <> 0 AND ")
        : QString();
    return { columns + priced
            + QStringLiteral("(EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? "
                             "AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA AND NABAVE.KOLICINA <> 0) "
                             "OR EXISTS (SELECT 1 FROM SASTAVNICE WHERE SASTAVNICE.SIFRA_ARTIKLA = ARTIKLI.SIFRA))"),
        { skladisteZaliha }, orderColumns };
}

QList<ArticleListRow> articleList(db::Database &db, ArticleListForm form, const QString &naming, int skladisteZaliha,
    int godina)
{
    const ArticleListSql list = articleListSql(form, naming, skladisteZaliha, godina);
    QSqlQuery q = db.exec(list.sql, list.values);
    QList<ArticleListRow> read;
    std::vector<KeyedRow> keyed;
    std::string keys;
    const auto appendKey = [&keys](const QVariant &text) {
        const QByteArray utf8 = text.toString().toUtf8();
        keys += db::croatianKeyOf(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    };
    while (q.next()) {
        // The keys one after another, parted by a byte below every letter:
        // a key that is the beginning of another comes first, as in SQL.
        const std::size_t at = keys.size();
        appendKey(q.value(list.orderColumns.first()));
        for (qsizetype i = 1; i < list.orderColumns.size(); ++i) {
            keys += '\0';
            appendKey(q.value(list.orderColumns.at(i)));
        }
        const int sifra = q.value(0).toInt();
        keyed.push_back(
            { leadingBytes(std::string_view(keys).substr(at)), at, keys.size() - at, sifra, int(read.size()) });
        read.append({ sifra, q.value(1).toString() });
    }
    const std::string_view all(keys);
    std::sort(keyed.begin(), keyed.end(), [all](const KeyedRow &a, const KeyedRow &b) {
        if (a.leading != b.leading)
            return a.leading < b.leading;
        const int byKey = all.substr(a.at, a.size).compare(all.substr(b.at, b.size));
        return byKey != 0 ? byKey < 0 : a.sifra < b.sifra;
    });
    QList<ArticleListRow> rows;
    rows.reserve(read.size());
    for (const KeyedRow &entry : keyed)
        rows.append(std::move(read[entry.row]));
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
