// Articles, groups, services, packaging, price lists and label work tables
// in a company made from the template: what a new company holds, the
// numbering of codes, the table defaults, and what the keys refuse and
// accept.
#include "db/catalog.h"
#include "db/croatian.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "support/keycases.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using velto::db::Database;
using velto::db::DbError;

namespace {

// For queries that give one number; values are bound to the question marks of the SQL in order.
int countOf(Database &db, const QString &sql, const QVariantList &values = {})
{
    return db.scalar(sql, values).toInt();
}

// In capitals: names compare without letter case, as SQL does.
QStringList columnNames(Database &db, const QString &table)
{
    QStringList names;
    // The order of the catalog is kept, since the test of column order compares whole lists.
    for (const velto::db::CatalogColumn &column : velto::db::columnsOf(db, table))
        names << column.name.toUpper();
    return names;
}

// Raises expected names as columnNames raises those found: "CijenaValuta" written in a test meets
// CIJENAVALUTA from the catalog.
QStringList inCapitals(const QStringList &names)
{
    QStringList upper;
    for (const QString &name : names)
        upper << name.toUpper();
    return upper;
}

// Tables of the neighbouring areas that a view or stored query reads.
QStringList missingTables(Database &db, const QStringList &tables)
{
    // Comes back empty when all the tables are there; the callers skip their test otherwise.
    QStringList missing;
    for (const QString &table : tables) {
        if (!velto::db::hasTable(db, table))
            missing << table;
    }
    return missing;
}

TEST(KeysArticles, NewCompanyHoldsNoCodeListRows)
{
    // The year-end transfer copies these rows in with their own codes, so
    // the template holds none of them.
    velto::test::TempCompany company;
    for (const char *table : { "ARTIKLI", "GRUPE_A", "USLUGE", "USLUGE_SPECIFIKACIJA_ARTIKALA", "ARTIKLI_VOZILA",
             "ARTIKLI_KONFIGURACIJA_DODATNI_PODACI", "AMBALAZA", "ARTIKLI_AMBALAZA", "CJENICI", "CJENICI_STAVKE_CIJENA",
             "CJENICI_STAVKE_RABATA", "DEKLARACIJE", "Deklaracije1" }) {
        // A table's name cannot be bound as a value, so it goes into the text of the statement.
        EXPECT_EQ(countOf(company.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0)
            << table;
    }
}

// Code 1 of the services belongs to the built-in tax-base service, which
// the line entry adds by position when the company lacks it.
TEST(KeysArticles, ServiceCodeOneIsKeptForTheBuiltInService)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString newService = QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M) VALUES (?, ?)");
    // The table is empty at this point, yet the first service gets 2 and not 1: the numbering
    // itself leaves code 1 free.
    EXPECT_EQ(db.insert(newService, { QStringLiteral("Montaža"), QStringLiteral("h") }), 2);

    // No columns are named, so each value lands by its position: 1 in SIFRA, the single space in
    // JED_M, 880458552 in GRUPA_P, the last 0 in TRAJANJE_MINUTA. Reading the row back by column
    // names below shows a column that has moved.
    db.exec(QStringLiteral("INSERT INTO usluge VALUES (1, 'Porezna osnovica 22%', ' ', 0, 880458552, 0, 0)"));
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT NAZIV, JED_M, CIJENA, GRUPA_P, IZABRAN, TRAJANJE_MINUTA FROM USLUGE WHERE SIFRA = 1"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Porezna osnovica 22%"));
    // The space must come back as it went in, neither trimmed nor turned into null.
    EXPECT_EQ(row.value(1).toString(), QStringLiteral(" "));
    EXPECT_EQ(row.value(2).toDouble(), 0.0);
    EXPECT_EQ(row.value(3).toLongLong(), 880458552);
    EXPECT_EQ(row.value(4).toInt(), 0);
    EXPECT_EQ(row.value(5).toDouble(), 0.0);

    // A row written with a code of its own below the highest does not disturb the numbering: after
    // 2 comes 3, whatever happened to code 1 in between.
    EXPECT_EQ(db.insert(newService, { QStringLiteral("Servis"), QStringLiteral("kom") }), 3);
}

