#pragma once

#include "db/database.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::test {

// The invoice each delivery note is linked to, 0 while it is open, as
// "note>invoice" by note number: "12>4 13>0".
inline QString deliveryNoteLinks(db::Database &db)
{
    QStringList found;
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT BROJ_OTPREMNICE, BROJ_RACUNA FROM OTPREMNICE ORDER BY BROJ_OTPREMNICE"));
    while (q.next())
        found << QStringLiteral("%1>%2").arg(q.value(0).toInt()).arg(q.value(1).isNull() ? 0 : q.value(1).toInt());
    return found.join(u' ');
}

} // namespace velto::test
