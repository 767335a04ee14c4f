#pragma once

#include "reports/engine/report.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

// What a printed report says once written to PDF, as pdftotext reads it:
// the check that a print shows what a reader of the paper sees.
namespace velto::test {

// What pdftotext writes with these arguments; empty when it fails.
inline QString pdftotext(const QStringList &arguments)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The PDF's text with its layout kept; empty when pdftotext fails.
inline QString pdfText(const reports::Report &report, const QString &path)
{
    reports::exportPdf(report, path);
    return pdftotext({QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// A word pdftotext reads, with its page (from 0) and place in points.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};

// The words of a PDF file.
inline QList<PdfWord> pdfWords(const QString &pdf)
{
    static const QRegularExpression item(QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""
                                                        " xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString boxes = pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<PdfWord> words;
    int page = -1;
    for (const QRegularExpressionMatch &match : item.globalMatch(boxes)) {
        if (match.captured(1).isNull()) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words << PdfWord{page, QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                      QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
                         text};
    }
    return words;
}

// The words of each page in the order pdftotext reads them (line by
// line), joined by blanks.
inline QStringList pageTexts(const QList<PdfWord> &words)
{
    QStringList pages;
    for (const PdfWord &word : words) {
        while (pages.size() <= word.page)
            pages << QString();
        pages[word.page] += word.text + u' ';
    }
    return pages;
}

// What the PDF shows of the table cells that hold one of `texts`: the
// texts it shows whole inside their cells, and a description of each cell
// that it shows otherwise (cut, or spilling out of its cell).
struct CellsShown
{
    QSet<QString> whole;
    QStringList faults;
};

inline CellsShown tableCellsShown(const reports::Report &report, const QList<PdfWord> &words, const QSet<QString> &texts)
{
    const auto withoutBlanks = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    CellsShown shown;
    for (int page = 0; page < report.pages.size(); ++page) {
        for (const reports::ReportLine &line : report.pages[page].lines) {
            for (int i = 0; i < line.cells.size() && i < line.cellSpans.size(); ++i) {
                if (!texts.contains(line.cells[i]))
                    continue;
                QString inside;
                for (const PdfWord &word : words)
                    if (word.page == page && line.cellSpans[i].contains(word.box.center()))
                        inside += word.text;
                if (inside == withoutBlanks(line.cells[i]))
                    shown.whole.insert(line.cells[i]);
                else
                    shown.faults << QStringLiteral("page %1: \"%2\" shows \"%3\"").arg(page + 1).arg(line.cells[i], inside);
            }
        }
    }
    return shown;
}

// Whether one line of the text holds the cells in this order.
inline bool hasRow(const QString &text, const QStringList &cells)
{
    const QStringList rows = text.split(u'\n');
    return std::any_of(rows.cbegin(), rows.cend(), [&](const QString &row) {
        qsizetype from = 0;
        for (const QString &cell : cells)
            if ((from = row.indexOf(cell, from)) < 0)
                return false;
        return true;
    });
}

} // namespace velto::test
