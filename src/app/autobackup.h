#pragma once

#include "db/companylocation.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::app {

// The weekday copy of a company database, named as its location names it
// (Trgovina.mdb on a Tuesday: Trgovina_Utorak.bak).
QString weekdayBackupPath(const QString &databasePath, const QDate &day);

// The weekday copy of the detail database beside it: the same name with
// ".det.bak" (Trgovina_Utorak.det.bak). Restored, the two are named as the
// company's files again (Trgovina.mdb and Trgovina.det).
QString weekdayDetailBackupPath(const QString &databasePath, const QDate &day);

// The weekday copy of a company on a server, which has no file to be
// beside: in the folder, the database's name, "_", the weekday in
// Croatian and ".bak" (trgovina on a Tuesday: trgovina_Utorak.bak).
QString weekdayServerBackupPath(const QString &folder, const db::ServerAddress &address, const QDate &day);

// Copies the company database and its detail database, at one moment
// (db/companycopy.h), to their weekday copies when the company data ask
// for it (PODACI_FIRME.AutoBackup), replacing last week's copies of the
// same day, with the company's mode, owner and group. A copy that cannot
// be made is simply not made, nor one that another instance is making
// just then. Returns the notes for the user: a half copy
// left by an interrupted run was removed.
//
// A company on a server is copied by the server's pg_dump into an archive
// in `serverBackupFolder` (the program's data folder when empty), written
// 0600 in a folder made this user's alone (0700); when pg_dump is missing
// or fails, or the folder is another user's, the note says so.
QStringList AutomatskaKopijaBaze(const db::CompanyLocation &company, const QString &serverBackupFolder = {});

} // namespace velto::app
