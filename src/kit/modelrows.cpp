#include "kit/modelrows.h"

#include "db/catalog.h"
#include "db/error.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::kit {

namespace {

// The names a statement writes, quoted or bare, outside its texts: the
// names it gives its columns (AS ...) first, as they name the results.
QStringList writtenNames(const QString &sql)
{
    static const QRegularExpression name(
        QStringLiteral(R"re('(?:[^']|'')*'|(\bAS\s+)?(?:"([^"]+)"|([\p{L}_][\p{L}\p{N}_]*)))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList aliases;
    QStringList others;
    for (auto it = name.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString found = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
        if (!found.isEmpty())
            (m.captured(1).isEmpty() ? others : aliases) << found;
    }
    return aliases + others;
}

// The caption of a column given in small letters (as a server gives every
// name): as the statement first writes it, or for a column the statement
// takes whole from a table, as the design writes it.
QString writtenCaption(const QString &field, const QStringList &names)
{
    for (const QString &name : names)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return name;
    for (const QString &table : names)
        if (const QString designed = db::designedColumnName(table, field); designed != field)
            return designed;
    return field;
}

void captionAsWritten(QSqlQueryModel *model, const QString &sql)
{
    const QStringList names = writtenNames(sql);
    const QSqlRecord record = model->record();
    for (int c = 0; c < record.count(); ++c) {
        const QString field = record.fieldName(c);
        if (field != field.toLower())
            continue;
        if (const QString caption = writtenCaption(field, names); caption != field)
            model->setHeaderData(c, Qt::Horizontal, caption);
    }
}

} // namespace

void showRows(QSqlQueryModel *model, QSqlQuery &&query, const QString &writtenSql)
{
    const QString sql = writtenSql.isEmpty() ? query.lastQuery() : writtenSql;
    model->setQuery(std::move(query));
    if (model->lastError().isValid())
        throw db::DbError(QStringLiteral("Podaci se ne mogu pročitati."), model->lastError().text());
    captionAsWritten(model, sql);
    while (model->canFetchMore())
        model->fetchMore();
}

} // namespace velto::kit
