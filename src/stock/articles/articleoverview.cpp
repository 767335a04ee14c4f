/*
 * Gathers the figures shown for one article by running separate queries over the caller's
 * connection and merging them into one PregledArtikla. Helpers that find no row leave their part
 * at its default, so an article without lots still yields a usable result.
 */
#include "stock/articles/articleoverview.h"

#include "db/database.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/vehicles.h"
#include "stock/engine/stockquantity.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

std::optional<double> cijena(const QVariant &vrijednost)
{
    return vrijednost.isNull() ? std::nullopt : std::optional(vrijednost.toDouble());
}

void zadnjaNabava(db::Database &db, int skladiste, int godina, int sifraArtikla, PregledArtikla &pregled)
{
    QSqlQuery q = db.exec(upitZadnjeNabave(), { skladiste, godina, sifraArtikla });
    if (!q.next())
        return;
    pregled.nabavnaCijena = cijena(q.value(0));
    pregled.veleprodajnaCijena = cijena(q.value(1));
    // Purchase 10 and wholesale 12 give 12 / 10 - 1 = 0.2. The test for 0 keeps the division
    // defined.
    if (pregled.nabavnaCijena && pregled.veleprodajnaCijena && *pregled.nabavnaCijena != 0)
        pregled.marza = *pregled.veleprodajnaCijena / *pregled.nabavnaCijena - 1;
}

// The highest note decides even when it names no supplier: a transfer or
// work-order receipt is numbered above every purchase of the year.
QString zadnjiDobavljac(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    // Placeholders are filled by position, so warehouse and year are passed twice.
    QSqlQuery q = db.exec(upitZadnjegDobavljaca(), { skladiste, godina, sifraArtikla, skladiste, godina });
    if (!q.next())
        return {};
    return q.value(0).toString() + QStringLiteral(" : primka ") + QString::number(q.value(1).toLongLong());
}

} // namespace

PregledArtikla pregledArtikla(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    PregledArtikla pregled;
    zadnjaNabava(db, skladiste, godina, sifraArtikla, pregled);
    pregled.stanje = KolicinaNaSkladistu(db, skladiste, godina, sifraArtikla);
    pregled.zadnjiDobavljac = zadnjiDobavljac(db, skladiste, godina, sifraArtikla);
    pregled.vozilo = jeVozilo(db, sifraArtikla);
    return pregled;
}

} // namespace velto::stock
