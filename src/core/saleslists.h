#pragma once

#include "db/croatian.h"

#include <QString>

// The rows of the sales-document window's three lists, the same for a new
// document and a correction: each shows NAZIV and stands for SIFRA.
namespace velto::core {

inline QString customerListSql()
{
    return QStringLiteral("SELECT * FROM PARTNERI WHERE Kupac <> 0 ORDER BY ")
        + db::croatianKey(QStringLiteral("NAZIV"));
}

inline QString salesConditionListSql()
{
    return QStringLiteral("SELECT * FROM UVJETI_PRODAJE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"));
}

inline QString iraBookListSql()
{
    return QStringLiteral("SELECT * FROM KNJIGE_IRA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"));
}

// The services of the service-line dialogs.
inline QString serviceListSql()
{
    return QStringLiteral("SELECT SIFRA, NAZIV FROM USLUGE ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"));
}

} // namespace velto::core
