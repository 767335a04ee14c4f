/*
 * Runs year-end transfers on throwaway companies and checks what they leave behind, both for a new
 * company and for a copy that keeps every year. A typical test fills an old company, closes the
 * connection, builds a request through the fixture, runs the transfer and compares the new
 * company, read back as lines of text, with expected ones worked out by hand. Snapshots of the old
 * company from before and after show whether it was altered. The same tests serve file and server
 * companies and branch where the two differ. Connections are closed before a transfer because the
 * multi-year copy waits for others to let go.
 */
#include "yearend/yearendtransfer.h"

#include "db/companylocation.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/documenttaxsumkeeping.h"
#include "db/error.h"
#include "db/keptconnection.h"
#include "db/progress.h"
#include "db/servercompany.h"
#include "state/programfolder.h"
#include "support/helperprocess.h"
#include "support/tempcompany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <functional>
#include <tuple>
#include <vector>

using namespace velto;

namespace {

constexpr int staraGodina = 2025;
// The queries and expected rows below spell out 2026, and some 2024 or 2025, so moving this date
// or staraGodina means changing them as well.
const QDate datumPrijenosa(2026, 1, 1);

// NewCompany goes through PrijenosUNovuBazu, which carries chosen data into a fresh company;
// MultiYear goes through PrijenosUIstojBazi, which copies the whole company and adds the new year
// to the copy.
enum class Way { NewCompany, MultiYear };

const char *wayName(Way way)
{
    return way == Way::NewCompany ? "new company" : "multi-year copy";
}

// The old company: two warehouses, three articles (codes in the order
// Vijak, Čavao, Žica, so that their names sort otherwise, with a gap), lots of the
// year being posted and of the year before, customers with balances of
// 0.004, 0.006 (in two warehouses) and -12.50, a supplier who is owed 7.25.
struct Old
{
    int glavno = 0;
    int trgovina = 0;
    qint64 vijak = 0;
    qint64 cavao = 0;
    qint64 zica = 0;
};

// Needs a company that already has its configuration row for the year being posted, as the last
// statement updates that row and does not insert it. The generated codes are returned so that
// tests can add rows of their own without assuming any code.
Old fill(db::Database &db)
{
    Old o;
    o.glavno = int(db.insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Glavno')")));
    o.trgovina = int(db.insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Trgovina')")));
    const qint64 grupa = db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Roba', 25)"));
    const qint64 nacin = db.insert(QStringLiteral("INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES ('Dostava')"));
    const qint64 cjenik = db.insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')"));
    // Each article starts with 3 reserved, so that a transfer which copied the reservation would
    // show against the 0 expected later. The description is cut to two letters after the text is
    // decoded; cutting the bytes could split a Č in half.
    const auto article = [&](const char *naziv) {
        return db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, GRUPA_A, GRUPA_P, REZERVIRANO) "
                                        "VALUES (?, ?, 'kom', ?, ?, 3)"),
                         {QString::fromUtf8(naziv), QString::fromUtf8(naziv).left(2), grupa, test::pdv});
    };
    o.vijak = article("Vijak");
    // A code left free, so that the new company's codes are not the old.
    db.exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), {article("Uklonjen")});
    o.cavao = article("Čavao");
    o.zica = article("Žica");
    db.exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA, MODEL) VALUES (?, 'Golf')"), {o.cavao});
    // The bill makes one Žica of two Vijak. Both of its links hold article codes, so it stays
    // right in a new company only if the links are translated to the new codes along with the
    // articles.
    const qint64 bill = db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), {o.zica});
    db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (?, ?, 2)"),
            {bill, o.vijak});
    // Each row serves a rule: two priced lots to average, a lot bought at 0, a lot of quantity 0
    // under note 3 with no notes before it, a +4 and -4 pair that cancels out, and a lot of 2024
    // that must stay out of the sums. Were that last one counted, Vijak would come to 140 and not
    // 40.
    const struct
    {
        int skladiste, godina, broj;
        qint64 artikl;
        double kolicina, nabavna, veleprodajna, marza;
    } lots[] = {
        {o.glavno, staraGodina, 1, o.vijak, 10, 2, 3, 10},   {o.glavno, staraGodina, 2, o.vijak, 30, 4, 5, 20},
        {o.glavno, staraGodina, 1, o.cavao, 5, 0, 1, 15},    {o.trgovina, staraGodina, 3, o.cavao, 0, 1.5, 2, 5},
        {o.trgovina, staraGodina, 1, o.zica, 4, 1, 2, 5},    {o.trgovina, staraGodina, 2, o.zica, -4, 3, 6, 1},
        {o.glavno, staraGodina - 1, 1, o.vijak, 100, 9, 9, 0},
    };
    // KOLICINA_PRIVREMENO is stored as 0 for each lot while KOLICINA differs, so the quantities
    // expected in the new year can only come from KOLICINA.
    for (const auto &l : lots)
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                               "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                {l.skladiste, l.godina, l.broj, l.artikl, l.kolicina, l.nabavna, l.veleprodajna, l.marza});
    // Only customers get a delivery method and a price list, and the supplier's are null. That
    // lets a test see both a link that is carried and one that stays empty.
    const auto partner = [&](const char *naziv, bool kupac) {
        return db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, Kupac, Dobavljac, NacinIsporuke, "
                                        "Cjenik) VALUES (?, ' ', ' ', ?, ?, ?, ?)"),
                         {QString::fromUtf8(naziv), kupac ? -1 : 0, kupac ? 0 : -1, kupac ? QVariant(nacin) : QVariant(),
                          kupac ? QVariant(cjenik) : QVariant()});
    };
    const qint64 a = partner("Kupac A", true);
    const qint64 b = partner("Kupac B", true);
    const qint64 c = partner("Kupac C", true);
    const qint64 d = partner("Dobavljač D", false);
    // The first two amounts stand on either side of half a cent: 0.004 rounds to 0.00 and 0.006 to
    // 0.01. Kupac B also owes 3 in the second warehouse, and Kupac C has a credit, entered on the
    // opposite side.
    const struct
    {
        int skladiste;
        qint64 partner;
        double duguje, potrazuje;
    } balances[] = {{o.glavno, a, 0.004, 0}, {o.glavno, b, 0.006, 0}, {o.trgovina, b, 3, 0}, {o.glavno, c, 0, 12.5}};
    for (const auto &s : balances)
        db.exec(QStringLiteral("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis, "
                               "Duguje, \"Potražuje\") VALUES (?, ?, ?, ?, 'x', ?, ?)"),
                {s.skladiste, staraGodina, s.partner, QDate(staraGodina, 1, 1), s.duguje, s.potrazuje});
    db.exec(QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje, "
                           "\"Potražuje\") VALUES (?, ?, ?, 'x', 0, 7.25)"),
            {d, staraGodina, QDate(staraGodina, 1, 1)});
    db.exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = 'Godina koja se knjiži'"),
            {QString::number(staraGodina)});
    return o;
}

// Turns each row into one string with its cells separated by a space. Doubles are written with
// four decimals, so 14/3 reads 4.6667 and can be compared as text; a null becomes an empty cell,
// which shows as a doubled or trailing space in the expected strings.
QStringList rows(db::Database &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = db.exec(sql, values);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 4) : v.toString());
        }
        out << cells.join(u' ');
    }
    return out;
}

// What the old company holds where a transfer might write.
QStringList snapshot(db::Database &db)
{
    QStringList all;
    for (const char *table : {"Konfiguracija", "PARTNERI", "ARTIKLI", "NABAVE", "PRIMKE", "STAVKE_PRIMKI",
                              "TRGOVACKA_KNJIGA_VELEPRODAJE", "VALUTE_TECAJ", "PARTNERI POCETNO STANJE"}) {
        QStringList table_rows = rows(db, QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(table)));
        // The query has no ORDER BY, so the database may return the rows in another order next
        // time. Sorting makes two snapshots of the same content equal, and the table's name put
        // before its rows shows where a difference lies.
        table_rows.sort();
        all << QLatin1String(table) << table_rows;
    }
    return all;
}

