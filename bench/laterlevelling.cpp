// The later levelling of a year's posted invoices ("Naknadne izmjene
// cijena"): 2 000 invoices of three article lines each, posted at 3 off
// lots whose selling price is 3,5, each given its price change with a row
// per line and its row in the wholesale trade book, one transaction an
// invoice, the whole checked against the cards and the book; beside the
// raw statements doing the same on the same invoices of another year. The generated full year is levelled at
// posting, so the walk gets years of its own; and the walk run again over
// the full year (a shop's rerun: every invoice looked at, none to level),
// beside the raw statements finding the same.

#include "company.h"
#include "fullyear.h"
#include "measure.h"
#include "openedcompany.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/invoices/laterlevelling.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace velto;

namespace laterlevelling {

constexpr int invoices = 2000;
constexpr int linesPerInvoice = 3;
constexpr int soldArticles = 1000;
constexpr int customer = 1001;
constexpr int programYear = 2024;
constexpr int rawYear = 2023;

constexpr double received = 1000000;
constexpr double soldPerLine = 2;
// What each article sold over the year's invoices.
constexpr double soldPerArticle = double(invoices) * linesPerInvoice * soldPerLine / soldArticles;
// The year's rows of the trade book before any levelling: the receiving
// note's and each invoice's.
constexpr int bookRows = 1 + invoices;

// A row of the wholesale trade book of warehouse 1.
void bookRow(db::Database &db, const QVariantList &row)
{
    db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) "
                           "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        row);
}

// The generated stock's value in the trade book, one row a warehouse and
// year, so that the lots and the book agree as the walk's check asks.
void bookTheStock(db::Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT GODINA, SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") FROM NABAVE "
                                         "WHERE SKLADISTE = 1 GROUP BY GODINA"));
    QList<std::pair<int, double>> years;
    while (q.next())
        years.append({ q.value(0).toInt(), q.value(1).toDouble() });
    q.finish();
    db::Transaction transaction(db);
    for (const auto &[godina, value] : years)
        bookRow(db, { godina, 1, QStringLiteral("PRIMKA"), 0, QDate(godina, 1, 1), QStringLiteral("Zalihe"), value, 0,
                        value });
    transaction.commit();
}

// The year as its postings leave it, but for the levelling: a receiving
// note of every sold article at the lots' selling price of 3,5, the
// invoices sold off the lots at 3 since, each with its row in the trade
// book, and the lots less what they sold.
void postedYear(db::Database &db, int godina)
{
    db::Transaction transaction(db);
    db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                           "RBR_TK) VALUES (1, ?, 1, ?, ?, 1)"),
        { godina, QDate(godina, 1, 2), customer });
    for (int sifra = 1; sifra <= soldArticles; ++sifra) {
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                               "NABAVNA_CIJENA, CIJENA, NABAVNA_VRIJEDNOST, VRIJEDNOST, RBR_STAVKE) "
                               "VALUES (1, ?, 1, 'ART', ?, ?, 2, 3.5, ?, ?, ?)"),
            { godina, sifra, received, received * 2, received * 3.5, sifra });
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                               "VALUES (1, ?, 0, ?, ?, ?, 2, 3.5)"),
            { godina, sifra, received - soldPerArticle, received - soldPerArticle });
    }
    double stanje = received * 3.5 * soldArticles;
    bookRow(db, { godina, 1, QStringLiteral("PRIMKA"), 1, QDate(godina, 1, 2), QStringLiteral("PRIMKA 1"), stanje, 0,
                    stanje });
    const QDate dan(godina, 6, 15);
    const double sale = linesPerInvoice * soldPerLine * 3;
    for (int broj = 1; broj <= invoices; ++broj) {
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, "
                               "\"SIFRA PARTNERA\", RBR_TK) VALUES (1, 1, ?, ?, -1, ?, ?, ?)"),
            { godina, broj, dan, customer, 1 + broj });
        for (int l = 0; l < linesPerInvoice; ++l)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                   "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_, VRIJEDNOST_, RBR_STAVKE) "
                                   "VALUES (1, 1, ?, ?, 'ART', ?, 0, ?, 2, 3, ?, ?)"),
                { godina, broj, 1 + ((broj - 1) * linesPerInvoice + l) % soldArticles, soldPerLine,
                    soldPerLine * 3, l + 1 });
        stanje -= sale;
        bookRow(db, { godina, 1 + broj, QStringLiteral("1RAČUN"), broj, dan, QStringLiteral("RAČUN %1").arg(broj), 0,
                        sale, stanje });
    }
    transaction.commit();
}

