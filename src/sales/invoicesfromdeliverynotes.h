#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// Invoices made from a period's open delivery notes: one invoice of book 1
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
};

// The whole run in one transaction. Returns the numbers of the invoices
// made, in the order made (none when no delivery note is open in the
// period). Any failure rolls everything back and throws velto::Error.
QList<int> RacuniIzOtpremnica(db::Database &db, const DeliveryNoteInvoicing &run);

} // namespace velto::sales