// Asks the file system for a file company and the server for a server company, so tests can check
// the new name without caring which kind they run on.
bool exists(const db::CompanyLocation &location)
{
    if (location.isFile())
        return QFileInfo::exists(location.filePath());
    return db::serverCompanyExists(*location.serverAddress());
}

class YearEndTransfer : public ::testing::Test
{
protected:
    void SetUp() override { setProgramFolder(test::programDir()); }
    // The companies a test made on the server outlive its local TempCompany objects, so each name
    // handed out is dropped here if it came to exist. Refused and failed transfers leave nothing
    // under their name, hence the check first. The program folder is set back for whatever test
    // runs next.
    void TearDown() override
    {
        for (const db::CompanyLocation &made : m_made)
            if (test::onTestServer() && exists(made))
                db::dropServerCompany(*made.serverAddress());
        setProgramFolder(QString());
    }

    // A name for the new company that nothing holds yet.
    db::CompanyLocation newName(const test::TempCompany &old, const QString &ime = QStringLiteral("nova"))
    {
        // On a server the name gets twelve hexadecimal digits of a fresh UUID, so runs sharing the
        // server do not collide, and `ime` is not used. For a file company the name lies in the
        // old company's folder, where a second transfer from the same company needs another `ime`.
        const db::CompanyLocation name = db::CompanyLocation::fromText(
            test::onTestServer() ? test::testServerAddress(QStringLiteral("velto_prijenos_")
                                                           + QUuid::createUuid().toString(QUuid::Id128).left(12))
                                 : old.dir() + u'/' + ime + QStringLiteral(".mdb"));
        // Recorded before anything is made, so a transfer that stops midway is still cleaned up
        // after.
        m_made << name;
        return name;
    }

    // Gives a request that is valid as it stands; tests then change the one field they are about.
    // Each call reserves a new name through newName(), so a test that needs the same target twice
    // must keep the request.
    yearend::PrijenosUNovuGodinu request(const test::TempCompany &old, const QString &metoda,
                                         const QString &ime = QStringLiteral("nova"))
    {
        yearend::PrijenosUNovuGodinu p;
        p.staraBaza = old.location();
        p.novaBaza = newName(old, ime);
        p.datum = datumPrijenosa;
        p.staraGodina = staraGodina;
        p.skladisnaMetoda = metoda;
        // Short, so that a transfer which wrongly waits for a connection fails quickly; the test
        // about waiting raises it for its second attempt.
        p.cekanjeMs = 300;
        return p;
    }

    static void run(Way way, const yearend::PrijenosUNovuGodinu &p)
    {
        // Leaves the progress argument at its default. Tests that follow the steps call the two
        // functions themselves.
        way == Way::NewCompany ? yearend::PrijenosUNovuBazu(p) : yearend::PrijenosUIstojBazi(p);
    }

    QList<db::CompanyLocation> m_made;
};

// Shows the warehouse and article by name because a new company gives articles other codes. The
// order is by name and then note number, which the expected lists have to follow.
const QString lotsOfNewYear = QStringLiteral(
    "SELECT S.NAZIV, N.BROJ_PRIMKE, A.NAZIV, N.KOLICINA, N.\"NABAVNA CIJENA\", N.\"VELEPRODAJNA CIJENA\", "
    "N.MALOPRODAJNA_MARZA FROM NABAVE N JOIN SKLADISTA S ON S.SIFRA = N.SKLADISTE JOIN ARTIKLI A ON A.SIFRA = "
    "N.SIFRA_ARTIKLA WHERE N.GODINA = 2026 ORDER BY S.NAZIV, A.NAZIV, N.BROJ_PRIMKE");
const QString itemsOfNewYear = QStringLiteral(
    "SELECT S.NAZIV, I.BROJ_PRIMKE, I.RBR_STAVKE, A.NAZIV, I.KOLICINA, I.NABAVNA_CIJENA, I.CIJENA, I.\"RUC_%\", "
    "I.VRIJEDNOST, I.GRUPA_POREZA FROM STAVKE_PRIMKI I JOIN SKLADISTA S ON S.SIFRA = I.SKLADISTE JOIN ARTIKLI A ON "
    "A.SIFRA = I.SIFRA WHERE I.GODINA = 2026 ORDER BY S.NAZIV, I.BROJ_PRIMKE, I.RBR_STAVKE");
// Joins each trade book row to the receipt note it came from and to that note's supplier. A book
// row without its note would drop out of the result, and P.RBR_TK shows that the note points back
// to the row's number.
const QString bookOfNewYear = QStringLiteral(
    "SELECT S.NAZIV, T.RBR, T.BROJ_DOKUMENTA, T.OPIS, T.NABAVA_VRIJEDNOST, T.STANJE_ROBE, P.RBR_TK, D.NAZIV, "
    "P.\"DOKUMENT DOBAVLJACA\" FROM TRGOVACKA_KNJIGA_VELEPRODAJE T JOIN SKLADISTA S ON S.SIFRA = T.SKLADISTE "
    "JOIN PRIMKE P ON P.SKLADISTE = T.SKLADISTE AND P.GODINA = T.GODINA AND P.\"BROJ PRIMKE\" = T.BROJ_DOKUMENTA "
    "JOIN PARTNERI D ON D.SIFRA = P.\"SIFRA DOBAVLJACA\" WHERE T.GODINA = 2026 ORDER BY S.NAZIV, T.RBR");

// The hand-checked opening stock of each stock method and way: 10 at 2,00
// and 30 at 4,00 of Vijak merge into 40 at 3,50 (wholesale 4,50); Čavao
// without a purchase price has a margin of 0; Žica's lots of +4 and -4
// come to nothing: the first lot's prices and the latest margin in a new
// company, the highest prices and margin in the copy. Under "FIFO" the
// lots stay, numbered by their notes.
struct StockCase
{
    // The three lists hold rows as rows() writes them, in the order of lotsOfNewYear,
    // itemsOfNewYear and bookOfNewYear.
    Way way;
    const char *metoda;
    QStringList lots;
    QStringList items;
    QStringList book;
};

const StockCase stockCases[] = {
    {Way::NewCompany,
     "Prosječna cijena",
     {"Glavno 0 Vijak 40.0000 3.5000 4.5000 20.0000", "Glavno 0 Čavao 5.0000 0.0000 1.0000 15.0000",
      "Trgovina 0 Čavao 0.0000 1.5000 2.0000 5.0000", "Trgovina 0 Žica 0.0000 1.0000 2.0000 1.0000"},
     {"Glavno 1 1 Čavao 5.0000 0.0000 1.0000 0.0000 5.0000 PDV",
      "Glavno 1 2 Vijak 40.0000 3.5000 4.5000 28.5714 180.0000 PDV",
      "Trgovina 1 1 Čavao 0.0000 1.5000 2.0000 33.3333 0.0000 PDV",
      "Trgovina 1 2 Žica 0.0000 1.0000 2.0000 100.0000 0.0000 PDV"},
     {"Glavno 1 1 PRIMKA 1 - PRIJENOS 185.0000 185.0000 1 Prijenos iz prošle godine Prijenos",
      "Trgovina 1 1 PRIMKA 1 - PRIJENOS 0.0000 0.0000 1 Prijenos iz prošle godine Prijenos"}},
    {Way::MultiYear,
     "Zadnja cijena",
     {"Glavno 0 Vijak 40.0000 3.5000 4.5000 20.0000", "Glavno 0 Čavao 5.0000 0.0000 1.0000 15.0000",
      "Trgovina 0 Čavao 0.0000 1.5000 2.0000 5.0000", "Trgovina 0 Žica 0.0000 3.0000 6.0000 5.0000"},
     {"Glavno 1 1 Čavao 5.0000 0.0000 1.0000 0.0000 5.0000 PDV",
      "Glavno 1 2 Vijak 40.0000 3.5000 4.5000 28.5714 180.0000 PDV",
      "Trgovina 1 1 Čavao 0.0000 1.5000 2.0000 33.3333 0.0000 PDV",
      "Trgovina 1 2 Žica 0.0000 3.0000 6.0000 100.0000 0.0000 PDV"},
     {"Glavno 1 1 PRIMKA 1 - PRIJENOS 185.0000 185.0000 1 Prijenos iz prošle godine Prijenos",
      "Trgovina 1 1 PRIMKA 1 - PRIJENOS 0.0000 0.0000 1 Prijenos iz prošle godine Prijenos"}},
};

