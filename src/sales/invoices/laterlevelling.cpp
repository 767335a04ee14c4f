#include "sales/invoices/laterlevelling.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/salepricechange.h"
#include "stock/engine/stockcheck.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include <algorithm>

namespace velto::sales {

namespace {

struct Invoice
{
    int ira = 0;
    int broj = 0;
    QDate datum;
    QVariant kupac; // the partner's name; null when the partner is gone
    int rbrTk = 0; // its sale's row in the trade book
};

// The invoices whose goods left their lots with the invoice itself and
// stay gone: its book takes goods, it is neither cancelled nor waiting for
// the day's deduction nor a summary of the till's receipts (the summing
// levels those), and its header names no change that is still there (the
// one its posting made, or an earlier walk's). Invoices made from delivery
// notes take no goods: the notes did, and levelled them.
QList<Invoice> invoices(db::Database &db, int skladiste, int godina)
{
    QList<Invoice> all;
    QSqlQuery q = db.select(QStringLiteral("SELECT R.IRA, R.\"BROJ RACUNA\", R.DATUM, P.NAZIV, P.SIFRA, R.RBR_TK "
                                           "FROM RACUNI R LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                           "WHERE R.SKLADISTE = ? AND R.GODINA = ? AND R.SKIDA <> 0 AND R.STORNO = 0 "
                                           "AND R.NAKNADNO_SKIDANJE = 0 AND R.SUMARNI = 0 "
                                           "AND NOT EXISTS (SELECT 1 FROM IZMJENE_CIJENA I WHERE I.SKLADISTE = R.SKLADISTE "
                                           "AND I.GODINA = R.GODINA AND I.BROJ_IZMJENE_CIJENA = R.IZMJENA_CIJENA) "
                                           "ORDER BY R.\"BROJ RACUNA\", R.IRA"),
        {skladiste, godina});
    while (q.next())
        all << Invoice{q.value(0).toInt(), q.value(1).toInt(), db::dateFromIso(q.value(2)),
                       q.value(4).isNull() ? QVariant() : QVariant(q.value(3).toString()), q.value(5).toInt()};
    return all;
}

// The selling prices a lot held from the sale on: the old price of each
// change of it whose row came after the sale's, in their order, then the
// lot's price now.
QList<double> pricesSince(db::Database &db, int skladiste, int godina, int lot, int artikal, int rbrTk,
    double cijenaLota)
{
    QList<double> prices;
    QSqlQuery q = db.select(QStringLiteral("SELECT L.STARA_CIJENA FROM STAVKE_IZMJENA_CIJENA L "
                                           "JOIN IZMJENE_CIJENA H ON H.SKLADISTE = L.SKLADISTE AND H.GODINA = L.GODINA "
                                           "AND H.BROJ_IZMJENE_CIJENA = L.BROJ_IZMJENE_CIJENA "
                                           "WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.BROJ_PRIMKE = ? "
                                           "AND L.ARTIKAL = ? AND H.RBR_TK > ? ORDER BY H.RBR_TK"),
        {skladiste, godina, lot, artikal, rbrTk});
    while (q.next())
        prices << q.value(0).toDouble();
    prices << cijenaLota;
    return prices;
}

bool receivedSince(db::Database &db, int skladiste, int godina, int artikal, int rbrTk)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKI L JOIN PRIMKE H ON H.SKLADISTE = L.SKLADISTE "
                               "AND H.GODINA = L.GODINA AND H.\"BROJ PRIMKE\" = L.BROJ_PRIMKE "
                               "WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.SIFRA = ? AND L.TIP_STAVKE = 'ART' "
                               "AND H.RBR_TK > ? LIMIT 1"),
            {skladiste, godina, artikal, rbrTk})
        .isValid();
}

