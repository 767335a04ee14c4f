/*
 * Turns the catalogue's text into rows and answers look-ups by menu item. The reader goes through
 * the text once, line by line: an "item" line opens a row, and the settings below it fill that row
 * through a table of member pointers. Mistakes inside a row are stored in the row instead of
 * stopping the reading, so one bad entry leaves the others usable. The built-in catalogue is
 * parsed on first use and kept for the life of the program, so pointers to its rows stay valid.
 */
#include "reports/catalogue/reportcatalogue.h"

#include "db/error.h"

#include <QFile>
#include <QStringList>

namespace velto::reports {

namespace {

// The pointer leads into the row itself, so it must be used before the list that holds the row
// grows. "item" is absent from the table because the reader handles it before it looks here.
QString *settingOf(CatalogueRow &row, const QString &key)
{
    const struct
    {
        const char *key;
        QString CatalogueRow::*field;
    } settings[] = {
        { "limits", &CatalogueRow::limits },
        { "prefill", &CatalogueRow::prefill },
        { "layout", &CatalogueRow::layout },
        { "subreport", &CatalogueRow::subreport },
        { "producer", &CatalogueRow::producer },
        { "title", &CatalogueRow::title },
        { "caption", &CatalogueRow::caption },
        { "selection", &CatalogueRow::selection },
        { "status", &CatalogueRow::status },
        { "asking", &CatalogueRow::asking },
    };
    for (const auto &setting : settings)
        if (key == QLatin1String(setting.key))
            return &(row.*setting.field);
    return nullptr;
}

// "item: name" or "item: name | index".
void readItem(CatalogueRow &row, const QString &value)
{
    row.item = value.section(u'|', 0, 0).trimmed();
    if (!value.contains(u'|'))
        return;
    // Everything after the first bar counts as the index, so "a | 2 | 3" yields "2 | 3", which
    // fails as a number.
    const QString index = value.section(u'|', 1).trimmed();
    bool number = false;
    row.index = index.toInt(&number);
    if (!number || row.index < 1)
        row.problem = QStringLiteral("redni broj stavke '%1' nije broj od 1 naviše").arg(index);
}

QString valueOf(const QString &text)
{
    const QString value = text.trimmed();
    // The length test keeps a lone quote from serving as both opening and closing one. Only the
    // outer pair goes: trimming comes first, so blanks inside the quotes survive.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QList<CatalogueRow> readCatalogue(const QString &text)
{
    QList<CatalogueRow> rows;
    QStringList given; // the settings of the row being read
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also drops the carriage return of a Windows line end.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const int number = int(i) + 1;
        // The first colon divides the line; later ones belong to the value.
        const qsizetype colon = line.indexOf(u':');
        const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
        if (key == QLatin1String("item")) {
            rows.append(CatalogueRow());
            rows.last().line = number;
            readItem(rows.last(), line.mid(colon + 1).trimmed());
            given = { key };
            continue;
        }
        if (rows.isEmpty())
            throw Error(QStringLiteral("Katalog izvještaja, redak %1: postavka prije prvog izvještaja.").arg(number));
        // Taken afresh for each line, since appending a row may move the earlier ones.
        CatalogueRow &row = rows.last();
        QString *setting = colon < 0 ? nullptr : settingOf(row, key);
        QString problem;
        if (colon < 0)
            problem = QStringLiteral("redak %1 nema postavke").arg(number);
        else if (!setting)
            problem = QStringLiteral("nepoznata postavka '%1' u retku %2").arg(key).arg(number);
        else if (given.contains(key))
            problem = QStringLiteral("postavka '%1' zadana je dvaput").arg(key);
        if (!problem.isEmpty()) {
            // The first problem of a row is kept, including one readItem found; the line at fault
            // changes no setting.
            if (row.problem.isEmpty())
                row.problem = problem;
            continue;
        }
        *setting = valueOf(line.mid(colon + 1));
        given << key;
    }
    return rows;
}

const QList<CatalogueRow> &menuReports()
{
    // Should the lambda throw, the static stays uninitialised and the next call tries again.
    static const QList<CatalogueRow> rows = [] {
        QFile file(QStringLiteral(":/velto/catalogue/menureports.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Katalog izvještaja nije ugrađen u program."));
        return readCatalogue(QString::fromUtf8(file.readAll()));
    }();
    return rows;
}

// Searches in the order of the text, so of two rows with the same item and index the first is
// found.
const CatalogueRow *menuReport(const QString &item, int index)
{
    for (const CatalogueRow &row : menuReports())
        if (row.item == item && row.index == index)
            return &row;
    return nullptr;
}

} // namespace velto::reports