// The insert gives a name and a group alone, so whatever else is read back was filled in by the
// table's defaults. Code that adds articles with a short list of columns relies on these values.
TEST(KeysArticles, NewArticleTakesTheDefaultsOfTheDesign)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The insert returns the code given to the new row, by which the row is then found.
    const qint64 id = db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES ('Vijak M8', 3)"));
    QSqlQuery row = db.exec(QStringLiteral("SELECT JED_M, MIN_ZAL, VALUTA, CIJENA_U_VALUTI, PAKOVANJE, \"CARINA%\", "
                                           "REZERVIRANO, IZABRAN, OPIS, BARKOD, BarCodeString, NAPOMENA "
                                           "FROM ARTIKLI WHERE SIFRA = ?"),
        { id });
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("kom"));
    EXPECT_EQ(row.value(1).toDouble(), 0.0);
    EXPECT_EQ(row.value(2).toInt(), 1); // the domestic currency
    EXPECT_EQ(row.value(3).toDouble(), 0.0);
    EXPECT_EQ(row.value(4).toDouble(), 1.0);
    EXPECT_EQ(row.value(5).toDouble(), 0.0);
    EXPECT_EQ(row.value(6).toDouble(), 0.0); // reservations add to it
    EXPECT_EQ(row.value(7).toInt(), 0);
    // OPIS, BARKOD, BarCodeString and NAPOMENA, by their places in the SELECT. They have no
    // default and stay null, which lets many articles go without a code or barcode under keys that
    // refuse equal ones.
    for (int i = 8; i <= 11; ++i)
        EXPECT_TRUE(row.value(i).isNull()) << "column " << i;
}

