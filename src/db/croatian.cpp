/*
 * Passes Qt strings through UTF-8 to the key functions and back, and turns the expander's
 * std::invalid_argument into a DbError.
 */
#include "db/croatian.h"

#include "db/croatiankey.h"
#include "db/error.h"

#include <stdexcept>

namespace velto::db {

QString croatianKey(const QString &expression)
{
    return QString::fromStdString(croatianKeySql(expression.toStdString()));
}

QString croatianOrder(const QString &expression)
{
    // The expression is written twice, so a ? in it takes two bound values.
    return croatianKey(expression) + QStringLiteral(", ") + expression;
}

QString withCroatianKeys(const QString &sql)
{
    // The match is case-sensitive: croatian_key( passes through unexpanded.
    if (!sql.contains(QLatin1String("CROATIAN_KEY(")))
        return sql;
    try {
        return QString::fromStdString(expandCroatianKeys(sql.toStdString()));
    } catch (const std::invalid_argument &e) {
        throw DbError(QStringLiteral("Neispravan upit: CROATIAN_KEY( nema svoje zatvorene zagrade ili stoji unutar "
                                     "drugoga."),
                      QString::fromUtf8(e.what()) + u'\n' + sql);
    }
}

QByteArray croatianSortKey(const QString &text)
{
    // Stays in bytes: "Žir" gives "z~1ir".
    return QByteArray::fromStdString(croatianKeyOf(text.toStdString()));
}

} // namespace velto::db
