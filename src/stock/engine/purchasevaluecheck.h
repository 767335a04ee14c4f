#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

namespace velto::stock {

// An article's stock in a warehouse valued by its lots and by its card.
struct PurchaseValueRow
{
    int skladiste = 0;
    int artikal = 0;
    QString naziv;
    double nabaveNIznos = 0;  // purchase value per lots
    double karticaNIznos = 0; // purchase value per article card
    double nabaveIznos = 0;   // selling value per lots
    double karticaIznos = 0;  // selling value per article card
};

// Every warehouse's articles of the year, lots beside cards (the view
// "3Provjera" that the stock check reads too).
QList<PurchaseValueRow> ProvjeraNabavnihVrijednosti(db::Database &db, int godina);

// Recomputes the purchase prices of one article over the year, in a
// transaction of its own.
void SrediNabavneCijeneArtikla(db::Database &db, int skladiste, int godina, int artikal);

// Recomputes every row whose two purchase values differ; a row that fails
// is passed over. Returns what failed, one text a row.
QStringList SrediNabavneCijene(db::Database &db, int godina, const QList<PurchaseValueRow> &rows);

} // namespace velto::stock
