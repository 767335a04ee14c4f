#include "kit/modelrows.h"

#include "db/error.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::kit {

namespace {

// The names a statement writes, quoted or bare, outside its texts.
QStringList writtenNames(const QString &sql)
{
    static const QRegularExpression name(QStringLiteral(R"re('(?:[^']|'')*'|"([^"]+)"|([\p{L}_][\p{L}\p{N}_]*))re"));
    QStringList names;
    for (auto it = name.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString found = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        if (!found.isEmpty())
            names << found;
    }
    return names;
}

// A column given in small letters (as a server gives every name) that the
// statement writes otherwise is captioned as the statement first writes it.
void captionAsWritten(QSqlQueryModel *model, const QString &sql)
{
    const QStringList names = writtenNames(sql);
    const QSqlRecord record = model->record();
    for (int c = 0; c < record.count(); ++c) {
        const QString field = record.fieldName(c);
        if (field != field.toLower())
            continue;
        for (const QString &name : names) {
            if (name.compare(field, Qt::CaseInsensitive) == 0) {
                if (name != field)
                    model->setHeaderData(c, Qt::Horizontal, name);
                break;
            }
        }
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
