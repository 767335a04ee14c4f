#include "stock/engine/stockcheck.h"

#include "core/postingerror.h"
#include "db/database.h"

#include <QSqlQuery>

#include <cmath>

namespace velto::stock {

void ProvjeriSkladisteIKartice(db::Database &db, bool debugMode)
{
    if (!debugMode)
        return;
    core::postingStep(QStringLiteral("Greška kod provjere."), [&] {
        QSqlQuery sums = db.exec(QStringLiteral("SELECT COALESCE(SUM(NabaveNIznos), 0), COALESCE(SUM(KarticaNIznos), 0), "
                                                "COALESCE(SUM(NabaveIznos), 0), COALESCE(SUM(KarticaIznos), 0) "
                                                "FROM \"3Provjera\""));
        sums.next();
        // A tolerance of less than half a cent: the values are sums of
        // unrounded products.
        constexpr double tolerance = 0.004;
        if (std::abs(sums.value(0).toDouble() - sums.value(1).toDouble()) > tolerance)
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala "
                                       "u nabavnoj vrijednosti."));
        if (std::abs(sums.value(2).toDouble() - sums.value(3).toDouble()) > tolerance)
            throw Error(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala "
                                       "u prodajnoj vrijednosti."));
    });
}

} // namespace velto::stock