// Each case gives its name, the rows written beforehand, the statement put to the test, and true
// where a key or a required column must refuse that statement. Most refusals have a near neighbour
// that must pass, so that a key drawn too wide is noticed as well as a missing one: an article
// twice in list 1 is refused, the same article in list 2 is not.
TEST(KeysArticles, KeysRefuseWhatTheSystemReportsAndAcceptTheRest)
{
    // Completed by each case with a row of NAZIV, OPIS and BARKOD. What the cases call the
    // article's code is OPIS, the code people type, and not the number in SIFRA.
    const QString article = QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD) VALUES ");
    // Three rules run through the list. Letter case does not tell names apart, Croatian letters
    // included: 'Čaša Đir' and 'ČAŠA đir' collide, while 'Čaša' and 'Ćaša' are two names. Null and
    // empty codes or barcodes never collide with each other. Where a key has two columns both must
    // be equal, so article 5 may stand in services 2 and 3. Some tables are meant to take equal
    // rows: price lists of one name, packaging tied twice to an article, and labels.
    const QList<velto::test::KeyCase> cases {
        { "article name twice", { article + "('Vijak M8', NULL, NULL)" }, article + "('Vijak M8', NULL, NULL)", true },
        { "article name in other letter case", { article + "('Vijak M8', NULL, NULL)" },
            article + "('VIJAK m8', NULL, NULL)", true },
        { "article code twice", { article + "('Vijak', 'V8', NULL)" }, article + "('Matica', 'v8', NULL)", true },
        { "article barcode twice", { article + "('Vijak', NULL, '3850001')" }, article + "('Matica', NULL, '3850001')",
            true },
        { "articles without code and barcode", { article + "('Vijak', NULL, NULL)" },
            article + "('Matica', NULL, NULL)", false },
        { "articles whose code and barcode were emptied", { article + "('Vijak', '', '')" },
            article + "('Matica', '', '')", false },
        { "article without a name", {}, QStringLiteral("INSERT INTO ARTIKLI (OPIS) VALUES ('V8')"), true },
        { "service name in other letter case", { "INSERT INTO USLUGE (NAZIV, JED_M) VALUES ('Montaža', 'h')" },
            "INSERT INTO USLUGE (NAZIV, JED_M) VALUES ('MONTAža', 'h')", true },
        { "group name twice", { "INSERT INTO GRUPE_A (NAZIV) VALUES ('Pića')" },
            "INSERT INTO GRUPE_A (NAZIV) VALUES ('Pića')", true },
        { "packaging name twice", { "INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca 0,5', 'kom', 0.5)" },
            "INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca 0,5', 'kom', 0.7)", true },
        { "packaging name in other Croatian letter case", { "INSERT INTO AMBALAZA (NAZIV) VALUES ('Čaša Đir')" },
            "INSERT INTO AMBALAZA (NAZIV) VALUES ('ČAŠA đir')", true },
        { "packaging names of other Croatian letters", { "INSERT INTO AMBALAZA (NAZIV) VALUES ('Čaša')" },
            "INSERT INTO AMBALAZA (NAZIV) VALUES ('Ćaša')", false },
        { "second vehicle row of an article", { "INSERT INTO ARTIKLI_VOZILA (SIFRA) VALUES (8)" },
            "INSERT INTO ARTIKLI_VOZILA (SIFRA, VRSTA_VOZILA) VALUES (8, 'Polovno osobno vozilo')", true },
        { "article twice in a service specifikacija", { "INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA VALUES (2, 5, 1)" },
            "INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA VALUES (2, 5, 3)", true },
        { "the article in the specifikacija of another service",
            { "INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA VALUES (2, 5, 1)" },
            "INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA VALUES (3, 5, 1)", false },
        { "second price of an article in a list", { "INSERT INTO CJENICI_STAVKE_CIJENA VALUES (1, 5, 10, 1)" },
            "INSERT INTO CJENICI_STAVKE_CIJENA VALUES (1, 5, 12, 2)", true },
        { "the article priced in another list", { "INSERT INTO CJENICI_STAVKE_CIJENA VALUES (1, 5, 10, 1)" },
            "INSERT INTO CJENICI_STAVKE_CIJENA VALUES (2, 5, 10, 1)", false },
        { "second discount of a group in a list", { "INSERT INTO CJENICI_STAVKE_RABATA VALUES (1, 4, 10, 0)" },
            "INSERT INTO CJENICI_STAVKE_RABATA VALUES (1, 4, 5, -1)", true },
        { "general discount without a price list row", {}, "INSERT INTO CJENICI_STAVKE_RABATA VALUES (0, 0, 3, 0)",
            false },
        { "two price lists of one name", { "INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')" },
            "INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')", false },
        { "the same packaging tied twice to an article",
            { "INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (5, 1, 1)" },
            "INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (5, 1, 2)", false },
        { "two additional items of an article under one ordinal",
            { "INSERT INTO ARTIKLI_KONFIGURACIJA_DODATNI_PODACI VALUES (5, 1, 'Serijski broj')" },
            "INSERT INTO ARTIKLI_KONFIGURACIJA_DODATNI_PODACI VALUES (5, 1, 'Jamstvo')", true },
        { "the ordinal in another article",
            { "INSERT INTO ARTIKLI_KONFIGURACIJA_DODATNI_PODACI VALUES (5, 1, 'Serijski broj')" },
            "INSERT INTO ARTIKLI_KONFIGURACIJA_DODATNI_PODACI VALUES (6, 1, 'Serijski broj')", false },
        { "two equal labels of a receiving note",
            { "INSERT INTO DEKLARACIJE (\"Naziv robe\", \"Broj primke\") VALUES ('Sok', 7)" },
            "INSERT INTO DEKLARACIJE (\"Naziv robe\", \"Broj primke\") VALUES ('Sok', 7)", false },
        { "two equal single labels", { "INSERT INTO Deklaracije1 (\"Naziv robe\", Cijena) VALUES ('Sok', 10)" },
            "INSERT INTO Deklaracije1 (\"Naziv robe\", Cijena) VALUES ('Sok', 10)", false },
    };
    // The cases reuse their rows: the first two both begin by adding 'Vijak M8', which one shared
    // company would refuse the second time.
    velto::test::expectKeyCases(cases);
}

