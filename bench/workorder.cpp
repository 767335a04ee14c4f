// Work orders made by hand on the large company, beside the raw statements
// doing the same work. Accepting a product of a 50-part bill: each part's
// lots read in lot order with what the order already takes of them, its
// material rows written, the product's line and cost line. Posting and
// cancelling an order of ten such products: the products' receiving note
// with its row, lines and lots, the order's header, row and 500 material
// lines off their lots; then the note deleted under its later-use guards,
// each material's stock-taking guard, lot and price read and its goods
// given back, the rows, lines and header deleted.

#include "openedcompany.h"
#include "productionorder.h"

#include "production/workordercancel.h"
#include "production/workorders.h"

#include <QSqlQuery>

namespace velto::bench {
namespace {

constexpr int partsPerBill = 50;
constexpr int productsPerOrder = 10;

// Ten products of 50 parts each, one unit of each part a unit, the parts
// spread over the articles; made once per company.
QList<int> products(db::Database &db, Size size)
{
    QList<int> made;
    db::Transaction transaction(db);
    for (int p = 0; p < productsPerOrder; ++p) {
        const QString naziv = QStringLiteral("Proizvod radnog naloga %1").arg(p + 1);
        QVariant sifra = db.scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = ?"), { naziv });
        if (!sifra.isValid()) {
            sifra = size.articles + 1 + p;
            db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, OPIS, GRUPA_A, GRUPA_P) VALUES (?, ?, ?, 1, "
                                   "880458552)"),
                { sifra, naziv, QStringLiteral("RN%1").arg(p + 1) });
            const qint64 bill
                = db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { sifra });
            for (int part = 0; part < partsPerBill; ++part)
                db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) "
                                       "VALUES (?, ?, 1)"),
                    { bill, 1 + (p * partsPerBill + part) * 37 % size.articles });
            db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                                   "VRIJEDNOST) VALUES (?, 'Rad', 1, 2, 2)"),
                { bill });
        }
        made << sifra.toInt();
    }
    transaction.commit();
    return made;
}

// The parts of the product, as the raw statements name them.
QStringList partsOf(int p, Size size)
{
    QStringList parts;
    for (int part = 0; part < partsPerBill; ++part)
        parts << QString::number(1 + (p * partsPerBill + part) * 37 % size.articles);
    return parts;
}

// What accepting one product writes, by raw statements under a code of
// their own.
void rawAccept(Raw &raw, Size size, int p, const QString &product, const QString &code)
{
    for (const QString &part : partsOf(p, size)) {
        raw.run(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                               "WHERE SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
            { part });
        raw.run(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE Multiuser_sifra = ? "
                               "AND SIFRA_ARTIKLA = ?"),
            { code, part });
        raw.run(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_PRIVREMENO (SKLADISTE, GODINA, SIFRA_ARTIKLA, "
                               "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, "
                               "PRODAJNA_VRIJEDNOST, Multiuser_sifra) VALUES (1, 2026, ?, 1, 1, 3, 3, 4, 4, ?)"),
            { part, code });
    }
    raw.run(
        QStringLiteral("SELECT OPIS, KOLICINA, CIJENA, VRIJEDNOST FROM STAVKE_SASTAVNICA_TROSKOVI T JOIN SASTAVNICE "
                       "S ON S.SIFRA_SASTAVNICE = T.SIFRA_SASTAVNICE WHERE S.SIFRA_ARTIKLA = ?"),
        { product });
    raw.run(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO (SKLADISTE, GODINA, OPIS, KOLICINA, "
                           "CIJENA, VRIJEDNOST, GOT_PR_SIFRA, Multiuser_sifra) VALUES (1, 2026, 'Rad', 1, 2, 2, ?, ?)"),
        { product, code });
    raw.run(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                           "KOLICINA, NABAVNA_CIJENA, CIJENA, RBR_STAVKE, Multiuser_sifra) "
                           "VALUES (2, 2026, 200001, 'ART', ?, 1, 152, 200, 1, ?)"),
        { product, code });
}

// The company with its ten products, and a work order in the making.
struct OrderBench
{
    explicit OrderBench(const benchmark::State &state)
        : company(state, 2)
        , made(products(company.db, company.size))
        , order(orderInTheMaking(company.db, {}, QStringLiteral("Serija")))
    { }

    OpenedCompany company;
    const QList<int> made;
    production::NewWorkOrder order;
};

