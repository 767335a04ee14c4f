#pragma once

#include "reports/engine/reportline.h"
#include "reports/engine/reportpagelist.h"

#include <QRectF>
#include <QStringList>

namespace velto::test {

// Everything a page says and where, line by line.
inline QStringList described(const reports::ReportPage &page)
{
    QStringList lines;
    for (const reports::ReportLine &line : page.lines) {
        QStringList spans;
        for (const QRectF &span : line.cellSpans)
            spans << QStringLiteral("%1+%2").arg(span.left(), 0, 'g', 17).arg(span.width(), 0, 'g', 17);
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(int(line.kind))
                     .arg(line.cells.join(u'/'))
                     .arg(line.top, 0, 'g', 17)
                     .arg(line.height, 0, 'g', 17)
                     .arg(spans.join(u' '));
    }
    return lines;
}

// Everything the pages say from page `from` on, page after page.
inline QString describedPages(const reports::ReportPages &pages, qsizetype from = 0)
{
    QStringList texts;
    for (qsizetype p = from; p < pages.size(); ++p)
        texts << described(pages[p]);
    return texts.join(u'\n');
}

// What a page says at its foot: "Stranica n od m".
inline QString footOf(const reports::ReportPage &page)
{
    return page.lines.last().cells.value(0);
}

} // namespace velto::test
