/*
 * Judges before a print whether the printer can take it, and words the failure when a print breaks
 * off. checkPrinter throws by itself, while printFailure only builds the Error and leaves the
 * throw to its caller. Both look first at the PDF format, where a file name takes the place of a
 * printer.
 */
#include "reports/engine/printerfailure.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace velto::reports {

namespace {

const QString installPrinter = QStringLiteral("Instalirajte pisač u postavkama pisača sustava (CUPS) pa ponovite ispis.");

} // namespace

void checkPrinter(const QPrinter &printer)
{
    checkPrinter(printer, QPrinterInfo::availablePrinterNames());
}

void checkPrinter(const QPrinter &printer, const QStringList &installed)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Without a printer Qt falls back to a PDF that has no file.
        if (!printer.outputFileName().isEmpty())
            return;
        // Both cases lack a usable default, but the remedy differs: with no printer one must be
        // installed, otherwise one of those installed must be made the default.
        if (installed.isEmpty())
            throw Error(QStringLiteral("Ispis nije uspio: na ovom računalu nije instaliran nijedan pisač. ")
                        + installPrinter);
        throw Error(QStringLiteral("Ispis nije uspio: na ovom računalu nije postavljen zadani pisač. Postavite "
                                   "zadani pisač u postavkama pisača sustava pa ponovite ispis."));
    }
    // The name must match an installed one exactly, letter case included.
    if (!installed.contains(printer.printerName()))
        throw Error(QStringLiteral("Ispis nije uspio: pisač \"%1\" nije instaliran na ovom računalu. Izaberite "
                                   "drugi pisač ili ga instalirajte u postavkama pisača sustava.")
                        .arg(printer.printerName()));
}

Error printFailure(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString file = QDir::toNativeSeparators(printer.outputFileName());
        // The absolute path gives a folder even for a bare name: "racun.pdf" yields the current
        // directory.
        const QString folder = QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absolutePath());
        // Both values go in with one arg() call, so a "%2" within a file name is not taken for the
        // folder's place.
        return Error(QStringLiteral("Ispis nije uspio: datoteka \"%1\" se ne može zapisati. Provjerite postoji li "
                                    "mapa \"%2\", smijete li u nju pisati i ima li mjesta na disku, ili izaberite "
                                    "drugu mapu.")
                         .arg(file, folder));
    }
    // Only an aborted print is told apart; every other state, idle included, is worded as an
    // error.
    const QString reported = printer.printerState() == QPrinter::Aborted
        ? QStringLiteral("ispis je prekinut")
        : QStringLiteral("pisač je javio grešku");
    return Error(QStringLiteral("Ispis na pisač \"%1\" nije uspio (%2). Provjerite je li pisač uključen i spojen, "
                                "ima li papira i stoji li ispis u redu pisača, pa ponovite ispis.")
                     .arg(printer.printerName(), reported));
}

} // namespace velto::reports