// Numbering starts at 1 for each article in each warehouse: the Čavao lot of Trgovina, note 3 in
// the old year, becomes 1. Quantities of 0 and below are carried like the others.
const QStringList fifoLots{"Glavno 1 Vijak 10.0000 2.0000 3.0000 10.0000", "Glavno 2 Vijak 30.0000 4.0000 5.0000 20.0000",
                           "Glavno 1 Čavao 5.0000 0.0000 1.0000 15.0000", "Trgovina 1 Čavao 0.0000 1.5000 2.0000 5.0000",
                           "Trgovina 1 Žica 4.0000 1.0000 2.0000 5.0000", "Trgovina 2 Žica -4.0000 3.0000 6.0000 1.0000"};
// Lots with the same number in a warehouse share a note, so Glavno's note 1 holds the first lots
// of Čavao and Vijak, and note 2 only the second of Vijak.
const QStringList fifoItems{"Glavno 1 1 Čavao 5.0000 0.0000 1.0000 0.0000 5.0000 PDV",
                            "Glavno 1 2 Vijak 10.0000 2.0000 3.0000 50.0000 30.0000 PDV",
                            "Glavno 2 1 Vijak 30.0000 4.0000 5.0000 25.0000 150.0000 PDV",
                            "Trgovina 1 1 Čavao 0.0000 1.5000 2.0000 33.3333 0.0000 PDV",
                            "Trgovina 1 2 Žica 4.0000 1.0000 2.0000 100.0000 8.0000 PDV",
                            "Trgovina 2 1 Žica -4.0000 3.0000 6.0000 100.0000 -24.0000 PDV"};
// The sixth figure in each row is the running stock value of the warehouse. Glavno goes 5 + 30 =
// 35 and then 35 + 150 = 185; Trgovina goes 0 + 8 = 8 and then 8 - 24 = -16.
const QStringList fifoBook{"Glavno 1 1 PRIMKA 1 - PRIJENOS 35.0000 35.0000 1 Prijenos iz prošle godine Prijenos",
                           "Glavno 2 2 PRIMKA 2 - PRIJENOS 150.0000 185.0000 2 Prijenos iz prošle godine Prijenos",
                           "Trgovina 1 1 PRIMKA 1 - PRIJENOS 8.0000 8.0000 1 Prijenos iz prošle godine Prijenos",
                           "Trgovina 2 2 PRIMKA 2 - PRIJENOS -24.0000 -16.0000 2 Prijenos iz prošle godine Prijenos"};

TEST_F(YearEndTransfer, CarriesTheStockIntoOpeningNotesWhoseBookSumsIt)
{
    std::vector<StockCase> cases(std::begin(stockCases), std::end(stockCases));
    // Without merging there is nothing for the two ways to do differently, so both are held to the
    // same FIFO rows.
    for (Way way : {Way::NewCompany, Way::MultiYear})
        cases.push_back({way, "FIFO", fifoLots, fifoItems, fifoBook});
    for (const StockCase &c : cases) {
        SCOPED_TRACE(std::string(wayName(c.way)) + ", " + c.metoda);
        test::TempCompany old;
        QStringList before;
        {
            // The block closes this connection before the transfer starts. Left open, it would
            // count as another user of the company on a server and hold up the multi-year copy.
            std::unique_ptr<db::Database> db = old.openAnother();
            fill(*db);
            before = snapshot(*db);
        }
        const yearend::PrijenosUNovuGodinu p = request(old, QString::fromUtf8(c.metoda));
        run(c.way, p);

        // Opened by the name in the request, so this also shows that the finished company took
        // that name.
        db::Database nova(p.novaBaza);
        EXPECT_EQ(rows(nova, lotsOfNewYear), c.lots);
        EXPECT_EQ(rows(nova, itemsOfNewYear), c.items);
        EXPECT_EQ(rows(nova, bookOfNewYear), c.book);
        // The sums kept by tax group are its lines', and kept from then on.
        EXPECT_TRUE(db::documentTaxSumsApart(nova).isEmpty());
        EXPECT_FALSE(db::keepDocumentTaxSums(nova)) << "its triggers and their stamp are the design's";
        // Sorted by name, 'Baza sa više godina' comes before 'Godina koja se knjiži', so the DA or
        // NE flag is the first value and the new posting year the second.
        EXPECT_EQ(rows(nova, QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv IN "
                                            "('Godina koja se knjiži', 'Baza sa više godina') ORDER BY Naziv")),
                  QStringList({c.way == Way::MultiYear ? "DA" : "NE", "2026"}));
        // The currency with code 1 must have a rate of 1 on the first day of the new year.
        EXPECT_EQ(rows(nova, QStringLiteral("SELECT TECAJ FROM VALUTE_TECAJ WHERE SIFRA = 1 AND DATUM = ?"),
                       {datumPrijenosa}),
                  QStringList{"1.0000"});
        // The year before the year being posted stays where it was.
        EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE GODINA = 2024")),
                  QStringList{c.way == Way::MultiYear ? "1" : "0"});
        std::unique_ptr<db::Database> again = old.openAnother();
        EXPECT_EQ(snapshot(*again), before);
    }
}

// An article's lots of one warehouse at several prices, merged as one by
// one in the order of their notes: quantities added, prices averaged by
// quantity while the running quantity is not nothing, and kept as they
// were when it comes to nothing; the margin the latest lot's. Each case
// is an article of its own; its lots as (note, quantity, purchase price,
// wholesale price, margin), and its one merged lot as (quantity, purchase
// price, wholesale price, margin). Under "FIFO" every lot stays as it was,
// numbered by its place among the article's notes. A value missing (NaN
// here) counts as nothing. An article without a tax group has its opening
// notes' lines at a tax rate of 0.
struct MergeCase
{
    const char *artikl;
    // Five doubles each, in the order given above; the note number is a double too and is turned
    // back into an int when stored.
    std::vector<std::array<double, 5>> lots;
    // Text in the form rows() gives it, holding the quantity once although the lot stores it in
    // two columns.
    const char *merged;
    bool taxGroup = true;
};

// NaN is not equal even to itself, so it must be recognised with std::isnan and not by comparing
// with this constant.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// A null QVariant is bound as NULL, so a missing figure reaches the table as NULL and not as 0 or
// NaN.
QVariant orMissing(double value)
{
    return std::isnan(value) ? QVariant() : QVariant(value);
}