// The year as it was before any levelling: its changes and their rows in
// the book gone.
void unlevel(db::Database &db, int godina)
{
    db::Transaction transaction(db);
    db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = ? AND RBR > ?"),
        { godina, bookRows });
    for (const char *table : { "STAVKE_IZMJENA_CIJENA", "IZMJENE_CIJENA" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND GODINA = ?").arg(QLatin1String(table)),
            { godina });
    transaction.commit();
}

void LevelPostedInvoicesLater(benchmark::State &state)
{
    const bench::Size size { int(state.range(0)) };
    const bool onServer = state.range(1) != 0;
    bench::BenchCompany files(size);
    const QString company = onServer ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);
    bookTheStock(db);
    postedYear(db, programYear);

    int levelled = 0;
    int rawChange = 0;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            untimed([&] { unlevel(db, programYear); });
            levelled = int(sales::NaknadneIzmjeneCijena(db, 1, programYear).size());
        },
        [&](bench::Untimed &untimed) {
            // Made once the program's rounds are done: unlevelled, it would
            // part the lots from the cards that the walk checks.
            if (rawChange == 0)
                untimed([&] { postedYear(db, rawYear); });
            const QString godina = QString::number(rawYear);
            // Each round levels the year again under numbers of its own.
            raw.run(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES"));
            raw.run(QStringLiteral("SELECT DISTINCT BROJ_RACUNA FROM IZMJENE_CIJENA WHERE SKLADISTE = 1 AND GODINA = ? "
                                   "AND BROJ_RACUNA <> 0 AND BROJ_IZMJENE_CIJENA > ?"),
                { godina, QString::number(rawChange) });
            raw.run(QStringLiteral("SELECT R.IRA, R.\"BROJ RACUNA\", R.DATUM, P.NAZIV, P.SIFRA FROM RACUNI R "
                                   "LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                   "WHERE R.SKLADISTE = 1 AND R.GODINA = ? ORDER BY R.\"BROJ RACUNA\", R.IRA"),
                { godina });
            double stanje = 0;
            for (int broj = 1; broj <= invoices; ++broj) {
                const QString racun = QString::number(broj);
                const QString izmjena = QString::number(++rawChange);
                raw.run(QStringLiteral("BEGIN IMMEDIATE"));
                raw.run(QStringLiteral("SELECT S.SIFRA, N.BROJ_PRIMKE, S.KOLICINA, S.CIJENA_, N.\"VELEPRODAJNA CIJENA\" "
                                       "FROM STAVKE_RACUNA S JOIN NABAVE N ON N.SKLADISTE = 1 AND N.GODINA = ? "
                                       "AND N.BROJ_PRIMKE = S.BROJ_PRIMKE AND N.SIFRA_ARTIKLA = S.SIFRA "
                                       "WHERE S.SKLADISTE = 1 AND S.IRA = 1 AND S.GODINA = ? AND S.BROJ_RACUNA = ? "
                                       "AND S.TIP_STAVKE = 'ART'"),
                    { godina, godina, racun });
                raw.run(QStringLiteral("SELECT MAX(BROJ_IZMJENE_CIJENA) FROM IZMJENE_CIJENA WHERE SKLADISTE = 1 "
                                       "AND GODINA = ?"),
                    { godina });
                raw.run(QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                       "AND GODINA = ?"),
                    { godina });
                raw.run(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_RACUNA, "
                                       "DATUM, RBR_TK) VALUES (1, ?, ?, ?, ?, ?)"),
                    { godina, izmjena, racun, QStringLiteral("%1-06-15").arg(rawYear), izmjena });
                for (int l = 0; l < linesPerInvoice; ++l)
                    raw.run(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                           "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) "
                                           "VALUES (1, ?, ?, 0, ?, 2, 3.5, 3)"),
                        { godina, izmjena, QString::number(1 + ((broj - 1) * linesPerInvoice + l) % soldArticles) });
                raw.run(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                       "AND GODINA = ? ORDER BY RBR DESC LIMIT 1"),
                    { godina });
                stanje -= 3;
                raw.run(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                       "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, "
                                       "PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE) "
                                       "VALUES (1, ?, ?, 'IZMJENA CIJENA', ?, ?, ?, -3, 0, 0, 0, ?)"),
                    { godina, QString::number(bookRows + rawChange), izmjena, QStringLiteral("%1-06-15").arg(rawYear),
                        QStringLiteral("IZMJENA CIJENA (NIVELACIJA) %1 Dobavljač 1 d.o.o.").arg(izmjena),
                        QString::number(stanje) });
                raw.run(QStringLiteral("COMMIT"));
            }
            raw.run(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA = (SELECT MAX(SIFRA) FROM Multiuser)"));
        });
    if (levelled != invoices)
        state.SkipWithError("the walk did not level every invoice");
}

