#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {
struct ProgramState;
namespace db {
class Database;
}
} // namespace velto

// What a user may do: the yes/no right columns of the user's row in
// KORISNICI, and those of them that the program state keeps. A right
// that cannot be read (a column an older company lacks, a user who is not
// there) is a right not given.
namespace velto {

// One right column and the program-state right it fills.
struct PravoStanja
{
    QString stupac;
    bool ProgramState::*pravo;
};

const QList<PravoStanja> &pravaStanja();

// One right column of KORISNICI and the words the users window shows it
// under.
struct PravoKorisnika
{
    QString stupac;
    QString natpis;
};

// Every right column of KORISNICI, in the design's order.
const QList<PravoKorisnika> &pravaKorisnika();
// Their column names, in the same order.
const QStringList &stupciPrava();

// The right that governs the documents of "Knjiženje": without it the lists
// that no right of their own governs neither correct nor delete a document.
inline const QString pravoKnjizenja = QStringLiteral("Knjizenje");
// The right to post invoices, which also governs what later rewrites them.
inline const QString pravoRacuna = QStringLiteral("Racun");

// The user whose name alone opens the maintenance and the users window.
inline const QString administrator = QStringLiteral("admin");

// The user's row, found by exactly this name (letter case included);
// nullopt when there is none.
std::optional<QSqlRecord> redKorisnika(db::Database &db, const QString &korisnik);

// The value of a right column of the row; false when the row has no such
// column.
bool imaPravo(const QSqlRecord &red, const QString &stupac);

// The right of the user of that name; false for a user who is not there.
// Throws velto::Error when KORISNICI cannot be read.
bool korisnikImaPravo(db::Database &db, const QString &korisnik, const QString &stupac);

// Gives KORISNICI of a company made before a right column was designed the
// columns it lacks, each a right that only "admin" is given, in one
// transaction. A company opened only for reading is left alone.
void DopuniStupcePrava(db::Database &db);

} // namespace velto