// Rows copied from another database keep their codes, and the numbering
// of new rows goes on above them.
TEST(KeysArticles, CopiedCodesAreKeptAndNumberingGoesOnAboveThem)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const struct
    {
        const char *table;
        // Writes a row with the code 500 given, as a transfer does.
        const char *copy;
        // Writes a row without a code, so that the numbering has to choose one.
        const char *added;
    } cases[] = {
        { "ARTIKLI", "INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (500, 'Vanjski artikal')",
            "INSERT INTO ARTIKLI (NAZIV) VALUES ('Novi artikal')" },
        { "GRUPE_A", "INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (500, 'Prenesena grupa')",
            "INSERT INTO GRUPE_A (NAZIV) VALUES ('Nova grupa')" },
        { "USLUGE", "INSERT INTO USLUGE (SIFRA, NAZIV, JED_M) VALUES (500, 'Prenesena usluga', 'h')",
            "INSERT INTO USLUGE (NAZIV, JED_M) VALUES ('Nova usluga', 'h')" },
        { "AMBALAZA", "INSERT INTO AMBALAZA (SIFRA, NAZIV) VALUES (500, 'Gajba')",
            "INSERT INTO AMBALAZA (NAZIV) VALUES ('Boca')" },
        { "CJENICI", "INSERT INTO CJENICI (SIFRA, NAZIV) VALUES (500, 'Preneseni')",
            "INSERT INTO CJENICI (NAZIV) VALUES ('Novi')" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        db.exec(QString::fromUtf8(c.copy));
        // 501 in each table, one above the copied 500. The tables share a company but not a
        // numbering, so the rows of one do not push up the codes of the next. Were the numbering
        // to go on from its own last number, it would in time arrive at a copied code and the
        // insert would fail.
        EXPECT_EQ(db.insert(QString::fromUtf8(c.added)), 501);
    }
}

// Transfers and the XML import find groups, articles and services by name
// on the Croatian key: without regard to letter case.
TEST(KeysArticles, NamesAndCodesMatchWithoutLetterCase)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The one name here with a Croatian letter inside it, used below to tell a difference of case
    // from a difference of letter.
    db.exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Vijčana roba')"));
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD) VALUES ('Vijak M8', 'VM8', 'AB12')"));
    db.exec(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M) VALUES ('Montaža', 'h')"));
    // Puts both the column and the bound value through croatianKey. The two sides must be folded
    // alike: a key compared with the bare text would miss names that differ in nothing but case.
    const auto found = [&db](const char *table, const char *column, const QString &value) {
        return countOf(db,
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                .arg(QLatin1String(table), velto::db::croatianKey(QLatin1String(column)),
                    velto::db::croatianKey(QStringLiteral("?"))),
            { value });
    };
    EXPECT_EQ(found("GRUPE_A", "NAZIV", QStringLiteral("VIJČANA ROBA")), 1);
    // C is not Č: the key evens out letter case and leaves the letters themselves distinct.
    EXPECT_EQ(found("GRUPE_A", "NAZIV", QStringLiteral("VIJCANA ROBA")), 0);
    EXPECT_EQ(found("ARTIKLI", "NAZIV", QStringLiteral("vijak m8")), 1);
    // The code and the barcode are sought by the same key as the names.
    EXPECT_EQ(found("ARTIKLI", "OPIS", QStringLiteral("vm8")), 1);
    EXPECT_EQ(found("ARTIKLI", "BARKOD", QStringLiteral("ab12")), 1);
    EXPECT_EQ(found("USLUGE", "NAZIV", QStringLiteral("MONTAŽA")), 1);
}

