// Production in a new company: bills of materials, work orders, rework
// orders and the store of unfinished work orders. The keys that refuse a
// second order number or a line entered twice (and the repeats they must
// let through), the lines that go with a cancelled order, and the empty
// values the postings rely on.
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

using velto::db::DbError;

namespace {

using velto::test::text;
using velto::test::count;

// Exercises the production tables through plain SQL, mostly with literal numbers: warehouse 1,
// year 2026, article 7, and program-instance codes 9 and 10. Key rules are given as a table to a
// shared helper, while cancellation, empty values, bill codes and the rework grid query are played
// through step by step in companies opened by the tests. Two groups of tables behave differently
// throughout: posted lines hang on an order header and go with it, whereas the lines of an order
// in the making stand alone and are told apart by Multiuser_sifra and GOT_PR_SIFRA. A rule changed
// in one group should be checked against the cases of both.
TEST(KeysProduction, NewCompanyStartsWithoutProduction)
{
    velto::test::TempCompany company;
    // The table name is put into the text with arg because SQL cannot bind a name as a parameter.
    // The name is also streamed into the failure, since the check is otherwise the same for every
    // table.
    for (const char *table :
         {"SASTAVNICE", "STAVKE_SASTAVNICA", "STAVKE_SASTAVNICA_TROSKOVI", "RADNI_NALOZI", "STAVKE_RADNIH_NALOGA",
          "STAVKE_RADNIH_NALOGA_TROSKOVI", "STAVKE_RADNIH_NALOGA_PRIVREMENO", "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO",
          "RADNI_NALOZI_DORADA", "STAVKE_RADNIH_NALOGA_DORADA", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE",
          "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO",
          "OtvoreniDokumenti"})
        EXPECT_EQ(count(company.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0)
            << table;
}

// A case writes the statements of `setup`, then `attempt`, in a new
// company; `refused` says whether the design must refuse the attempt.
TEST(KeysProduction, KeysRefuseWhatThePartsRefuse)
{
    // Values are warehouse, year, number and description. The first three form the key, so the
    // refused case changes only the description from 'a' to 'b', and the accepted ones change the
    // warehouse or the year. The description is tried on both sides of its limit: 255 characters
    // fit, 256 are refused.
    const QString order = QStringLiteral("INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS) VALUES ");
    // Rework orders have a number series of their own, so number 1 may exist here and among work
    // orders. The relation of posted lines keeps them apart too: a rework cost line for order 1 is
    // refused even though a work order 1 was written first.
    const QString rework = QStringLiteral("INSERT INTO RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES ");
    // In (1, 2026, 1, 7, 3, 2, 9) article 7 is taken from stock row 3 in quantity 2 by instance 9.
    // Repeating it with quantity 1 is refused, so the quantity is not part of the key; stock row 4
    // or instance 10 makes it a different line. Stock row 0 counts as an ordinary value and does
    // not lift the rule.
    const QString material = QStringLiteral(
        "INSERT INTO STAVKE_RADNIH_NALOGA_PRIVREMENO "
        "(SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) VALUES ");
    // Ends with GOT_PR_SIFRA and then Multiuser_sifra, the reverse of the two rework statements
    // below: 5, 9 here means product 5 in instance 9. Identical rows are accepted, so this table
    // must not get the uniqueness rule of the rework cost lines.
    const QString cost = QStringLiteral(
        "INSERT INTO STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO "
        "(SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA, CIJENA, VRIJEDNOST, GOT_PR_SIFRA, Multiuser_sifra) VALUES ");
    // Consumed article and cost line of a rework order in the making; the
    // last value is GOT_PR_SIFRA, the product that took the line.
    const QString consumed = QStringLiteral(
        "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO "
        "(SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra, GOT_PR_SIFRA) "
        "VALUES ");
    // Follows the same rule as consumed articles: repeats are refused only among unassigned lines.
    // The price counts towards the comparison, so 2 at 10 giving 20 and 2 at 12 giving 24 may
    // stand side by side under one description. An empty description is compared like any other
    // text, and its repeat is refused.
    const QString service = QStringLiteral(
        "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO "
        "(SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, Multiuser_sifra, "
        "GOT_PR_SIFRA) VALUES ");
    // Document kind belongs to the key along with warehouse, year and number, so a work order 4
    // and a rework order 4 can both be stored. Date and description do not: changing both still
    // leaves a second work order 4 refused.
    const QString stored = QStringLiteral(
        "INSERT INTO OtvoreniDokumenti (Skladiste, Godina, Dokument, Broj, Datum, Opis, OdredisnoSkladiste) VALUES ");

    // Cases with an UPDATE as the attempt cover what an insert cannot: two lines that were allowed
    // separately becoming alike when a product takes them. Bills of materials are deliberately
    // loose, with repeated articles and repeated parts both accepted. The part rows also show that
    // a part may name bill 1 while no such bill exists, unlike posted order lines, which need
    // their header.
    const velto::test::KeyCase cases[] = {
        {"second work order with the same number in one warehouse and year", {order + "(1, 2026, 1, 'a')"},
         order + "(1, 2026, 1, 'b')", true},
        {"the same work-order number in another warehouse", {order + "(1, 2026, 1, 'a')"}, order + "(2, 2026, 1, 'b')",
         false},
        {"the same work-order number in another year", {order + "(1, 2026, 1, 'a')"}, order + "(1, 2027, 1, 'b')",
         false},
        {"work order without a number", {}, "INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA) VALUES (1, 2026)", true},
        {"work-order description of 255 characters", {}, order + "(1, 2026, 1, '" + QString(255, u'x') + "')", false},
        {"work-order description of 256 characters", {}, order + "(1, 2026, 1, '" + QString(256, u'x') + "')", true},
        {"rework order numbered like a work order", {order + "(1, 2026, 1, 'a')"}, rework + "(1, 2026, 1)", false},
        {"second rework order with the same number", {rework + "(1, 2026, 1)"}, rework + "(1, 2026, 1)", true},
        {"the same rework-order number in another warehouse", {rework + "(1, 2026, 1)"}, rework + "(2, 2026, 1)",
         false},

        {"second material row for one article and stock row under one code", {material + "(1, 2026, 1, 7, 3, 2, 9)"},
         material + "(1, 2026, 1, 7, 3, 1, 9)", true},
        {"the same article from another stock row", {material + "(1, 2026, 1, 7, 3, 2, 9)"},
         material + "(1, 2026, 1, 7, 4, 1, 9)", false},
        {"the same article and stock row under stock row number 0", {material + "(1, 2026, 1, 7, 0, 2, 9)"},
         material + "(1, 2026, 1, 7, 0, 1, 9)", true},
        {"the same article and stock row in another program instance", {material + "(1, 2026, 1, 7, 3, 2, 9)"},
         material + "(1, 2026, 1, 7, 3, 1, 10)", false},
        {"two identical cost rows of a work order in the making", {cost + "(1, 2026, 1, 'Rad', 2, 10, 20, 5, 9)"},
         cost + "(1, 2026, 1, 'Rad', 2, 10, 20, 5, 9)", false},

        {"an article taken again from the same stock row while unassigned", {consumed + "(1, 2026, 1, 7, 3, 2, 9, 0)"},
         consumed + "(1, 2026, 1, 7, 3, 1, 9, 0)", true},
        {"the same article and stock row after a product took the first", {consumed + "(1, 2026, 1, 7, 3, 2, 9, 5)"},
         consumed + "(1, 2026, 1, 7, 3, 1, 9, 0)", false},
        {"the same article and stock row in another program instance", {consumed + "(1, 2026, 1, 7, 3, 2, 9, 0)"},
         consumed + "(1, 2026, 1, 7, 3, 1, 10, 0)", false},
        {"a second product taking the repeated article",
         {consumed + "(1, 2026, 1, 7, 3, 2, 9, 5)", consumed + "(1, 2026, 1, 7, 3, 1, 9, 0)"},
         "UPDATE STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO SET GOT_PR_SIFRA = 6 WHERE GOT_PR_SIFRA = 0 AND Multiuser_sifra = 9",
         false},
        {"the same product taking the repeated article again",
         {consumed + "(1, 2026, 1, 7, 3, 2, 9, 5)", consumed + "(1, 2026, 1, 7, 3, 1, 9, 0)"},
         "UPDATE STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO SET GOT_PR_SIFRA = 5 WHERE GOT_PR_SIFRA = 0 AND Multiuser_sifra = 9",
         false},
        {"averaging articles that two products took from one stock row",
         {consumed + "(1, 2026, 1, 7, 3, 2, 9, 5)", consumed + "(1, 2026, 1, 7, 3, 1, 9, 6)"},
         "UPDATE STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO SET GOT_PR_SIFRA = 1 WHERE Multiuser_sifra = 9", false},

        {"a cost line repeating an unassigned one", {service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 0)"},
         service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 0)", true},
        {"an empty description repeated", {service + "(1, 2026, 1, '', 2, 10, 20, 9, 0)"},
         service + "(1, 2026, 1, '', 2, 10, 20, 9, 0)", true},
        {"a cost line of the same description at another price",
         {service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 0)"}, service + "(1, 2026, 1, 'Lakiranje', 2, 12, 24, 9, 0)",
         false},
        {"a repeated cost line after a product took the first", {service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 5)"},
         service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 0)", false},
        {"averaging cost lines alike that two products took",
         {service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 5)", service + "(1, 2026, 1, 'Lakiranje', 2, 10, 20, 9, 6)"},
         "UPDATE STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO SET GOT_PR_SIFRA = 1 WHERE Multiuser_sifra = 9", false},
        {"posted rework order with one article and stock row on two lines",
         {rework + "(1, 2026, 1)",
          "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, "
          "GOT_PR_SIFRA) VALUES (1, 2026, 1, 7, 3, 1)"},
         "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, "
         "GOT_PR_SIFRA) VALUES (1, 2026, 1, 7, 3, 1)",
         false},
        {"posted material line without its work order", {},
         "INSERT INTO STAVKE_RADNIH_NALOGA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA) VALUES (1, 2026, 1, 7)",
         true},
        {"posted cost line without its rework order", {order + "(1, 2026, 1, 'a')"},
         "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_USLUGE (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS) "
         "VALUES (1, 2026, 1, 'Rad')",
         true},

        {"two bills of materials for one article", {"INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (5)"},
         "INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (5)", false},
        {"the same part twice in one bill",
         {"INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (1, 7, 2)"},
         "INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (1, 7, 2)", false},

        {"second stored work order with the same number", {stored + "(1, 2026, 'RADNI_NALOZI', 4, '2026-03-02', 'a', 1)"},
         stored + "(1, 2026, 'RADNI_NALOZI', 4, '2026-03-03', 'b', 1)", true},
        {"stored work order of the same number in another year",
         {stored + "(1, 2026, 'RADNI_NALOZI', 4, '2026-03-02', 'a', 1)"},
         stored + "(1, 2027, 'RADNI_NALOZI', 4, '2027-03-02', 'b', 1)", false},
        {"stored document of another kind with the same number",
         {stored + "(1, 2026, 'RADNI_NALOZI', 4, '2026-03-02', 'a', 1)"},
         stored + "(1, 2026, 'RADNI_NALOZI_DORADA', 4, '2026-03-02', 'b', 1)", false},
    };
    velto::test::expectKeyCases(cases);
}

// An order and its lines, as the posting writes them and the cancellation
// (work orders) or reversal (rework orders) deletes them.
struct OrderKind
{
    // Table whose rows own the others through warehouse, year and order number.
    const char *header;
    // Posted material or consumed-article lines.
    const char *lines;
    // Posted cost or service lines, which carry a description instead of an article.
    const char *costs;
};

TEST(KeysProduction, CancelledOrderTakesItsLinesWithIt)
{
    // Both kinds use the same column names for everything written below, so one set of statements
    // with the table name filled in covers them.
    const OrderKind kinds[] = {
        {"RADNI_NALOZI", "STAVKE_RADNIH_NALOGA", "STAVKE_RADNIH_NALOGA_TROSKOVI"},
        {"RADNI_NALOZI_DORADA", "STAVKE_RADNIH_NALOGA_DORADA", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE"},
    };
    for (const OrderKind &kind : kinds) {
        // Opened inside the loop so that each kind starts with empty tables and order numbers 1
        // and 2 are free.
        velto::test::TempCompany company;
        auto &db = company.db();
        const QString header = QString::fromLatin1(kind.header);
        const QString lines = QString::fromLatin1(kind.lines);
        const QString costs = QString::fromLatin1(kind.costs);
        {
            // The posting may write the lines before their header: the
            // relation is checked when the posting commits.
            velto::db::Transaction tx(db);
            // Two orders are needed: number 1 is deleted later, and number 2 shows that the
            // deletion keeps to its own order. Each gets one material line and one cost line.
            for (int number : {1, 2}) {
                // Comes before the header on purpose. A relation checked at each statement would
                // refuse this insert at once.
                db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, BROJ_PRIMKE, "
                                       "KOLICINA) VALUES (1, 2026, ?, 7, 3, 2)")
                            .arg(lines),
                        {number});
                db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA) "
                                       "VALUES (1, 2026, ?, 'Rad', 1)")
                            .arg(costs),
                        {number});
                // Written last but in the same transaction, so each line has its order by the time
                // of the commit.
                db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (1, 2026, ?)")
                            .arg(header),
                        {number});
            }
            // The commit is where a missing header would surface. A throw is recorded as a failure
            // without ending the test, so the second kind is still tried.
            EXPECT_NO_THROW(tx.commit()) << kind.header << ": lines written before their header";
        }
        // Without both headers the deletion checks would prove nothing: zero lines could simply
        // mean that the posting was never stored.
        if (count(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(header)) != 2)
            continue;

        // Only the header is deleted by statement; its lines must disappear through the relation.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_RADNOG_NALOGA = 1")
                    .arg(header));
        for (const QString &table : {lines, costs}) {
            // Order 1 must leave nothing in either line table, or the leftovers would attach to
            // whichever order takes number 1 next.
            EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BROJ_RADNOG_NALOGA = 1").arg(table)), 0)
                << table.toStdString() << ": line of the cancelled order left behind";
            // Exactly the one line written for order 2 must remain. A deletion matching only
            // warehouse and year would bring this to 0.
            EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BROJ_RADNOG_NALOGA = 2").arg(table)), 1)
                << table.toStdString() << ": line of another order deleted";
        }

        // The next order may take the freed number and starts without lines.
        db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (1, 2026, 1)").arg(header));
        // Order 1 exists again at this point, so a count above 0 would mean it had inherited
        // material from the cancelled one.
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BROJ_RADNOG_NALOGA = 1").arg(lines)), 0)
            << kind.header;
    }
}

