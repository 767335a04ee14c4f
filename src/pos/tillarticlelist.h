#pragma once

#include "kit/pagedrows.h"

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

// The whole search list in one statement, in no order: SIFRA and the shown
// name NAZIV1 of every article the list holds.
struct ArticleListSql
{
    QString sql;
    QVariantList values;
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

// The form of the list at the opening, and after a change of the stock
// warehouse (which has no priced form).
ArticleListForm openingListForm(bool automatskiRadniNalozi, bool cijeneIzArtikala);
ArticleListForm warehouseChangeListForm(bool automatskiRadniNalozi);

// The search list for a naming of article lists (the company's
// PODACI_FIRME.ARTIKLI: "po nazivu", "po nazivu i šifri", "po šifri i
// nazivu"; any other reads "po nazivu"), read a page at a time along the
// naming's index: SIFRA, the shown name NAZIV1 and what it is made of, in
// the Croatian order of the naming's keys.
kit::PagedList articleSearchRows(ArticleListForm form, const QString &naming, int skladisteZaliha, int godina);
// The same list whole.
ArticleListSql articleListSql(ArticleListForm form, const QString &naming, int skladisteZaliha, int godina);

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
