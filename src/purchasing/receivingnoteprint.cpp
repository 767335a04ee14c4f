/*
 * Builds one report request for a posted note and sends it either to a preview window or straight
 * to a printer, with the layout name choosing what is printed.
 */
#include "purchasing/receivingnoteprint.h"

#include "db/error.h"
#include "reports/report.h"
#include "reports/reportpreviewwindow.h"

#include <QPrinter>

namespace velto::purchasing {

namespace {

void printNote(db::Database &db, const char *layout, int skladiste, int godina, int brojPrimke, PrintTo destination)
{
    const QString title = QStringLiteral("Primka br. %1").arg(brojPrimke);
    // The filter narrows the report to one note: warehouse 2, year 2024 and number 15 give
    // "{S.SKLADISTE} = 2 AND {S.GODINA} = 2024 AND {S.BROJ_PRIMKE} = 15".
    const reports::ReportRequest request{
        QLatin1String(layout),
        {QStringLiteral("NASLOV= '%1'").arg(title)},
        QStringLiteral("{S.SKLADISTE} = %1 AND {S.GODINA} = %2 AND {S.BROJ_PRIMKE} = %3")
            .arg(skladiste)
            .arg(godina)
            .arg(brojPrimke)};
    if (destination == PrintTo::Preview) {
        reports::ReportPreviewWindow::prikazi(db, request, title);
        return;
    }
    // Default-constructed, so it prints on the system's default printer without asking.
    QPrinter printer;
    reports::printReport(reports::makeReport(db, request), printer);
}

} // namespace

void IspisPrimkeProdajneCijene(db::Database &db, int skladiste, int godina, int brojPrimke, PrintTo destination)
{
    printNote(db, "primka_prodajne_cijene", skladiste, godina, brojPrimke, destination);
}

} // namespace velto::purchasing