// Averaged: 10 at 2 and 30 at 4 give 40 at 3.5, and with 20 at 7 that is 280 / 60 = 4.6667.
// Through nothing and back: the quantity falls to 0 and keeps price 1, but weighed by 0 that price
// no longer counts, and 2 at 5 give 5. Negative first: (-2 x 3 + 5 x 1) / 3 = -0.3333, so a price
// may turn negative. Comes to nothing: 1.6 stays from the 10 held before the last lot.
const MergeCase mergeCases[] = {
    {"Averaged", {{1, 10, 2, 3, 10}, {2, 30, 4, 5, 20}, {4, 20, 7, 9, 5}}, "60.0000 4.6667 6.0000 5.0000"},
    {"Sold out first", {{1, 0, 1, 2, 1}, {2, 0, 3, 4, 2}, {3, 5, 2, 3, 3}, {5, 15, 4, 5, 4}},
     "20.0000 3.5000 4.5000 4.0000"},
    {"Through nothing and back", {{1, 4, 1, 2, 1}, {2, -4, 3, 6, 2}, {3, 2, 5, 7, 3}}, "2.0000 5.0000 7.0000 3.0000"},
    {"Comes to nothing", {{1, 4, 1, 2, 1}, {2, 6, 2, 3, 2}, {3, -10, 5, 9, 3}}, "0.0000 1.6000 2.6000 3.0000"},
    {"All nothing", {{1, 0, 1, 2, 1}, {3, 0, 3, 4, 2}}, "0.0000 1.0000 2.0000 2.0000"},
    {"Negative first", {{1, -2, 3, 4, 1}, {2, 5, 1, 2, 2}}, "3.0000 -0.3333 0.6667 2.0000"},
    {"Quantities missing", {{1, missing, 2, 3, 1}, {2, missing, 5, 6, 2}}, "0.0000 2.0000 3.0000 2.0000", false},
    {"Prices missing",
     {{1, 0, missing, missing, missing}, {2, 4, 6, missing, 2}, {3, 0, 1, 1, missing}},
     "4.0000 6.0000 0.0000 0.0000"},
};

TEST_F(YearEndTransfer, NewCompanyMergesEachArticlesLotsAsOneByOne)
{
    test::TempCompany old;
    {
        std::unique_ptr<db::Database> db = old.openAnother();
        const qint64 glavno = db->insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Glavno')"));
        for (const MergeCase &c : mergeCases) {
            // Each case gets an article of its own in one warehouse, so the lots of one never
            // enter the sums of another.
            const qint64 artikl = db->insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_P) "
                                                            "VALUES (?, 'kom', ?)"),
                                             {QString::fromUtf8(c.artikl), c.taxGroup ? QVariant(test::pdv) : QVariant()});
            for (const auto &[broj, kolicina, nabavna, veleprodajna, marza] : c.lots)
                db->exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                        "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                        "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {glavno, staraGodina, int(broj), artikl, orMissing(kolicina), orMissing(kolicina),
                          orMissing(nabavna), orMissing(veleprodajna), orMissing(marza)});
        }
        db->exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = 'Godina koja se knjiži'"),
                 {QString::number(staraGodina)});
    }
    // Reads both quantity columns, since a new lot must start with its whole quantity free.
    const QString lotsOf = QStringLiteral(
        "SELECT N.BROJ_PRIMKE, N.KOLICINA, N.KOLICINA_PRIVREMENO, N.\"NABAVNA CIJENA\", N.\"VELEPRODAJNA CIJENA\", "
        "N.MALOPRODAJNA_MARZA FROM NABAVE N JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
        "WHERE N.GODINA = 2026 AND A.NAZIV = ? ORDER BY N.BROJ_PRIMKE");
    // The same old company is carried three times, once for each method. The counter gives each
    // file company its own name, as a name already taken is refused.
    int n = 0;
    for (const char *metoda : {"Prosječna cijena", "Zadnja cijena", "FIFO"}) {
        SCOPED_TRACE(metoda);
        const yearend::PrijenosUNovuGodinu p
            = request(old, QString::fromUtf8(metoda), QStringLiteral("nova_%1").arg(++n));
        yearend::PrijenosUNovuBazu(p);
        db::Database nova(p.novaBaza);
        const bool fifo = QByteArray(metoda) == "FIFO";
        for (const MergeCase &c : mergeCases) {
            SCOPED_TRACE(c.artikl);
            QStringList expected;
            if (fifo) {
                // Counts the lots of the case from 1 and leaves their note numbers aside: notes 1,
                // 2 and 4 of "Averaged" become 1, 2 and 3.
                int k = 0;
                const auto shown = [](double value) {
                    return QString::number(std::isnan(value) ? 0 : value, 'f', 4);
                };
                // The first arg() fills %1, and the call with four strings then fills %2 to %5 in
                // one pass. %2 stands twice, for the quantity and the free quantity.
                for (const auto &[broj, kolicina, nabavna, veleprodajna, marza] : c.lots)
                    expected << QStringLiteral("%1 %2 %2 %3 %4 %5")
                                    .arg(++k)
                                    .arg(shown(kolicina), shown(nabavna), shown(veleprodajna), shown(marza));
            } else {
                const QStringList m = QString::fromUtf8(c.merged).split(u' ');
                // A merged lot has note number 0, and m[0] is repeated for the free quantity.
                expected << QStringList{QStringLiteral("0"), m[0], m[0], m[1], m[2], m[3]}.join(u' ');
            }
            EXPECT_EQ(rows(nova, lotsOf, {QString::fromUtf8(c.artikl)}), expected);
            // A rate left null would come out as -1, so it can be told from the 0 expected for an
            // article without a tax group.
            const QStringList rates = rows(nova,
                QStringLiteral("SELECT COALESCE(I.\"POREZ_%\", -1) FROM STAVKE_PRIMKI I JOIN ARTIKLI A ON "
                               "A.SIFRA = I.SIFRA WHERE I.GODINA = 2026 AND A.NAZIV = ?"),
                {QString::fromUtf8(c.artikl)});
            // One rate for each lot: under FIFO as many as the case has lots, otherwise a single
            // one.
            EXPECT_EQ(rates, QStringList(qsizetype(expected.size()), c.taxGroup ? "25.0000" : "0.0000"));
        }
    }
}

