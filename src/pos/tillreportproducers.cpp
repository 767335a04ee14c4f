/*
 * Links a report name of the catalogue to the till's reprint dialog.
 */
#include "pos/tillreportproducers.h"

#include "pos/receiptreprint.h"
#include "reports/catalogue/reportproducers.h"

#include <QApplication>

namespace velto::pos {

void registerTillReportProducers()
{
    reports::registerReportProducer(QStringLiteral("maloprodajni_racuni_od_do"), [](const reports::ReportRun &) {
        IspisMaloprodajnihRacunaOdDo(QApplication::activeWindow());
        // Reported as handled whatever the cashier did in the dialog.
        return true;
    });
}

} // namespace velto::pos