void AcceptAWorkOrderProduct(benchmark::State &state)
{
    OrderBench b(state);
    OpenedCompany &company = b.company;
    const QList<int> &made = b.made;
    production::NewWorkOrder &order = b.order;
    int rawCode = 900000;
    compare(
        state,
        [&](Untimed &untimed) {
            production::PrihvatiProizvod(company.db, order, { made.first(), 1, 150, 2, 200 });
            untimed(
                [&] { production::OdustaniOdRadnogNaloga(company.db, order.multiuser, order.multiuserProizvodnje); });
        },
        [&] {
            const QString code = QString::number(++rawCode);
            company.raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            rawAccept(company.raw, company.size, 0, QString::number(made.first()), code);
            company.raw.run(QStringLiteral("COMMIT"));
        });
}

// The raw posting and cancel of an order of ten products: its rows
// written, then deleted, the lots lowered and raised by a unit.
void rawPostAndCancel(Raw &raw, Size size, const QList<int> &made, const QString &broj)
{
    const QString note = QString::number(500000 + broj.toInt());
    const QString rbr = QString::number(900000 + broj.toInt());
    raw.run(QStringLiteral("BEGIN IMMEDIATE"));
    rawOrderBookRows(raw, "RADNI_NALOZI", "RADNI NALOG", 2000, broj, rbr, note, broj);
    for (int p = 0; p < made.size(); ++p) {
        const QString product = QString::number(made[p]);
        raw.run(
            QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                           "NABAVNA_CIJENA, CIJENA, RBR_STAVKE) VALUES (2, 2026, ?, 'ART', ?, 1, 152, 200, ?)"),
            { note, product, QString::number(p + 1) });
        raw.run(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                               "VALUES (2, 2026, ?, ?, 1, 1, 152, 200)"),
            { note, product });
    }
    rawOrderHeader(raw, "RADNI_NALOZI", broj, rbr, note);
    for (int p = 0; p < made.size(); ++p)
        for (const QString &part : partsOf(p, size)) {
            const QString lot = QString::number(1 + (part.toInt() - 1) / Size::linesPerNote);
            rawTakeOffLot(raw, lot, part);
            raw.run(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, "
                                   "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                   "PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST) VALUES (1, 2026, ?, ?, ?, 1, 3, 3, 4, 4)"),
                { broj, part, lot });
        }
    raw.run(QStringLiteral("COMMIT"));

    rawOpenReversal(raw, "RADNI_NALOZI", "STAVKE_RADNIH_NALOGA", broj, note);
    for (int p = 0; p < made.size(); ++p)
        for (const QString &part : partsOf(p, size)) {
            const QString lot = QString::number(1 + (part.toInt() - 1) / Size::linesPerNote);
            raw.run(QStringLiteral("SELECT 1 FROM STAVKE_INVENTURA L JOIN INVENTURE H ON H.SKLADISTE = L.SKLADISTE AND "
                                   "H.GODINA = L.GODINA AND H.BROJ_INVENTURE = L.BROJ_INVENTURE WHERE L.SKLADISTE = 1 "
                                   "AND L.GODINA = 2026 AND L.BROJ_PRIMKE = ? AND L.SIFRA_ARTIKLA = ? AND H.RBR_TK > 0 "
                                   "LIMIT 1"),
                { lot, part });
            rawGiveBackToLot(raw, lot, part);
        }
    rawDeleteOrder(raw, "RADNI NALOG", { "STAVKE_RADNIH_NALOGA", "STAVKE_RADNIH_NALOGA_TROSKOVI", "RADNI_NALOZI" },
        broj);
}

void PostAndCancelAWorkOrder(benchmark::State &state)
{
    OrderBench b(state);
    OpenedCompany &company = b.company;
    const QList<int> &made = b.made;
    production::NewWorkOrder &order = b.order;
    int rawBroj = 1000000;
    compare(
        state,
        [&](Untimed &untimed) {
            untimed([&] {
                order.broj = 0;
                for (int product : made)
                    production::PrihvatiProizvod(company.db, order, { product, 1, 150, 2, 200 });
            });
            const int broj = production::ProknjiziRadniNalog(company.db, order);
            production::StornirajRadniNalog(company.db, { 1, 2026, broj }, false, false);
        },
        [&] { rawPostAndCancel(company.raw, company.size, made, QString::number(++rawBroj)); });
}

} // namespace
} // namespace velto::bench

BENCHMARK(velto::bench::AcceptAWorkOrderProduct)
    ->Apply(velto::bench::sizesEnginesAndYears)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(velto::bench::PostAndCancelAWorkOrder)
    ->Apply(velto::bench::sizesEnginesAndYears)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
