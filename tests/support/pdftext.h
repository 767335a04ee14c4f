#pragma once

#include "reports/report.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

// What a printed report says once written to PDF, as pdftotext reads it:
// the check that a print shows what a reader of the paper sees.
namespace velto::test {

// The PDF's text with its layout kept; empty when pdftotext fails.
inline QString pdfText(const reports::Report &report, const QString &path)
{
    reports::exportPdf(report, path);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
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
