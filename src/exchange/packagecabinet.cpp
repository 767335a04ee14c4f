/*
 * Packs, unpacks and mails a package by running outside programs, all through runTool(), which
 * turns a failed start, a crash or a non-zero exit code into an Error. Arguments go as a list,
 * without a shell, so blanks and quotes in paths or message text need no escaping. Each function
 * checks what it can itself before or after the run, as an exit code alone does not show that the
 * right file was made or is held.
 */
#include "exchange/packagecabinet.h"

#include "core/processwait.h"
#include "db/error.h"
#include "exchange/packagebounds.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace velto::exchange {

namespace {

// Runs the cabinet or mail tool with its arguments while the user
// interface keeps running; a tool that cannot start or ends badly throws.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Merged, so that what the tool writes to its error channel ends up in the details of the
    // Error below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw Error(QStringLiteral("Program %1 nije moguće pokrenuti.").arg(program), process.errorString());
    core::waitForProgram(process);
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // The exit code means nothing after a crash, so the status is asked as well.
    if (process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0)
        throw Error(QStringLiteral("Program %1 je završio s greškom (izlazni kod %2).").arg(program).arg(process.exitCode()),
                    output);
    return output;
}

} // namespace

void SpakirajPaket(const QString &source, const QString &cabinet, const QString &tool)
{
    // With an old cabinet left in place, the existence check after the run could pass although the
    // tool wrote nothing.
    QFile::remove(cabinet);
    const QFileInfo file(source);
    // The "--" ends the options, so a file name that begins with a dash is still taken as a name.
    runTool(tool, { QStringLiteral("--create"), QStringLiteral("--zip"), QStringLiteral("--nopath"),
                    QStringLiteral("--"), cabinet, file.absoluteFilePath() });
    if (!QFileInfo::exists(cabinet))
        throw Error(QStringLiteral("Datoteka %1 nije napravljena.").arg(cabinet));
}

void RaspakirajPaket(const QString &cabinet, const QString &folder, const QString &expected, const QString &tool)
{
    if (!QFileInfo::exists(cabinet))
        throw Error(QStringLiteral("Datoteka %1 ne postoji.").arg(cabinet));
    // A cabinet holds the one package file and nothing that could land
    // elsewhere than in the folder. Its line lists the name (which may
    // hold blanks), the size, the date, the time and the attributes.
    const QStringList held = runTool(tool, { QStringLiteral("--list-details"), QStringLiteral("--"),
                                             QFileInfo(cabinet).absoluteFilePath() })
                                 .split(u'\n', Qt::SkipEmptyParts);
    // Fields are counted from the end because the name may hold blanks: "moj paket.emp 5000
    // 2024-05-06 10:20:30 0x20" has six parts, the size is part 6 - 4 = 2 (from zero), and the two
    // before it join to "moj paket.emp".
    QStringList details = held.value(0).trimmed().split(u' ', Qt::SkipEmptyParts);
    const int fields = 4;
    bool sized = false;
    // A line too short to hold a name and four fields leaves `sized` false and is refused below.
    const qint64 size = details.size() > fields ? details[details.size() - fields].toLongLong(&sized) : 0;
    details.resize(std::max<qsizetype>(0, details.size() - fields));
    if (held.size() != 1 || !sized || details.join(u' ') != expected)
        throw Error(QStringLiteral("Datoteka %1 nije datoteka donosa: treba sadržavati samo %2.").arg(cabinet, expected));
    // The listed size is compared before extracting, so an oversized package never reaches the
    // disk.
    if (size > packages::maxPackageBytes)
        throw Error(QStringLiteral("Paket %1 u datoteci %2 veći je od %3 MB: ne raspakirava se.")
                        .arg(expected, cabinet)
                        .arg(packages::maxPackageBytes / reports::megabyte));
    runTool(tool, { QStringLiteral("--extract"), QStringLiteral("--directory"), folder, QStringLiteral("--"),
                    QFileInfo(cabinet).absoluteFilePath() });
}

void PosaljiPaket(const QString &cabinet, const QString &recipient, const QString &subject, const QString &body,
                  const QString &program)
{
    // Exactly one @ with text on both sides, and no blank, comma or semicolon: "a@b" passes,
    // "a@b,c@d" does not, so the message goes to a single recipient.
    static const QRegularExpression address(QStringLiteral(R"(^[^\s@,;<>"']+@[^\s@,;<>"']+$)"));
    if (!address.match(recipient.trimmed()).hasMatch())
        throw Error(QStringLiteral("Email primatelja nije ispravno upisan."));
    if (!QFileInfo::exists(cabinet))
        throw Error(QStringLiteral("Datoteka %1 ne postoji.").arg(cabinet));
    // The absolute path keeps the attachment independent of the folder the mail program works in.
    runTool(program, { QStringLiteral("--utf8"), QStringLiteral("--subject"), subject, QStringLiteral("--body"), body,
                       QStringLiteral("--attach"), QFileInfo(cabinet).absoluteFilePath(), recipient.trimmed() });
}

} // namespace velto::exchange
