// Stock in a new company: lots, trade books, receiving notes and price
// changes start empty; the keys refuse what the documents report as already
// entered and let through what the postings must be able to write; the
// header of a receiving note takes its lines with it; the copies that
// postings make column by column land in the right columns; and the grids
// of the receiving-note, price-change and trade-book windows read their rows.
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "support/keycases.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

using velto::db::Database;
using velto::db::DbError;

namespace {

using velto::test::text;
using velto::test::count;

// These prefixes stop at VALUES so that a case can append its tuple and show just the numbers that
// matter; the tuple must follow the column order given here. The note number is spelled "BROJ
// PRIMKE" with a space in PRIMKE, hence the escaped quotes, but BROJ_PRIMKE in the tables of lines
// and lots.
const QString receiptHeader = QStringLiteral(
    "INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, TIP_PRIMKE) VALUES ");
const QString line = QStringLiteral(
    "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, RBR_STAVKE) VALUES ");
// Same tuple as for a posted line, with the multiuser code added at the end. That last number is
// what keeps two program instances apart when both enter note 7 at once.
const QString openReceiptLine = QStringLiteral(
    "INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
    "RBR_STAVKE, Multiuser_sifra) VALUES ");
// The two quantities are separate columns and both must be given. Note number 0 in the cases
// stands for the single lot of an article, which belongs to no particular note.
const QString lot = QStringLiteral(
    "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO) VALUES ");
const QString book = QStringLiteral(
    "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM) VALUES ");
// Read (1, 2026, 4, 7, 100, 10, 5, 6, 11) as price change 4, the lot of article 100 from note 7,
// quantity 10, old price 5, new price 6, multiuser code 11.
const QString openChange = QStringLiteral(
    "INSERT INTO STAVKE_IZMJENA_CIJENA_PRIVREMENO (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL, "
    "KOLICINA, STARA_CIJENA, NOVA_CIJENA, Multiuser_sifra) VALUES ");

TEST(KeysStock, NewCompanyHoldsNoStock)
{
    velto::test::TempCompany company;
    // The names are put into the SQL unquoted, so this list can hold plain identifiers only.
    // EXPECT rather than ASSERT lets the loop go on after a table with rows, and the streamed name
    // tells which one it was.
    for (const char *table :
         {"NABAVE", "TRGOVACKA_KNJIGA_VELEPRODAJE", "TRGOVACKA_KNJIGA_MALOPRODAJE", "PRIMKE", "STAVKE_PRIMKI",
          "STAVKE_PRIMKE_PRIVREMENO", "PRIMKE_ZAVISNI_TROSKOVI", "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA",
          "STAVKE_IZMJENA_CIJENA_PRIVREMENO", "MALOPRODAJNE_PRIMKE", "STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO",
          "ZAPISNIK_POREZ", "STAVKE_ZAPISNIKA_POREZ"})
        EXPECT_EQ(count(company.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0)
            << table;
}

// A case writes the statements of `setup`, then `attempt`, in a new
// company; `refused` says whether the design must refuse the attempt.
TEST(KeysStock, KeysRefuseWhatThePartsRefuse)
{
    // Setup for the cases about posted lines and dependent costs: a line without its header is
    // refused for that reason alone, which would hide what the case is meant to show about
    // duplicates.
    const QString note7 = receiptHeader + "(1, 2026, 7, '2026-03-02', 1)";
    // Read a refused case together with its allowed neighbours, which change one part of the key.
    // Lot (1, 2026, 7, 100) is refused a second time even with quantity 3 instead of 5, yet passes
    // with note 8; the single lot passes in year 2027 or warehouse 2. Lines are unique by article
    // only for TIP_STAVKE 'ART': packaging 'AMB' may repeat and may share a code with an article.
    // Price-change lines are unique per lot while being entered but not once posted. An empty
    // setup means the attempt is the first row written.
    const velto::test::KeyCase cases[] = {
        // Stock lots.
        {"second lot of one article from one note", {lot + "(1, 2026, 7, 100, 5, 5)"}, lot + "(1, 2026, 7, 100, 3, 3)",
         true},
        {"second single lot of one article", {lot + "(1, 2026, 0, 100, 5, 5)"}, lot + "(1, 2026, 0, 100, 1, 1)", true},
        {"lot of the same article from the next note", {lot + "(1, 2026, 7, 100, 5, 5)"},
         lot + "(1, 2026, 8, 100, 3, 3)", false},
        {"lot of the same article in another year", {lot + "(1, 2026, 0, 100, 5, 5)"}, lot + "(1, 2027, 0, 100, 5, 5)",
         false},
        {"lot of the same article in another warehouse", {lot + "(1, 2026, 0, 100, 5, 5)"},
         lot + "(2, 2026, 0, 100, 5, 5)", false},
        {"lot with a negative quantity", {}, lot + "(1, 2026, 0, 100, -4, -4)", false},

        // Wholesale and retail trade books.
        {"second book row with the same number", {book + "(1, 2026, 1, 'PRIMKA', 7, '2026-03-02')"},
         book + "(1, 2026, 1, 'IZMJENA CIJENA', 1, '2026-03-02')", true},
        {"cancelled invoices of two books with one number",
         {book + "(1, 2026, 1, 'STORNO RAČUNA', 15, '2026-03-02')"},
         book + "(1, 2026, 2, 'STORNO RAČUNA', 15, '2026-03-03')", false},
        {"book row 1 of another warehouse", {book + "(1, 2026, 1, 'PRIMKA', 7, '2026-03-02')"},
         book + "(2, 2026, 1, 'PRIMKA', 7, '2026-03-02')", false},
        {"book row 1 of the next year", {book + "(1, 2026, 1, 'PRIMKA', 7, '2026-03-02')"},
         book + "(1, 2027, 1, 'PRIMKA', 7, '2027-01-02')", false},
        {"second retail book row with the same number",
         {"INSERT INTO TRGOVACKA_KNJIGA_MALOPRODAJE (SKLADISTE, GODINA, RBR) VALUES (1, 2026, 1)"},
         "INSERT INTO TRGOVACKA_KNJIGA_MALOPRODAJE (SKLADISTE, GODINA, RBR) VALUES (1, 2026, 1)", true},

        // Receiving notes.
        {"note number already used in the warehouse and year", {note7}, receiptHeader + "(1, 2026, 7, '2026-03-03', 1)",
         true},
        {"note number already used by a note of another kind", {receiptHeader + "(1, 2026, 100001, '2026-03-02', 2)"},
         receiptHeader + "(1, 2026, 100001, '2026-03-03', 3)", true},
        {"same note number in another warehouse", {note7}, receiptHeader + "(2, 2026, 7, '2026-03-02', 1)", false},
        {"second line of the same article on one note", {note7, line + "(1, 2026, 7, 'ART', 100, 5, 1)"},
         line + "(1, 2026, 7, 'ART', 100, 3, 2)", true},
        {"same packaging twice on one note", {note7, line + "(1, 2026, 7, 'AMB', 3, 10, 1)"},
         line + "(1, 2026, 7, 'AMB', 3, 10, 2)", false},
        {"packaging whose code equals an article's", {note7, line + "(1, 2026, 7, 'ART', 3, 5, 1)"},
         line + "(1, 2026, 7, 'AMB', 3, 10, 2)", false},
        {"same article on another note",
         {note7, receiptHeader + "(1, 2026, 8, '2026-03-02', 1)", line + "(1, 2026, 7, 'ART', 100, 5, 1)"},
         line + "(1, 2026, 8, 'ART', 100, 5, 1)", false},
        {"line of a note that was never posted", {}, line + "(1, 2026, 9, 'ART', 100, 5, 1)", true},
        {"second dependent cost with the same position",
         {note7, "INSERT INTO PRIMKE_ZAVISNI_TROSKOVI (SKLADISTE, GODINA, \"BROJ PRIMKE\", RBR, Opis, Iznos) "
                 "VALUES (1, 2026, 7, 1, 'Prijevoz', 50)"},
         "INSERT INTO PRIMKE_ZAVISNI_TROSKOVI (SKLADISTE, GODINA, \"BROJ PRIMKE\", RBR, Opis, Iznos) "
         "VALUES (1, 2026, 7, 1, 'Osiguranje', 20)",
         true},

        // Lines of a note being entered, one multiuser code each.
        {"same article twice on a new note", {openReceiptLine + "(1, 2026, 7, 'ART', 100, 5, 1, 11)"},
         openReceiptLine + "(1, 2026, 7, 'ART', 100, 2, 2, 11)", true},
        {"same composite article made twice under one code", {openReceiptLine + "(1, 2026, 200001, 'ART', 100, 1, 1, 12)"},
         openReceiptLine + "(1, 2026, 200001, 'ART', 100, 1, 2, 12)", true},
        {"same article on the new note of another program instance", {openReceiptLine + "(1, 2026, 7, 'ART', 100, 5, 1, 11)"},
         openReceiptLine + "(1, 2026, 7, 'ART', 100, 5, 1, 13)", false},
        {"same packaging twice on a new note", {openReceiptLine + "(1, 2026, 0, 'AMB', 3, 10, 1, 11)"},
         openReceiptLine + "(1, 2026, 0, 'AMB', 3, 10, 2, 11)", false},
        {"packaging whose code equals an article's on a new note", {openReceiptLine + "(1, 2026, 7, 'ART', 3, 5, 1, 11)"},
         openReceiptLine + "(1, 2026, 0, 'AMB', 3, 10, 2, 11)", false},

        // Price changes.
        {"price change number already used",
         {"INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM) VALUES (1, 2026, 4, '2026-03-02')"},
         "INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM) VALUES (1, 2026, 4, '2026-03-03')",
         true},
        {"second posted line of one lot in one price change",
         {"INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL, KOLICINA) "
          "VALUES (1, 2026, 0, 7, 100, 2)"},
         "INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL, KOLICINA) "
         "VALUES (1, 2026, 0, 7, 100, 3)",
         false},
        {"same lot twice in the price change being entered", {openChange + "(1, 2026, 4, 7, 100, 10, 5, 6, 11)"},
         openChange + "(1, 2026, 4, 7, 100, 10, 5, 7, 11)", true},
        {"same lot in the price change of another program instance",
         {openChange + "(1, 2026, 4, 7, 100, 10, 5, 6, 11)"}, openChange + "(1, 2026, 4, 7, 100, 10, 5, 6, 13)", false},
        {"another lot of the same article in the price change", {openChange + "(1, 2026, 4, 7, 100, 10, 5, 6, 11)"},
         openChange + "(1, 2026, 4, 8, 100, 10, 5, 6, 11)", false},

        // Retail receiving notes and tax-group change records.
        {"retail note number already used",
         {"INSERT INTO MALOPRODAJNE_PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (1, 2026, 1)"},
         "INSERT INTO MALOPRODAJNE_PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (1, 2026, 1)", true},
        {"record number already used in the warehouse and year",
         {"INSERT INTO ZAPISNIK_POREZ (SKLADISTE, GODINA, BROJ, DATUM, RBR_TK) VALUES (1, 2026, 1, '2026-03-02', 1)"},
         "INSERT INTO ZAPISNIK_POREZ (SKLADISTE, GODINA, BROJ, DATUM, RBR_TK) VALUES (1, 2026, 1, '2026-03-03', 1)",
         true},
        {"lot taken in after it was taken out in one record",
         {"INSERT INTO STAVKE_ZAPISNIKA_POREZ (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA) "
          "VALUES (1, 2026, 1, 0, 100, 1, -5)"},
         "INSERT INTO STAVKE_ZAPISNIKA_POREZ (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA) "
         "VALUES (1, 2026, 1, 0, 100, 2, 5)",
         false},
        {"lot taken out twice in one record",
         {"INSERT INTO STAVKE_ZAPISNIKA_POREZ (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA) "
          "VALUES (1, 2026, 1, 0, 100, 1, -5)"},
         "INSERT INTO STAVKE_ZAPISNIKA_POREZ (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA) "
         "VALUES (1, 2026, 1, 0, 100, 1, -5)",
         true},
    };
    // No case sees rows of another, because each has its own company. That is why so many can
    // reuse note 7 or book row 1, and why their order in the table does not matter.
    velto::test::expectKeyCases(cases);
}

// Deleting a receiving note's header removes its lines and dependent costs,
// renumbering it carries them along; lines written before their header in
// one posting are accepted once the header follows.
TEST(KeysStock, HeaderOfReceivingNoteTakesItsLinesAlong)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    {
        // The transaction is essential here: the lines go in before their header, and the check
        // for a header has to wait until commit. The key cases show the same kind of line refused
        // when no header follows.
        velto::db::Transaction tx(db);
        db.exec(line + "(1, 2026, 7, 'ART', 100, 5, 1)");
        db.exec(line + "(1, 2026, 7, 'AMB', 3, 10, 2)");
        db.exec(receiptHeader + "(1, 2026, 7, '2026-03-02', 1)");
        // The cost row hangs on the same three header columns as the lines, but in a table of its
        // own, so both renumbering and deleting have to reach two tables.
        db.exec(QStringLiteral("INSERT INTO PRIMKE_ZAVISNI_TROSKOVI (SKLADISTE, GODINA, \"BROJ PRIMKE\", RBR, Opis, "
                               "Iznos) VALUES (1, 2026, 7, 1, 'Prijevoz', 50)"));
        // Note 8 is the control: it shares warehouse and year with note 7, so a cascade that
        // matched on less than the full key would touch its line too.
        db.exec(receiptHeader + "(1, 2026, 8, '2026-03-02', 1)");
        db.exec(line + "(1, 2026, 8, 'ART', 100, 1, 1)");
        // Both headers exist by now, so the postponed check passes. The last block of this test
        // runs into the same check without a header and expects commit to throw.
        tx.commit();
    }

    // Only the header is updated; the schema has to carry the new number into the dependent
    // tables. The condition names warehouse, year and number because a number alone can occur in
    // several warehouses and years. Number 17 is free, so the update meets no duplicate.
    db.exec(QStringLiteral("UPDATE PRIMKE SET \"BROJ PRIMKE\" = 17 WHERE SKLADISTE = 1 AND GODINA = 2026 "
                           "AND \"BROJ PRIMKE\" = 7"));
    // Two rows, the article line and the packaging line: the cascade does not depend on
    // TIP_STAVKE.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 17")), 2);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM PRIMKE_ZAVISNI_TROSKOVI WHERE \"BROJ PRIMKE\" = 17")), 1);

    // The note is deleted under its new number, so this also shows that the dependent rows are
    // still tied to the header after the renumbering.
    db.exec(QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = 1 AND GODINA = 2026 AND \"BROJ PRIMKE\" = 17"));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 17")), 0);
    // No filter is needed, since the one cost row of this test belonged to the deleted note. The
    // lines above are counted by number because note 8 must keep its own.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM PRIMKE_ZAVISNI_TROSKOVI")), 0);
    // The other note keeps its line.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 8")), 1);

