#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The layout of one report, read from its layout file. The format is plain
// UTF-8 text, one setting a line; '#' starts a comment line and a line that
// begins with blanks continues the one before (for long queries):
//
//   title:  {NASLOV}
//   query:  SELECT ... FROM KONTAKTI ... WHERE {selection} ORDER BY ...
//   group:  PARTNER
//   column: DATUM | Datum | 25 | date
//   column: BROJ | Broj | 20 | #,##0
//   total:  BROJ
//
// title   the heading of every page; {NAME} stands for the value of the
//         named formula NAME that the caller hands over.
// query   the data; {selection} marks where the conditions of the
//         selection formula go (1=1 when there are none).
//         CROATIAN_KEY(expression) sorts or compares a name in Croatian
//         order without regard to letter case (db/croatian.h).
// group   optional: a field whose change starts a new group, headed by its
//         value and closed by the group's totals.
// column  field | caption | width in millimetres | format; the format is
//         empty (text), "date" (ISO date shown as dd.mm.yyyy) or a number
//         format such as "#,##0.00". Number columns are right-aligned.
// total   a column summed per group and for the whole report.
namespace velto::reports {

struct ReportColumn
{
    QString field;
    QString caption;
    double widthMm = 0;
    QString format;

    bool isNumber() const { return !format.isEmpty() && format != QLatin1String("date"); }
};

struct ReportLayout
{
    QString title;
    QString query;
    QString group;
    QList<ReportColumn> columns;
    QStringList totals;

    bool isTotal(const ReportColumn &column) const { return totals.contains(column.field); }
};

// Throws velto::Error naming the line that cannot be read.
ReportLayout parseLayout(const QString &text);
ReportLayout readLayout(const QString &path);

} // namespace velto::reports
