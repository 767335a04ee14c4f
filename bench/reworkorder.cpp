// A rework order of 100 consumed articles, an hour of work and one product
// posted and reversed on the large company, beside the raw statements
// doing the same work: the order's header, row and lines, each article off
// its lot, the products' receiving note of type 3 with its row, line and
// lot; then the note deleted under its later-use guards, each article's
// price-change and stock-taking guard, lot and price read and its goods
// given back, the rows, lines and header deleted.

#include "openedcompany.h"
#include "productionorder.h"

#include "production/reworkorders.h"
#include "production/workordercancel.h"

namespace velto::bench {
namespace {

// Times the production functions against hand-written SQL over one cycle: an order is filled,
// posted and reversed. The consumed articles and their lots are picked once, before measuring, and
// both sides work from that same list. Each cycle takes its own order back, so the next can draw
// on the same lots. On the program's side the filling is kept out of the timing, and the number
// the posting returns is the one the reversal is given.
constexpr int consumedLines = 100;

struct Consumed
{
    // Kept as text because the raw statements bind them as they are; the program's side turns them
    // back with toInt().
    QString artikal;
    QString lot;
};

// A hundred articles spread over the company, each from its first lot that
// holds a unit.
QList<Consumed> consumedGoods(db::Database &db, Size size)
{
    QList<Consumed> goods;
    for (int line = 0; goods.size() < consumedLines && line < size.articles; ++line) {
        const int artikal = 1 + line * 37 % size.articles;
        const QVariant lot = db.scalar(QStringLiteral("SELECT MIN(BROJ_PRIMKE) FROM NABAVE WHERE SKLADISTE = 1 AND "
                                                      "GODINA = 2026 AND SIFRA_ARTIKLA = ? AND KOLICINA >= 1"),
            { artikal });
        // MIN over no rows still gives one row, holding null. Such an article is passed over, and
        // the list ends shorter than consumedLines if the articles run out first.
        if (!lot.isNull())
            goods << Consumed { QString::number(artikal), lot.toString() };
    }
    return goods;
}

void rawPostAndReverse(Raw &raw, const QList<Consumed> &goods, const QString &broj)
{
    // Both numbers follow from broj, so a new broj on each run gives a new note and row number
    // too: 1000001 gives 1600001 and 1950001.
    const QString note = QString::number(600000 + broj.toInt());
    const QString rbr = QString::number(950000 + broj.toInt());
    const QString product = QStringLiteral("1");
    raw.run(QStringLiteral("BEGIN IMMEDIATE"));
    raw.run(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO WHERE GOT_PR_SIFRA = 0 AND "
                           "Multiuser_sifra = 1"));
    rawOrderBookRows(raw, "RADNI_NALOZI_DORADA", "RADNI NALOG DORADA", 400, broj, rbr, note, rbr);
    raw.run(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                           "NABAVNA_CIJENA, CIJENA, RBR_STAVKE) VALUES (2, 2026, ?, 'ART', ?, 1, 310, 500, 1)"),
        { note, product });
    raw.run(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                           "VALUES (2, 2026, ?, ?, 1, 1, 310, 500)"),
        { note, product });
    rawOrderHeader(raw, "RADNI_NALOZI_DORADA", broj, rbr, note);
    // With the full hundred lines the amounts agree with the product's row: 100 × 3 for the goods
    // and 10 for the work make the 310 it is received at.
    for (const auto &[artikal, lot] : goods) {
        rawTakeOffLot(raw, lot, artikal);
        raw.run(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, "
                               "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                               "PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST, GOT_PR_SIFRA) VALUES (1, 2026, ?, ?, ?, 1, 3, 3, "
                               "4, 4, 1)"),
            { broj, artikal, lot });
    }
    raw.run(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_USLUGE (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, "
                           "OPIS, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, GOT_PR_SIFRA) VALUES (1, 2026, ?, "
                           "'Rad', 1, 10, 10, 1)"),
        { broj });
    raw.run(QStringLiteral("COMMIT"));

    rawOpenReversal(raw, "RADNI_NALOZI_DORADA", "STAVKE_RADNIH_NALOGA_DORADA", broj, note);
    // Each fragment ends in its own WHERE on the article, so the shared conditions can follow with
    // AND, and the article must be bound before the lot.
    for (const auto &[artikal, lot] : goods) {
        for (const char *later : { "STAVKE_IZMJENA_CIJENA L JOIN IZMJENE_CIJENA H ON H.SKLADISTE = L.SKLADISTE AND "
                                   "H.GODINA = L.GODINA AND H.BROJ_IZMJENE_CIJENA = L.BROJ_IZMJENE_CIJENA WHERE "
                                   "L.ARTIKAL = ?",
                 "STAVKE_INVENTURA L JOIN INVENTURE H ON H.SKLADISTE = L.SKLADISTE AND H.GODINA = L.GODINA AND "
                 "H.BROJ_INVENTURE = L.BROJ_INVENTURE WHERE L.SIFRA_ARTIKLA = ?" })
            raw.run(QStringLiteral("SELECT 1 FROM %1 AND L.SKLADISTE = 1 AND L.GODINA = 2026 AND L.BROJ_PRIMKE = ? "
                                   "AND H.RBR_TK > 0 LIMIT 1")
                        .arg(QLatin1String(later)),
                { artikal, lot });
        rawGiveBackToLot(raw, lot, artikal);
    }
    // The header's table stands last, after the two tables of lines that carry its number.
    rawDeleteOrder(raw, "RADNI NALOG DORADA",
        { "STAVKE_RADNIH_NALOGA_DORADA", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE", "RADNI_NALOZI_DORADA" }, broj);
}

void PostAndReverseAReworkOrder(benchmark::State &state)
{
    OpenedCompany company(state, 2);
    const QList<Consumed> goods = consumedGoods(company.db, company.size);
    production::NewWorkOrder order
        = orderInTheMaking(company.db, production::radniNalogDoradaUIzradi(), QStringLiteral("Dorada"));
    int rawBroj = 1000000;
    compare(
        state,
        [&](Untimed &untimed) {
            untimed([&] {
                // The same order object serves every iteration, so its number is cleared before it
                // is filled again.
                order.broj = 0;
                for (const auto &[artikal, lot] : goods)
                    production::UpisiUtrosenuStavku(company.db, order, { artikal.toInt(), lot.toInt(), 1 });
                production::UpisiTrosak(company.db, order, { QStringLiteral("Rad"), 1, 10 });
                production::UpisiProizvod(company.db, order, { 1, 1, 310, 500 }, false);
            });
            const int broj = production::ProknjiziRadniNalogDorada(company.db, order);
            // The key names warehouse, year and number; kind is a pointer to the object
            // radniNalogDorada() refers to, not a copy.
            production::PostedWorkOrderKey key { 1, 2026, broj };
            key.kind = &production::radniNalogDorada();
            production::StornirajRadniNalog(company.db, key, false, false);
        },
        [&] { rawPostAndReverse(company.raw, goods, QString::number(++rawBroj)); });
}

} // namespace
} // namespace velto::bench

BENCHMARK(velto::bench::PostAndReverseAReworkOrder)
    ->Apply(velto::bench::sizesEnginesAndYears)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
