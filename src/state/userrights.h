#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

namespace velto {
struct ProgramState;
namespace db {
class Database;
}
} // namespace velto

// What a user may do: the yes/no right columns of the user's row in
// KORISNICI, and the three of them that the program state keeps.
namespace velto {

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

} // namespace velto
