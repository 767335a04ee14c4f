#pragma once

#include "core/documentdate.h"
#include "sales/conditionbookchoice.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The rules of the till's receipt header that need no window: the number
// and date as they are left, the choice of the terms of sale and the number
// it gives, and the default customer.
namespace velto::pos {

// The next number of a till receipt of the terms in the warehouse and year,
// in book 1: counted in the detailed retail tables when the receipt is
// summed (sumiraSe).
int noviBrojRacunaBlagajne(db::Database &db, int skladiste, int godina, int uvjet, bool sumiranje);

// The next retail receipt number (terms 1).
int sljedeciMaloprodajniBroj(db::Database &db, int skladiste, int godina, bool sumiranje);

// The number field's text as it is left. An empty message: the number
// stands. Otherwise the message is shown and the field gets the next retail
// number. Only a whole positive number can stand, and not one of a receipt
// already posted in the warehouse, book 1 and year, whatever the terms.
QString provjeriBrojRacuna(db::Database &db, int skladiste, int godina, const QString &text);

// The date field's text as it is left, as every document header checks it.
using DatumRacuna = core::DatumDokumenta;
inline DatumRacuna provjeriDatumRacuna(const QString &text, const QDate &today = QDate::currentDate())
{
    return core::provjeriDatumDokumenta(text, today);
}

// What the current warehouse allows of retail receipts.
struct SkladisteBlagajne
{
    int skladiste = 0;
    int godina = 0;
    bool maloprodajno = false;
    bool sviRacuni = false;
    bool sumiranje = false; // SumiranjeMaloprodajnihRacuna
};

// The choice of terms of sale on leaving their combo. Terms of the retail
// tax treatment (12) in a warehouse that allows no retail receipts are
// refused: the combo falls back to terms 2 and nothing else changes.
// Otherwise the terms are accepted and give the receipt's number: the
// retail series for terms 1, the series of the terms otherwise.
struct IzborUvjeta
{
    bool refused = false;
    QString message; // the refusal to show
    int uvjet = 0; // accepted: the terms; refused: 2, the terms now shown
    QString nazivUvjeta; // refused: the name of terms 2
    int brojRacuna = 0; // accepted: the receipt's new number
};
// Throws velto::Error when there are no such terms.
IzborUvjeta izaberiUvjetProdaje(db::Database &db, const SkladisteBlagajne &skladiste, int uvjet);

// The refusal of retail receipts in a warehouse that is neither retail nor
// open to all invoices; the till's menu item shows it too.
using sales::odbijanjeMaloprodaje;

// The customer every receipt starts with, "Kupac u maloprodaji"; 0 when the
// company has no such partner.
int kupacUMaloprodaji(db::Database &db);

// The statements of the number check (values: warehouse, book, year,
// number) and of the default customer (value: the name).
QString upitIzdanogRacuna();
QString upitKupcaPoNazivu();

} // namespace velto::pos
