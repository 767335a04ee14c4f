/*
 * Reads a report's layout from its text file into a ReportLayout. readLayout() first has
 * layoutText() put the text of included layouts in place of their include lines, and parseLayout()
 * then goes through the joined text once, line by line. Settings that a later line may change are
 * tracked in LaterChanges, and what depends on the whole text, such as omitted columns, conditions
 * in statements and the check of totals, is settled after the last line. Anything not understood
 * throws an Error, so no half-read layout is returned.
 */
#include "reports/engine/layout.h"

#include "db/croatian.h"
#include "db/error.h"
#include "reports/engine/boundedfile.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/lineformulas.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace velto::reports {

namespace {

// Never returns, so callers use what they checked without an else. The line is put into the
// message last: a percent mark followed by a digit in it is then not taken for a place to fill.
// The number counts from 1 in the text parsed, where includes are already filled in.
[[noreturn]] void refuse(int lineNumber, const QString &line)
{
    throw Error(QStringLiteral("Neispravan izgled izvještaja, redak %1: %2").arg(lineNumber).arg(line));
}

// Takes "field | caption | width" with an optional format as the fourth part. The caption may be
// empty, the field may not, and the width must be above zero. The number is read with a decimal
// point, whatever the system's locale.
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

// Zero passes, as it is a proper distance from an edge; callers that need a real size check for
// that themselves.
qreal millimetres(const QString &text, int lineNumber, const QString &line)
{
    bool ok = false;
    const qreal value = text.trimmed().toDouble(&ok);
    if (!ok || value < 0)
        refuse(lineNumber, line);
    return value;
}

// "x | y | width | style | text", or without y for closing texts; the
// text may hold '|' itself.
PlacedText placedText(const QString &value, bool withTop, int lineNumber, const QString &line)
{
    // How many parts come before the text. In "10 | 5 | 80 | bold | a|b" these are x, y, width and
    // style, and the remaining parts are joined again to "a|b".
    const int fixed = withTop ? 4 : 3;
    QStringList parts = value.split(u'|');
    if (parts.size() < fixed + 1)
        refuse(lineNumber, line);
    PlacedText t;
    int i = 0;
    t.xMm = millimetres(parts[i++], lineNumber, line);
    if (withTop)
        t.yMm = millimetres(parts[i++], lineNumber, line);
    t.widthMm = millimetres(parts[i++], lineNumber, line);
    t.style = parts[i++].trimmed();
    // Trimming comes before "\n" is turned into a line break, so breaks written at the start or
    // end of the text are kept.
    t.text = parts.mid(i).join(u'|').trimmed().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    if (t.widthMm <= 0)
        refuse(lineNumber, line);
    return t;
}

// Serves the logo and the barcode alike. All five parts must be there and the first must not be
// empty; the four measures may be zero.
LogoPlace logoPlace(const QString &value, int lineNumber, const QString &line)
{
    const QStringList parts = value.split(u'|');
    if (parts.size() != 5 || parts[0].trimmed().isEmpty())
        refuse(lineNumber, line);
    return {parts[0].trimmed(), millimetres(parts[1], lineNumber, line), millimetres(parts[2], lineNumber, line),
            millimetres(parts[3], lineNumber, line), millimetres(parts[4], lineNumber, line)};
}

// "name | FIELD / OPERAND" or with "*", or "name | ROUTINE(FIELD, ...)"
// with one of the price routines and as many fields as it takes.
LineFormula lineFormula(const QString &value, int lineNumber, const QString &line)
{
    // Matches "neto | IZNOS / STOPA" as the name, the first field, the sign and the operand. The
    // Unicode option lets \w take letters such as č and š, which it would otherwise refuse.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)\\s*\\|\\s*([\\w%]+)\\s*([*/])\\s*([\\w%]+)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression routine(QStringLiteral("^(\\w+)\\s*\\|\\s*(\\w+)\\s*\\(([^()]*)\\)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch match = pattern.match(value); match.hasMatch())
        return {match.captured(1), match.captured(2), match.captured(3).front(), match.captured(4), {}, {}};
    const QRegularExpressionMatch match = routine.match(value);
    if (!match.hasMatch())
        refuse(lineNumber, line);
    // Field, sign and operand stay empty here, and the function's name is set instead; the other
    // form leaves the function empty.
    LineFormula formula{match.captured(1), {}, {}, {}, match.captured(2), {}};
    for (const QString &argument : match.captured(3).split(u','))
        formula.arguments << argument.trimmed();
    // Zero fields taken means a routine that cannot be used. Empty brackets still split into one
    // argument, an empty one, so the arguments are checked for being empty as well as counted.
    const qsizetype taken = priceRoutineArguments(formula.function);
    if (taken == 0 || formula.arguments.size() != taken
        || std::any_of(formula.arguments.cbegin(), formula.arguments.cend(), [](const QString &a) { return a.isEmpty(); }))
        refuse(lineNumber, line);
    return formula;
}

// Where the settings that a later line of the layout changes stand, so
// that the line finds them at once, however long the layout.
struct LaterChanges
{
    QHash<QString, QList<qsizetype>> columnsOf; // by field, the columns not omitted
    QList<bool> omitted;                        // by column
    QHash<QString, qsizetype> subreportAt;      // by name, its place in the body
    QHash<QString, QString> conditions;         // by name, the last given
};

const QString conditionMark = QStringLiteral("{condition:");

// The statement with each {condition:NAME} replaced by the layout's
// condition of that name; a name the layout does not give is refused.
QString withConditions(const QString &statement, const QHash<QString, QString> &conditions)
{
    QString filled;
    qsizetype from = 0;
    for (qsizetype at = statement.indexOf(conditionMark); at >= 0; at = statement.indexOf(conditionMark, from)) {
        const qsizetype close = statement.indexOf(u'}', at);
        // A mark without its closing brace gets an empty name. parseLayout() lets no condition
        // have one, so the lookup fails and the statement is refused.
        const QString name = close < 0 ? QString() : statement.mid(at + conditionMark.size(), close - at - conditionMark.size()).trimmed();
        const auto condition = conditions.constFind(name);
        if (condition == conditions.constEnd())
            throw Error(QStringLiteral("Izgled izvještaja nema uvjeta %1 koji upit traži.").arg(name));
        // The brackets keep a condition whole: "A = 1 OR B = 2" put after "X = 3 AND" would
        // otherwise bind its first half to the AND. The search goes on in the statement after the
        // mark, so a mark inside a condition's own text is not replaced.
        filled += statement.mid(from, at - from) + u'(' + *condition + u')';
        from = close + 1;
    }
    return filled + statement.mid(from);
}

// "name = value, ...": only the planner's choices of method (enable_*), its
// memory for sorts and hashes and what it reckons a row handed on by a
// parallel worker costs, which change how rows are found, never which rows
// nor what the reading may do.
QList<std::pair<QString, QString>> serverSettings(const QString &value, int lineNumber, const QString &line)
{
    // Both patterns are anchored, so the whole name and the whole value must match. Values are
    // letters and digits alone: "work_mem = 64MB" and "enable_seqscan = off" pass, while a value
    // with a quote, a space or a point is refused. An empty part, as after a trailing comma, is
    // refused too.
    static const QRegularExpression name(QStringLiteral("^(enable_[a-z_]+|work_mem|parallel_tuple_cost)$"));
    static const QRegularExpression setting(QStringLiteral("^[0-9A-Za-z]+$"));
    QList<std::pair<QString, QString>> settings;
    for (const QString &part : value.split(u',')) {
        const QStringList pair = part.split(u'=');
        if (pair.size() != 2 || !name.match(pair[0].trimmed()).hasMatch()
            || !setting.match(pair[1].trimmed()).hasMatch())
            refuse(lineNumber, line);
        settings.append({pair[0].trimmed(), pair[1].trimmed()});
    }
    return settings;
}

// "count | field | statement": how many keys, the result's column that
// holds a row's key, and the statement that yields them.
ReportLayout::FirstKeys firstKeys(const QString &value, int lineNumber, const QString &line)
{
    // Only the first two bars divide the line, so the statement may hold bars of its own, as in
    // SQL's "||". In "50 | ID | SELECT ..." the count is 50, the field is ID and the rest is the
    // statement.
    const qsizetype afterCount = value.indexOf(u'|');
    const qsizetype afterField = value.indexOf(u'|', afterCount + 1);
    if (afterCount < 0 || afterField < 0)
        refuse(lineNumber, line);
    bool isNumber = false;
    ReportLayout::FirstKeys keys;
    keys.count = value.left(afterCount).trimmed().toInt(&isNumber);
    keys.field = value.mid(afterCount + 1, afterField - afterCount - 1).trimmed();
    keys.query = value.mid(afterField + 1).trimmed();
    if (!isNumber || keys.count <= 0 || keys.field.isEmpty() || keys.query.isEmpty())
        refuse(lineNumber, line);
    return keys;
}

// The column's index is taken before it is appended, when the size is still the place it will get.
// The omitted list grows along with the columns, one entry for each.
void addColumn(ReportLayout &layout, LaterChanges &changes, const ReportColumn &column)
{
    changes.columnsOf[column.field].append(layout.columns.size());
    changes.omitted.append(false);
    layout.columns.append(column);
}

// Affects only columns read so far: take() forgets the field, so a column of the same field on a
// later line is kept. Columns are marked and not removed here, as removing one would shift the
// indexes noted for the others. A field without columns changes nothing.
void omitColumns(LaterChanges &changes, const QString &field)
{
    for (const qsizetype at : changes.columnsOf.take(field))
        changes.omitted[at] = true;
}

void addSubreport(ReportLayout &layout, LaterChanges &changes, const QString &value, int lineNumber,
                  const QString &line)
{
    const QStringList parts = value.split(u'|');
    if (parts.size() > 2 || parts[0].trimmed().isEmpty())
        refuse(lineNumber, line);
    BodyItem item;
    item.subreport = parts[0].trimmed();
    item.subreportFile = parts.size() == 2 ? parts[1].trimmed() : item.subreport;
    // A subreport named again replaces the earlier one where it stands, so a layout can swap the
    // file of an included layout's subreport without moving it. The noted places hold because the
    // body is only appended to or overwritten while reading. Without a second part, the name
    // serves as the file too.
    if (const auto earlier = changes.subreportAt.constFind(item.subreport); earlier != changes.subreportAt.constEnd()) {
        layout.body[*earlier] = item;
        return;
    }
    changes.subreportAt.insert(item.subreport, layout.body.size());
    layout.body.append(item);
}

} // namespace