using velto::test::EmptyValue;

// Null and 0 are different answers here, and each case fixes which one a column takes when the
// insert leaves it out. Unassigned rework lines hold product 0, while the cost line of an
// automatic work order holds Null, so the two must not be given a common default.
TEST(KeysProduction, ValuesLeftEmptyAreWhatTheReadersTestFor)
{
    // An expected QVariant() demands Null; a number demands that value. Cases that count with IS
    // NULL or = 0 expect 1, the single row just inserted, so they test the very condition a reader
    // would use. The orders outside any situation take number 2 because the loop has already
    // written number 1 of both kinds.
    const EmptyValue values[] = {
        {"material line waits for its tax group (filled where GRUPA_POREZA IS NULL)",
         "INSERT INTO STAVKE_RADNIH_NALOGA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA) VALUES (1, 2026, 1, 7)",
         "SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA WHERE GRUPA_POREZA IS NULL", 1},
        {"consumed line of a rework order waits for its tax group",
         "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA) "
         "VALUES (1, 2026, 1, 7)",
         "SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_DORADA WHERE GRUPA_POREZA IS NULL", 1},
        {"part without a preferred stock batch",
         "INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (1, 7, 2)",
         "SELECT BROJ_PRIMKE FROM STAVKE_SASTAVNICA", QVariant()},
        {"part whose preferred batch is batch 0",
         "INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA, BROJ_PRIMKE) VALUES (1, 7, 2, 0)",
         "SELECT BROJ_PRIMKE FROM STAVKE_SASTAVNICA", 0},
        {"work order outside any situation",
         "INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (1, 2026, 2)",
         "SELECT SITUACIJA FROM RADNI_NALOZI WHERE BROJ_RADNOG_NALOGA = 2", 0},
        {"rework order outside any situation",
         "INSERT INTO RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (1, 2026, 2)",
         "SELECT SITUACIJA FROM RADNI_NALOZI_DORADA WHERE BROJ_RADNOG_NALOGA = 2", 0},
        {"consumed line not yet taken by a product",
         "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO (SIFRA_ARTIKLA, Multiuser_sifra) VALUES (7, 9)",
         "SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO WHERE GOT_PR_SIFRA = 0 AND Multiuser_sifra = 9", 1},
        {"cost line not yet taken by a product",
         "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO (OPIS, Multiuser_sifra) VALUES ('Rad', 9)",
         "SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO WHERE GOT_PR_SIFRA = 0", 1},
        {"cost line of the till's automatic work order names no product",
         "INSERT INTO STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO (OPIS, Multiuser_sifra) VALUES ('Rad', 9)",
         "SELECT GOT_PR_SIFRA FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO", QVariant()},
    };
    for (const EmptyValue &v : values) {
        // A new company per case lets the queries without a WHERE read the inserted row and
        // nothing else.
        velto::test::TempCompany company;
        auto &db = company.db();
        // Posted lines need their header.
        db.exec(QStringLiteral("INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (1, 2026, 1)"));
        // Both headers are written for every case, whichever kind it uses, so the inserts can all
        // refer to order 1 without a setup of their own.
        db.exec(QStringLiteral("INSERT INTO RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (1, 2026, 1)"));
        try {
            db.exec(text(v.insert));
        } catch (const DbError &e) {
            // A refused insert fails this case alone. Reading afterwards is skipped because the
            // row is not there, and a second failure would only blur the first.
            ADD_FAILURE() << v.what << ": " << e.what();
            continue;
        }
        const QVariant value = db.scalar(text(v.read));
        // Null needs a branch of its own because toInt turns it into 0. An expected 0 held in a
        // QVariant is not null and goes to the numeric comparison.
        if (v.expected.isNull())
            EXPECT_TRUE(value.isNull()) << v.what;
        else
            EXPECT_EQ(value.toInt(), v.expected.toInt()) << v.what;
    }
}

