/*
 * Gathers the registration calls of the separate areas behind one function that can be called
 * repeatedly.
 */
#include "menus/menureportproducers.h"

#include "books/bookreports.h"
#include "pos/tillreportproducers.h"
#include "reports/catalogue/bookproducers.h"
#include "reports/catalogue/printproducers.h"
#include "reports/shelf/shelfreportproducers.h"
#include "stock/articles/articlereportproducers.h"

namespace velto::menus {

void registerReportProducers()
{
    // The static's initialiser runs the lambda on the first call only; if it throws, the next call
    // tries again.
    static const bool registered = [] {
        reports::registerPrintProducers();
        reports::registerBookProducers();
        stock::registerArticleReportProducers();
        pos::registerTillReportProducers();
        books::registerBookReportProducers();
        reports::registerShelfReportProducers();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace velto::menus
