/*
 * Ties two report names to the windows they open, so the catalogue can start them by name. Both
 * callbacks ignore the run they are handed and return true once the window call returns.
 */
#include "reports/shelf/shelfreportproducers.h"

#include "reports/catalogue/reportproducers.h"
#include "reports/shelf/declarationsmenu.h"
#include "reports/shelf/pricelistdialog.h"

namespace velto::reports {

void registerShelfReportProducers()
{
    registerReportProducer(QStringLiteral("cjenik_artikala"), [](const ReportRun &) {
        PriceListDialog::showDialog();
        return true;
    });
    registerReportProducer(QStringLiteral("ispis_deklaracija"), [](const ReportRun &) {
        DeclarationsMenu::showMenu();
        return true;
    });
}

} // namespace velto::reports
