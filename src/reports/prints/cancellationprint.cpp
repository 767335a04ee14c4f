#include "reports/prints/cancellationprint.h"

#include "db/database.h"
#include "db/error.h"
#include "reports/engine/selection.h"
#include "reports/prints/invoicesums.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

QString cancellationReportName(db::Database &db, int skladiste, int ira, int godina, int broj)
{
    QSqlQuery header = db.exec(QStringLiteral("SELECT \"UVJET PRODAJE\" FROM RACUNI"
                                              " WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
                               {skladiste, ira, godina, broj});
    if (!header.next())
        throw Error(QStringLiteral("Nema računa broj %1 (knjiga IRA %2, godina %3).").arg(broj).arg(ira).arg(godina));
    const QString base = header.value(0).toInt() == 1 ? QStringLiteral("racun_m_storno.rpt")
                                                      : QStringLiteral("racun_storno.rpt");
    const QString bookOwn = QString::number(ira) + u'_' + base;
    return reportFileExists(bookOwn) ? bookOwn : base;
}

void IspisStornaRacuna(int skladiste, int ira, int godina, int broj, int odrediste)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        QString name;
        {
            db::Database db(state().PutanjaBaze);
            name = cancellationReportName(db, skladiste, ira, godina, broj);
        }
        handOverDatabase(control);
        control.setSelectionFormula(invoiceLineSelection(skladiste, ira, godina, broj));
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QStringLiteral("Ispis storna računa br. %1").arg(broj));
        control.setReportFileName(reportFile(name));
        control.setDestination(odrediste);
        runReport(control);
    });
    // The preview window stays open whatever failed.
    endPrint(failure, preview, FailedPreview::Stays);
}

} // namespace velto::reports
