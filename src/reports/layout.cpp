/*
 * Turns the text of a layout file into a ReportLayout. The lines are read in one pass, each
 * setting going into its field as it is met; what depends on the whole layout is tested after the
 * last line. A line or layout that fails a test ends the reading with an Error, so no half-read
 * layout is returned.
 */
#include "reports/layout.h"

#include "db/croatian.h"
#include "db/error.h"

#include <QFile>

#include <algorithm>

namespace velto::reports {

namespace {

// Never returns, so the code after a call can count on the test having passed.
[[noreturn]] void refuse(int lineNumber, const QString &line)
{
    throw Error(QStringLiteral("Neispravan izgled izvještaja, redak %1: %2").arg(lineNumber).arg(line));
}

// Three parts leave the format empty, which makes a text column. The width is read with a decimal
// point whatever the system's locale: "12.5" is taken, "12,5" refused, as are zero and negative
// widths.
ReportColumn column(const QString &value, int lineNumber, const QString &line)
{
    const QStringList parts = value.split(u'|');
    if (parts.size() < 3 || parts.size() > 4)
        refuse(lineNumber, line);
    ReportColumn c;
    c.field = parts[0].trimmed();
    c.caption = parts[1].trimmed();
    bool ok = false;
    c.widthMm = parts[2].trimmed().toDouble(&ok);
    if (parts.size() == 4)
        c.format = parts[3].trimmed();
    if (c.field.isEmpty() || !ok || c.widthMm <= 0)
        refuse(lineNumber, line);
    return c;
}

} // namespace

ReportLayout parseLayout(const QString &text)
{
    ReportLayout layout;
    // Where an indented line is added: the query right after its setting, null after any other, so
    // that only a query can be continued.
    QString *continued = nullptr;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // Looks at the untrimmed line, which has at least one character here because blank lines
        // were skipped above. Comments were skipped too, so one between two lines of a query does
        // not end it.
        if (line.front().isSpace()) {
            if (!continued)
                refuse(i + 1, line);
            *continued += u' ' + trimmed;
            continue;
        }
        // Only the first colon divides key from value: "title: A: B" gives the title "A: B".
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            refuse(i + 1, line);
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        continued = nullptr;
        if (key == QLatin1String("title")) {
            layout.title = value;
        } else if (key == QLatin1String("query")) {
            layout.query = value;
            continued = &layout.query;
        } else if (key == QLatin1String("group")) {
            layout.group = value;
        } else if (key == QLatin1String("column")) {
            layout.columns.append(column(value, i + 1, line));
        } else if (key == QLatin1String("total")) {
            layout.totals.append(value);
        } else {
            refuse(i + 1, line);
        }
    }
    if (layout.query.isEmpty() || layout.columns.isEmpty())
        throw Error(QStringLiteral("Izgled izvještaja nema upit ili stupce."));
    // Done once the continuation lines are joined, so that an expression spread over several lines
    // is whole.
    layout.query = db::withCroatianKeys(layout.query);
    // Tested after the loop, so a total may stand above its column. The names must agree in letter
    // case too.
    for (const QString &total : std::as_const(layout.totals)) {
        const bool known = std::any_of(layout.columns.cbegin(), layout.columns.cend(),
                                       [&](const ReportColumn &c) { return c.field == total; });
        if (!known)
            throw Error(QStringLiteral("Zbroj nepoznatog stupca u izgledu izvještaja: %1").arg(total));
    }
    return layout;
}

ReportLayout readLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Nema izvještaja %1").arg(path), file.errorString());
    return parseLayout(QString::fromUtf8(file.readAll()));
}

} // namespace velto::reports
