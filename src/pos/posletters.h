#pragma once

#include <QByteArray>
#include <QString>

// Croatian letters for a POS printer or customer display. The text the
// devices get is written in the Windows-1250 code page; a device set to
// another character set needs the letters replaced by the characters whose
// Windows-1250 bytes it reads as those letters.
namespace velto::pos {

// Converts one line for the device's code page (the POS Code Page setting):
// 437 the 7-bit Yugoslav variant (Š as "["), 852 the characters whose
// Windows-1250 byte is the letter's code-page-852 code, 1250 the 7-bit
// characters back into letters; any other code page leaves the text as it
// is. Only the ten letters (or, for 1250, their ten stand-ins) change; the
// length never does.
QString PripremiTekstZaPos(const QString &tekst, int codePage);

// The code page of a POS text shown on screen: its letters stay as they are.
inline constexpr int screenCodePage = 0;

QString HrvatskaSlovaU7Bit(const QString &tekst);
QString HrvatskaSlovaUCp852(const QString &tekst);
QString SlovaIz7BitUHrvatska(const QString &tekst);

// The Windows-1250 bytes of a text; a character the code page lacks
// becomes "?".
QByteArray windows1250(const QString &text);
// The text of Windows-1250 bytes; bytes the code page leaves undefined
// become U+FFFD.
QString fromWindows1250(const QByteArray &bytes);

} // namespace velto::pos
