#pragma once

#include <QString>
#include <QStringList>

namespace velto::exchange {

// Packs `source` into the cabinet `cabinet` (replacing it) under the
// source's own file name, and unpacks a cabinet into `folder`, both with
// the cabinet tool `tool` (Debian's gcab) started with an argument list;
// the user interface keeps running meanwhile. A tool that cannot be
// started, fails or leaves no file throws velto::Error.
void SpakirajPaket(const QString &source, const QString &cabinet, const QString &tool = QStringLiteral("gcab"));
// A cabinet that holds anything but the one file `expected`, or that file
// larger than a package may be, is refused before anything is unpacked.
void RaspakirajPaket(const QString &cabinet, const QString &folder, const QString &expected,
                     const QString &tool = QStringLiteral("gcab"));

// Hands the cabinet to the desktop's mail program (xdg-email, or the
// program given) as the attachment of a new message to the recipient.
// A recipient that is no mail address ("Email primatelja nije ispravno
// upisan.") or a mail program that fails throws velto::Error; the cabinet
// stays where it is.
void PosaljiPaket(const QString &cabinet, const QString &recipient, const QString &subject, const QString &body,
                  const QString &program = QStringLiteral("xdg-email"));

} // namespace velto::exchange
