#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace velto::db {
class Database;
}

// The figures the sales charts draw: what the current warehouse sold in the
// year being posted, month by month or as the ten best articles and
// customers. Only posted invoices that are not cancelled count, dated in
// that year; the sums are the lines' own, unrounded.
namespace velto::reports {

// What a chart sums of an invoice line: KOLICINA, RUC_IZNOS or VRIJEDNOST_.
enum class SalesMeasure { Quantity, Margin, Turnover };

// Whose sales a monthly chart follows.
enum class SalesSubject { Articles, Customers };

// The twelve month totals, January first.
using MonthTotals = std::array<double, 12>;

// The month totals of the article lines of the warehouse's invoices in the
// year, of one article when given. Throws Error on a year or warehouse out
// of range, db::DbError when the database refuses.
MonthTotals monthlyArticleSales(
    db::Database &db, int warehouse, int year, SalesMeasure measure, std::optional<int> article = {});

// The month totals of every line of the invoices of the warehouse in the
// year, of one customer's invoices when given. Customers are followed by
// margin and turnover only: a quantity throws Error, as do a year or
// warehouse out of range; db::DbError when the database refuses.
MonthTotals monthlyCustomerSales(
    db::Database &db, int warehouse, int year, SalesMeasure measure, std::optional<int> customer = {});

// One row of a top-ten chart: an article's or customer's name and its sums.
// A customer's quantity stays 0.
struct RankedSales
{
    QString naziv;
    double kolicina = 0;
    double zarada = 0;
    double promet = 0;
};

// The ten articles (by name) that sold most by the measure, article lines
// only, the best first; names of equal sums in Croatian order. Throws as
// monthlyArticleSales.
QList<RankedSales> topTenArticles(db::Database &db, int warehouse, int year, SalesMeasure measure);

// The ten customers (by name) with most margin or turnover, over every line
// but packaging given out (returned packaging counts). Throws as
// monthlyCustomerSales.
QList<RankedSales> topTenCustomers(db::Database &db, int warehouse, int year, SalesMeasure measure);

// The name of the article or partner with this code, for the chart's title;
// none when there is no such row (a null name is empty).
std::optional<QString> articleName(db::Database &db, int sifra);
std::optional<QString> partnerName(db::Database &db, int sifra);

// The title of a monthly chart: of all articles or customers, or of the
// one named.
QString monthlyChartTitle(SalesSubject subject, SalesMeasure measure, const std::optional<QString> &naziv);

// The title of a top-ten chart.
QString topTenChartTitle(SalesSubject subject, SalesMeasure measure);

// The names of the months, "Siječanj" to "Prosinac".
const QStringList &monthNames();

} // namespace velto::reports