    // A posting whose header never came is rolled back whole.
    EXPECT_THROW(
        {
            velto::db::Transaction tx(db);
            db.exec(line + "(1, 2026, 9, 'ART', 100, 5, 1)");
            tx.commit();
        },
        DbError);
    // The transaction object is destroyed as the exception leaves its block, so this count runs
    // outside it and shows that the line did not outlive the failed commit.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 9")), 0);
}

// What a column holds when the writer leaves it out: the rest of the system
// reads 0 as "no price change", "no link" and "not cancelled", and fills
// tax groups only where they are still empty.
TEST(KeysStock, ColumnsLeftOutReadAsNone)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // Exactly one row is written to each table queried below, because those queries have no WHERE
    // and read a single value.
    db.exec(receiptHeader + "(1, 2026, 7, '2026-03-02', 1)");
    db.exec(line + "(1, 2026, 7, 'ART', 100, 5, 1)");
    db.exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM, RBR_TK) "
                           "VALUES (1, 2026, 4, '2026-03-02', 3)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, "
                           "ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) VALUES (1, 2026, 4, 0, 100, 10, 5, 6)"));

    // Pairs a query for one value with what it must return, keeping "empty" and "zero" apart: the
    // two mean different things to the code that reads these columns.
    struct Expected
    {
        const char *sql;
        QVariant value; // a null QVariant: the column must be empty (Null)
    };
    // Adding columns checks several at once: in SQL a sum with one Null in it is Null, so a single
    // column without its zero would fail the whole query.
    const Expected expected[] = {
        {"SELECT IZMJENA_CIJENA FROM PRIMKE", 0},
        {"SELECT \"SIFRA DOBAVLJACA\" FROM PRIMKE", QVariant()},
        {"SELECT GRUPA_POREZA FROM STAVKE_PRIMKI", QVariant()},
        {"SELECT \"CARINA_%\" + CARINA_IZNOS + \"SPEDICIJA_%\" + SPEDICIJA_IZNOS FROM STAVKE_PRIMKI", 0},
        {"SELECT BROJ_PRIMKE + BROJ_RACUNA + BROJ_SPECIFIKACIJE FROM IZMJENE_CIJENA", 0},
        {"SELECT STORNO FROM IZMJENE_CIJENA", 0},
        {"SELECT GRUPA_POREZA FROM STAVKE_IZMJENA_CIJENA", QVariant()},
    };
    for (const Expected &e : expected) {
        const QVariant value = db.scalar(text(e.sql));
        // The kind of expectation is chosen by the expected value itself: QVariant() asks for
        // Null, while the literal 0 becomes an integer QVariant, which is not null.
        if (e.value.isNull()) {
            EXPECT_TRUE(value.isNull()) << e.sql;
        } else {
            // Needed before the comparison, because toInt() on a null QVariant returns 0 and a
            // Null column would otherwise pass as a zero.
            EXPECT_FALSE(value.isNull()) << e.sql;
            EXPECT_EQ(value.toInt(), e.value.toInt()) << e.sql;
        }
    }
}

