#pragma once

#include "state/programfolder.h"

#include <QString>

class QWidget;

// The maker's name, contact lines and web address that the splash and the
// about window show. They belong to the installation (the user's settings,
// section "Instalacija", with the built-in values when unset); a file
// kontakt.txt in the program folder replaces the contact lines without a
// change of settings.
namespace velto::app {

QString nazivProizvodaca();
QString kontaktProizvodaca();
QString webAdresaProizvodaca();

// "Kontakt:", then each line of kontakt.txt after a line feed, and a
// closing line feed: lines A and B give "Kontakt:\nA\nB\n", an empty file
// "Kontakt:\n". The file is read as the system's text (UTF-8); line ends
// CR LF and LF alike. Throws velto::Error when the file cannot be read.
QString ProcitajKontakt(const QString &folder = programFolder());

// The contact text a window shows: ProcitajKontakt when kontakt.txt
// exists, the maker's contact lines otherwise. A file that cannot be read
// is reported, followed by "Greška kod čitanja podataka za kontakt.", and
// gives an empty text.
QString kontaktTekst(QWidget *parent, const QString &folder = programFolder());

} // namespace velto::app