// Bill codes must not be reused, unlike order numbers, because deleting a bill does not take its
// parts along. A new bill under an old code would silently acquire them.
TEST(KeysProduction, DeletedBillGivesItsCodeToNoNewBill)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // Keeps the code handed out, since both the part and the final comparison depend on it.
    const qint64 first = db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (5)"));
    // Tied to the bill by code only, which is what makes a reused code harmful.
    db.exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (?, 7, 2)"),
            {first});
    // Leaves the table of bills empty. Numbering from the highest code still present would now
    // start over and hand out the deleted code again.
    db.exec(QStringLiteral("DELETE FROM SASTAVNICE WHERE SIFRA_ARTIKLA = 5"));
    const qint64 next = db.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (6)"));
    // If the first bill got 1, the next must get at least 2. A gap is accepted; only the old code
    // or a lower one fails.
    EXPECT_GT(next, first);
    // The parts left behind by the deleted bill belong to no bill.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM STAVKE_SASTAVNICA INNER JOIN SASTAVNICE "
                                       "ON STAVKE_SASTAVNICA.SIFRA_SASTAVNICE = SASTAVNICE.SIFRA_SASTAVNICE")),
              0);
}

// The rework grids tell a line that no product has taken (the only kind
// that may be deleted) by an empty "složeni artikal".
TEST(KeysProduction, ReworkLinesNameTheProductTheyWentInto)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // Article 5 is the product and article 7 the part consumed. The product needs a row here
    // because the grid is expected to show its name, not its code.
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (5, 'Stol'), (7, 'Daska')"));
    // Only the stock row and the product vary. The stock rows must differ because two unassigned
    // lines of article 7 under one instance may not share one.
    const QString consumed = QStringLiteral(
        "INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO (SKLADISTE, GODINA, SIFRA_ARTIKLA, BROJ_PRIMKE, "
        "NABAVNA_CIJENA, Multiuser_sifra, GOT_PR_SIFRA) VALUES (1, 2026, 7, ?, 4.5, 9, ?)");
    // Product 0, the line not yet taken: the grid must show it with an empty product, the one case
    // where it may be deleted.
    db.exec(consumed, {3, 0});
    // Taken by product 5, so the grid must show 'Stol'.
    db.exec(consumed, {4, 5});
    // Product 1 is the mark set by averaging, not an article: no article 1 exists here, and the
    // grid must still show 'uprosječeno' rather than an empty cell, or the line would look
    // deletable.
    db.exec(consumed, {5, 1});
    db.exec(consumed, {6, 0}); // another program instance's line below
    // Moves the line from stock row 6 to instance 10, which leaves three lines under instance 9.
    db.exec(QStringLiteral("UPDATE STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO SET Multiuser_sifra = 10 WHERE BROJ_PRIMKE = 6"));

    // Runs the stored query itself, so the test covers its column names, its column order and its
    // filter by instance together.
    QSqlQuery rows = db.execNamed(velto::db::storedQuery(QStringLiteral("STAVKE_RADNOG_NALOGA_DORADA_PRIVREMENO")),
                                  {{QStringLiteral("MULTISIFRA"), 9}});
    // Purchase price at column 3, hidden from users without the right.
    const int product = rows.record().indexOf(text("složeni artikal"));
    // indexOf gives -1 for a missing column, and every later read of the product would then be
    // meaningless, so the test stops here.
    ASSERT_GE(product, 0);
    QStringList seen;
    while (rows.next()) {
        // Read by position because the position itself is relied on: a column inserted before the
        // price would shift it and fail here.
        EXPECT_DOUBLE_EQ(rows.value(3).toDouble(), 4.5);
        // Null becomes "-" so that an empty product stays visible in the list and differs from an
        // empty string.
        seen << (rows.value(product).isNull() ? QStringLiteral("-") : rows.value(product).toString());
    }
    // Compares content, number and order at once: stock rows 3, 4 and 5 in the order they were
    // written. The line of instance 10 would show up as a second "-".
    EXPECT_EQ(seen, (QStringList{QStringLiteral("-"), QStringLiteral("Stol"), text("uprosječeno")}));
}

} // namespace
