#pragma once

#include "reports/layout.h"
#include "reports/reportdata.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

class QPainter;

// The report laid out on pages and painted with Qt's painter. Pages are
// A4 portrait measured in points (1/72 inch); a painter scaled to its
// device draws them on screen, printer or PDF alike.
namespace velto::reports {

struct ReportLine
{
    enum class Kind { Title, Header, Group, Row, GroupTotal, GrandTotal, Footer };

    Kind kind;
    // One text per column for headers, rows and totals; one text for the
    // others.
    QStringList cells;
    qreal top = 0;
    qreal height = 0;
};

struct ReportPage
{
    QList<ReportLine> lines;
};

QSizeF pageSizePoints();

// Every page has the title and the column captions at the top and its
// number at the bottom; rows, group headings and totals follow in between.
// Throws velto::Error when a column names a field the data lacks.
QList<ReportPage> layOutPages(const ReportLayout &layout, const QString &title, const ReportData &data);

// Paints one page in points from the painter's origin.
void paintPage(QPainter &painter, const ReportLayout &layout, const ReportPage &page);

} // namespace velto::reports