// Copies of a price list, the year-end copy of vehicle data and the
// built-in service insert name no target columns: they rely on this order.
TEST(KeysArticles, ColumnOrderThatCopiesByPositionRelyOn)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const struct
    {
        const char *table;
        // The full list in order, not a selection. An insert without column names needs a value
        // for each column, so a column added at the end breaks such statements just as a moved one
        // does.
        QStringList columns;
    } cases[] = {
        { "USLUGE", { "SIFRA", "NAZIV", "JED_M", "CIJENA", "GRUPA_P", "IZABRAN", "TRAJANJE_MINUTA" } },
        { "ARTIKLI_VOZILA",
            { "SIFRA", "VRSTA_VOZILA", "MODEL", "VERZIJA", "BROJ_SASIJE", "BOJA", "TEZINA_PRAZNOG_VOZILA", "OPREMA",
                "GODINA_PROIZVODNJE", "KAROSERIJA_BROJ_VRATA", "MJESTA_ZA_SJEDENJE", "ZAPREMINA_MOTORA", "SNAGA_MOTORA",
                "NOSIVOST", "ORDER" } },
        { "CJENICI_STAVKE_CIJENA", { "SIFRA_CJENIKA", "SIFRA_ARTIKLA", "CIJENA", "VALUTA" } },
        { "CJENICI_STAVKE_RABATA", { "SIFRA_CJENIKA", "SIFRA_GRUPE_ARTIKALA", "RABAT", "CijenaValuta" } },
    };
    // Both sides are in capitals, so the spelling of a name may differ in case, but not its place.
    for (const auto &c : cases)
        EXPECT_EQ(columnNames(db, QLatin1String(c.table)), inCapitals(c.columns)) << c.table;

    // Copying list 1 as list 2, as the price-list window does it.
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA VALUES (1, 5, 12.5, 2)"));
    // The discount 10 and the -1 beside it differ, so a copy that swapped the two columns would be
    // found below.
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA VALUES (1, 4, 10, -1)"));
    // The alias does not steer the value anywhere: the 2 reaches SIFRA_CJENIKA because it stands
    // first, and the other three follow in the order of the table. The key is by list and article
    // together, so article 5 may stand in both lists.
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA SELECT 2 AS SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA "
                           "FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA=1"));
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA SELECT 2 AS SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT, "
                           "CijenaValuta FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA=1"));
    // All four values are in the condition, so the count is 1 only if each landed in its own
    // column; with price and currency exchanged, 2 and 12.5, it would be 0.
    EXPECT_EQ(countOf(db,
                  QStringLiteral("SELECT COUNT(*) FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA = 2 AND "
                                 "SIFRA_ARTIKLA = 5 AND CIJENA = 12.5 AND VALUTA = 2")),
        1);
    EXPECT_EQ(countOf(db,
                  QStringLiteral("SELECT COUNT(*) FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = 2 AND "
                                 "SIFRA_GRUPE_ARTIKALA = 4 AND RABAT = 10 AND CijenaValuta = -1")),
        1);
}

