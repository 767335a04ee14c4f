#include "db/error.h"
#include "reports/engine/report.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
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

// A print that cannot start says why and what the user can do about it,
// never only that it failed.
TEST(PrintFailure, NamesItsCauseAndWhatToDo)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("nema"));
    const struct
    {
        const char *name;
        QString outputFile; // empty: the PDF Qt falls back to when it finds no printer
        QStringList said;
    } cases[] = {
        {"no printer to print on", QString(), {QStringLiteral("pisač"), QStringLiteral("postavkama pisača sustava")}},
        {"a PDF into a folder that is not there",
         missingFolder + QStringLiteral("/racun.pdf"),
         {missingFolder + QStringLiteral("/racun.pdf"), QStringLiteral("se ne može zapisati"),
          QStringLiteral("izaberite drugu mapu")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.outputFile);
        const QString said = failureOf(printer);
        for (const QString &part : c.said)
            EXPECT_TRUE(said.contains(part)) << said.toStdString();
    }
}

// Without any printer installed, the plain printer of a print (as the
// receiving note takes) says that one must be installed.
TEST(PrintFailure, NoPrinterInstalledIsSaid)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QPrinter printer;
    EXPECT_EQ(failureOf(printer), QStringLiteral("Ispis nije uspio: na ovom računalu nije instaliran nijedan pisač. "
                                                 "Instalirajte pisač u postavkama pisača sustava (CUPS) pa ponovite "
                                                 "ispis."));
}

} // namespace
