#pragma once

#include "db/database.h"

#include <QDate>
#include <QString>

namespace velto::test {

// Cash entry k of warehouse 1 in the year, numbered k: a receipt of 10 from
// Ana when k is odd, a payout of 4 to Bero when even.
inline void addCashEntry(db::Database &db, int godina, int k, const QDate &datum)
{
    const QVariantList values { godina, k, datum.toString(Qt::ISODate) };
    if (k % 2)
        db.exec(QStringLiteral("INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ, Datum, \"Od koga\", Iznos)"
                               " VALUES (1, ?, ?, ?, 'Ana', 10)"),
            values);
    else
        db.exec(QStringLiteral("INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ, Datum, Kome, Iznos)"
                               " VALUES (1, ?, ?, ?, 'Bero', 4)"),
            values);
}

} // namespace velto::test
