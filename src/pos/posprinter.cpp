/*
 * Puts a POS text into pos.txt and sends it on from there. The file is read back as lines, and the
 * port setting then decides the way: a name known to the print system is drawn page by page
 * through QPainter, anything else is written raw through a PosDevice with its control codes.
 * posaljiPosDatoteku throws on failure, while PosIspisDatoteke wraps it for windows and shows the
 * error instead. writePosFile has to come first, since sending takes nothing but the file's
 * content.
 */
#include "pos/posprinter.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/posdevice.h"
#include "pos/posletters.h"
#include "reports/engine/boundedfile.h"
#include "reports/engine/printerfailure.h"
#include "state/devicesettings.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include <optional>

namespace velto::pos {

QString posFilePath(const QString &folder)
{
    return QDir(folder).filePath(posFileName);
}

namespace {

QByteArray readPosFile(const QString &folder)
{
    return reports::readBoundedFile(posFilePath(folder), reports::maxTextBytes);
}

// The text lines of the file, each without its CR LF.
QList<QByteArray> posLines(const QByteArray &text)
{
    // Splitting "A\r\nB\r\n" gives "A\r", "B\r" and an empty piece after the last line end. Only
    // that last piece is dropped; empty lines inside the text remain and feed the paper.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// "DefaultPrinter" is the system's default printer; any other name is an
// installed printer only when it matches one exactly, letter case too.
std::optional<QPrinterInfo> printerNamed(const QString &port)
{
    if (port == defaultPrinterName) {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            throw Error(QStringLiteral("POS printer je postavljen na zadani pisač (\"%1\"), a na ovom računalu nije "
                                       "postavljen zadani pisač. Postavite zadani pisač u postavkama pisača sustava "
                                       "ili u konfiguraciji programa (%2) upišite u \"POS Printer Port\" ime "
                                       "instaliranog pisača ili port POS printera.")
                            .arg(defaultPrinterName, reports::whereDevicesAreSet));
        return printer;
    }
    // An empty port is no printer name either. It falls through to the raw way, where
    // PosDevice::write refuses it with a message on how to set it.
    if (!port.isEmpty() && QPrinterInfo::availablePrinterNames().contains(port, Qt::CaseSensitive))
        return QPrinterInfo::printerInfo(port);
    return std::nullopt;
}

// Each line as a line of plain text in the printer's default font, a new
// page when one is full, all in one print job.
void printOnPrinter(const QPrinterInfo &info, const QList<QByteArray> &lines)
{
    QPrinter printer(info);
    printer.setDocName(posFileName);
    QPainter painter;
    if (!painter.begin(&printer))
        throw reports::printFailure(printer);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    // drawText takes the baseline, so the first line sits one ascent below the top edge; at 0 its
    // letters would lie above the page.
    int y = painter.fontMetrics().ascent();
    for (const QByteArray &line : lines) {
        // With an ascent of 10, a spacing of 12 and a page height of 100, the baselines run 10, 22
        // and so on to 94. The next would be 106, so the ninth line opens a new page.
        if (y > pageHeight) {
            if (!printer.newPage())
                throw reports::printFailure(printer);
            y = painter.fontMetrics().ascent();
        }
        painter.drawText(0, y, fromWindows1250(line));
        y += lineHeight;
    }
    // Ending the painter finishes the job, so a failure can still show here after every line was
    // drawn.
    if (!painter.end())
        throw reports::printFailure(printer);
}

void writeToPort(PosDevice &device, const QList<QByteArray> &lines, const PosPrinterSettings &s)
{
    // Converted before anything is sent, so that a failure here stops the print before its first
    // line.
    const QByteArray init = codeSequence(s.initHexCode);
    if (s.linePause < 1) {
        // Without a pause the codes and all lines go out in a single write, so the port is opened
        // once for them.
        QByteArray all;
        if (!s.initHexCode.isEmpty())
            all.append(init);
        for (const QByteArray &line : lines)
            all.append(line).append("\r\n");
        device.write(all);
    } else {
        // A slow printer gets its lines one by one, each with time to print.
        if (!s.initHexCode.isEmpty())
            device.write(init);
        // The pause blocks the calling thread after each line, the last one included: 40 lines at
        // 50 ms take at least two seconds.
        for (const QByteArray &line : lines) {
            device.write(line + "\r\n");
            QThread::msleep(static_cast<unsigned long>(s.linePause));
        }
    }
    // A wrong cut code shows only now, with the text already printed.
    const QByteArray cut = codeSequence(s.paperCutHexCode);
    // The cut code is converted even when paper cut is off; the setting decides only whether it is
    // sent.
    if (s.paperCut)
        device.write(cut);
}

} // namespace

PosPrinterSettings posPrinterSettings(const ProgramState &state)
{
    PosPrinterSettings s;
    s.port = state.PosPrinterPort;
    s.initHexCode = state.PosPrinterInitHexCode;
    s.linePause = state.PosPrinterLinePause;
    s.lineFeedNumber = state.PosPrinterLineFeedNumber;
    s.paperCut = state.PosPrinterPaperCut;
    s.paperCutHexCode = state.PosPrinterPaperCutHexCode;
    s.codePage = state.PosCodePage;
    return s;
}

QString posFolder()
{
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    return folder;
}

void writePosFile(const QString &folder, const QStringList &lines)
{
    QByteArray text;
    for (const QString &line : lines)
        text.append(windows1250(line)).append("\r\n");
    // A short write or a failed flush counts as much as a failed open, since a cut-off pos.txt
    // would otherwise be printed as if it were complete.
    QFile file(posFilePath(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw Error(QStringLiteral("Datoteka za ispis na POS printer (%1) se ne može zapisati.").arg(file.fileName()),
            file.errorString());
}

void posaljiPosDatoteku(const QString &folder, const PosPrinterSettings &settings, PosDevice *device)
{
    // The whole file is in memory before a printer or port is touched, so an unreadable file sends
    // nothing.
    const QList<QByteArray> lines = posLines(readPosFile(folder));
    if (const std::optional<QPrinterInfo> printer = printerNamed(settings.port)) {
        printOnPrinter(*printer, lines);
        return;
    }
    // Creating the device only stores the port's name. When the caller passes its own device, this
    // one is never opened.
    PosDevice own(settings.port);
    writeToPort(device ? *device : own, lines, settings);
    QFile::remove(posFilePath(folder));
}

void PosIspisDatoteke(QWidget *parent, const QString &folder, const PosPrinterSettings &settings, PosDevice *device)
{
    try {
        // The busy cursor lives inside the try block, so it is gone before the message boxes wait
        // for the user.
        kit::BusyCursor busy;
        posaljiPosDatoteku(folder, settings, device);
    } catch (const Error &error) {
        kit::showError(parent, error);
        kit::inform(parent, posPrintFailedMessage, QMessageBox::Critical);
    }
}

} // namespace velto::pos
