#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file dialogs: Qt's own on every desktop, so that they
// read alike everywhere. Each opens in the folder it is given and lists
// the files' dates as dd.mm.yyyy hh:mm, in a column wide enough for them.
namespace velto::kit {

// Readies a dialog the caller builds itself (a save mode, a default
// suffix): call before it is shown.
void fitFileDialog(QFileDialog &dialog);

// An existing file to open, in the folder or beside the file given; empty
// when the user gives up.
QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter);

// The file to save into, the path given proposed; empty when the user
// gives up.
QString saveFileName(QWidget *parent, const QString &title, const QString &proposed, const QString &filter);

// A folder, starting in the one given; empty when the user gives up.
QString existingFolder(QWidget *parent, const QString &title, const QString &folder);

} // namespace velto::kit
