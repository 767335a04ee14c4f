#pragma once

#include "pos/receipttext.h"

#include <QDate>
#include <QStringList>

namespace velto::db {
class Database;
}

// The control tape: a day's retail receipts of the current warehouse
// written out again, one after another, as the POS printer printed them.
namespace velto::pos {

struct ControlTapeDay
{
    QDate dan;
    bool sumirani = false; // the day's receipts are held as detailed receipts
    int godina = 0; // the year being posted; a receipt of another is not on the tape
};

struct ControlTape
{
    QStringList lines;
    int receipts = 0;
};

// A day's retail receipts of book 1 in the warehouse, in the ordinary or
// the detailed tables.
PosReceipts racuniDana(const ControlTapeDay &day, int skladiste);

// What the cashier is told instead of an empty tape.
QString praznaKontrolnaTraka(const QDate &dan);

// The receipts of book 1 and retail terms of the warehouse in the settings,
// in the order of their numbers, whoever posted them; an empty tape when
// the day has none. Throws velto::Error as tekstPosRacuna does.
ControlTape tekstKontrolneTrake(db::Database &db, const ControlTapeDay &day, const PosReceiptSettings &settings);

} // namespace velto::pos
