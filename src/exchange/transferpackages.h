#pragma once

#include "masterdata/dailyrates.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// Transfer packages: receiving notes or delivery notes of one warehouse
// handed to another installation. A package is a company file made from
// the template that holds the chosen notes, their lines and what they name
// (their partners, articles and packaging, and the warehouses, groups,
// delivery methods and price lists), packed into a cabinet file. The
// receiving installation unpacks it and posts its notes of the warehouse of
// its current warehouse's name and of the year being posted as notes of its
// own, matching everything by name, all of them in one transaction.
// The steps live apart: making a package (packagemaking), packing and
// mailing it (packagecabinet), bringing it in (packageimport, with the
// name matching, the record of notes brought in and the posting of each
// note beneath it).
namespace velto::exchange {

enum class PackageKind { ReceivingNotes, DeliveryNotes };

// The fixed file names of a kind: "primke.vlt" / "primke.cab" and
// "otprem.vlt" / "otprem.cab".
QString packageDatabaseName(PackageKind kind);
QString packageCabinetName(PackageKind kind);

// What goes into a package: the notes of the warehouse numbered from `od`
// (receiving notes up to `doBroja` too, delivery notes without an upper
// limit), of every year.
struct PackageChoice
{
    PackageKind kind = PackageKind::ReceivingNotes;
    int skladiste = 0;
    int od = 0;
    int doBroja = 0;
};

// A typed note number: a whole number, else velto::Error "Broj nije
// ispravno upisan." (an empty answer included).
int procitajBrojPaketa(const QString &text);

// What an import works with: the current warehouse and year, the stock
// method, the stock check's debug mode, and the questions for missing
// exchange rates.
struct ImportContext
{
    int skladiste = 0;
    int godina = 0;
    QString skladisnaMetoda;
    bool debugMode = false;
    masterdata::RatePrompt askRate;
    masterdata::Notice inform;
};

// What an import posted: the new numbers in the order taken, and the
// price changes of the warehouse and year it made: those numbered above
// the last one before it, up to the last one it made.
struct ImportResult
{
    QList<int> brojevi;
    int zadnjaIzmjenaPrije = 0;
    int zadnjaIzmjenaDonosa = 0;
};

} // namespace velto::exchange