// A new company holds the code lists, the partners with their codes, the
// articles under new codes with their vehicle data and bills, and the
// balances that do not round to 0,00; the template's rows are replaced.
TEST_F(YearEndTransfer, NewCompanyHoldsCodeListsPartnersArticlesAndBalances)
{
    test::TempCompany old;
    {
        std::unique_ptr<db::Database> db = old.openAnother();
        fill(*db);
    }
    const yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("Prosječna cijena"));
    yearend::PrijenosUNovuBazu(p);

    db::Database nova(p.novaBaza);
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT NAZIV FROM SKLADISTA ORDER BY SIFRA")),
              QStringList({"Glavno", "Trgovina"}));
    // Left joins keep the partners without a delivery method or price list; their two empty cells
    // are the two spaces at the end of the expected strings. The retail customer and the supplier
    // of the opening notes appear beside the four that fill() added.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT P.NAZIV, N.NAZIV, C.NAZIV FROM PARTNERI P LEFT JOIN NACINI_ISPORUKE N "
                                        "ON N.SIFRA = P.NacinIsporuke LEFT JOIN CJENICI C ON C.SIFRA = P.Cjenik "
                                        "WHERE P.Kupac <> 0 OR P.Dobavljac <> 0 ORDER BY P.NAZIV")),
              QStringList({"Dobavljač D  ", "Kupac A Dostava Veleprodaja", "Kupac B Dostava Veleprodaja",
                           "Kupac C Dostava Veleprodaja", "Kupac u maloprodaji  ", "Prijenos iz prošle godine  "}));
    // Articles in the order of their old codes, each starting unreserved.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT A.NAZIV, G.NAZIV, A.REZERVIRANO, V.MODEL FROM ARTIKLI A "
                                        "LEFT JOIN GRUPE_A G ON G.SIFRA = A.GRUPA_A LEFT JOIN ARTIKLI_VOZILA V "
                                        "ON V.SIFRA = A.SIFRA ORDER BY A.SIFRA")),
              QStringList({"Vijak Roba 0.0000 ", "Čavao Roba 0.0000 Golf", "Žica Roba 0.0000 "}));
    // Under codes one after another, which the company's next article
    // numbers on from.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT MAX(SIFRA) - MIN(SIFRA), COUNT(*) FROM ARTIKLI")),
              QStringList{"2 3"});
    const qint64 zadnji = nova.scalar(QStringLiteral("SELECT MAX(SIFRA) FROM ARTIKLI")).toLongLong();
    EXPECT_EQ(nova.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_P) VALUES ('Matica', 'kom', ?)"),
                          {test::pdv}),
              zadnji + 1);
    // Reads the bill through joins on the new codes. A link still holding an old code would give
    // another article's name or no row at all.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT A.NAZIV, D.NAZIV, S.KOLICINA FROM SASTAVNICE B "
                                        "JOIN ARTIKLI A ON A.SIFRA = B.SIFRA_ARTIKLA JOIN STAVKE_SASTAVNICA S "
                                        "ON S.SIFRA_SASTAVNICE = B.SIFRA_SASTAVNICE JOIN ARTIKLI D "
                                        "ON D.SIFRA = S.SIFRA_DIJELA")),
              QStringList{"Žica Vijak 2.0000"});
    // 0,004 is no balance, 0,006 is; a customer owing in two warehouses
    // opens twice; a credit opens on the other side.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT S.NAZIV, P.NAZIV, B.GODINA, B.Opis, B.Duguje, B.\"Potražuje\" "
                                        "FROM \"PARTNERI POCETNO STANJE\" B JOIN PARTNERI P ON P.SIFRA = B.Partner "
                                        "JOIN SKLADISTA S ON S.SIFRA = B.Skladiste ORDER BY P.NAZIV, S.NAZIV")),
              QStringList({"Glavno Kupac B 2026 Početno stanje 0.0060 0.0000",
                           "Trgovina Kupac B 2026 Početno stanje 3.0000 0.0000",
                           "Glavno Kupac C 2026 Početno stanje 0.0000 12.5000"}));
    // The supplier's 7.25 stays on the credit side, and the table for suppliers has no warehouse
    // to split it by.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT P.NAZIV, B.Duguje, B.\"Potražuje\" FROM \"DOBAVLJACI POCETNO STANJE\" B "
                                        "JOIN PARTNERI P ON P.SIFRA = B.Partner")),
              QStringList{"Dobavljač D 0.0000 7.2500"});
    // No rates of earlier days come along; the single row is the one for the day of the transfer.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM VALUTE_TECAJ")), QStringList{"1"});
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT Username FROM KORISNICI ORDER BY Username")), QStringList{"admin"});
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT AktualnaGodina FROM PODACI_FIRME")), QStringList{"2026"});
}

// What the transfer refuses before it makes anything.
TEST_F(YearEndTransfer, RefusesWhatCannotBeCarried)
{
    test::TempCompany old;
    // Each case spoils one valid request and names the exact message expected, so a refusal for
    // some other reason fails the test. The company needs no stock here, since the transfer must
    // stop before it reads any.
    const struct
    {
        const char *what;
        std::function<void(yearend::PrijenosUNovuGodinu &)> change;
        const char *message;
    } cases[] = {
        {"no name", [](auto &p) { p.novaBaza.clear(); }, "Upišite ime nove datoteke."},
        {"the company's own name", [&](auto &p) { p.novaBaza = old.location(); },
         "Za novu datoteku morate izabrati novo ime !"},
        {"the same year", [](auto &p) { p.datum = QDate(staraGodina, 12, 31); },
         "Nova i stara godina nesmiju biti iste. Pokušajte ponovno sa drugim datumom."},
        {"an earlier year", [](auto &p) { p.datum = QDate(staraGodina - 1, 12, 31); },
         "Prijenos se radi u godinu nakon godine koja se knjiži (2025). Pokušajte ponovno sa drugim datumom."},
        {"no date", [](auto &p) { p.datum = QDate(); }, "Datum prijenosa nije ispravan."},
        {"a year no company holds", [](auto &p) { p.datum = QDate(2101, 1, 1); }, "Datum prijenosa nije ispravan."},
        {"the year 9999", [](auto &p) { p.datum = QDate(9999, 12, 31); }, "Datum prijenosa nije ispravan."},
        {"kuna into euro",
         [](auto &p) {
             p.staraGodina = 2022;
             p.datum = QDate(2023, 1, 1);
         },
         "Godina 2022 vodi se u kunama, a godina 2023 u eurima. Prijenos iz kuna u eure (7,53450 kn = 1 EUR) još "
         "nije moguć."},
    };
    // Both ways go through the whole list, which holds them to the same checks and the same
    // wording.
    for (const auto &c : cases)
        for (Way way : {Way::NewCompany, Way::MultiYear}) {
            SCOPED_TRACE(std::string(c.what) + ", " + wayName(way));
            yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
            // Kept before the change, as a case may clear the name or put the old company's in its
            // place. What is checked afterwards is that the name first handed out was not used.
            const db::CompanyLocation name = p.novaBaza;
            c.change(p);
            try {
                run(way, p);
                // Reached only if nothing was thrown. ADD_FAILURE does not leave the loop, so the
                // remaining cases still run.
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
            }
            EXPECT_FALSE(exists(name));
        }
}

// A step that fails fails the whole transfer: the new company goes and
// the old one is as it was.
TEST_F(YearEndTransfer, FailureAtAnyStepLeavesBothAsTheyWere)
{
    const bool server = test::onTestServer();
    // A trigger makes the insert into the trade book fail on either kind of database. PostgreSQL
    // needs a function for the trigger to call, while SQLite raises the error in the trigger's own
    // body.
    const QString refuseBookRows
        = server ? QStringLiteral("CREATE FUNCTION odbij() RETURNS trigger LANGUAGE plpgsql AS "
                                  "$$BEGIN RAISE EXCEPTION 'knjiga zatvorena'; END$$; "
                                  "CREATE TRIGGER zatvorena BEFORE INSERT ON trgovacka_knjiga_veleprodaje "
                                  "FOR EACH ROW EXECUTE FUNCTION odbij()")
                 : QStringLiteral("CREATE TRIGGER zatvorena BEFORE INSERT ON TRGOVACKA_KNJIGA_VELEPRODAJE "
                                  "BEGIN SELECT RAISE(ABORT, 'knjiga zatvorena'); END");
    // The faults are planted in the old company and have to reach the new one or the reading of
    // the old. Renaming the partner works for both ways because the partners are carried over. The
    // trigger is used with the multi-year copy, which takes it along from the old company.
    const struct
    {
        const char *what;
        Way way;
        std::function<void(db::Database &)> inject;
        // Only a part of the message, matched with contains(), as the rest may come from the
        // database.
        const char *cause; // what the user is told
    } cases[] = {
        // The note step finds no supplier of the opening notes.
        {"no supplier of the notes", Way::NewCompany,
         [](db::Database &db) {
             db.exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = 'Netko' WHERE NAZIV = 'Prijenos iz prošle godine'"));
         },
         "Nema partnera \"Prijenos iz prošle godine\""},
        {"no supplier of the notes", Way::MultiYear,
         [](db::Database &db) {
             db.exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = 'Netko' WHERE NAZIV = 'Prijenos iz prošle godine'"));
         },
         "Nema partnera \"Prijenos iz prošle godine\""},
        // The balances cannot be read.
        {"no supplier balances", Way::NewCompany,
         [](db::Database &db) { db.exec(QStringLiteral("DROP VIEW \"Kartice dobavljača analitika\"")); },
         "nema tablice"},
        // A lot of an article that is gone cannot become an item.
        {"a lot without its article", Way::NewCompany,
         [](db::Database &db) { db.exec(QStringLiteral("DELETE FROM ARTIKLI WHERE NAZIV = 'Žica'")); },
         "Zaliha artikla šifre"},
        // The trade book refuses its rows, the last step.
        {"the trade book closed", Way::MultiYear, [&](db::Database &db) { db.exec(refuseBookRows); },
         "knjiga zatvorena"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + wayName(c.way));
        test::TempCompany old;
        QStringList before;
        {
            std::unique_ptr<db::Database> db = old.openAnother();
            fill(*db);
            c.inject(*db);
            // Taken after the fault is planted, so the comparison at the end shows changes by the
            // transfer and not the fault itself.
            before = snapshot(*db);
        }
        const yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
        try {
            run(c.way, p);
            ADD_FAILURE() << "carried";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.cause))) << error.message().toStdString();
        }
        EXPECT_FALSE(exists(p.novaBaza));
        // A file company has a detail file beside it, which must go together with the main one. On
        // a server there is no such file to look for.
        if (!server) {
            EXPECT_FALSE(QFileInfo::exists(old.dir() + QStringLiteral("/nova.det")));
        }
        std::unique_ptr<db::Database> again = old.openAnother();
        EXPECT_EQ(snapshot(*again), before);
    }
}

