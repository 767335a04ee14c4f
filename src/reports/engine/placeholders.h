#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace velto::reports {

// A document text with its marks filled: {NAME} is the named formula's
// value, else the field NAME of the first row (empty without rows);
// {NAME|format} shows the value in a column format ("date", "#,##0.00");
// {SUM(FIELD)|format} is the field summed over every row. Throws
// velto::Error for a field the data lacks.
QString fillPlaceholders(const QString &text, const QHash<QString, QString> &formulas, const ReportData &data);

// Whether a text sums a field over the rows ({SUM(FIELD)}).
bool sumsRows(const QString &text);

// What a document's texts read of its rows, taken as the rows come: the
// first row, and the sums the texts ask for; the rows themselves are let
// go.
class TextMarks
{
public:
    // The rows carry these fields; `texts` are those to be filled.
    TextMarks(const QStringList &fields, const QStringList &texts);
    void add(const QVariantList &row);
    // As new: no row added, every sum nought (a label's texts, filled
    // from one row after another).
    void startOver();
    // The text filled as fillPlaceholders fills it from the rows added.
    QString fill(const QString &text, const QHash<QString, QString> &formulas) const;
    // The field of the first row, null without rows. Throws velto::Error
    // for a field the rows lack.
    QVariant first(const QString &field) const;

private:
    // A mark of a text: where it stands, its name and its format, and what
    // it reads of the fields, found once for every filling of its text.
    struct Mark
    {
        qsizetype start;
        qsizetype end;
        QString name;
        ReportColumn format;
        QString summed; // the field it sums; empty for a mark that sums none
        int field = -1; // the field summed or shown; -1 for one the rows lack
    };
    QList<Mark> marksOf(const QString &text) const;
    QVariant markValue(const Mark &mark, const QHash<QString, QString> &formulas) const;
    // The first row's value of the field at that index.
    QVariant firstAt(int field) const;

    QHash<QString, QList<Mark>> m_marks; // of the texts named at the start
    ReportData m_first; // the fields and the first row
    QHash<int, double> m_sums; // by the field summed
};

} // namespace velto::reports
