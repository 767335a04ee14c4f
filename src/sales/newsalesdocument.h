#pragma once

#include "core/codelookup.h"
#include "core/itemgridbinding.h"

#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// What a new invoice, delivery note, offer or pro-forma starts with before
// its window shows it.
namespace velto::sales {

struct NoviProdajniDokument
{
    int MultiuserRacun = 0;
    int MultiuserRacunMeduskladisnica = 0;
    core::ComboChoice knjiga; // book 1
    core::ComboChoice uvjet; // condition 2
    int broj = 0; // the proposed number
};

// Proposes book 1, condition 2 and the next number of their series in the
// warehouse and year, and draws the window's two multiuser codes. An invoice also sets the
// free quantities of the stock lots back to what open lines leave free.
// All or nothing: throws velto::Error (book 1 or condition 2 missing, the
// database) and then has drawn no code.
NoviProdajniDokument pripremiNoviDokument(db::Database &db, core::SalesDocument vrsta, int skladiste, int godina);

// The lines of one kind of the document being entered under the window's
// code; the article lines hide columns by the user's rights.
core::ItemBinding privremeneStavke(core::SalesLines lines, int multiuserRacun, const core::PriceRights &rights);

} // namespace velto::sales
