/*
 * Reads a whole file into memory under a size limit, or throws an error that names it. The checks
 * on the path come first and can be used alone; the read then applies the limit again to the bytes
 * it actually got.
 */
#include "reports/engine/boundedfile.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::reports {

namespace {

[[noreturn]] void refuseSize(const QString &shown, qint64 maxBytes)
{
    throw Error(QStringLiteral("Datoteka \"%1\" je veća od %2 MB: ne čita se.").arg(shown).arg(maxBytes / megabyte));
}

QString shownName(const QString &path, const QString &shownAs)
{
    return QDir::toNativeSeparators(shownAs.isEmpty() ? path : shownAs);
}

} // namespace

void checkBoundedFile(const QString &path, qint64 maxBytes, const QString &shownAs)
{
    const QString shown = shownName(path, shownAs);
    const QFileInfo info(path);
    // Tested before isFile, which is also false for a missing path and would give the wrong
    // message.
    if (!info.exists())
        throw Error(QStringLiteral("Nema datoteke \"%1\".").arg(shown));
    if (!info.isFile())
        throw Error(QStringLiteral("\"%1\" nije obična datoteka: ne čita se.").arg(shown));
    if (info.size() > maxBytes)
        refuseSize(shown, maxBytes);
}

QByteArray readBoundedFile(const QString &path, qint64 maxBytes, const QString &shownAs)
{
    checkBoundedFile(path, maxBytes, shownAs);
    const QString shown = shownName(path, shownAs);
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Datoteka \"%1\" se ne može pročitati.").arg(shown), file.errorString());
    // The extra byte shows whether the file outgrew its measured size. Measured at 100 with a
    // 1048576 limit, 101 bytes arrive, then at most 1048476 more: one over the limit, enough to
    // refuse it below.
    QByteArray bytes = file.read(info.size() + 1);
    // More than was measured: it grew meanwhile, or tells no size (/proc).
    if (bytes.size() > info.size())
        bytes += file.read(maxBytes + 1 - bytes.size());
    // A failed read just returns fewer bytes, so only this check tells it from the end of the
    // file.
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Datoteka \"%1\" se ne može pročitati.").arg(shown), file.errorString());
    if (bytes.size() > maxBytes)
        refuseSize(shown, maxBytes);
    return bytes;
}

} // namespace velto::reports
