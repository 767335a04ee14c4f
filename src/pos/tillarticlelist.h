#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// The till's article search list and the lot list of the chosen article.
// Every list has SIFRA first and the shown name NAZIV1, and is ordered by
// Croatian letters on the keys the article indexes are built on.
namespace velto::pos {

// The statement of a search list: SIFRA and the shown name NAZIV1.
// It reads the articles in the order of their codes and asks each one's
// lots by the article, so that both are read where they lie; walking the
// articles in the order of their names would reach every article row and
// its lots at a scattered place. The order comes from the naming's index
// alone, which holds every article's code in Croatian order: SIFRA.
struct ArticleListSql
{
    QString sql;
    QVariantList values;
    QString orderSql;
};

// An article of a search list: its code and its shown name.
struct ArticleListRow
{
    int sifra = 0;
    QString naziv1;
};

// Which articles the list holds.
enum class ArticleListForm {
    // Articles with a lot of the stock warehouse in the year, empty lots
    // too: the list without automatic work orders, and after Pause.
    LotsOfTheYear,
    // Articles with a lot holding goods in the stock warehouse in any year,
    // and every article with a bill of materials: automatic work orders.
    StockOrBillOfMaterials,
    // As above, only articles with a price of their own in a currency: the
    // opening's list under automatic work orders with prices from articles.
    StockOrBillOfMaterialsPriced,
};

} // namespace velto::pos

// Kept by the hundred thousand: moved as bytes.
Q_DECLARE_TYPEINFO(velto::pos::ArticleListRow, Q_RELOCATABLE_TYPE);

namespace velto::pos {

// The form of the list at the opening, and after a change of the stock
// warehouse (which has no priced form).
ArticleListForm openingListForm(bool automatskiRadniNalozi, bool cijeneIzArtikala);
ArticleListForm warehouseChangeListForm(bool automatskiRadniNalozi);

// The statement of the list for a naming of article lists (the company's
// PODACI_FIRME.ARTIKLI: "po nazivu", "po nazivu i šifri", "po šifri i
// nazivu"; any other reads "po nazivu").
ArticleListSql articleListSql(ArticleListForm form, const QString &naming, int skladisteZaliha, int godina);
// The articles of that list in its Croatian order.
QList<ArticleListRow> articleList(db::Database &db, ArticleListForm form, const QString &naming, int skladisteZaliha,
    int godina);

// The company's naming of article lists.
QString articleNaming(db::Database &db);

// The list order that Pause switches between: the name first or the code
// first, and the naming that gives it.
enum class ArticleOrder { NameFirst, CodeFirst };
QString namingOf(ArticleOrder order);

// The article's lots in the stock warehouse and year, lowest receiving
// note first: those holding goods, or every lot of the year when none
// does.
QList<int> lotsOfArticle(db::Database &db, int artikal, int skladisteZaliha, int godina);
// The statement of those lots (values: warehouse, year, article).
QString lotsSql(bool holdingGoods);

// The article with this barcode; none for an empty or unknown one.
std::optional<int> articleByBarcode(db::Database &db, const QString &barkod);
// Whether an article of this code exists.
bool articleExists(db::Database &db, int artikal);

} // namespace velto::pos
