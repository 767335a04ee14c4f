#include "db/error.h"
#include "reports/engine/printerfailure.h"
#include "reports/engine/report.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

using namespace velto;

namespace {

QString failureOf(QPrinter &printer)
{
    try {
        reports::printReport(reports::Report{}, printer);
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

// What Qt gives a print on a machine without printers: a PDF that has no
// file. Made so here whatever the machine has, as a QPrinter left as it is
// would be the machine's default printer.
void asWithoutPrinters(QPrinter &printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
}

QString refusalOf(const QPrinter &printer, const QStringList &installed)
{
    try {
        reports::checkPrinter(printer, installed);
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

// A print that cannot start says why and what the user can do about it,
// never only that it failed. The printers are those each case names, not
// the machine's, so that a machine with a printer installed judges the same.
TEST(PrintFailure, NamesItsCauseAndWhatToDo)
{
    const struct
    {
        const char *name;
        QStringList installed;
        QStringList said;
    } printerCases[] = {
        {"no printer to print on", {}, {QStringLiteral("nijedan pisač"), QStringLiteral("postavkama pisača sustava")}},
        {"printers but none the default",
         {QStringLiteral("Ured"), QStringLiteral("Skladište")},
         {QStringLiteral("zadani pisač"), QStringLiteral("postavkama pisača sustava")}},
    };
    for (const auto &c : printerCases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        asWithoutPrinters(printer);
        const QString said = refusalOf(printer, c.installed);
        for (const QString &part : c.said)
            EXPECT_TRUE(said.contains(part)) << said.toStdString();
    }

    // A PDF into a folder that is not there fails whatever printers the
    // machine has.
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("nema"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(missingFolder + QStringLiteral("/racun.pdf"));
    const QString said = failureOf(printer);
    for (const QString &part : {missingFolder + QStringLiteral("/racun.pdf"), QStringLiteral("se ne može zapisati"),
                                QStringLiteral("izaberite drugu mapu")})
        EXPECT_TRUE(said.contains(part)) << said.toStdString();
}

// Without any printer installed, the plain printer of a print (as the
// receiving note takes) says that one must be installed.
TEST(PrintFailure, NoPrinterInstalledIsSaid)
{
    QPrinter printer;
    asWithoutPrinters(printer);
    EXPECT_EQ(refusalOf(printer, {}), QStringLiteral("Ispis nije uspio: na ovom računalu nije instaliran nijedan pisač. "
                                                     "Instalirajte pisač u postavkama pisača sustava (CUPS) pa ponovite "
                                                     "ispis."));
}

} // namespace
