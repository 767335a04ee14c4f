#pragma once

#include "core/domesticcurrency.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The company's currencies (VALUTE) and their rates day by day
// (VALUTE_TECAJ): one rate per currency and day, the domestic value of one
// unit. Readers look for exactly the day they need.
namespace velto::masterdata {

using core::DomacaValutaSifra;
constexpr int najduziNazivValute = 5;

// A rate as the user types it, in the user's number format; nullopt for
// anything that is not a finite number.
std::optional<double> procitajTecaj(const QString &text);
QString neispravanTecaj(const QString &nazivValute);

// Adds a currency of this name, as typed; returns its code.
int upisiValutu(db::Database &db, const QString &naziv);

// Why the currency may not be deleted: the domestic currency, and a
// currency that articles, price lists or receiving notes still name.
std::optional<QString> odbijenoBrisanjeValute(db::Database &db, int sifra, const QString &naziv);
// Deletes the currency together with its rates.
void izbrisiValutu(db::Database &db, int sifra);

struct TecajNaDan
{
    QDate datum;
    double tecaj = 0.0;
};

// The currency's rates, oldest first.
QList<TecajNaDan> tecajeviValute(db::Database &db, int sifra);
// A new rate of the currency; a day that already has one is refused.
void upisiTecaj(db::Database &db, int sifra, const QString &naziv, const TecajNaDan &tecaj);
// Changes the rate of the day `dan` (its day too); the new day must be free.
void promijeniTecaj(db::Database &db, int sifra, const QString &naziv, const QDate &dan, const TecajNaDan &tecaj);

// The currencies with a rate on exactly this day: columns NAZIV and
// TECAJ, in name order; a scrollable query, as a list's model takes it.
QSqlQuery valuteSTecajemNaDan(db::Database &db, const QDate &dan);

} // namespace velto::masterdata