// The copy that keeps every year waits for the others to close the
// company, and gives up with a message when they do not.
TEST_F(YearEndTransfer, MultiYearCopyWaitsForOtherInstances)
{
    test::TempCompany old;
    {
        std::unique_ptr<db::Database> db = old.openAnother();
        fill(*db);
    }
    yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("Prosječna cijena"));
    std::unique_ptr<test::HelperProcess> other;
    std::unique_ptr<db::Database> otherConnection;
    // On a server a second connection from this process is enough to count as another user. A file
    // company is held open by a separate process instead.
    if (test::onTestServer()) {
        otherConnection = old.openAnother();
    } else {
        other = std::make_unique<test::HelperProcess>(QStringLiteral(VELTO_COMPANY_HELPER),
                                                      QStringList{QStringLiteral("hold"), old.path()});
        // Waits until the helper reports that it has the company open. Without this the transfer
        // might start first and find nobody in its way.
        ASSERT_EQ(other->line(), QStringLiteral("open"));
    }
    try {
        yearend::PrijenosUIstojBazi(p);
        ADD_FAILURE() << "copied while open elsewhere";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Poduzeće je otvoreno u drugom programu.")))
            << error.message().toStdString();
    }
    // Giving up must also leave the name free, because the second attempt below uses the same
    // request.
    EXPECT_FALSE(exists(p.novaBaza));
    // Once the other lets go, the copy is made.
    otherConnection.reset();
    other.reset();
    // Long enough for the other side to finish closing, which may take a moment after the reset;
    // the transfer starts as soon as it can.
    p.cekanjeMs = 20000;
    yearend::PrijenosUIstojBazi(p);
    db::Database nova(p.novaBaza);
    // Merged stock makes one opening note for each warehouse, so there are two.
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE GODINA = 2026")), QStringList{"2"});
}

// A report's connection that this instance keeps idle for the next one
// is no other instance: the copy is not kept waiting for it.
TEST_F(YearEndTransfer, MultiYearCopyIsNotKeptWaitingByThisInstancesIdleConnection)
{
    test::TempCompany old;
    // The pointer returned here ends with the statement, and what remains is the idle connection
    // the program keeps for reuse. With the 300 ms of request(), a transfer that counted it as
    // another user would fail with an exception.
    fill(*db::companyConnection(old.location()));
    const yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("Prosječna cijena"));
    yearend::PrijenosUIstojBazi(p);
    db::Database nova(p.novaBaza);
    EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE GODINA = 2026")), QStringList{"2"});
}

// The copy that keeps every year may leave out the paid invoices: an
// invoice paid to the cent goes with its closing rows and the payment that
// paid it alone; one open by 0,004 stays; a payment shared with an invoice
// still open stays while its row for the paid one goes.
TEST_F(YearEndTransfer, MultiYearCopyLeavesOutPaidInvoicesWhenAsked)
{
    // The run without deletion shows that all the rows are there to begin with, so the missing
    // ones in the second run are due to the option.
    for (const bool obrisi : {false, true}) {
        SCOPED_TRACE(obrisi ? "paid ones deleted" : "kept");
        test::TempCompany old;
        {
            std::unique_ptr<db::Database> db = old.openAnother();
            const Old o = fill(*db);
            // The total stands on the item and not on the invoice's own row, so whether an invoice
            // is paid has to be judged from the sum of its items against its closing rows.
            const auto invoice = [&](int broj, double ukupno) {
                db->exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, 1, ?, ?)"),
                         {o.glavno, staraGodina, broj});
                db->exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                        "BROJ_PRIMKE, UKUPNO_) VALUES (?, 1, ?, ?, 'ART', ?, 1, ?)"),
                         {o.glavno, staraGodina, broj, o.vijak, ukupno});
            };
            // Returns the payment's code, which closing() needs to tie part of that payment to an
            // invoice.
            const auto payment = [&](double iznos) {
                return db->insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Iznos) VALUES (?, ?, ?)"),
                                  {o.glavno, staraGodina, iznos});
            };
            const auto closing = [&](int broj, double iznos, qint64 uplata) {
                db->exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Iznos, "
                                        "\"Sifra uplate\") VALUES (?, 1, ?, ?, ?, ?)"),
                         {o.glavno, staraGodina, broj, iznos, uplata});
            };
            invoice(1, 100);
            closing(1, 100, payment(100));
            // Paid 99.996 of 100. The difference would vanish when rounded to cents, yet the
            // invoice must stay.
            invoice(2, 100);
            closing(2, 99.996, payment(99.996));
            // One payment of 150 covers invoice 3 in full with 100 and invoice 4 only with 50 of
            // its 80. Invoice 3 goes, but the payment has to stay for invoice 4.
            const qint64 shared = payment(150);
            invoice(3, 100);
            closing(3, 100, shared);
            invoice(4, 80);
            closing(4, 50, shared);
            // The same for incoming invoices: the first is paid 40 of 40 and goes, the second is
            // paid 10 of 40 and stays.
            for (const auto &[rbr, iznos, placeno] : {std::tuple{1, 40.0, 40.0}, std::tuple{2, 40.0, 10.0}}) {
                db->exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", "
                                        "\"Iznos računa sa porezom\") VALUES (1, ?, ?, ?)"),
                         {staraGodina, rbr, iznos});
                const qint64 uplata = db->insert(
                    QStringLiteral("INSERT INTO UPLATE_URA (Godina, Iznos) VALUES (?, ?)"), {staraGodina, placeno});
                db->exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Iznos, "
                                        "\"Sifra uplate URA\") VALUES (1, ?, ?, ?, ?)"),
                         {staraGodina, rbr, placeno, uplata});
            }
        }
        yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("Prosječna cijena"));
        p.obrisiPlaceneRacune = obrisi;
        yearend::PrijenosUIstojBazi(p);

        db::Database kopija(p.novaBaza);
        const auto all = [&](const char *sql) { return rows(kopija, QString::fromUtf8(sql)); };
        if (!obrisi) {
            // Four invoices but three payments, as invoices 3 and 4 share one.
            EXPECT_EQ(all("SELECT COUNT(*) FROM RACUNI"), QStringList{"4"});
            EXPECT_EQ(all("SELECT COUNT(*) FROM UPLATE"), QStringList{"3"});
            EXPECT_EQ(all("SELECT COUNT(*) FROM KNJIGE_ULAZNIH_RACUNA"), QStringList{"2"});
            continue;
        }
        EXPECT_EQ(all("SELECT \"BROJ RACUNA\" FROM RACUNI ORDER BY 1"), QStringList({"2", "4"}));
        EXPECT_EQ(all("SELECT \"Broj računa\", Iznos FROM NAPLATA ORDER BY 1"),
                  QStringList({"2 99.9960", "4 50.0000"}));
        // The shared payment keeps its full 150 although only 50 of it is still tied to an
        // invoice; its amount is not reduced.
        EXPECT_EQ(all("SELECT Iznos FROM UPLATE ORDER BY 1"), QStringList({"99.9960", "150.0000"}));
        EXPECT_EQ(all("SELECT COUNT(*) FROM STAVKE_RACUNA"), QStringList{"2"});
        EXPECT_EQ(all("SELECT \"Redni broj\" FROM KNJIGE_ULAZNIH_RACUNA"), QStringList{"2"});
        EXPECT_EQ(all("SELECT Iznos FROM UPLATE_URA"), QStringList{"10.0000"});
        // The closing row must go with its incoming invoice, or it would point to a number that is
        // no longer in the book.
        EXPECT_EQ(all("SELECT \"Redni broj knjige UFA\" FROM PLACANJA"), QStringList{"2"});
        // The old company keeps them all.
        std::unique_ptr<db::Database> again = old.openAnother();
        EXPECT_EQ(rows(*again, QStringLiteral("SELECT COUNT(*) FROM RACUNI")), QStringList{"4"});
    }
}

