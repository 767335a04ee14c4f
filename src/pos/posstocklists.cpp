/*
 * Builds two 40-column lists as lines of text, without printing them. The stock list comes from a
 * single grouped query. The price list first collects the lines of the price changes, then looks
 * up the article, tax group and lot of each. A missing row there throws, so the caller gets a
 * whole list or none.
 */
#include "pos/posstocklists.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

#include <limits>

namespace velto::pos {

// Articles without a code come first on either engine.
QStringList tekstStanjaNaPos(db::Database &db, const PosReportSettings &settings)
{
    PosText out(settings);
    out.text(QStringLiteral("Šifra     Naziv                 Količina"));
    out.plain(posDashes);
    // Lots at zero are dropped before the summing, so lots of 5 and -5 still give a row, at 0,00.
    // Grouping is by code and name, not by SIFRA: articles that share both come out as one row.
    // The CASE puts null codes first explicitly, because engines differ in where they sort nulls.
    QSqlQuery q = db.exec(QStringLiteral("SELECT A.OPIS, A.NAZIV, SUM(N.KOLICINA) FROM ARTIKLI A "
                                         "JOIN NABAVE N ON N.SIFRA_ARTIKLA = A.SIFRA "
                                         "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.KOLICINA <> 0 "
                                         "GROUP BY A.OPIS, A.NAZIV "
                                         "ORDER BY CASE WHEN A.OPIS IS NULL THEN 0 ELSE 1 END, %1, %2")
                              .arg(db::croatianOrder(QStringLiteral("A.OPIS")),
                                  db::croatianOrder(QStringLiteral("A.NAZIV"))),
        { settings.skladiste, settings.godina });
    // The columns take 10 + 20 + 10 characters, the full report width.
    while (q.next())
        out.text(cutPadded(q.value(0).toString(), 10) + cutPadded(q.value(1).toString(), 20)
            + rightAligned(posAmount(q.value(2).toDouble()), 10));
    return out.finished();
}

namespace {

// The key of one re-priced lot: warehouse, year, receipt number and article together find its row
// in NABAVE.
struct PriceChangeLine
{
    int skladiste = 0;
    int godina = 0;
    int brojPrimke = 0;
    int artikal = 0;
};

} // namespace

QStringList tekstNovihCijena(db::Database &db, const PosReportSettings &settings, int brojIzmjeneCijena,
    std::optional<int> doBroja)
{
    PosText out(settings);
    // ESC @: the printer's reset, which a code page conversion would spoil.
    out.plain(QStringLiteral("\x1b@"));
    out.text(QStringLiteral("Nove cijene artikala"));
    out.plain(posDashes);

    QList<PriceChangeLine> lines;
    // The lower bound is exclusive and the upper inclusive: 12 with doBroja 15 gives changes 13,
    // 14 and 15. Without doBroja the largest int stands in, so the same query serves both cases.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_PRIMKE, ARTIKAL FROM STAVKE_IZMJENA_CIJENA "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA > ? "
                                         "AND BROJ_IZMJENE_CIJENA <= ? "
                                         "ORDER BY BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL"),
        { settings.skladiste, settings.godina, brojIzmjeneCijena, doBroja.value_or(std::numeric_limits<int>::max()) });
    while (q.next())
        lines.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() });

    // as_const keeps the loop from detaching the implicitly shared list. An article re-priced by
    // several changes gets a row for each of them.
    for (const PriceChangeLine &l : std::as_const(lines)) {
        QSqlQuery artikal = db.exec(
            QStringLiteral("SELECT OPIS, NAZIV, GRUPA_P FROM ARTIKLI WHERE SIFRA = ?"), { l.artikal });
        if (!artikal.next())
            throw Error(QStringLiteral("Artikal %1 iz izmjene cijena nije pronađen.").arg(l.artikal));
        // The article's GRUPA_P is the key of its tax group, whose STOPA is a percentage.
        QSqlQuery grupa
            = db.exec(QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { artikal.value(2) });
        if (!grupa.next())
            throw Error(QStringLiteral("Grupa poreza artikla %1 nije pronađena.").arg(l.artikal));
        // The price is read from the lot itself, not from the change line. Two changes of the same
        // lot therefore both show the price the lot has now.
        QSqlQuery lot = db.exec(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                               "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { l.skladiste, l.godina, l.brojPrimke, l.artikal });
        if (!lot.next())
            throw Error(QStringLiteral("Artikal %1 primke %2 nije na zalihi.").arg(l.artikal).arg(l.brojPrimke));
        // The lot's price is without tax: 10,00 at a rate of 25 is listed as 12,50.
        const double cijena = lot.value(0).toDouble() * (1 + grupa.value(0).toDouble() / 100);
        // 15 + 17 + 8 characters fill the 40 columns.
        out.text(cutPadded(artikal.value(0).toString(), 15) + cutPadded(artikal.value(1).toString(), 17)
            + rightAligned(posAmount(cijena), 8));
    }
    out.plain(posDashes);
    return out.finished();
}

} // namespace velto::pos