// A later title, query or recap replaces an earlier one, whereas columns, totals, heads and
// formulas add up. A layout can thus include another and then change or extend it with the lines
// that follow.
ReportLayout parseLayout(const QString &text)
{
    ReportLayout layout;
    LaterChanges changes;
    // The statement that an indented line goes on with, or null where the last key takes no more
    // lines. It points at members of the local layout, which stay in place as its lists grow.
    QString *continued = nullptr;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        const QString trimmed = line.trimmed();
        // Empty lines and comments are skipped before the indent is looked at, so they may stand
        // within a statement without ending it; a line of a statement that starts with '#' is
        // dropped as well.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (line.front().isSpace()) {
            if (!continued)
                refuse(i + 1, line);
            *continued += u' ' + trimmed;
            continue;
        }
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
        } else if (key == QLatin1String("serverquery")) {
            layout.serverQuery = value;
            continued = &layout.serverQuery;
        } else if (key == QLatin1String("firstkeys")) {
            layout.firstKeys = firstKeys(value, i + 1, line);
            // Further lines are added after firstKeys() has checked the value, so the count, the
            // field and the beginning of the statement must all be on the key's own line.
            continued = &layout.firstKeys.query;
        } else if (key == QLatin1String("serversettings")) {
            layout.serverSettings = serverSettings(value, i + 1, line);
        } else if (key == QLatin1String("serverrows") && value == QLatin1String("cursor")) {
            // The key is matched together with its value, so any other value falls through to the
            // refusal at the end. The keys "data", "table" and "pagebreak" work the same way.
            layout.serverCursor = true;
        } else if (key == QLatin1String("serverrows") && value == QLatin1String("sent")) {
            layout.serverRowsAsSent = true;
        } else if (key == QLatin1String("group")) {
            layout.group = value;
        } else if (key == QLatin1String("column")) {
            addColumn(layout, changes, column(value, i + 1, line));
        } else if (key == QLatin1String("total")) {
            layout.totals.append(value);
        } else if (key == QLatin1String("head")) {
            layout.heads.append(placedText(value, true, i + 1, line));
        } else if (key == QLatin1String("pagehead")) {
            layout.pageHeads.append(placedText(value, true, i + 1, line));
        } else if (key == QLatin1String("logo")) {
            layout.logo = logoPlace(value, i + 1, line);
        } else if (key == QLatin1String("body")) {
            layout.bodyTopMm = millimetres(value, i + 1, line);
        } else if (key == QLatin1String("subreport")) {
            addSubreport(layout, changes, value, i + 1, line);
        } else if (key == QLatin1String("table") && value.isEmpty()) {
            BodyItem own;
            own.ownRows = true;
            layout.body.append(own);
        } else if (key == QLatin1String("foot")) {
            layout.body.append(BodyItem{{}, {}, placedText(value, false, i + 1, line)});
        } else if (key == QLatin1String("pagefoot")) {
            layout.pageFoots.append(value);
        } else if (key == QLatin1String("formula")) {
            layout.formulas.append(value);
        } else if (key == QLatin1String("data") && value == QLatin1String("caller")) {
            layout.fedByCaller = true;
        } else if (key == QLatin1String("omit")) {
            omitColumns(changes, value);
        } else if (key == QLatin1String("lineformula")) {
            layout.lineFormulas.append(lineFormula(value, i + 1, line));
        } else if (key == QLatin1String("label")) {
            const QStringList size = value.split(u'|');
            if (size.size() != 2)
                refuse(i + 1, line);
            layout.labelWidthMm = millimetres(size[0], i + 1, line);
            layout.labelHeightMm = millimetres(size[1], i + 1, line);
            // Zero passes millimetres(), so the size is judged once more, by the layout itself.
            if (!layout.isLabels())
                refuse(i + 1, line);
        } else if (key == QLatin1String("labeltext")) {
            layout.labelTexts.append(placedText(value, true, i + 1, line));
        } else if (key == QLatin1String("barcode")) {
            layout.barcode = logoPlace(value, i + 1, line);
        } else if (key == QLatin1String("recap")) {
            layout.recap = column(value, i + 1, line);
        } else if (key == QLatin1String("recapsum")) {
            layout.recapSums.append(column(value, i + 1, line));
        } else if (key == QLatin1String("pagebreak") && !value.isEmpty()) {
            layout.pageBreak = value;
        } else if (key == QLatin1String("condition")) {
            const qsizetype bar = value.indexOf(u'|');
            const QString name = value.left(bar).trimmed();
            const QString condition = value.mid(bar + 1).trimmed();
            if (bar < 0 || name.isEmpty() || name.contains(u'}') || condition.isEmpty())
                refuse(i + 1, line);
            // A condition given again replaces the earlier one, even for a query already read,
            // because statements are filled only after the last line.
            changes.conditions.insert(name, condition);
        } else {
            refuse(i + 1, line);
        }
    }
    // Drops the marked columns in one pass, with the order of the others unchanged.
    QList<ReportColumn> kept;
    for (qsizetype at = 0; at < layout.columns.size(); ++at)
        if (!changes.omitted[at])
            kept.append(layout.columns[at]);
    layout.columns = kept;
    // Checked after the omitted columns are gone, so a layout that omits all of its columns counts
    // as having none. Documents and labels may do without columns, and a layout fed by its caller
    // without a query.
    if ((layout.query.isEmpty() && !layout.fedByCaller) || (layout.columns.isEmpty() && !layout.isDocument() && !layout.isLabels()))
        throw Error(QStringLiteral("Izgled izvještaja nema upit ili stupce."));
    // Conditions are filled in first, so that their text passes through withCroatianKeys() along
    // with the statement around it.
    layout.query = db::withCroatianKeys(withConditions(layout.query, changes.conditions));
    layout.serverQuery = db::withCroatianKeys(withConditions(layout.serverQuery, changes.conditions));
    layout.firstKeys.query = db::withCroatianKeys(withConditions(layout.firstKeys.query, changes.conditions));
    for (const QString &total : std::as_const(layout.totals)) {
        // Omitted fields have left columnsOf, so a total of an omitted column is refused like that
        // of an unknown one, unless a later line gave the column again.
        if (!changes.columnsOf.contains(total))
            throw Error(QStringLiteral("Zbroj nepoznatog stupca u izgledu izvještaja: %1").arg(total));
    }
    return layout;
}

