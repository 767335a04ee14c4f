#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// Prices with and without tax, as the code lists and line dialogs compute
// and show them.
namespace velto::core {

// The rate in percent of the tax group of this code; none when the code is
// no number or names no group.
std::optional<double> stopaGrupePoreza(db::Database &db, const QVariant &grupa);

// A price with tax and without it, each from the other, unrounded.
double cijenaSPorezom(double cijena, double stopa);
double cijenaBezPoreza(double cijenaSPorezom, double stopa);

// A computed price as the fields show it: the number's plain text in the
// regional format, up to 15 significant digits, no grouping.
QString tekstCijene(double cijena);

} // namespace velto::core
