/*
 * Runs the date check on the table's DATUM column inside a posting step named by the caller.
 */
#include "stock/engine/postingdate.h"

#include "core/postingerror.h"
#include "db/columnlimits.h"

#include <QDate>

namespace velto::stock {

void provjeriDatumKnjizenja(const QString &korak, const QString &table, const QDate &datum)
{
    core::postingStep(korak, [&] { db::checkDate(table, QStringLiteral("DATUM"), datum); });
}

} // namespace velto::stock
