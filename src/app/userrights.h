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
// KORISNICI, turned into the enabled state of the main window's menu items
// and toolbar buttons and into three rights of the program state.
namespace velto::app {

// One right column and the menu items and toolbar buttons it enables.
struct PravoIzbornika
{
    QString stupac;
    QStringList stavke;
    QStringList gumbi;
};

// In the order the rights are applied.
const QList<PravoIzbornika> &pravaIzbornika();

// One right column and the program-state right it fills.
struct PravoStanja
{
    QString stupac;
    bool ProgramState::*pravo;
};

const QList<PravoStanja> &pravaStanja();

// The user whose name alone opens the maintenance and the users window.
inline const QString administrator = QStringLiteral("admin");

// The user's row, found by exactly this name (letter case included);
// nullopt when there is none.
std::optional<QSqlRecord> redKorisnika(db::Database &db, const QString &korisnik);

// The value of a right column of the row; throws velto::Error when the
// row has no such column (an older database).
bool imaPravo(const QSqlRecord &red, const QString &stupac);

// Applies the rights of state().Korisnik in the company of
// state().PutanjaBaze to the main window and the program state. Runs after
// the toolbar switch, which would otherwise enable the buttons again. A
// user missing from KORISNICI ends the program at once; any other error is
// shown, and what was applied before it stays applied.
void PrimijeniPravaKorisnika();

} // namespace velto::app
