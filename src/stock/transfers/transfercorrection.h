#pragma once

#include "core/itemgridbinding.h"

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// A posted inter-warehouse transfer open for correction in a window of its
// own: its lines straight from STAVKE_MEDUSKLADISNICA, its target
// warehouse fixed, its date changeable.
namespace velto::stock {

struct TransferCorrection
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datum;
    QString odredisnoSkladiste; // the target warehouse's name
    QString Caption;
    double ukupno = 0;
    core::ItemBinding lines; // the lines; the purchase columns hidden without the right to see them
};

// Reads the transfer; throws velto::Error "Ne postoji proknjižena
// međuskladišnica broj N" when it is not there, and when its target
// warehouse is gone.
TransferCorrection loadTransferForCorrection(
    db::Database &db, int skladiste, int godina, int broj, bool vidljiveNabavneCijene);

// The changed date of a transfer under correction.
void PromijeniDatumMeduskladisnice(db::Database &db, int skladiste, int godina, int broj, const QDate &datum);

// Opens the posted transfer in a new transfer window in correction mode;
// a missing transfer or any other failure is shown and opens nothing.
void OtvoriMeduskladisnicuZaIspravak(int skladiste, int godina, int broj);

} // namespace velto::stock