// Postings copy rows column by column without naming the target columns:
// a cancelling note copies posted lines into the open ones, the year-end
// transfer copies lots. The columns must stand in that order.
TEST(KeysStock, CopiesWithoutColumnNamesLandInPlace)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(receiptHeader + "(1, 2026, 7, '2026-03-02', 1)");
    // The figures belong together: 10 pieces at 4 make 40, a 10 % rebate takes off 4 and leaves
    // 36, or 3.6 each; sold at 5 they bring 50, which is 14 more than 36. Neighbouring columns
    // mostly differ, so a shift by one place shows up in the values read back.
    db.exec(QStringLiteral(
        "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, "
        "FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, "
        "\"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, "
        "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE) "
        "VALUES (1, 2026, 7, 'ART', 100, 10, 4, 40, 10, 4, 3.6, 36, 0, 0, 0, 0, 0, 0, 3.6, 36, 38.8, 14, 5, 50, 20, 1)"));

    // Without a column list the values are matched by position, not by name: 26 columns of the
    // posted line, then the constant 11 as the 27th. The alias Multiuser_sifra has no influence on
    // where the 11 lands. Adding, removing or moving a column in STAVKE_PRIMKE_PRIVREMENO
    // therefore affects this statement.
    db.exec(QStringLiteral(
        "INSERT INTO STAVKE_PRIMKE_PRIVREMENO SELECT SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
        "FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, "
        "NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", "
        "ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, "
        "MALOPRODAJNA_MARZA, RBR_STAVKE, 11 AS Multiuser_sifra FROM STAVKE_PRIMKI WHERE SKLADISTE = 1 "
        "AND GODINA = 2026 AND BROJ_PRIMKE = 7"));
    // The filter is itself a check of the last position: if 11 had landed in another column, no
    // row would be found. The selected columns are spread over the rest of the row.
    QSqlQuery copied = db.exec(QStringLiteral(
        "SELECT SIFRA, \"RABAT_%\", NABAVNA_CIJENA, \"RUC_%\", CIJENA, MALOPRODAJNA_MARZA, RBR_STAVKE "
        "FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = 11"));
    // ASSERT, because without a current row the values below would be meaningless.
    ASSERT_TRUE(copied.next());
    EXPECT_EQ(copied.value(0).toInt(), 100);
    EXPECT_DOUBLE_EQ(copied.value(1).toDouble(), 10);
    EXPECT_DOUBLE_EQ(copied.value(2).toDouble(), 3.6);
    EXPECT_DOUBLE_EQ(copied.value(3).toDouble(), 38.8);
    EXPECT_DOUBLE_EQ(copied.value(4).toDouble(), 5);
    EXPECT_DOUBLE_EQ(copied.value(5).toDouble(), 20);
    EXPECT_EQ(copied.value(6).toInt(), 1);

    // Nine values by position: warehouse, year, note 0, article 100, then the two quantities, the
    // two prices and the retail margin. The quantities 10 and 8 differ on purpose of the check, so
    // that swapped columns cannot go unnoticed.
    db.exec(QStringLiteral("INSERT INTO NABAVE VALUES (1, 2026, 0, 100, 10, 8, 3.6, 5, 20)"));
    QSqlQuery lotRow = db.exec(QStringLiteral(
        "SELECT KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA "
        "FROM NABAVE"));
    ASSERT_TRUE(lotRow.next());
    EXPECT_DOUBLE_EQ(lotRow.value(0).toDouble(), 10);
    EXPECT_DOUBLE_EQ(lotRow.value(1).toDouble(), 8);
    EXPECT_DOUBLE_EQ(lotRow.value(2).toDouble(), 3.6);
    EXPECT_DOUBLE_EQ(lotRow.value(3).toDouble(), 5);
    EXPECT_DOUBLE_EQ(lotRow.value(4).toDouble(), 20);
}

