/*
 * Connects the names of the books' report items to functions that print them. The producers all go
 * through print, which turns a ReportRun into a BookPrint; three of the four also pass a
 * BookBuild, the name of a print table and the function that fills it. The warehouse and the
 * posting year are not limits of a run: they are read from the program state when the report runs.
 */
#include "books/bookreports.h"

#include "books/pagedbooks.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/running/printparts.h"
#include "state/programstate.h"

#include <QDate>

namespace velto::books {

namespace {

// A limit that was not given comes back as an invalid QVariant, which toInt in the callers makes 0
// and toDate an invalid date.
QVariant limit(const reports::ReportRun &run, const char *name)
{
    const reports::LimitValue *given = run.limits.find(QLatin1String(name));
    return given ? given->value : QVariant();
}

// The row's layout under its title and the year's currency. The row's
// selection goes to its subreport where it names one, else to the report.
bool print(const reports::ReportRun &run, const reports::BookBuild &build = {})
{
    reports::BookPrint book;
    book.file = run.row.layout;
    // The list has two entries even without a title; the first is then an empty string.
    book.formulas = { run.title.isEmpty() ? QString() : reports::quotedFormula(QStringLiteral("NASLOV"), run.title),
        reports::quotedFormula(QStringLiteral("VALUTA"), valutaKnjige(state().GodinaKnjizenja)) };
    book.caption = run.caption;
    book.subreport = run.row.subreport;
    (book.subreport.isEmpty() ? book.selection : book.subreportSelection) = run.selection;
    return reports::printBookToPreview(book, build);
}

} // namespace

void registerBookReportProducers()
{
    // The initialiser of the static runs on the first call only, so later calls register nothing
    // again.
    static const bool registered = [] {
        reports::registerReportProducer(
            QStringLiteral("blagajnicki_izvjestaj"),
            [](const reports::ReportRun &run) {
                const QDate od = limit(run, "od").toDate();
                const QDate doDana = limit(run, "do").toDate();
                // The function holds od and doDana by reference, so it has to run before this
                // producer returns.
                return print(run, {QStringLiteral("BLAGAJNICKI_IZVJESTAJ"), [&](db::Database &db) {
                                       BLAGAJNA_PRIJENOS(db, state().SifraSkladista, state().GodinaKnjizenja, od,
                                                         doDana);
                                   }});
            },
            { QStringLiteral("od"), QStringLiteral("do") });
        reports::registerReportProducer(QStringLiteral("knjiga_popisa"), [](const reports::ReportRun &run) {
            return print(run, {QStringLiteral("KNJIGA_POPISA"), [](db::Database &db) {
                                   KP_PRIJENOS(db, state().SifraSkladista, state().GodinaKnjizenja);
                               }});
        });
        reports::registerReportProducer(
            QStringLiteral("knjiga_primitaka_i_izdataka"),
            [](const reports::ReportRun &run) {
                const int brojOd = limit(run, "broj_od").toInt();
                const int brojDo = limit(run, "broj_do").toInt();
                const QDate od = limit(run, "od").toDate();
                const QDate doDana = limit(run, "do").toDate();
                // Without any limits given, KPI_PRIJENOS gets 0 for both numbers and two invalid
                // dates.
                return print(run, {QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA"), [&](db::Database &db) {
                                       KPI_PRIJENOS(db, state().GodinaKnjizenja, brojOd, brojDo, od, doDana);
                                   }});
            },
            { QStringLiteral("broj_od"), QStringLiteral("broj_do"), QStringLiteral("od"), QStringLiteral("do") });
        reports::registerReportProducer(
            QStringLiteral("knjiga"), [](const reports::ReportRun &run) { return print(run); });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace velto::books
