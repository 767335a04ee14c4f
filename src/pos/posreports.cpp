/*
 * Turns a report's text function into pos.txt and sends that file to the printer. The list and
 * recapitulation functions differ only in the text they hand over as a lambda; writeReport runs
 * it, shows a failure and answers whether the file may be sent. All reports share the one pos.txt,
 * so each is sent before the next is written. The turnover report chains the others after itself,
 * with the same print settings and period.
 */
#include "pos/posreports.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/posrecapitulations.h"
#include "pos/posstocklists.h"
#include "pos/posturnover.h"
#include "reports/limits/reportperioddialog.h"
#include "state/programstate.h"

#include <QLineEdit>

#include <functional>

namespace velto::pos {

PosReportPrint posReportPrint(const ProgramState &state)
{
    PosReportPrint p;
    p.text.skladiste = state.SifraSkladista;
    p.text.godina = state.GodinaKnjizenja;
    p.text.lineFeedNumber = state.PosPrinterLineFeedNumber;
    p.text.codePage = state.PosCodePage;
    p.printer = posPrinterSettings(state);
    p.folder = posFolder();
    p.posPrinter = state.PosPrinter;
    return p;
}

namespace {

// Writes the report to pos.txt; a failure is shown and nothing is written.
bool writeReport(QWidget *parent, const PosReportPrint &print, const std::function<QStringList()> &text)
{
    // The text is built before writePosFile is entered, so a query that throws leaves an earlier
    // pos.txt as it was. Only velto::Error is caught; other exceptions pass through to the caller.
    try {
        kit::BusyCursor busy;
        writePosFile(print.folder, text());
        return true;
    } catch (const Error &error) {
        kit::showError(parent, error);
        return false;
    }
}

void printReport(QWidget *parent, const PosReportPrint &print, const std::function<QStringList()> &text)
{
    if (writeReport(parent, print, text))
        PosIspisDatoteke(parent, print.folder, print.printer);
}

} // namespace

void IspisStanjaNaPosPrinter(QWidget *parent, db::Database &db, const PosReportPrint &print)
{
    printReport(parent, print, [&] { return tekstStanjaNaPos(db, print.text); });
}

void IspisNovihCijenaNaPosPrinter(QWidget *parent, db::Database &db, const PosReportPrint &print,
    int brojIzmjeneCijena, std::optional<int> doBroja)
{
    // The lambda captures by reference, which holds because writeReport calls it before returning.
    if (!writeReport(parent, print, [&] { return tekstNovihCijena(db, print.text, brojIzmjeneCijena, doBroja); }))
        return;
    // Asked after the writing, so the new list is in pos.txt even when it cannot be sent.
    if (print.posPrinter)
        PosIspisDatoteke(parent, print.folder, print.printer);
    else
        kit::inform(parent, samoPosPrinterCijeneMessage);
}

void PosRekapitulacijaArtikalaPoDokumentima(
    QWidget *parent, db::Database &db, const PosReportPrint &print, const PosPeriod &period)
{
    printReport(parent, print, [&] { return tekstRekapitulacijeArtikalaPoDokumentima(db, print.text, period); });
}

void PosRekapitulacijaRacunaPoGrupama(
    QWidget *parent, db::Database &db, const PosReportPrint &print, const PosPeriod &period)
{
    printReport(parent, print, [&] { return tekstRekapitulacijeRacunaPoGrupama(db, print.text, period); });
}

void PosRekapitulacijaRacunaPoStavkama(
    QWidget *parent, db::Database &db, const PosReportPrint &print, const PosPeriod &period)
{
    printReport(parent, print, [&] { return tekstRekapitulacijeRacunaPoStavkama(db, print.text, period); });
}

std::optional<reports::Razdoblje> pitajRazdobljeOdDanas(QWidget *parent)
{
    // One text serves as both ends, so accepting the dialog unchanged gives a period of one day.
    const QString danas = core::formatDate(QDate::currentDate());
    return reports::ReportPeriodDialog::ask(parent, danas, danas);
}

void PrometUMaloprodajiPos(QWidget *parent, db::Database &db, bool saDetaljnima, bool sviProdavaci)
{
    const std::optional<reports::Razdoblje> razdoblje = pitajRazdobljeOdDanas(parent);
    if (!razdoblje)
        return;
    // Dates and typed texts travel together: the queries use the dates, the heading prints the
    // texts.
    PosPeriod period { razdoblje->od, razdoblje->doDana, razdoblje->odTekst, razdoblje->doTekst };
    PosReportPrint print = posReportPrint(state());
    print.text.saDetaljnima = saDetaljnima; // the recapitulations read what the turnover reads
    // Taken once, for two uses: it limits the turnover to one seller when sviProdavaci is false,
    // and it decides below whether the further reports are offered.
    const QString korisnik = state().Korisnik;
    const TurnoverReport report { saDetaljnima, sviProdavaci, korisnik };
    if (!writeReport(parent, print, [&] { return tekstPrometaUMaloprodaji(db, print.text, period, report); }))
        return;
    if (!print.posPrinter) {
        kit::inform(parent, samoPosPrinterPrometMessage);
        return;
    }
    PosIspisDatoteke(parent, print.folder, print.printer);

    // An exact, case-sensitive comparison: "Admin" is not offered the further reports.
    if (korisnik != QLatin1String("admin"))
        return;
    // Each report is written and sent before the next question. A failure inside one is shown
    // there, so the remaining questions still come.
    if (kit::ask(parent, QStringLiteral("Želite li ispis rekapitulacije računa po stavkama ?")))
        PosRekapitulacijaRacunaPoStavkama(parent, db, print, period);
    if (kit::ask(parent, QStringLiteral("Želite li ispis rekapitulacije artikala po dokumentima ?")))
        PosRekapitulacijaArtikalaPoDokumentima(parent, db, print, period);
    if (kit::ask(parent, QStringLiteral("Želite li ispis rekapitulacije računa po grupama artikala ?")))
        PosRekapitulacijaRacunaPoGrupama(parent, db, print, period);
    // The stock list takes no period; it depends only on the warehouse and year in print.text.
    if (kit::ask(parent, QStringLiteral("Želite li ispis stanja skladišta ?")))
        IspisStanjaNaPosPrinter(parent, db, print);
}

} // namespace velto::pos
