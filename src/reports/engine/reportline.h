#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// One line of a laid-out page and a page of them, in points from the
// page's top left corner.
namespace velto::reports {

struct ReportLine
{
    enum class Kind { Title, Header, Group, Row, GroupTotal, GrandTotal, Footer, Text, Picture, Barcode };

    Kind kind;
    // One text per column for headers, rows and totals; one text for the
    // others.
    QStringList cells;
    qreal top = 0;
    qreal height = 0;
    // Texts, pictures and table lines carry their places: a text or
    // picture its left edge and width, a table line the left edge and
    // width of every cell (right-aligned where the cell is a number).
    qreal left = 0;
    qreal width = 0;
    QString style{};
    QByteArray picture{};
    // A barcode's Code 128 barcode-font text is its one cell.
    QList<QRectF> cellSpans{};
    QList<bool> cellIsNumber{};
    // A table line whose every cell keeps to one text line, a text shrunk
    // and cut as a figure is: a row of a page that must stay one sheet.
    bool oneLine = false;
};

struct ReportPage
{
    QList<ReportLine> lines;
};

} // namespace velto::reports
