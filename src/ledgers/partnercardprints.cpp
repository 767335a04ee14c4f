/*
 * Prints customer and supplier cards from rows already in memory. Both entry points ask for the
 * period, build the title and choose the layout by side, then meet in ispis, which fills a viewer
 * window. The period travels as the dialog's texts: the title uses them as they are, and they are
 * parsed to dates only to pick the rows.
 */
#include "ledgers/partnercardprints.h"

#include "core/numberformat.h"
#include "kit/statustext.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportviewerwindow.h"
#include "state/programstate.h"

namespace velto::ledgers {

namespace {

struct Razdoblje
{
    QString od;
    QString doDana;
};

// The period of the print, or none when the dialog was cancelled.
std::optional<Razdoblje> pitajRazdoblje(QWidget *parent)
{
    const std::optional<reports::Razdoblje> razdoblje = reports::ReportPeriodDialog::ask(parent);
    if (!razdoblje)
        return std::nullopt;
    return Razdoblje { razdoblje->odTekst, razdoblje->doTekst };
}

// A card print: the status text, then the rows in the period under the
// title, which captions the viewer too.
void ispis(const QString &status, const QString &naslov, const QString &layout, const QList<StavkaKartice> &stavke,
    Partneri kartice, bool sPartnerom, const Razdoblje &razdoblje)
{
    kit::setStatusText(status);
    // The steps hand back a failure as a value, which endPrint gets below. The layout is opened
    // first, because the title and the rows are set on the report it gives, and the report is
    // shown last, when both are in.
    const std::optional<reports::ReportError> failure = reports::runPrintSteps([&] {
        reports::ReportViewerWindow *window = reports::ReportViewerWindow::create();
        reports::ViewerReport &report = window->openReport(layout);
        // The field takes a formula, so the title goes in as a quoted text.
        report.setFormulaField(QStringLiteral("{@NASLOV}"), reports::quotedText(naslov));
        report.setData(recordsetKartica(
            stavke, kartice, sPartnerom, core::parseDate(razdoblje.od), core::parseDate(razdoblje.doDana)));
        window->setWindowTitle(naslov);
        window->showReport();
    });
    reports::endPrint(failure, nullptr, reports::FailedPreview::Stays);
}

QString odDo(const Razdoblje &razdoblje)
{
    return QStringLiteral(" od ") + razdoblje.od + QStringLiteral(" do ") + razdoblje.doDana;
}

} // namespace

void IspisKartice(QWidget *parent, Partneri kartice, const QString &naziv, const QList<StavkaKartice> &kartica)
{
    // Asked before anything else, so cancelling changes neither the status text nor opens a
    // window.
    const std::optional<Razdoblje> razdoblje = pitajRazdoblje(parent);
    if (!razdoblje)
        return;
    const bool kupac = kartice == Partneri::Kupci;
    const QString naslov = (kupac ? QStringLiteral("Kartica kupca : ") : QStringLiteral("Kartica dobavljača : "))
        + naziv + odDo(*razdoblje);
    // The partner columns are left out, as the title already names the one partner.
    ispis(u' ' + naslov, naslov, kupac ? QStringLiteral("kart_kupca.rpt") : QStringLiteral("kart_dobavljac.rpt"),
        kartica, kartice, false, *razdoblje);
}

void IspisKartica(QWidget *parent, Partneri kartice, const QList<StavkaKartice> &stavke)
{
    const std::optional<Razdoblje> razdoblje = pitajRazdoblje(parent);
    if (!razdoblje)
        return;
    const bool kupci = kartice == Partneri::Kupci;
    const QString naslov
        = (kupci ? QStringLiteral("Kartice kupaca") : QStringLiteral("Kartice dobavljača")) + odDo(*razdoblje);
    // Here the rows carry the partner's key and name, since one print holds the cards of many
    // partners.
    ispis(kupci ? QStringLiteral(" Ispis kartica kupaca") : QStringLiteral(" Ispis kartica dobavljača"), naslov,
        kupci ? QStringLiteral("kart_kupaca.rpt") : QStringLiteral("kart_dobavljaca.rpt"), stavke, kartice, true,
        *razdoblje);
}

} // namespace velto::ledgers
