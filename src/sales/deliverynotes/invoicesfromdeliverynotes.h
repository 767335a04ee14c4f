#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// Invoices made from a period's open delivery notes, or from notes chosen
// by hand: one invoice of book 1
// per customer, whose lines are the customer's article and service lines
// summed per article or service, lot, tax and terms of sale, each delivery
// note linked to the invoice that covers it. The goods left stock with the
// delivery notes, so the invoices take nothing off the lots, write no
// trade-book row and are not paid.
namespace velto::sales {

inline const QString nemaOtpremnicaZaRacune
    = QStringLiteral("Za zadani vremenski interval nema otpremnica za koje treba napraviti račune.");

struct DeliveryNoteInvoicing
{
    int skladiste = 0;
    int godina = 0;
    QDate od; // the delivery notes' dates, both days included
    QDate doDana;
    int kupac = 0; // 0: every customer
    QString korisnik;
    bool debugMode = false; // the stock check before the commit
    // Notes chosen by hand: when given, those of them still open, of any
    // date and customer, in place of the period and customer. The run keeps
    // them to itself, so that runs of other users never meet them.
    std::optional<QList<int>> izabrane{};
};

// An open delivery note as the user picks it.
struct OpenDeliveryNote
{
    int broj = 0;
    QDate datum;
    QString kupac; // the customer's name
};

// The warehouse's open delivery notes of the year, of every date and
// customer, by number.
QList<OpenDeliveryNote> otvoreneOtpremnice(db::Database &db, int skladiste, int godina);

// The whole run in one transaction. Returns the numbers of the invoices
// made, in the order made (none when no delivery note of the run is open).
// Any failure rolls everything back and throws velto::Error.
QList<int> RacuniIzOtpremnica(db::Database &db, const DeliveryNoteInvoicing &run);

} // namespace velto::sales