// The invoice's article lines that no posting levelled: a line sold at a
// price its lot held at some time since the sale left at the lot's price
// (the lot moved later, by a price change or a receiving note at another
// price); one that matches none left at another price and is levelled
// from the price its lot held at the sale. Lines whose lot is gone never
// count.
QList<stock::PriceChangeRow> unlevelledLines(db::Database &db, int skladiste, int godina, const Invoice &r)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT S.SIFRA, N.BROJ_PRIMKE, S.KOLICINA, S.CIJENA_, "
                                           "N.\"VELEPRODAJNA CIJENA\" FROM STAVKE_RACUNA S JOIN NABAVE N "
                                           "ON N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = S.BROJ_PRIMKE "
                                           "AND N.SIFRA_ARTIKLA = S.SIFRA WHERE S.SKLADISTE = ? AND S.IRA = ? "
                                           "AND S.GODINA = ? AND S.BROJ_RACUNA = ? AND S.TIP_STAVKE = 'ART' "
                                           "ORDER BY S.RBR_STAVKE"),
        {skladiste, godina, skladiste, r.ira, godina, r.broj});
    QList<stock::PriceChangeRow> rows;
    while (q.next()) {
        const int artikal = q.value(0).toInt();
        const int lot = q.value(1).toInt();
        const double cijena = q.value(3).toDouble();
        const double cijenaLota = q.value(4).toDouble();
        // At its lot's price now: level whatever the lot held between, and
        // nothing more is read for it (most lines of a year are so).
        if (core::round10(cijenaLota) == core::round10(cijena))
            continue;
        // The single lot of the average and the last price takes each later
        // receiving note's price without a change that keeps its old one:
        // what it held at the sale is not known, and nothing is levelled.
        if (lot == 0 && receivedSince(db, skladiste, godina, artikal, r.rbrTk))
            continue;
        const QList<double> prices = pricesSince(db, skladiste, godina, lot, artikal, r.rbrTk, cijenaLota);
        const bool level = std::any_of(prices.cbegin(), prices.cend(),
            [&](double p) { return core::round10(p) == core::round10(cijena); });
        if (!level)
            rows << stock::PriceChangeRow{skladiste, godina, 0, lot, artikal, q.value(2).toDouble(), prices.first(),
                                          cijena};
    }
    return rows;
}

int levelInvoice(db::Database &db, int skladiste, int godina, const Invoice &r, const QList<stock::PriceChangeRow> &rows)
{
    return core::postingStep(stock::izmjenaUzRacun, [&] {
        const int broj = stock::KnjiziNivelacijuRacuna(db, skladiste, godina, r.broj, r.datum, r.kupac.toString(), rows);
        db.exec(QStringLiteral("UPDATE RACUNI SET IZMJENA_CIJENA = ? WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                               "AND \"BROJ RACUNA\" = ?"),
            {broj, skladiste, r.ira, godina, r.broj});
        return broj;
    });
}

} // namespace

QList<LevelledInvoice> NaknadneIzmjeneCijena(db::Database &db, int skladiste, int godina,
    const std::function<void(int ira, int brojRacuna)> &bezPartnera, db::Progress &napredak)
{
    QList<LevelledInvoice> levelled;
    QList<const Invoice *> withoutPartner;
    db::Transaction transaction(db);
    const QList<Invoice> racuni = invoices(db, skladiste, godina);
    napredak.step(QStringLiteral("Naknadne izmjene cijena računa"));
    qint64 pregledano = 0;
    for (const Invoice &r : racuni) {
        napredak.count(pregledano++, racuni.size());
        if (r.kupac.isNull()) {
            withoutPartner << &r;
            continue;
        }
        const QList<stock::PriceChangeRow> rows = unlevelledLines(db, skladiste, godina, r);
        if (!rows.isEmpty())
            levelled << LevelledInvoice{r.ira, r.broj, levelInvoice(db, skladiste, godina, r, rows)};
    }
    // What the walk levelled must bring the lots and the book together, not
    // part them: else nothing of it stays.
    if (!levelled.isEmpty())
        stock::ProvjeriZaliheKarticeIKnjigu(db);
    transaction.commit();
    // Told once the write lock is given back: a message waiting for its
    // button must not hold up the other instances' postings.
    if (bezPartnera)
        for (const Invoice *r : withoutPartner)
            bezPartnera(r->ira, r->broj);
    return levelled;
}

} // namespace velto::sales
