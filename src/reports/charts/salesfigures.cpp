#include "reports/charts/salesfigures.h"

#include "db/columnlimits.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::reports {

namespace {

// The invoices and their lines.
const QString chartInvoiceLines
    = QStringLiteral(" FROM RACUNI R INNER JOIN STAVKE_RACUNA S ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA"
                     " AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\"");
// Those of a warehouse's year, dated within the year, not cancelled.
// Values: warehouse, year, first day of the year, first day of the next.
const QString chartYearCondition
    = QStringLiteral(" WHERE R.SKLADISTE = ? AND R.GODINA = ? AND R.DATUM >= ? AND R.DATUM < ? AND R.STORNO = 0");

QString chartLineColumn(SalesMeasure measure)
{
    switch (measure) {
    case SalesMeasure::Quantity:
        return QStringLiteral("S.KOLICINA");
    case SalesMeasure::Margin:
        return QStringLiteral("S.RUC_IZNOS");
    case SalesMeasure::Turnover:
        break;
    }
    return QStringLiteral("S.VRIJEDNOST_");
}

// The values of chartYearCondition, after the bounds are checked.
QVariantList chartYearValues(int warehouse, int year)
{
    if (!db::isCompanyYear(year))
        throw Error(QStringLiteral("Godina knjiženja %1 nije ispravna.").arg(year));
    if (warehouse <= 0)
        throw Error(QStringLiteral("Nije izabrano skladište."));
    return { warehouse, year, QStringLiteral("%1-01-01").arg(year), QStringLiteral("%1-01-01").arg(year + 1) };
}

void requireCustomerChartMeasure(SalesMeasure measure)
{
    if (measure == SalesMeasure::Quantity)
        throw Error(QStringLiteral("Prodaja kupcima ne prikazuje se po količini."));
}

// Sums the measure per month of DATUM over the lines the condition keeps.
MonthTotals sumMonths(db::Database &db, const QString &condition, QVariantList values, SalesMeasure measure)
{
    QSqlQuery rows = db.select(
        QStringLiteral("SELECT SUBSTR(R.DATUM, 6, 2) AS MJESEC, SUM(%1)").arg(chartLineColumn(measure))
            + chartInvoiceLines + chartYearCondition + condition + QStringLiteral(" GROUP BY SUBSTR(R.DATUM, 6, 2)"),
        values);
    MonthTotals totals {};
    while (rows.next()) {
        const int month = rows.value(0).toString().toInt();
        if (month >= 1 && month <= 12)
            totals[std::size_t(month - 1)] += rows.value(1).toDouble();
    }
    return totals;
}

// The column of a top ten's grouped rows that ranks them.
QString rankedColumn(SalesMeasure measure)
{
    switch (measure) {
    case SalesMeasure::Quantity:
        return QStringLiteral("KOL_UK");
    case SalesMeasure::Margin:
        return QStringLiteral("RUC_UK");
    case SalesMeasure::Turnover:
        break;
    }
    return QStringLiteral("VR_UK");
}

// The ten best by the measure of the lines the condition keeps: summed by
// the code column once, then only the sums not below the tenth's (those
// tying it included) are named from the table of names (whose names are
// unique) and sorted, equal sums in Croatian order of the names; the
// Croatian keys of every sum's name would cost more than the sums. A sum
// or a tenth that is NULL keeps the row, as each engine places NULL in its
// own way. No window ranks the sums: a server buffers every tie of a rank
// (all sums alike when every article sold as much) and spills them.
// Quantities are whole pieces, which tie at the tenth place by the
// thousand: the cut would keep them all and only add its own pass.
QList<RankedSales> rankTopTen(db::Database &db, const QString &codeColumn, const QString &namesTable,
    const QString &condition, const QVariantList &values, SalesMeasure measure, bool withQuantity)
{
    const QString ranked = rankedColumn(measure);
    const bool cut = measure != SalesMeasure::Quantity;
    const QString tenthOn = cut ? QStringLiteral(" WHERE (Z.%1 >= (SELECT T.%1 FROM Z T ORDER BY T.%1 DESC LIMIT 1 OFFSET 9))"
                                                 " IS NOT FALSE")
                                      .arg(ranked)
                                : QString();
    QSqlQuery rows
        = db.select(QStringLiteral("WITH Z AS %1(SELECT %2 AS SIFRA,%3 SUM(S.RUC_IZNOS) AS RUC_UK,"
                                   " SUM(S.VRIJEDNOST_) AS VR_UK")
                        .arg(cut ? QStringLiteral("MATERIALIZED ") : QString(), codeColumn,
                             withQuantity ? QStringLiteral(" SUM(S.KOLICINA) AS KOL_UK,") : QString())
                + chartInvoiceLines + chartYearCondition + condition
                + QStringLiteral(" GROUP BY %1) SELECT N.NAZIV AS NAZIV, Z.* FROM Z INNER JOIN %2 N ON N.SIFRA = Z.SIFRA")
                      .arg(codeColumn, namesTable)
                + tenthOn + QStringLiteral(" ORDER BY Z.%1 DESC, ").arg(ranked)
                + db::croatianOrder(QStringLiteral("N.NAZIV")) + QStringLiteral(" LIMIT 10"),
            values);
    QList<RankedSales> best;
    while (rows.next()) {
        RankedSales row;
        row.naziv = rows.value(QStringLiteral("NAZIV")).toString();
        row.zarada = rows.value(QStringLiteral("RUC_UK")).toDouble();
        row.promet = rows.value(QStringLiteral("VR_UK")).toDouble();
        if (withQuantity)
            row.kolicina = rows.value(QStringLiteral("KOL_UK")).toDouble();
        best.append(row);
    }
    return best;
}

std::optional<QString> chartNameOf(db::Database &db, const QString &table, int sifra)
{
    QSqlQuery row = db.select(QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = ?").arg(table), { sifra });
    if (!row.next())
        return std::nullopt;
    return row.value(0).toString();
}

// "po količini", "po zaradi" or "po prometu".
QString chartMeasureWords(SalesMeasure measure)
{
    switch (measure) {
    case SalesMeasure::Quantity:
        return QStringLiteral("po količini");
    case SalesMeasure::Margin:
        return QStringLiteral("po zaradi");
    case SalesMeasure::Turnover:
        break;
    }
    return QStringLiteral("po prometu");
}

} // namespace

MonthTotals monthlyArticleSales(
    db::Database &db, int warehouse, int year, SalesMeasure measure, std::optional<int> article)
{
    QVariantList values = chartYearValues(warehouse, year);
    QString condition = QStringLiteral(" AND S.TIP_STAVKE = 'ART'");
    if (article) {
        condition += QStringLiteral(" AND S.SIFRA = ?");
        values.append(*article);
    }
    return sumMonths(db, condition, values, measure);
}

MonthTotals monthlyCustomerSales(
    db::Database &db, int warehouse, int year, SalesMeasure measure, std::optional<int> customer)
{
    requireCustomerChartMeasure(measure);
    QVariantList values = chartYearValues(warehouse, year);
    QString condition;
    if (customer) {
        condition = QStringLiteral(" AND R.\"SIFRA PARTNERA\" = ?");
        values.append(*customer);
    }
    return sumMonths(db, condition, values, measure);
}

QList<RankedSales> topTenArticles(db::Database &db, int warehouse, int year, SalesMeasure measure)
{
    return rankTopTen(db, QStringLiteral("S.SIFRA"), QStringLiteral("ARTIKLI"),
        QStringLiteral(" AND S.TIP_STAVKE = 'ART'"), chartYearValues(warehouse, year), measure, true);
}

QList<RankedSales> topTenCustomers(db::Database &db, int warehouse, int year, SalesMeasure measure)
{
    requireCustomerChartMeasure(measure);
    return rankTopTen(db, QStringLiteral("R.\"SIFRA PARTNERA\""), QStringLiteral("PARTNERI"),
        QStringLiteral(" AND S.TIP_STAVKE <> 'AMB'"), chartYearValues(warehouse, year), measure, false);
}

std::optional<QString> articleName(db::Database &db, int sifra)
{
    return chartNameOf(db, QStringLiteral("ARTIKLI"), sifra);
}

std::optional<QString> partnerName(db::Database &db, int sifra)
{
    return chartNameOf(db, QStringLiteral("PARTNERI"), sifra);
}

QString monthlyChartTitle(SalesSubject subject, SalesMeasure measure, const std::optional<QString> &naziv)
{
    const QString by = chartMeasureWords(measure);
    if (subject == SalesSubject::Articles)
        return naziv ? QStringLiteral("Grafikon prodaje artikla %1 %2 kroz tekuću godinu").arg(*naziv, by)
                     : QStringLiteral("Grafikon prodaje svih artikala %1 kroz tekuću godinu").arg(by);
    return naziv ? QStringLiteral("Grafikon prodaje kupcu %1 %2 u tekućoj godini").arg(*naziv, by)
                 : QStringLiteral("Grafikon prodaje svim kupcima %1 u tekućoj godini").arg(by);
}

QString topTenChartTitle(SalesSubject subject, SalesMeasure measure)
{
    const QString by = chartMeasureWords(measure);
    return (subject == SalesSubject::Articles ? QStringLiteral("Grafikon prodaje 10 najboljih artikala ")
                                              : QStringLiteral("Grafikon prodaje 10 najboljih kupaca "))
        + by;
}

const QStringList &monthNames()
{
    static const QStringList names {
        QStringLiteral("Siječanj"),
        QStringLiteral("Veljača"),
        QStringLiteral("Ožujak"),
        QStringLiteral("Travanj"),
        QStringLiteral("Svibanj"),
        QStringLiteral("Lipanj"),
        QStringLiteral("Srpanj"),
        QStringLiteral("Kolovoz"),
        QStringLiteral("Rujan"),
        QStringLiteral("Listopad"),
        QStringLiteral("Studeni"),
        QStringLiteral("Prosinac"),
    };
    return names;
}

} // namespace velto::reports
