#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// The rate of a new tax group as typed, read with the user's decimal
// separator; none when the text is no number. Any number is a rate: 0,
// negative or above 100 alike.
std::optional<double> stopaIzTeksta(const QString &stopa);

// The message of a rate that is no number.
QString stopaNijeIspravna();

// Adds a tax group of this name (as typed) and rate; returns its code.
// Names are not unique: a second "PDV" is a group of its own.
int upisiGrupuPoreza(db::Database &db, const QString &naziv, double stopa);

// True once any article of the group has a movement on its article card:
// lines of the group's rate were then written, so its rate may no longer
// change. Services do not count.
bool stopaZakljucana(db::Database &db, int grupa);

// True once the article has a movement on its article card; its tax group
// may then change only to one of the same rate.
bool artikalImaKretanja(db::Database &db, const QVariant &sifraArtikla);

// The tax groups by name (a name may repeat): every column.
QString upitGrupaPoreza();

// The tax group new articles and services start with: the one named "PDV",
// none when the company has no such group.
std::optional<int> zadanaGrupaPoreza(db::Database &db);

} // namespace velto::masterdata
