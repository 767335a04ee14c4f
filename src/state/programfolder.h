#pragma once

#include <QString>

namespace velto {

// The program folder: where the program's own files (templates, fonts,
// the optional logo.bmp and kontakt.txt) lie beside the executable.
QString programFolder();

// Points the program folder elsewhere: tests run from their own folder and
// use the program folder of the build.
void setProgramFolder(const QString &folder);

// The data folder of this installation: where the program keeps what it
// writes beside the companies (transfer packages, documents, their
// templates). The program folder is not writable. Tests point it
// elsewhere; an empty folder brings the user's own back.
QString dataFolder();
void setDataFolder(const QString &folder);

// Where the program's file dialogs open: the open company's folder, or the
// data folder while none is open or it lies on a server.
QString companyFolder();

// Copies the program folder's file `name` (a template: velto.emp,
// det.emp) to `target`, which must not exist yet, readable and writable by
// its owner and group; throws velto::Error "Datoteku ... nije moguće
// kopirati u ...".
void kopirajPredlozak(const QString &name, const QString &target);

// The settings database of this installation (VeltoConfig.cfg). It ships in
// the program folder with its starting values and is copied into the data
// folder on first use, so that a new build never overwrites the user's
// settings.
QString settingsDatabasePath();

} // namespace velto
