#include "menus/menureportproducers.h"

#include "books/bookreports.h"
#include "menus/declarationsmenu.h"
#include "menus/pricelistdialog.h"
#include "pos/tillreportproducers.h"
#include "reports/catalogue/bookproducers.h"
#include "reports/catalogue/printproducers.h"
#include "reports/catalogue/reportproducers.h"
#include "stock/articles/articlereportproducers.h"

namespace velto::menus {

namespace {

void registerMenuReportProducers()
{
    reports::registerReportProducer(QStringLiteral("cjenik_artikala"), [](const reports::ReportRun &) {
        PriceListDialog::showDialog();
        return true;
    });
    reports::registerReportProducer(QStringLiteral("ispis_deklaracija"), [](const reports::ReportRun &) {
        DeclarationsMenu::showMenu();
        return true;
    });
}

} // namespace

void registerReportProducers()
{
    static const bool registered = [] {
        reports::registerPrintProducers();
        reports::registerBookProducers();
        stock::registerArticleReportProducers();
        pos::registerTillReportProducers();
        books::registerBookReportProducers();
        registerMenuReportProducers();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace velto::menus