// The article grid of a receiving note: the line number first, the
// article's name second, the purchase figures at 5 to 22 with the invoice
// price in the note's currency at 5.
TEST(KeysStock, ReceivingNoteGridShowsItsLinesInTheirPlaces)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(openReceiptLine + "(1, 2026, 7, 'ART', 100, 10, 2, 11)");
    // Same multiuser code but packaging, with line number 3: in the article grid it would show up
    // as an extra 3.
    db.exec(openReceiptLine + "(1, 2026, 7, 'AMB', 3, 10, 3, 11)");
    db.exec(openReceiptLine + "(1, 2026, 7, 'ART', 101, 1, 1, 11)");
    // Same note number under another multiuser code. If the query selected by note instead of by
    // code, the list of line numbers would hold a second 1.
    db.exec(openReceiptLine + "(1, 2026, 7, 'ART', 102, 1, 1, 12)");
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET FAKTURNA_CIJENA = 15, NABAVNA_CIJENA = 15, "
                           "CIJENA = 20 WHERE SIFRA = 100"));

    // The SQL is fetched by name and its parameters are bound by name, so MULTISIFRA and tecaj
    // must match the placeholders in the stored query. The rate divides the stored invoice price:
    // 15 / 7.5 = 2.
    QSqlQuery grid = db.execNamed(velto::db::storedQuery(QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_ARTIKLI")),
                                  {{QStringLiteral("MULTISIFRA"), 11}, {QStringLiteral("tecaj"), 7.5}});
    // The grid addresses columns by index, so their positions are checked as well as their names.
    const QSqlRecord columns = grid.record();
    ASSERT_GE(columns.count(), 23);
    // Compared in upper case, so the spelling of this name may vary in case; the names checked
    // next must match exactly.
    EXPECT_EQ(columns.fieldName(0).toUpper(), QStringLiteral("RBR_STAVKE"));
    EXPECT_EQ(columns.fieldName(1), QStringLiteral("artikal"));
    EXPECT_EQ(columns.fieldName(19), text("nabavna cijena"));
    EXPECT_EQ(columns.fieldName(23), text("prodajna cijena"));
    QList<int> numbers;
    while (grid.next()) {
        numbers << grid.value(0).toInt();
        if (grid.value(QStringLiteral("SIFRA")).toInt() == 100) {
            EXPECT_DOUBLE_EQ(grid.value(5).toDouble(), 2.0); // 15 at rate 7.5
        }
    }
    EXPECT_EQ(numbers, (QList<int>{1, 2})); // articles of code 11 only, in line order

    // Takes the code alone, without a rate. The single row expected shows that the article lines
    // entered under code 11 stay out of this grid.
    QSqlQuery packaging = db.execNamed(velto::db::storedQuery(QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_AMBALAZA")),
                                       {{QStringLiteral("MULTISIFRA"), 11}});
    ASSERT_TRUE(packaging.next());
    EXPECT_EQ(packaging.value(QStringLiteral("SIFRA")).toInt(), 3);
    EXPECT_FALSE(packaging.next());
}

// The trade-book view lists the rows of its warehouse and year dated within
// the period, in the order of their numbers.
TEST(KeysStock, TradeBookViewListsThePeriodInOrder)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // Rows 2 and 1 lie on the last and first day of the period and are written in reverse, which
    // tests both inclusive ends and the sorting at once.
    db.exec(book + "(1, 2026, 2, 'PRIMKA', 8, '2026-03-31')");
    db.exec(book + "(1, 2026, 1, 'PRIMKA', 7, '2026-03-01')");
    // One day past the end of the period; it would appear as a 3.
    db.exec(book + "(1, 2026, 3, 'PRIMKA', 9, '2026-04-01')");
    // Inside the period but in warehouse 2; without the warehouse filter the result would hold a
    // second 1.
    db.exec(book + "(2, 2026, 1, 'PRIMKA', 1, '2026-03-15')");
    // The dates are bound as year-month-day text, the same form in which the rows above were
    // written.
    QSqlQuery rows = db.execNamed(velto::db::storedQuery(QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE_QUERY")),
                                  {{QStringLiteral("SIFRA_SKLADISTA"), 1},
                                   {QStringLiteral("QGodina"), 2026},
                                   {QStringLiteral("DATUM1"), QStringLiteral("2026-03-01")},
                                   {QStringLiteral("DATUM2"), QStringLiteral("2026-03-31")}});
    QList<int> numbers;
    while (rows.next())
        numbers << rows.value(QStringLiteral("RBR")).toInt();
    EXPECT_EQ(numbers, (QList<int>{1, 2}));
}

} // namespace
