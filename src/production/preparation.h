#pragma once

#include "db/error.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The preparation for work orders: the composite articles to be made, each
// with a quantity, and the materials they need together by their bills,
// held in memory only. Nothing is written and no stock is read.
namespace velto::production {

// One product or material: the article's visible code, its name (by which
// rows are matched) and the quantity.
struct PripremaRed
{
    QString sifra;
    QString naziv;
    double kolicina = 0;
};

struct PripremaZaRadniNalog
{
    QList<PripremaRed> proizvodi;
    QList<PripremaRed> materijali; // summed over the products, in the order they first appeared
};

// The quantity typed is no number.
class NeispravnaKolicina : public Error
{
public:
    using Error::Error;
};

// Adds the typed quantity of the composite article (its code as the combo
// carries it) to the products, and each part of its first bill, one level
// deep, times that quantity to the materials; a row already there is
// added to. Zero and negative quantities pass. Throws NeispravnaKolicina
// "Količina nije ispravno upisana" for a quantity that is no number, and
// velto::Error for an article that has no bill. Nothing is added then.
void DodajProizvod(db::Database &db, PripremaZaRadniNalog &priprema, const QVariant &artikal, const QString &kolicina);

} // namespace velto::production
