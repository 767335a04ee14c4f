#pragma once

#include "core/salesdocument.h"

#include <QString>

namespace velto::db {
class Database;
}

// The sums beneath the item grids of document windows. The engine sums the
// lines: the temporary lines of a document being entered, found by the
// multiuser code that tags them, or the posted lines of a document open for
// correction, found by its key. A document without lines sums to 0.
namespace velto::core {

// Purchase and selling value of a receiving note, a stock-taking or a
// specifikacija.
struct PurchaseAndSale
{
    double purchase = 0;
    double sale = 0;
};

// Value without tax, tax and total of a sales document, unrounded as the
// lines store them.
struct SalesTotals
{
    double value = 0;
    double tax = 0;
    double total = 0;
};

PurchaseAndSale ZbrojPrivremenePrimke(db::Database &db, int multiuserSifra);
PurchaseAndSale ZbrojPrimke(db::Database &db, int skladiste, int godina, int brojPrimke);
// Purchase value = counted quantity times purchase price.
PurchaseAndSale ZbrojPrivremeneInventure(db::Database &db, int multiuserSifra);
PurchaseAndSale ZbrojInventure(db::Database &db, int skladiste, int godina, int brojInventure);
PurchaseAndSale ZbrojPrivremeneSpecifikacije(db::Database &db, int multiuserSifra);

SalesTotals ZbrojPrivremenogRacuna(db::Database &db, int multiuserRacun);
// `racun` is Racun or RacunDetaljno, whose lines are kept apart.
SalesTotals ZbrojRacuna(db::Database &db, int skladiste, int ira, int godina, int brojRacuna, SalesDocument racun);
SalesTotals ZbrojPredracuna(db::Database &db, int skladiste, int ira, int godina, int brojRacuna);
SalesTotals ZbrojOtpremnice(db::Database &db, int skladiste, int godina, int brojOtpremnice);
SalesTotals ZbrojPonude(db::Database &db, int skladiste, int ira, int godina, int brojPonude);

// A key a window shows as text (the document number field, the bound
// value of a book combo) as the whole number it has to be; throws
// velto::Error for any other text.
int wholeNumber(const QString &text);

} // namespace velto::core