// The marker for a file that cannot be opened differs from an empty file's content, so a file that
// vanished does not pass for one that was emptied.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Hidden files are listed too, so a leftover whose name starts with a dot is also noticed.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What the old company is, to the byte where it is a file.
QStringList wholeOld(const test::TempCompany &old)
{
    std::unique_ptr<db::Database> db = old.openAnother();
    QStringList all = snapshot(*db);
    // The connection is closed before the bytes are read, so that an open database does not affect
    // what stands in the files.
    db.reset();
    // The snapshot covers only chosen tables; the bytes of both files cover all the rest. They are
    // kept as hexadecimal text to fit in the same list.
    if (old.location().isFile())
        all << QString::fromLatin1(bytesOf(old.path()).toHex()) << QString::fromLatin1(bytesOf(old.detailPath()).toHex());
    return all;
}

// Records the steps a transfer tells.
struct RecordedSteps final : db::Progress
{
    void step(const QString &what) override { steps << what; }
    // Counts within a step are ignored, as the tests compare only the names and their order.
    void count(qint64, qint64) override {}
    QStringList steps;
};

// A new name that cannot be is refused for its own cause, before the
// build begins: the old company's journal (its company stands open), its
// name in capitals, a folder that is not there, an empty server name.
TEST_F(YearEndTransfer, ARefusedNameIsToldItsOwnCause)
{
    test::TempCompany old;
    // Opens the company and leaves it open for the whole test, so the refusals are tried while its
    // working files may be in place.
    old.db();
    // The message about a missing folder gives the path in absolute form, so the expected text is
    // built from the same form.
    const QString folder = QFileInfo(old.dir()).absoluteFilePath();
    const QStringList before = filesIn(old.dir());
    const struct
    {
        const char *what;
        bool onServer;
        // A function and not a ready location, so that a server address is put together only when
        // its case is run on a server.
        std::function<db::CompanyLocation()> name;
        QString message;
    } cases[] = {
        {"the old company's journal", false,
         [&] { return db::CompanyLocation::file(old.location().filePath() + QStringLiteral("-journal")); },
         QStringLiteral("Ime firma.mdb-journal nosi datoteka koju poduzeće drži uz svoju bazu (dnevnik, "
                        "zaključavanje, detalji, dnevna kopija ili arhiva). Izaberite drugo ime.")},
        {"the old name in capitals", false, [&] { return db::CompanyLocation::file(old.dir() + QStringLiteral("/FIRMA.MDB")); },
         QStringLiteral("Nova baza ne smije nositi ime stare baze, ni napisano drugim velikim i malim slovima. "
                        "Izaberite drugo ime.")},
        {"a folder that is not there", false, [&] { return db::CompanyLocation::file(old.dir() + QStringLiteral("/nema/nova.mdb")); },
         QStringLiteral("Mapa %1/nema ne postoji. Izaberite postojeću mapu.").arg(folder)},
        {"an empty server name", true,
         [] { return db::CompanyLocation::fromText(test::testServerAddress(QString())); },
         QStringLiteral("Upišite ime baze na poslužitelju.")},
    };
    for (const auto &c : cases) {
        if (c.onServer != test::onTestServer())
            continue;
        for (Way way : {Way::NewCompany, Way::MultiYear}) {
            SCOPED_TRACE(std::string(c.what) + ", " + wayName(way));
            yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
            p.novaBaza = c.name();
            RecordedSteps told;
            try {
                way == Way::NewCompany ? yearend::PrijenosUNovuBazu(p, told) : yearend::PrijenosUIstojBazi(p, told);
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), c.message);
            }
            // The first step is told when the work begins; an empty list therefore shows that the
            // name was refused earlier than that.
            EXPECT_EQ(told.steps, QStringList());
        }
    }
    if (!test::onTestServer()) {
        EXPECT_EQ(filesIn(old.dir()), before);
    }
}

// A new name that any file of a company of that name already holds is
// refused before anything is written: the file stays as it was and no
// file is added beside it. On a server, a database of that name.
TEST_F(YearEndTransfer, RefusesANameWhoseFilesStandBeforeWritingAnything)
{
    test::TempCompany old;
    {
        std::unique_ptr<db::Database> db = old.openAnother();
        fill(*db);
    }
    if (test::onTestServer()) {
        // A second complete company holds the wanted name. Its connection stays open in the loop,
        // so its content can be compared after each refusal.
        test::TempCompany taken;
        std::unique_ptr<db::Database> db = taken.openAnother();
        const QStringList before = snapshot(*db);
        yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
        p.novaBaza = taken.location();
        for (Way way : {Way::NewCompany, Way::MultiYear}) {
            SCOPED_TRACE(wayName(way));
            try {
                run(way, p);
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), QStringLiteral("Za novu datoteku morate izabrati novo ime !"));
            }
            EXPECT_EQ(snapshot(*db), before);
        }
        return;
    }
    // A single file of the set is enough to refuse the name, even when nova.mdb itself is free.
    // Otherwise the new company would take over or overwrite a file that belongs to something
    // else.
    for (const char *standing : {"nova.mdb", "nova.det", "nova.mdb-lock", "nova_Utorak.bak", "nova.cab"})
        for (Way way : {Way::NewCompany, Way::MultiYear}) {
            SCOPED_TRACE(std::string(standing) + ", " + wayName(way));
            const QString path = old.dir() + u'/' + QString::fromUtf8(standing);
            {
                // The inner block closes the file, so its content is on disk before the folder is
                // listed and the transfer starts.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("nečija datoteka");
            }
            // Listed with the planted file already there, so any difference afterwards was made by
            // the refused transfer.
            const QStringList files = filesIn(old.dir());
            const QStringList before = wholeOld(old);
            try {
                run(way, request(old, QStringLiteral("FIFO")));
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), QStringLiteral("Za novu datoteku morate izabrati novo ime !"));
            }
            EXPECT_EQ(bytesOf(path), QByteArray("nečija datoteka"));
            EXPECT_EQ(filesIn(old.dir()), files);
            EXPECT_EQ(wholeOld(old), before);
            // Each round must meet one standing file only; a file left from the round before would
            // cause the refusal in its place.
            QFile::remove(path);
        }
}

