/*
 * Finds the article lines of a sale whose price differs from their lot's selling price and posts
 * the differences as one price change. The query pairs temporary lines with lots, levellingRow
 * decides on each pair, and the collected rows go to KnjiziNivelacijuRacuna, which writes header,
 * rows and trade-book entry in that order. The lines are read as they stand, so the result depends
 * on the lots they name at that moment.
 */
#include "stock/engine/salepricechange.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/salefromstock.h"

#include <QList>
#include <QSqlQuery>

#include <functional>
#include <optional>

namespace velto::stock {

namespace {

// The sale's article lines, picked by `uzmi` on their article and the lot
// they name, whose price after discount differs from the selling price of
// their lot, or of `jedanLot` when given.
void dodajRazlikeCijena(db::Database &db, const SaleFromStock &p, std::optional<int> jedanLot,
    const std::function<bool(int, int)> &uzmi, QList<PriceChangeRow> &rows)
{
    // Bound in the order the marks stand in the query: warehouse, year, the single lot if given,
    // then the window's code.
    QVariantList values { p.skladiste, p.godina };
    if (jedanLot)
        values << *jedanLot;
    values << p.multiuser;
    QSqlQuery q = db.select(upitStavkiSCijenomLota(jedanLot.has_value()), values);
    while (q.next()) {
        // Column 5 is the lot the line names, column 1 the lot it is compared with. The two can
        // differ when `jedanLot` is given, and the work order's lines are recognised by the lot
        // they name.
        if (!uzmi(q.value(0).toInt(), q.value(5).toInt()))
            continue;
        if (const std::optional<PriceChangeRow> row = levellingRow(p.skladiste, p.godina, q))
            rows << *row;
    }
}

QList<PriceChangeRow> stavkeSRazlikomCijene(
    db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    QList<PriceChangeRow> rows;
    if (!p.izSkladistaZaliha()) {
        dodajRazlikeCijena(db, p, std::nullopt, [](int, int) { return true; }, rows);
        return rows;
    }
    // The work order's lines sell from the products' lot, which the
    // transfer did not touch.
    const auto proizveden = [&](int artikal, int lot) { return automatski.proizveden(artikal, lot); };
    // The two passes use opposite tests, so no line is taken twice.
    dodajRazlikeCijena(
        db, p, automatski.lotPrijenosa(p.skladisnaMetoda), [&](int artikal, int lot) { return !proizveden(artikal, lot); }, rows);
    dodajRazlikeCijena(db, p, std::nullopt, proizveden, rows);
    return rows;
}

} // namespace

QString upitStavkiSCijenomLota(bool jedanLot)
{
    return QStringLiteral("SELECT S.SIFRA, N.BROJ_PRIMKE, S.KOLICINA, S.CIJENA_, N.\"VELEPRODAJNA CIJENA\", "
                          "S.BROJ_PRIMKE "
                          "FROM STAVKE_RACUNA_PRIVREMENO S JOIN NABAVE N ON N.SKLADISTE = ? AND N.GODINA = ? "
                          "AND N.BROJ_PRIMKE = %1 AND N.SIFRA_ARTIKLA = S.SIFRA "
                          "WHERE S.Multiuser_sifra = ? AND S.TIP_STAVKE = 'ART'")
        .arg(jedanLot ? QLatin1String("?") : QLatin1String("S.BROJ_PRIMKE"));
}

int KnjiziIzmjenuCijenaRacuna(db::Database &db, const SaleFromStock &p, int brojRacuna, const QString &kupac,
    const AutomaticDocuments &automatski, const QString &korak)
{
    // The lines are compared inside the step too, so an error while reading them also falls under
    // `korak`.
    return core::postingStep(korak, [&] {
        return KnjiziNivelacijuRacuna(db, p.skladiste, p.godina, brojRacuna, p.datum, kupac,
            stavkeSRazlikomCijene(db, p, automatski));
    });
}

int KnjiziNivelacijuRacuna(db::Database &db, int skladiste, int godina, int brojRacuna, const QDate &datum,
    const QString &kupac, QList<PriceChangeRow> rows)
{
    // Tested before the header is started, so a sale without differences leaves no empty price
    // change.
    if (rows.isEmpty())
        return 0;
    // The header takes the RBR that the change's own row below gets.
    const int broj = startReceiptPriceChange(db, skladiste, godina, brojRacuna, datum);
    double vrijednost = 0;
    for (PriceChangeRow &row : rows) {
        row.brojIzmjene = broj;
        appendPriceChangeRow(db, row);
        vrijednost += row.value();
    }
    // Comes last because the total is complete only after the loop.
    appendPriceChangeToBook(db, skladiste, godina, broj, datum, vrijednost,
        QStringLiteral("IZMJENA CIJENA (NIVELACIJA) %1 %2").arg(broj).arg(kupac));
    return broj;
}

} // namespace velto::stock
