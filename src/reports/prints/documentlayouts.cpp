/*
 * Picks layout files for two prints: an offer's by warehouse name and discount, the VAT return's
 * by the moment handed in. For an offer the caller reads the settings and the discount first and
 * passes both to offerLayout, which itself touches neither the state nor the database.
 */
#include "reports/prints/documentlayouts.h"

#include "core/money.h"
#include "db/database.h"
#include "state/programstate.h"

namespace velto::reports {

OfferLayoutSettings offerLayoutSettings()
{
    return {state().SkladistaPosebnePonude, state().ReportPosebnePonude};
}

bool offerHasDiscount(db::Database &db, int skladiste, int ira, int godina, int broj)
{
    const QVariant iznos = db.scalar(
        QStringLiteral("SELECT SUM(STAVKE_PONUDA.RABAT_IZNOS) AS IZNOS FROM PONUDE"
                       " INNER JOIN STAVKE_PONUDA ON STAVKE_PONUDA.SKLADISTE = PONUDE.SKLADISTE"
                       " AND STAVKE_PONUDA.IRA = PONUDE.IRA AND STAVKE_PONUDA.GODINA = PONUDE.GODINA"
                       " AND STAVKE_PONUDA.BROJ_RACUNA = PONUDE.\"BROJ RACUNA\""
                       " WHERE PONUDE.SKLADISTE = ? AND PONUDE.IRA = ? AND PONUDE.GODINA = ?"
                       " AND PONUDE.\"BROJ RACUNA\" = ?"),
        {skladiste, ira, godina, broj});
    // SUM over no rows is NULL, so an offer without lines counts as one without discount; so do
    // amounts that cancel out, such as 5 and -5.
    return !iznos.isNull() && core::round10(iznos.toDouble()) > 0;
}

QString offerLayout(const QString &nazivSkladista, const OfferLayoutSettings &settings, bool discount)
{
    if (settings.skladista.contains(nazivSkladista, Qt::CaseSensitive))
        return settings.report;
    return discount ? QStringLiteral("ponuda.rpt") : QStringLiteral("BezRabata_ponuda.rpt");
}

QString vatReturnLayout(const QDateTime &now)
{
    const QDateTime newForm(QDate(2012, 3, 1), QTime(0, 0));
    return now < newForm ? QStringLiteral("pdv_prije_01_03_2012.rpt") : QStringLiteral("pdv.rpt");
}

} // namespace velto::reports
