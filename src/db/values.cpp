/*
 * Converts between Qt values and the text or numbers kept in the database, and writes names and
 * value marks for SQL statements. The functions share no state.
 */
#include "db/values.h"

#include <QStringList>

namespace velto::db {

bool isYes(const QVariant &stored)
{
    return stored.toInt() != 0;
}

QString sqlName(const QString &name)
{
    // One odd character quotes the whole name: MB/JMBG comes back quoted, BROJ_PRIMKE bare.
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != u'_')
            return u'"' + name + u'"';
    return name;
}

QString quotedName(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString unquotedName(QString name)
{
    name = name.trimmed();
    // The length check keeps a lone quote from counting as its own closing one.
    if (name.size() >= 2
        && ((name.front() == u'"' && name.back() == u'"') || (name.front() == u'[' && name.back() == u']')))
        name = name.mid(1, name.size() - 2);
    return name;
}

QString placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QString isoDate(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString isoDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(u"yyyy-MM-dd HH:mm:ss") : QString();
}

QDate dateFromIso(const QVariant &stored)
{
    // A date-time text also yields its date.
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

QDateTime dateTimeFromIso(const QVariant &stored)
{
    const QString text = stored.toString();
    // Ten characters are a bare date, read as midnight; any other length must match the full
    // pattern or gives an invalid value.
    if (text.size() == 10)
        return QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss");
}

} // namespace velto::db
