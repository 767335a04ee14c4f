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
namespace velto::menus {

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

// Makes the package database `target` (replacing it) from the template
// velto.emp of the program folder, filled from the company; the company is
// only read. Throws velto::Error; a half-made file is removed.
void PripremiPaket(db::Database &company, const PackageChoice &choice, const QString &target);

// Packs `source` into the cabinet `cabinet` (replacing it) under the
// source's own file name, and unpacks a cabinet into `folder`, both with
// the cabinet tool `tool` (Debian's gcab) started with an argument list;
// the user interface keeps running meanwhile. A tool that cannot be
// started, fails or leaves no file throws velto::Error.
void SpakirajPaket(const QString &source, const QString &cabinet, const QString &tool = QStringLiteral("gcab"));
// A cabinet that holds anything but the one file `expected` is refused
// before anything is unpacked.
void RaspakirajPaket(const QString &cabinet, const QString &folder, const QString &expected,
                     const QString &tool = QStringLiteral("gcab"));

// Hands the cabinet to the desktop's mail program (xdg-email, or the
// program given) as the attachment of a new message to the recipient.
// A recipient that is no mail address ("Email primatelja nije ispravno
// upisan.") or a mail program that fails throws velto::Error; the cabinet
// stays where it is.
void PosaljiPaket(const QString &cabinet, const QString &recipient, const QString &subject, const QString &body,
                  const QString &program = QStringLiteral("xdg-email"));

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
// number of the last price change of the warehouse and year before it.
struct ImportResult
{
    QList<int> brojevi;
    int zadnjaIzmjenaPrije = 0;
};

// Brings in the package database `packagePath` of the kind: the code-list
// rows the company lacks by name (with the company's own codes), the
// articles, then every note of the package warehouse named as the current
// warehouse in the year being posted, each posted as a note of the current
// warehouse under its next number: receiving notes as "Proknjiži" posts
// them, delivery notes as the sales posting takes goods off the first lot
// that still holds them, with the price change of the lines sold at
// another price. A note whose earlier import still stands is refused. One
// transaction: on any failure nothing stays and velto::Error (or a
// core::PostingError) says why.
ImportResult DonesiPaket(db::Database &company, PackageKind kind, const QString &packagePath, const ImportContext &ctx);

} // namespace velto::menus