// The reports select on these fields of the stored queries.
TEST(KeysArticles, StoredQueriesGiveTheFieldsTheReportsSelectOn)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The views and stored queries below read these tables; without them a failure would tell
    // nothing about the fields.
    const QStringList missing = missingTables(db,
        { "GRUPE_POREZA", "PARTNERI", "NABAVE", "VALUTE_TECAJ", "PRIMKE", "STAVKE_PRIMKI", "RACUNI", "STAVKE_RACUNA",
            "OTPREMNICE", "STAVKE_OTPREMNICA" });
    if (!missing.isEmpty())
        GTEST_SKIP() << "neighbouring tables not in the design yet: " << missing.join(u' ').toStdString();

    const struct
    {
        const char *view;
        // The fields that must be there; a view may have others, in whatever order.
        QStringList fields;
    } views[] = {
        { "ART_STOPE", { "ARTIKAL", "POREZ" } },
        { "Query deklaracije sa cijenama", { "Skladiste", "Godina", "Broj primke" } },
        { "KARTICA_AMBALAZE", { "GODINA", "SKLADISTE", "AMBALAZA", "DATUM" } },
        { "ZADUZENOST_AMBALAZE", { "SKLADISTE", "GODINA", "SifraPartnera" } },
    };
    for (const auto &v : views) {
        // The catalog is asked for a view's columns in the same way as for a table's.
        const QStringList columns = columnNames(db, QString::fromUtf8(v.view));
        for (const QString &field : v.fields)
            EXPECT_TRUE(columns.contains(field.toUpper())) << v.view << "." << field.toStdString();
    }

    // Both price-list queries feed reports built on one field set.
    const QVariantMap partner { { QStringLiteral("SIFRA_PARTNERA"), 0 }, { QStringLiteral("RABAT_PARTNERA"), 0 } };
    // Both queries take the partner and his discount. This one also needs the year, the other a
    // date for the exchange rate, so each gets its own copy of the common values.
    QVariantMap byLots = partner;
    byLots.insert(QStringLiteral("QGodina"), 2026);
    QVariantMap byCurrency = partner;
    byCurrency.insert(QStringLiteral("DATUM_ZA_TECAJ"), QStringLiteral("2026-03-05"));
    // The record describes the fields even when the query gives no rows, so the company needs no
    // data here.
    const QSqlRecord lots = db.execNamed(velto::db::storedQuery(QStringLiteral("CjenikPartner")), byLots).record();
    const QSqlRecord currency
        = db.execNamed(velto::db::storedQuery(QStringLiteral("CjenikPartnerValuta")), byCurrency).record();
    // Has to stop the test when it fails, as the loop below reads both records by one index.
    ASSERT_EQ(lots.count(), currency.count());
    // Compares names place by place, so the same fields in another order fail too.
    for (int i = 0; i < lots.count(); ++i)
        EXPECT_EQ(lots.fieldName(i), currency.fieldName(i));
    // QSqlRecord finds a field without regard to letter case, so names given back in small letters
    // match as well.
    for (const char *field : { "SKLADISTE", "KOLICINA", "SIFRA_GRUPE_A" })
        EXPECT_TRUE(lots.contains(QLatin1String(field))) << field;
}

// The view turns a rate in percent into the factor a net price is multiplied by: 25 becomes 1 + 25
// / 100 = 1.25.
TEST(KeysArticles, TaxFactorOfAnArticle)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    if (!missingTables(db, { "GRUPE_POREZA" }).isEmpty())
        GTEST_SKIP() << "GRUPE_POREZA not in the design yet";
    db.exec(QStringLiteral("INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA) VALUES (77, 'PDV 25', 25)"));
    const qint64 taxed = db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES ('Sok', 77)"));
    // Its tax group 999 does not exist in GRUPE_POREZA.
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES ('Bez grupe', 999)"));
    EXPECT_DOUBLE_EQ(
        db.scalar(QStringLiteral("SELECT POREZ FROM ART_STOPE WHERE ARTIKAL = ?"), { taxed }).toDouble(), 1.25);
    // One row for two articles: an article whose group is missing is left out of the view, not
    // listed with a factor of 1. Whoever joins to this view loses such articles unless the join is
    // an outer one.
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM ART_STOPE")), 1);
}