namespace {

// What reading one layout and its includes has taken so far.
struct LayoutReading
{
    QString shown;     // the layout asked for, as messages name it
    QStringList open;  // the files being read, the outermost first
    int files = 0;
    qint64 bytes = 0;
};

// The file's text with every "include:" line replaced by the text of the
// layout it names; a layout that includes itself again is refused, and so
// is one that goes deeper, reads more files or more text than any layout
// needs.
QString layoutText(const QString &path, LayoutReading &reading)
{
    // Only files still being read are compared, by their path as text. This comes before the file
    // is opened, so a circle ends with its own message and not with the one about depth.
    if (reading.open.contains(path))
        throw Error(QStringLiteral("Izgled izvještaja uključuje sam sebe: %1").arg(path));
    // The outermost file finds the list empty, so with a limit of 2 it may include a layout that
    // includes another, and a third level is refused.
    if (reading.open.size() > maxLayoutIncludeDepth)
        throw Error(QStringLiteral("Izgled izvještaja %1 uključuje izglede preduboko (najviše %2 razina).")
                        .arg(reading.shown)
                        .arg(maxLayoutIncludeDepth));
    if (++reading.files > maxLayoutFiles)
        throw Error(QStringLiteral("Izgled izvještaja %1 s izgledima koje uključuje čita previše datoteka "
                                   "(najviše %2).")
                        .arg(reading.shown)
                        .arg(maxLayoutFiles));
    const QByteArray bytes = readBoundedFile(path, maxLayoutFileBytes);
    // The total covers every file read so far, so many small includes are held to a limit as well
    // as one large file.
    reading.bytes += bytes.size();
    if (reading.bytes > maxLayoutTotalBytes)
        throw Error(QStringLiteral("Izgled izvještaja %1 s izgledima koje uključuje veći je od %2 MB.")
                        .arg(reading.shown)
                        .arg(maxLayoutTotalBytes / megabyte));
    reading.open.append(path);
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : lines) {
        // Only a line that begins with "include:" at its very start counts; an indented one is
        // left as it is. The name is looked up from the folder of the file being read, not of the
        // outermost one. The included text takes the line's place, so its settings come before
        // those on the lines below.
        if (line.startsWith(QLatin1String("include:")))
            line = layoutText(layoutFileIn(QFileInfo(path).path(), line.mid(8).trimmed()), reading);
    }
    // The file is no longer open, so another include may name it again; it then counts anew
    // towards the files and bytes.
    reading.open.removeLast();
    return lines.join(u'\n');
}

} // namespace

ReportLayout readLayout(const QString &path)
{
    LayoutReading reading;
    // Only messages use this form of the path; the files are opened and compared by the path as
    // given.
    reading.shown = QDir::toNativeSeparators(path);
    ReportLayout layout = parseLayout(layoutText(path, reading));
    layout.file = QFileInfo(path).fileName();
    return layout;
}

} // namespace velto::reports
