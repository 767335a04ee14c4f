#pragma once

#include "sales/lines/articleline.h"
#include "stock/engine/salesline.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// A composite article sold as its components: the components of its bill
// of materials, which the clerk may change for the one sale, priced from
// their lots, and written as one article line each, their prices scaled so
// that together they make the composite article's price.
namespace velto::sales {

// One component for one composite article, carried by its article code.
struct SastavniDio
{
    int artikal = 0;
    QString naziv;
    QString sifra; // the article's visible code (OPIS)
    double kolicina = 0;
    // The purchase and selling value of that quantity at its first lot;
    // none without a lot, and for components added by hand.
    std::optional<double> nabavnaVrijednost;
    std::optional<double> prodajnaVrijednost;
};

// Where the components' lots are: the warehouse and year, whether the
// document takes goods from stock (an invoice, the till), so that only a
// lot holding a component's share of one composite article gives it, and
// whether every receiving note is a lot of its own ("FIFO"), so that a
// component's line goes off those lots in order, one line per lot.
struct ComponentStock
{
    int skladiste = 0;
    int godina = 0;
    bool izZalihe = false;
    bool fifo = false;
};

// A component the clerk adds for the one sale: the chosen article (its code
// as the combo carries it) and the quantity typed for one composite
// article. production::NeizabranaStavka "Nije izabran artikal !" or
// "Artikal nije izabran"; velto::Error for a quantity that is no number or
// not above 0.
SastavniDio dodaniSastavniDio(db::Database &db, const QVariant &artikal, const QString &kolicina);

// The parts of the article's first bill, by name; every part, with or
// without a lot. Throws velto::Error for an article without a bill.
QList<SastavniDio> UcitajSastavneDijelove(db::Database &db, int artikal, const ComponentStock &stock);

// The article's price in its currency as a line shows it ("1.234,50 EUR").
QString cijenaSlozenogUValuti(db::Database &db, int artikal);

// The wholesale price of one composite article: each component's share at
// the selling price of the first lot that gives it. A component no lot
// gives throws velto::Error "Nedovoljna količina artikla <name>".
double CijenaPoDijelovima(db::Database &db, const QList<SastavniDio> &dijelovi, const ComponentStock &stock);

// Writes `kolicina` composite articles at `cijena` each as their
// components' lines (UpisiStavkuSastavnogDijela), each at its lot's
// purchase price and at its lot's selling price scaled by cijena over the
// components' price, all in one transaction: a component refused, or from
// stock one no lot holds the whole line of free ("Nedovoljna količina
// artikla <name>"), leaves the document and the lots as they were
// (velto::Error). Under "FIFO" a component's line is taken from the free
// quantity of its lots, lowest receiving note first, a line on each lot
// it takes, and held there as every article line is; from stock, lots
// that together lack it refuse it with the same message.
void UpisiSlozeniArtikal(db::Database &db, const stock::DocumentLines &document, const LineContext &context,
    const QList<SastavniDio> &dijelovi, double kolicina, double cijena, const ComponentStock &stock,
    int skladisteZaliha);

} // namespace velto::sales
