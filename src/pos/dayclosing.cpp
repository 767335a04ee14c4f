/*
 * Decides whether a day closing may start, using existence queries only. Under a method other than
 * FIFO it passes at once; under FIFO each kind of waiting receipt is looked for only if its
 * setting is on, and the first found is thrown as an Error.
 */
#include "pos/dayclosing.h"

#include "db/database.h"
#include "db/error.h"
#include "pos/deferreddeduction.h"
#include "state/companysettings.h"
#include "stock/engine/stocklots.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

QString refusal(const QString &waitFor, const QString &why)
{
    // The reason follows a comma, so its first letter is lowered.
    return QStringLiteral("Z nije moguće napraviti: maloprodajni računi čekaju %1, a %2 Roba s tih računa nije "
                          "skinuta sa skladišta.")
        .arg(waitFor, why.left(1).toLower() + why.mid(1));
}

// Detailed receipts of the warehouse and year not summed yet.
bool cekajuSumiranje(db::Database &db, int skladiste, int godina)
{
    return db
        .select(QStringLiteral("SELECT 1 FROM RACUNI_DETALJNO WHERE SKLADISTE = ? AND GODINA = ? AND SUMARNI = 0 "
                               "LIMIT 1"),
            { skladiste, godina })
        .next();
}

} // namespace

void provjeriZatvaranjeDana(db::Database &db, const DayClosing &z)
{
    if (z.skladisnaMetoda != stock::metodaFifo)
        return;
    // Summing is tested first, so when both kinds wait the cashier is told of summing alone.
    if (z.sumiranje && cekajuSumiranje(db, z.skladiste, z.godina))
        throw Error(refusal(QStringLiteral("sumiranje"), sumiranjeFifo));
    if (z.naknadnoSkidanje && cekajuNaknadnoSkidanje(db, z.skladiste, z.godina))
        throw Error(refusal(QStringLiteral("naknadno skidanje artikala"), naknadnoSkidanjeFifo));
}

} // namespace velto::pos