// Packaging issued less packaging taken back is what a customer owes;
// cancelled invoices count for nothing; the card shows every movement.
TEST(KeysArticles, PackagingOwedByCustomerAndItsCard)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    if (!missingTables(
            db, { "PARTNERI", "PRIMKE", "STAVKE_PRIMKI", "RACUNI", "STAVKE_RACUNA", "OTPREMNICE", "STAVKE_OTPREMNICA" })
             .isEmpty())
        GTEST_SKIP() << "neighbouring tables not in the design yet";
    db.exec(QStringLiteral("INSERT INTO AMBALAZA (SIFRA, NAZIV, JED_M, CIJENA) VALUES (3, 'Boca', 'kom', 0.5)"));
    db.exec(
        QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV, ADRESA, MJESTO) VALUES (40, 'Kafić', 'Trg 1', 'Split')"));
    db.exec(QStringLiteral(
        "INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM) VALUES (1, 2026, 7, '2026-03-01')"));
    // 24 pieces received by the shop. They belong on the card of the packaging and must not touch
    // what a customer owes.
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA) "
                           "VALUES (1, 2026, 7, 'AMB', 3, 24)"));
    const QString invoice = QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", "
                                           "\"SIFRA PARTNERA\", DATUM, STORNO) VALUES (1, 1, 2026, ?, 40, ?, ?)");
    // Takes the invoice number, the kind of line and the quantity; the packaging is always the one
    // with code 3.
    const QString invoiceLine
        = QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                         "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (1, 1, 2026, ?, ?, 3, 0, ?)");
    db.exec(invoice, { 1, QStringLiteral("2026-03-02"), 0 });
    db.exec(invoiceLine, { 1, QStringLiteral("AMB"), 5 });
    // Packaging taken back is a line of the kind AMP with a negative quantity, so adding up the
    // lines already lowers the debt.
    db.exec(invoiceLine, { 1, QStringLiteral("AMP"), -2 });
    db.exec(invoice, { 2, QStringLiteral("2026-03-02"), -1 }); // cancelled
    // Far larger than the other quantities, so that a cancelled invoice counted by mistake stands
    // out in both views.
    db.exec(invoiceLine, { 2, QStringLiteral("AMB"), 100 });
    db.exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, SIFRA_PARTNERA, DATUM) "
                           "VALUES (1, 2026, 1, 40, '2026-03-03')"));
    // A delivery note issues packaging as an invoice does, so its 4 pieces add to the debt of the
    // same customer.
    db.exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA) VALUES (1, 2026, 1, 'AMB', 3, 0, 4)"));

    QSqlQuery owed = db.exec(QStringLiteral("SELECT KOLICINA, VRIJEDNOST FROM ZADUZENOST_AMBALAZE "
                                            "WHERE SKLADISTE = 1 AND GODINA = 2026 AND SifraPartnera = 40"));
    ASSERT_TRUE(owed.next());
    // 5 issued and 2 taken back on the invoice, 4 issued on the delivery note: 5 - 2 + 4 = 7. At
    // 0.5 a piece that is 3.5.
    EXPECT_DOUBLE_EQ(owed.value(0).toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(owed.value(1).toDouble(), 3.5);
    // The invoice and the delivery note are added into one row of the customer, not listed one
    // after the other.
    EXPECT_FALSE(owed.next());

    QSqlQuery card = db.exec(QStringLiteral("SELECT SUM(ULAZ), SUM(IZLAZ), COUNT(*) FROM KARTICA_AMBALAZE "
                                            "WHERE GODINA = 2026 AND SKLADISTE = 1 AND AMBALAZA = 3 "
                                            "AND DATUM >= '2026-03-01' AND DATUM <= '2026-03-31'"));
    ASSERT_TRUE(card.next());
    // The card turns the sign of what was taken back: the -2 of the invoice line stands as 2 among
    // the receipts and does not lessen what was issued.
    EXPECT_DOUBLE_EQ(card.value(0).toDouble(), 24.0 + 2.0); // received, taken back
    EXPECT_DOUBLE_EQ(card.value(1).toDouble(), 5.0 + 4.0); // issued
    // The receiving note, the two lines of the first invoice and the delivery note. The line of
    // the cancelled invoice is not among them.
    EXPECT_EQ(card.value(2).toInt(), 4);
}

