#pragma once

#include "state/programfolder.h"

#include <QString>
#include <QStringList>

class QWidget;

// The program's own fonts: the font files of the folder "fonts" beside the
// program, registered for this run of the program (no system font folder
// is written, so they are registered at every start). The report face
// "Arial Narrow CE" of the printed documents, in its four styles, is
// answered by the shipped DejaVu Sans Condensed, or DejaVu Sans where the
// condensed face is not shipped.
namespace velto::app {

QString mapaFontova(const QString &folder = programFolder());

// The face names the printed documents ask for, and the families that
// stand in for them, in the order they are tried.
QStringList fontoviIzvjestaja();
QStringList zamjenskeObitelji();

// Registers one font file and returns its families. Throws velto::Error
// when the file is missing or holds no font.
QStringList InstalirajFont(const QString &path);

// Makes the report face names find their stand-ins, then registers every
// font file (.ttf, .otf) of the fonts folder in name order. The first file
// that cannot be registered is reported in a message box and the files
// after it are left out; the caller carries on in every case. Returns the
// names of the files registered.
QStringList InstalirajFontove(QWidget *parent, const QString &folder = programFolder());

} // namespace velto::app
