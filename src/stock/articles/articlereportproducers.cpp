/*
 * Links the catalogue name kartica_artikla to a producer that opens the article card dialog,
 * ignoring the run's details, and reports true.
 */
#include "stock/articles/articlereportproducers.h"

#include "reports/catalogue/reportproducers.h"
#include "stock/articles/articlecarddialog.h"

namespace velto::stock {

void registerArticleReportProducers()
{
    reports::registerReportProducer(QStringLiteral("kartica_artikla"), [](const reports::ReportRun &) {
        ArticleCardDialog::showDialog();
        return true;
    });
}

} // namespace velto::stock