// The customer's price list gives the discount an invoice line would
// propose: his list's discount for the group, the general discount for an
// article his list prices, his own discount failing both.
TEST(KeysArticles, PriceListDiscountFollowsTheInvoiceLine)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    if (!missingTables(db, { "GRUPE_POREZA", "PARTNERI", "NABAVE" }).isEmpty())
        GTEST_SKIP() << "neighbouring tables not in the design yet";
    db.exec(QStringLiteral("INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA) VALUES (77, 'PDV 25', 25)"));
    db.exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (1, 'Pića'), (2, 'Hrana'), (3, 'Ostalo')"));
    // Each article has a group of its own, so that each can take a different road to its discount.
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_A, GRUPA_P) VALUES "
                           "(10, 'Sok', 1, 77), (11, 'Kruh', 2, 77), (12, 'Vrećica', 3, 77)"));
    // A purchase row for each article, with a selling price of 10 before tax, from which the price
    // list starts.
    for (int article : { 10, 11, 12 })
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "\"VELEPRODAJNA CIJENA\") VALUES (1, 2026, 0, ?, 5, 10)"),
            { article });
    db.exec(QStringLiteral("INSERT INTO CJENICI (SIFRA, NAZIV) VALUES (4, 'Veleprodaja')"));
    // List 4 gives group 1 a discount of 10. The row with 0 for both list and group is the general
    // discount, 2.
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA VALUES (4, 1, 10, 0), (0, 0, 2, 0)"));
    // List 4 names a price for article 11, and that is what brings it the general discount; group
    // 2 has no discount row in the list.
    db.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA VALUES (4, 11, 3, 1)"));
    // The customer ties it together: his own discount is 7 and his price list is 4. The four
    // discounts in play, 10, 2, 7 and none, all differ, so each result shows which rule gave it.
    const qint64 customer = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, RABAT, Cjenik) "
                                                     "VALUES ('Kupac d.o.o.', 'Ilica 1', 'Zagreb', 7, 4)"));

    QSqlQuery rows = db.execNamed(velto::db::storedQuery(QStringLiteral("CjenikPartner")),
        { { QStringLiteral("QGodina"), 2026 }, { QStringLiteral("SIFRA_PARTNERA"), customer },
            { QStringLiteral("RABAT_PARTNERA"), 7 } });
    // Keyed by article, so the order of the rows does not matter. An article missing from the
    // result would read as 0 and fail the checks below.
    QMap<int, double> discount, price;
    while (rows.next()) {
        discount.insert(
            rows.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(), rows.value(QStringLiteral("RABAT")).toDouble());
        price.insert(rows.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(),
            rows.value(QStringLiteral("CIJENA_S_POREZOM")).toDouble());
    }
    EXPECT_EQ(discount.value(10), 10.0); // the list's discount of the group
    EXPECT_EQ(discount.value(11), 2.0); // priced by the list: the general discount
    EXPECT_EQ(discount.value(12), 7.0); // no row for the group: his own discount
    // The discount comes off first, then the tax goes on: 10 * 0.9 = 9, and 9 * 1.25 = 11.25.
    EXPECT_DOUBLE_EQ(price.value(10), 10 * 0.9 * 1.25);

    // No customer: no discount at all.
    rows = db.execNamed(velto::db::storedQuery(QStringLiteral("CjenikPartner")),
        { { QStringLiteral("QGodina"), 2026 }, { QStringLiteral("SIFRA_PARTNERA"), 0 },
            { QStringLiteral("RABAT_PARTNERA"), 0 } });
    // Without the count, a result with no rows would pass the loop unnoticed.
    int listed = 0;
    while (rows.next()) {
        ++listed;
        // The general discount of 2 is still in the table, and it too stays out when there is no
        // customer.
        EXPECT_EQ(rows.value(QStringLiteral("RABAT")).toDouble(), 0.0);
    }
    // The three articles remain listed; going without a customer takes away the discounts, not the
    // rows.
    EXPECT_EQ(listed, 3);
}

} // namespace
