#pragma once

#include "core/numberformat.h"
#include "reports/engine/reportpagelist.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A printed list as its reader checks it with a pencil: under each total
// (a group's or the grand one), the figures printed above it in its
// column, added up as they are shown.
namespace velto::test {

struct PrintedSum
{
    QString caption; // of the column
    QString total; // as printed
    double rows = 0; // the rows it closes, added as printed
};

// Every figure printed on a totals line with the rows it closes: a group
// total those since the group's heading (or the last total), the grand
// total all of them. A column is told by where it stands on the line.
inline QList<PrintedSum> printedSums(const reports::ReportPages &pages)
{
    using Kind = reports::ReportLine::Kind;
    QHash<qreal, QString> captions; // by the column's left edge
    QHash<qreal, double> group;
    QHash<qreal, double> grand;
    QList<PrintedSum> sums;
    for (const reports::ReportPage &page : pages)
        for (const reports::ReportLine &line : page.lines) {
            if (line.cellSpans.size() != line.cells.size())
                continue;
            for (qsizetype i = 0; i < line.cells.size(); ++i) {
                const qreal left = line.cellSpans[i].left();
                const std::optional<double> figure = core::readNumber(line.cells[i]);
                if (line.kind == Kind::Header) {
                    captions.insert(left, line.cells[i]);
                } else if (line.kind == Kind::Row) {
                    if (figure) {
                        group[left] += *figure;
                        grand[left] += *figure;
                    }
                } else if ((line.kind == Kind::GroupTotal || line.kind == Kind::GrandTotal) && figure
                           && captions.contains(left)) {
                    const double rows = line.kind == Kind::GroupTotal ? group.value(left) : grand.value(left);
                    sums.append({captions.value(left), line.cells[i], rows});
                }
            }
            if (line.kind == Kind::GroupTotal || line.kind == Kind::Group)
                group.clear();
        }
    return sums;
}

// The figure's value to the decimals it is printed with.
inline double asPrinted(double value, const QString &printed)
{
    const qsizetype comma = printed.indexOf(u',');
    return core::asFormatted(value, comma < 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(printed.size() - comma - 1, u'0'));
}

} // namespace velto::test