// The walk over the full year's 100 000 invoices, each sold at its lot's
// price: every invoice's article lines are compared with their lots, and
// nothing is written.
void RelevelPostedInvoicesOfTheFullYear(benchmark::State &state)
{
    using bench::FullYear;
    bench::OpenedCompany opened(state, 2);
    qsizetype levelled = 0;
    bench::compare(
        state,
        [&](bench::Untimed &) { levelled = sales::NaknadneIzmjeneCijena(opened.db, 1, FullYear::year).size(); },
        [&] {
            bench::Raw &raw = opened.raw;
            const QString godina = QString::number(FullYear::year);
            raw.run(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES"));
            raw.run(QStringLiteral("SELECT DISTINCT BROJ_RACUNA FROM IZMJENE_CIJENA WHERE SKLADISTE = 1 AND GODINA = ? "
                                   "AND BROJ_RACUNA <> 0"),
                { godina });
            raw.run(QStringLiteral("SELECT R.IRA, R.\"BROJ RACUNA\", R.DATUM, P.NAZIV, P.SIFRA FROM RACUNI R "
                                   "LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                   "WHERE R.SKLADISTE = 1 AND R.GODINA = ? ORDER BY R.\"BROJ RACUNA\", R.IRA"),
                { godina });
            for (int broj = 1; broj <= FullYear::invoices; ++broj) {
                // The invoice's article lines beside their lots' price.
                raw.run(
                    QStringLiteral("SELECT S.SIFRA, N.BROJ_PRIMKE, S.KOLICINA, S.CIJENA_, N.\"VELEPRODAJNA CIJENA\" "
                                   "FROM STAVKE_RACUNA S JOIN NABAVE N ON N.SKLADISTE = 1 AND N.GODINA = ? "
                                   "AND N.BROJ_PRIMKE = S.BROJ_PRIMKE AND N.SIFRA_ARTIKLA = S.SIFRA "
                                   "WHERE S.SKLADISTE = 1 AND S.IRA = ? AND S.GODINA = ? AND S.BROJ_RACUNA = ? "
                                   "AND S.TIP_STAVKE = 'ART'"),
                    { godina, QString::number(FullYear::ira), godina, QString::number(broj) });
            }
            raw.run(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA = (SELECT MAX(SIFRA) FROM Multiuser)"));
        });
    if (levelled != 0)
        state.SkipWithError("the rerun levelled an invoice of the full year");
}

} // namespace laterlevelling

BENCHMARK(laterlevelling::LevelPostedInvoicesLater)
    ->Apply(bench::largeCompanyAndEngines)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(laterlevelling::RelevelPostedInvoicesOfTheFullYear)
    ->ArgNames({ "articles", "server", "year" })
    ->Args({ 100000, 0, 1 })
    ->Apply([](benchmark::internal::Benchmark *b) {
        if (velto::bench::serverNamed())
            b->Args({ 10000, 1, 1 });
    })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
