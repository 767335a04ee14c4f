#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::app {

// The weekday copy of a company database: its path less the last four
// characters, "_", the weekday in Croatian and ".bak"
// (Trgovina.mdb on a Tuesday: Trgovina_Utorak.bak).
QString weekdayBackupPath(const QString &databasePath, const QDate &day);

// Copies the company database to its weekday copy when the company data
// ask for it (PODACI_FIRME.AutoBackup), replacing last week's copy of the
// same day, with the company's mode, owner and group. A copy that cannot
// be made is simply not made, nor one that another instance is making
// just then, nor one of a company on a server. Returns the notes for the
// user: a half copy left by an interrupted run was removed.
QStringList AutomatskaKopijaBaze(const QString &databasePath);

} // namespace velto::app
