/*
 * Builds the selections of the two packaging reports and runs each through printToPreview, whose
 * answer goes back to the caller unchanged. The print methods read warehouse and year from the
 * program state at the moment of the call, while the selection methods depend on their arguments
 * alone.
 */
#include "reports/prints/packagingprints.h"

#include "reports/engine/selection.h"
#include "reports/limits/reportlimits.h"
#include "reports/running/printparts.h"
#include "state/programstate.h"

namespace velto::reports {

QString packagingDebtSelection(int skladiste, int godina, int sifraPartnera)
{
    return keySelection(QStringLiteral("ZADUZENOST_AMBALAZE"),
        { { "SKLADISTE", skladiste }, { "GODINA", godina }, { "SifraPartnera", sifraPartnera } });
}

QString packagingCardSelection(int skladiste, int godina, int sifraAmbalaze, const QDate &od, const QDate &doDana)
{
    return keySelection(QStringLiteral("KARTICA_AMBALAZE"),
               { { "GODINA", godina }, { "SKLADISTE", skladiste }, { "AMBALAZA", sifraAmbalaze } })
        + QStringLiteral(" AND {KARTICA_AMBALAZE.DATUM}>=DATE(%1) AND {KARTICA_AMBALAZE.DATUM}<=DATE(%2)")
              .arg(datumCR(od), datumCR(doDana));
}

bool IspisZaduzenostiAmbalaze(int sifraPartnera, const QString &nazivPartnera)
{
    const QString naslov = QStringLiteral("Zaduženost ambalaže po partneru ") + nazivPartnera;
    return printToPreview(QStringLiteral("zad_amb.rpt"), naslov,
        packagingDebtSelection(state().SifraSkladista, state().GodinaKnjizenja, sifraPartnera), naslov);
}

bool IspisKarticeAmbalaze(int sifraAmbalaze, const QString &nazivAmbalaze, const QDate &od, const QDate &doDana,
    const QString &odTekst, const QString &doTekst)
{
    // The typed dates serve the title only; the rows are picked by od and doDana, so the caller
    // has to give matching pairs. One arg call fills all three markers in a single pass, so a "%2"
    // within the packaging's name stays as it is.
    return printToPreview(QStringLiteral("kart_amb.rpt"),
        QStringLiteral("Kartica ambalaže %1 od %2 do %3").arg(nazivAmbalaze, odTekst, doTekst),
        packagingCardSelection(state().SifraSkladista, state().GodinaKnjizenja, sifraAmbalaze, od, doDana),
        QStringLiteral("Kartica ambalaže"));
}

} // namespace velto::reports