// A new company file named beside the old one, as firma.new beside
// firma.mdb, has a detail file of its own: carried or failed, the old
// company keeps its firma.det to the byte.
TEST_F(YearEndTransfer, ANewNameBesideTheCompanyLeavesItsDetailFileAlone)
{
    if (test::onTestServer())
        GTEST_SKIP() << "a server company keeps its detail tables in itself";
    for (const bool fails : {true, false})
        for (Way way : {Way::NewCompany, Way::MultiYear}) {
            SCOPED_TRACE(std::string(fails ? "failing, " : "carried, ") + wayName(way));
            test::TempCompany old;
            {
                std::unique_ptr<db::Database> db = old.openAnother();
                fill(*db);
                // Puts a row into the detail table, so that damage to firma.det would show and the
                // copy has something to bring along.
                db->exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") "
                                        "VALUES (1, 1, 2025, 7)"));
                // Without the partner under this name the opening notes have no supplier, which
                // makes the transfer fail after it has begun to build.
                if (fails)
                    db->exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = 'Netko' WHERE NAZIV = 'Prijenos iz prošle godine'"));
            }
            const QStringList before = wholeOld(old);
            yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
            // Both names have the same part before the dot. A detail name made by swapping the
            // extension would be firma.det, the old company's own, so the new one has to be
            // firma.new.det.
            p.novaBaza = db::CompanyLocation::file(old.dir() + QStringLiteral("/firma.new"));
            try {
                run(way, p);
                EXPECT_FALSE(fails) << "carried";
            } catch (const Error &error) {
                EXPECT_TRUE(fails) << error.message().toStdString();
            }
            EXPECT_EQ(wholeOld(old), before);
            // Present after success and gone after failure, so the cleanup finds the detail file
            // under its longer name too.
            EXPECT_EQ(QFileInfo::exists(old.dir() + QStringLiteral("/firma.new.det")), !fails);
            if (!fails) {
                db::Database nova(p.novaBaza);
                // The file on disk is not enough: the new company must also be linked to it and
                // not to the old company's detail file.
                EXPECT_EQ(db::linkedDetailPath(nova), old.dir() + QStringLiteral("/firma.new.det"));
                // The copy keeps the detail rows, a new company starts without.
                EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO_LINKED")),
                          QStringList{way == Way::MultiYear ? "1" : "0"});
            }
        }
}

// Each step is told as it begins, the last ones once everything is written.
TEST_F(YearEndTransfer, TellsEachStepAsItBegins)
{
    // The lists are compared whole, so a step added, renamed or moved in the transfer has to be
    // changed here. The deletion of paid invoices is switched on for the copy because its step is
    // expected there.
    const struct
    {
        Way way;
        bool obrisi;
        QStringList steps;
    } cases[] = {
        {Way::NewCompany,
         false,
         {"Izrada nove baze", "Prijenos šifarnika", "Prijenos partnera", "Prijenos početnih stanja partnera",
          "Prijenos artikala", "Prijenos zaliha", "Izrada primki prijenosa", "Spremanje nove baze",
          "Davanje imena novoj bazi"}},
        {Way::MultiYear,
         true,
         {"Kopiranje baze", "Prijenos zaliha", "Izrada primki prijenosa", "Brisanje plaćenih računa",
          "Spremanje nove baze", "Davanje imena novoj bazi"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(wayName(c.way));
        test::TempCompany old;
        {
            std::unique_ptr<db::Database> db = old.openAnother();
            fill(*db);
        }
        yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
        p.obrisiPlaceneRacune = c.obrisi;
        RecordedSteps recorded;
        c.way == Way::NewCompany ? yearend::PrijenosUNovuBazu(p, recorded) : yearend::PrijenosUIstojBazi(p, recorded);
        EXPECT_EQ(recorded.steps, c.steps);
    }
}

// A transfer killed at any point, in its steps or at a moment of its own,
// leaves the old company as it was and the new name either free or
// holding the whole new year; the transfer into that name then succeeds.
TEST_F(YearEndTransfer, AKilledTransferLeavesTheOldCompanyWholeAndTheNameFree)
{
    // The named steps cut the work at a known point, just as that step begins; the timed ones fall
    // wherever the machine has got to. A step name here must match the text the transfer tells.
    const struct
    {
        Way way;
        const char *killAt; // a step, or empty for a kill after `afterMs`
        int afterMs;
    } cases[] = {
        {Way::NewCompany, "Izrada nove baze", 0},
        {Way::NewCompany, "Prijenos partnera", 0},
        {Way::NewCompany, "Izrada primki prijenosa", 0},
        {Way::NewCompany, "Spremanje nove baze", 0},
        {Way::NewCompany, "Davanje imena novoj bazi", 0},
        {Way::NewCompany, "", 150},
        {Way::NewCompany, "", 400},
        {Way::MultiYear, "Kopiranje baze", 0},
        {Way::MultiYear, "Prijenos zaliha", 0},
        {Way::MultiYear, "Spremanje nove baze", 0},
        {Way::MultiYear, "Davanje imena novoj bazi", 0},
        {Way::MultiYear, "", 250},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(wayName(c.way)) + ", " + (*c.killAt ? c.killAt : "timed ") + std::to_string(c.afterMs));
        test::TempCompany old;
        {
            std::unique_ptr<db::Database> db = old.openAnother();
            fill(*db);
        }
        const QStringList before = wholeOld(old);
        const QStringList filesBefore = old.location().isFile() ? filesIn(old.dir()) : QStringList();
        // The same request serves the killed run and the repeat, so the repeat meets whatever was
        // left under that very name.
        const yearend::PrijenosUNovuGodinu p = request(old, QStringLiteral("FIFO"));
        {
            // A separate process does the transfer, since killing it must not end the test. It
            // gets the way, the old year and the step to die at as plain arguments.
            test::HelperProcess helper(QStringLiteral(VELTO_COMPANY_HELPER),
                                       {QStringLiteral("carry"), test::programDir(), old.path(), p.novaBaza.text(),
                                        c.way == Way::NewCompany ? QStringLiteral("new") : QStringLiteral("copy"),
                                        QString::number(staraGodina), QString::fromUtf8(c.killAt)});
            // The checks that follow suppose a transfer that was cut off, so the test stops here
            // if the helper was not.
            ASSERT_TRUE(helper.endsCut(c.afterMs));
        }
        EXPECT_EQ(wholeOld(old), before);
        if (exists(p.novaBaza)) {
            // Killed after it had taken its name: the whole new year.
            EXPECT_FALSE(*c.killAt) << "named before its last step";
            db::Database nova(p.novaBaza);
            EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE GODINA = 2026")),
                      QStringList{"4"});
            continue;
        }
        EXPECT_TRUE(*c.killAt || c.afterMs > 0);
        if (old.location().isFile()) {
            // Nothing of the new name's own stands, the old one's files only.
            EXPECT_TRUE(p.novaBaza.takenFiles().isEmpty()) << p.novaBaza.takenFiles().join(u' ').toStdString();
        }
        // Runs in this process with no kill, and must get past the remains of the first attempt
        // without being told that the name is taken.
        run(c.way, p);
        {
            db::Database nova(p.novaBaza);
            EXPECT_EQ(rows(nova, QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE GODINA = 2026")),
                      QStringList{"4"});
        }
        EXPECT_EQ(wholeOld(old), before);
        // Takes away the files from before and the two that belong to the new company. Whatever is
        // left in the list is a working file that neither run removed.
        if (old.location().isFile()) {
            // The retry cleared what the killed one left.
            QStringList added = filesIn(old.dir());
            for (const QString &file : filesBefore)
                added.removeAll(file);
            added.removeAll(QStringLiteral("nova.mdb"));
            added.removeAll(QStringLiteral("nova.det"));
            EXPECT_TRUE(added.isEmpty()) << added.join(u' ').toStdString();
        }
    }
}

} // namespace
