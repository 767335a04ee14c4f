// The books and payments of a new company: the built-in entry type of the
// KPI book, the keys that refuse a number already taken (and the repeats
// they must let through), what a closing does when its payment goes, and
// the balances that the saved queries of cards and debts work out.
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "support/keycases.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

using velto::db::DbError;

namespace {

using velto::test::text;

// A new company has to start with exactly one KPI entry type, code 1, and no rows in the books.
// Both sides matter: rows written without an entry type rely on code 1, while a stray row in a
// book would mix with the rows a transfer brings in.
TEST(KeysBooks, NewCompanyHoldsTheBuiltInEntryTypeAndNoBookRows)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // The count is exact, so a second built-in type fails here as surely as a missing one. The
    // next check wants a name as well: a null or empty NAZIV both come out as an empty string.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KPI_TIPOVI_UPISA")).toInt(), 1);
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT NAZIV FROM KPI_TIPOVI_UPISA WHERE SIFRA = 1")).toString().isEmpty());

    // The year-end transfer copies opening balances and entry types into a
    // new file made from the template: it must find none of its own.
    const char *empty[] = { "KNJIGE_ULAZNIH_RACUNA", "UPLATE_URA", "PLACANJA", "PLACANJA_VP",
        "\"DOBAVLJACI POCETNO STANJE\"", "UPLATE", "NAPLATA", "\"PARTNERI POCETNO STANJE\"", "BLAGAJNA_UPLATNICE",
        "BLAGAJNA_ISPLATNICE", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS", "POPIS_DUGOTRAJNE_IMOVINE_REV1",
        "POPIS_DUGOTRAJNE_IMOVINE", "PDVObrasciOd2006", "PDVObrasciOd_01_03_2012", "PDVObrasciOd_01_01_2014" };
    // A table name cannot be bound as a parameter, so it is pasted into the statement. That is why
    // the names with spaces carry their own SQL quotes in the list. EXPECT lets the loop go on
    // after a failure, and the streamed name tells which table held rows.
    for (const char *table : empty)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(text(table))).toInt(), 0) << table;
}

// A case writes the statements of `setup`, then `attempt`, in a new
// company; `refused` says whether the design must refuse the attempt.
TEST(KeysBooks, KeysRefuseANumberAlreadyTaken)
{
    // These prefixes stop at VALUES so that a case can append its own row. They serve the setup
    // only; each attempt is spelled out in full and mostly names fewer columns.
    const QString entry
        = text("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\") VALUES ");
    const QString kpi = QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\") VALUES ");
    const QString receipt = QStringLiteral("INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ, Iznos) VALUES ");
    const QString payout = QStringLiteral("INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ, Iznos) VALUES ");
    const QString asset = QStringLiteral(
        "INSERT INTO POPIS_DUGOTRAJNE_IMOVINE_REV1 (Godina, \"Redni broj\", \"Naziv stvari\") VALUES ");
    // Sifra is written by hand here, so that a closing in the same case can name its payment by a
    // known number.
    const QString payment = QStringLiteral("INSERT INTO UPLATE (Sifra, Skladiste, Godina, Partner, Iznos) VALUES ");
    const QString closing = text("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Iznos, "
                                 "\"Sifra uplate\") VALUES ");
    const QString customerBalance = text("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, "
                                         "Opis, Duguje, \"Potražuje\") VALUES ");
    const QString supplierBalance = text("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Opis, Duguje, "
                                         "\"Potražuje\") VALUES ");
    // Most refusals have a neighbour that uses the same columns with one key part changed and must
    // pass. Entry (1, 2026, 7) is refused when taken, yet (2, 2026, 7) and (1, 2027, 7) go in.
    // This shows that the number is what is refused, not the columns left out. Keep such pairs
    // together when changing a key. The repeats near the end, such as opening balances and equal
    // closings, must pass, so those tables may not get a unique key over these columns.
    const velto::test::KeyCase cases[] = {
        { "entry number taken in the book and year", { entry + "(1, 2026, 7, 'R-1')" },
            "INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (1, 2026, 7)", true },
        { "same entry number in another book", { entry + "(1, 2026, 7, 'R-1')" },
            "INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (2, 2026, 7)", false },
        { "same entry number in another year", { entry + "(1, 2026, 7, 'R-1')" },
            "INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (1, 2027, 7)", false },
        { "entry renumbered onto a taken number", { entry + "(1, 2026, 7, 'R-1')", entry + "(1, 2026, 8, 'R-2')" },
            "UPDATE KNJIGE_ULAZNIH_RACUNA SET \"Redni broj\" = 7 WHERE \"Redni broj\" = 8", true },
        { "entry without a number", {}, "INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA) VALUES (1, 2026)", true },
        { "KPI number taken in the year", { kpi + "(2026, 3)" },
            "INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\") VALUES (2026, 3)", true },
        { "same KPI number in another year", { kpi + "(2026, 3)" },
            "INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\") VALUES (2027, 3)", false },
        { "KPI entry changed to another row's number", { kpi + "(2026, 3)", kpi + "(2026, 4)" },
            "UPDATE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS SET \"REDNI BROJ\" = 3 WHERE \"REDNI BROJ\" = 4", true },
        { "cash receipt number taken in the warehouse and year", { receipt + "(1, 2026, 5, 10)" },
            "INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ) VALUES (1, 2026, 5)", true },
        { "cash payout number taken in the warehouse and year", { payout + "(1, 2026, 5, 10)" },
            "INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ) VALUES (1, 2026, 5)", true },
        { "payout 5 beside receipt 5", { receipt + "(1, 2026, 5, 10)" },
            "INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ) VALUES (1, 2026, 5)", false },
        { "receipt 5 of another warehouse", { receipt + "(1, 2026, 5, 10)" },
            "INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ) VALUES (2, 2026, 5)", false },
        { "VAT return number taken in the year",
            { "INSERT INTO PDVObrasciOd_01_03_2012 (GODINA, Rbr, DatumOd) VALUES (2026, 1, '2026-01-01')" },
            "INSERT INTO PDVObrasciOd_01_03_2012 (GODINA, Rbr) VALUES (2026, 1)", true },
        { "old-form VAT return number taken in the year",
            { "INSERT INTO PDVObrasciOd2006 (GODINA, Rbr) VALUES (2011, 1)" },
            "INSERT INTO PDVObrasciOd2006 (GODINA, Rbr) VALUES (2011, 1)", true },
        { "VAT return of the new form numbered like an old-form one",
            { "INSERT INTO PDVObrasciOd2006 (GODINA, Rbr) VALUES (2012, 1)" },
            "INSERT INTO PDVObrasciOd_01_03_2012 (GODINA, Rbr) VALUES (2012, 1)", false },
        { "fixed asset number taken in the year", { asset + "(2026, 1, 'Kombi')" },
            "INSERT INTO POPIS_DUGOTRAJNE_IMOVINE_REV1 (Godina, \"Redni broj\") VALUES (2026, 1)", true },
        { "same fixed asset number in the next year", { asset + "(2026, 1, 'Kombi')" },
            "INSERT INTO POPIS_DUGOTRAJNE_IMOVINE_REV1 (Godina, \"Redni broj\") VALUES (2027, 1)", false },
        { "KPI entry type copied in with its own code", {},
            "INSERT INTO KPI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (7, 'Amortizacija')", false },
        { "built-in KPI entry type added again", {}, "INSERT INTO KPI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (1, 'Drugi')",
            true },
        { "second opening balance of a customer in one warehouse and year",
            { customerBalance + text("(1, 2026, 5, 'Početno stanje', 100, 0)") },
            "INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Duguje) VALUES (1, 2026, 5, 100)",
            false },
        { "second opening balance of a supplier in one year",
            { supplierBalance + text("(5, 2026, 'Početno stanje', 0, 80)") },
            "INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Duguje) VALUES (5, 2026, 80)", false },
        { "two equal closings of one invoice by one payment",
            { payment + "(1, 1, 2026, 5, 100)", closing + "(1, 1, 2026, 9, 50, 1)" },
            "INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Iznos, \"Sifra uplate\") "
            "VALUES (1, 1, 2026, 9, 50, 1)",
            false },
        { "closing drawn from a payment that does not exist", {},
            "INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Iznos, \"Sifra uplate\") "
            "VALUES (1, 1, 2026, 9, 50, 42)",
            true },
        { "two payments of one own-consumption invoice",
            { "INSERT INTO PLACANJA_VP (\"Redni broj knjige UFA VP\", Iznos) VALUES (3, 10)" },
            "INSERT INTO PLACANJA_VP (\"Redni broj knjige UFA VP\", Iznos) VALUES (3, 10)", false },
    };
    velto::test::expectKeyCases(cases);
}

// The KPI book window renumbers a year in two passes (first above the
// highest number, then 1, 2, 3, ...) so that the key never meets itself.
TEST(KeysBooks, KpiYearRenumbersInTwoPasses)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // The numbers are written out of order, with gaps, and each is also the day of its date: 5
    // gives 2026-03-05. The date therefore still tells which row is which once the numbers have
    // changed. TIP_UPISA is left out on purpose, for the default checked at the end.
    for (int number : { 5, 2, 9 })
        db.exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", "
                               "\"NADNEVAK PRIMITKA / IZDATKA\") VALUES (2026, ?, ?)"),
            { number, QStringLiteral("2026-03-%1").arg(number, 2, 10, QLatin1Char('0')) });
    {
        // Both passes share one transaction, committed only after the second, so the interim
        // numbers are never committed by themselves. The block closes before the checks read the
        // result.
        velto::db::Transaction tx(db);
        // The step of 10 is above the highest number, 9, so 2, 5 and 9 become 12, 15 and 19. No
        // new number equals an old one, whatever order the rows are changed in. A step of 3 would
        // not do: 2 would become 5 while another row may still hold it.
        db.exec(QStringLiteral("UPDATE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS SET \"REDNI BROJ\" = \"REDNI BROJ\" + 10 "
                               "WHERE GODINA = 2026"));
        int next = 1;
        // The raised numbers are taken in ascending order, which keeps the order of the entries:
        // 12 becomes 1, 15 becomes 2 and 19 becomes 3. The targets lie below all the raised
        // numbers, so no update here meets a number still in use.
        for (int old : { 12, 15, 19 })
            db.exec(QStringLiteral("UPDATE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS SET \"REDNI BROJ\" = ? "
                                   "WHERE GODINA = 2026 AND \"REDNI BROJ\" = ?"),
                { next++, old });
        tx.commit();
    }
    // Number 3 must now be the row that began as 9, which its date proves. Checking only that 1, 2
    // and 3 exist would not notice entries that had changed places.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"NADNEVAK PRIMITKA / IZDATKA\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS "
                                       "WHERE \"REDNI BROJ\" = 3"))
                  .toString(),
        QStringLiteral("2026-03-09"));
    // A row written without an entry type carries the built-in type 1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MIN(TIP_UPISA) * MAX(TIP_UPISA) FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"))
                  .toInt(),
        1);
}

// What a row written with only the columns its writer knows holds in the
// others: the amount columns of an incoming invoice are 0 (readers add
// them up), the card type of a cash payment stays empty.
TEST(KeysBooks, RowsWrittenWithFewColumnsTakeTheirDefaults)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // A save at the general rate of 25 % writes the 25 % group alone.
    db.exec(text("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", \"Tip računa\", "
                 "Osnovica25, PretporezUkupno25, PretporezOdbiti25, \"Iznos računa sa porezom\") "
                 "VALUES (1, 2026, 1, 'R-7', 'R-1', 100, 25, 25, 125)"));
    // In SQL one NULL term makes the whole sum NULL, so a single query checks all five columns.
    // Only Osnovica25 was written, so the sum is 100 when the other four default to 0.
    const QVariant bases = db.scalar(QStringLiteral(
        "SELECT Osnovica0 + Osnovica10 + Osnovica22 + Osnovica23 + Osnovica25 FROM KNJIGE_ULAZNIH_RACUNA"));
    ASSERT_FALSE(bases.isNull());
    EXPECT_DOUBLE_EQ(bases.toDouble(), 100.0);
    // None of these seven columns was named in the insert, not even PretporezNeOdbiti25, which
    // belongs to the rate that was saved. Each must therefore come from its default.
    const QVariant taxes = db.scalar(
        QStringLiteral("SELECT PretporezUkupno10 + PretporezUkupno22 + PretporezUkupno23 + PretporezNeOdbiti10 + "
                       "PretporezNeOdbiti22 + PretporezNeOdbiti23 + PretporezNeOdbiti25 FROM KNJIGE_ULAZNIH_RACUNA"));
    // A null QVariant converts to 0.0, which is the very value expected below. Without this check,
    // columns left NULL would pass as zeros.
    ASSERT_FALSE(taxes.isNull());
    EXPECT_DOUBLE_EQ(taxes.toDouble(), 0.0);

    // insert() hands back the key of the new row, which the next query uses as Sifra. The card
    // type is not named, and it must read as NULL, not as 0 or an empty text.
    const qint64 payment = db.insert(text("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos) "
                                          "VALUES (1, 2026, 5, 'gotovina', '2026-03-02', 'blagajna', 40)"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT \"Tip kartice\" FROM UPLATE WHERE Sifra = ?"), { payment }).isNull());
}

// A closing goes with its payment: deleting a payment (payment list,
// deletion of an invoice's payments) removes its closings and no other.
TEST(KeysBooks, DeletingAPaymentRemovesItsClosings)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // The three open places are the invoice number, the amount and the payment that covers it.
    const QString closing = text("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Iznos, "
                                 "\"Sifra uplate\") VALUES (1, 1, 2026, ?, ?, ?)");
    qint64 first = 0;
    qint64 second = 0;
    {
        // The closing may be written before its payment inside one posting.
        velto::db::Transaction tx(db);
        // This closing names payment 1 before any payment exists. It can only work if the link is
        // checked at the commit and not at each statement, and if the first payment of a new
        // company gets the number 1.
        db.exec(closing, { 10, 60, 1 });
        first = db.insert(
            QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Iznos) VALUES (1, 2026, 5, 100)"));
        // Invoice 11 is closed by both payments, 40 from the first and 30 from the second. A
        // deletion that went by invoice instead of by payment would take the wrong closing too,
        // and the checks below would show it.
        db.exec(closing, { 11, 40, first });
        second = db.insert(
            QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Iznos) VALUES (1, 2026, 5, 30)"));
        db.exec(closing, { 11, 30, second });
        tx.commit();
    }
    // This ties the literal 1 used above to the key really given. If it differed, the closing of
    // invoice 10 would not belong to the payment deleted next, and the counts would mean nothing.
    ASSERT_EQ(first, 1);

    db.exec(QStringLiteral("DELETE FROM UPLATE WHERE Sifra = ?"), { first });
    // Of the three closings, 60 and 40 hung on the first payment and go with it. The one left is
    // the 30, and the next check makes sure it still points to the second payment.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA")).toInt(), 1);
    EXPECT_EQ(db.scalar(text("SELECT \"Sifra uplate\" FROM NAPLATA")).toLongLong(), second);
}

// The balances the saved queries give the cards, the debt lists, the VAT
// warnings of open payments and the year-end transfer.
TEST(KeysBooks, CardsAndDebtsBalanceInvoicesPaymentsAndOpeningBalances)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    const qint64 customer = db.insert(text("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac d.o.o.')"));
    const qint64 supplier = db.insert(text("INSERT INTO PARTNERI (NAZIV) VALUES ('Dobavljač d.d.')"));

    // Invoice 1 of 125 fully paid, invoice 2 of 100 paid 40 from a payment
    // of 60, invoice 3 of 50 paid and then cancelled with its payment.
    const QString invoice = text("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                 "\"SIFRA PARTNERA\", STORNO, DATUM_STORNA) VALUES (1, 1, 2026, ?, ?, ?, ?, ?)");
    // An invoice has no total of its own in these inserts: the amount comes from its lines. The
    // open places are the invoice number, the article and the line amount.
    const QString line = QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                        "SIFRA, BROJ_PRIMKE, UKUPNO_) VALUES (1, 1, 2026, ?, 'ART', ?, 0, ?)");
    const QString payment = QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos) "
                                           "VALUES (1, 2026, ?, 'gotovina', ?, ?, ?)");
    const QString closing = text("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                                 "Iznos, \"Sifra uplate\") VALUES (1, 1, 2026, ?, 'gotovina', ?, ?, ?)");
    db.exec(invoice, { 1, QStringLiteral("2026-01-10"), customer, 0, QVariant() });
    db.exec(invoice, { 2, QStringLiteral("2026-01-15"), customer, 0, QVariant() });
    // A cancelled invoice is marked with -1 in STORNO and has a cancellation date; the two live
    // ones hold 0 and a null date.
    db.exec(invoice, { 3, QStringLiteral("2026-01-20"), customer, -1, QStringLiteral("2026-01-25") });
    // Invoice 1 gets its 125 from two lines, 100 and 25, so a query that read a single line would
    // show the wrong debt.
    db.exec(line, { 1, 1, 100.0 });
    db.exec(line, { 1, 2, 25.0 });
    db.exec(line, { 2, 1, 100.0 });
    db.exec(line, { 3, 1, 50.0 });
    // The variable p is reused for each payment, so each closing has to follow its own payment
    // directly. Moving one past the next insert would tie it to the wrong payment without any
    // error.
    qint64 p = db.insert(payment, { customer, QStringLiteral("2026-01-11"), QStringLiteral("izvod"), 125.0 });
    db.exec(closing, { 1, QStringLiteral("2026-01-11"), 125.0, p });
    // The payment is 60 but only 40 of it closes invoice 2. This leaves two different figures to
    // find: 60 still owed on the invoice (100 - 40) and 20 of the payment not applied (60 - 40).
    p = db.insert(payment, { customer, QStringLiteral("2026-01-16"), QStringLiteral("blagajna"), 60.0 });
    db.exec(closing, { 2, QStringLiteral("2026-01-16"), 40.0, p });
    p = db.insert(payment, { customer, QStringLiteral("2026-01-21"), QStringLiteral("blagajna"), 50.0 });
    db.exec(closing, { 3, QStringLiteral("2026-01-21"), 50.0, p });
    // The cancellation is booked as a second payment and closing of -50, so that both the payments
    // and the closings of invoice 3 add up to zero. The customer's balance is then 125 + 100
    // invoiced, plus 30 opening, less 185 paid, which is 70.
    p = db.insert(payment, { customer, QStringLiteral("2026-01-25"), QStringLiteral("Storno"), -50.0 });
    db.exec(closing, { 3, QStringLiteral("2026-01-25"), -50.0, p });
    db.exec(text("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis, Duguje, "
                 "\"Potražuje\") VALUES (1, 2026, ?, '2026-01-01', 'Početno stanje', 30, 0)"),
        { customer });

    // Entry 1 of 1250 paid in full, entry 2 of 500 paid 200 from a payment
    // of 300, an opening balance of 80 owed to the supplier.
    const QString entry = text("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                               "\"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", \"Iznos računa sa porezom\") "
                               "VALUES (1, 2026, ?, ?, ?, ?, 'R-1', ?)");
    db.exec(entry, { 1, QStringLiteral("U-1"), QStringLiteral("2026-02-01"), supplier, 1250.0 });
    db.exec(entry, { 2, QStringLiteral("U-2"), QStringLiteral("2026-02-05"), supplier, 500.0 });
    const QString supplierPayment = QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos) "
                                                   "VALUES (2026, ?, 'gotovina', ?, 'isplatnica', ?)");
    const QString part = QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Datum, Iznos, "
                                        "\"Sifra uplate URA\") VALUES (1, 2026, ?, ?, ?, ?)");
    p = db.insert(supplierPayment, { supplier, QStringLiteral("2026-02-10"), 1250.0 });
    db.exec(part, { 1, QStringLiteral("2026-02-10"), 1250.0, p });
    // Here too the payment is larger than the part applied: 200 of 300 goes to entry 2. The entry
    // still owes 300 (500 - 200), and 100 of the payment stays open.
    p = db.insert(supplierPayment, { supplier, QStringLiteral("2026-02-12"), 300.0 });
    db.exec(part, { 2, QStringLiteral("2026-02-12"), 200.0, p });
    db.exec(text("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje, \"Potražuje\") "
                 "VALUES (?, 2026, '2026-01-01', 'Početno stanje', 0, 80)"),
        { supplier });

    // Each row is a query that yields one number, with the number it must give. The card queries
    // have no partner in their WHERE, so they depend on this test having one customer and one
    // supplier with bookings.
    struct Expected
    {
        const char *what;
        const char *sql;
        double value;
    };
    // The cards count debit minus credit, so the signs differ by side. A customer who owes shows a
    // positive balance, 70. A supplier who is owed shows a negative one: 1550 paid less 1750
    // invoiced and 80 opening gives -280.
    const Expected expected[] = {
        { "debt on the partly paid invoice", "SELECT Dug FROM \"Query računi i dugovi\" WHERE Broj = 2", 60 },
        { "paid invoice owes nothing", "SELECT Dug FROM \"Query računi i dugovi\" WHERE Broj = 1", 0 },
        { "cancelled invoice is no debt", "SELECT COUNT(*) FROM \"Query računi i dugovi\" WHERE Broj = 3", 0 },
        { "customer balance: debt 60 + opening 30 - unapplied 20", "SELECT Saldo FROM \"Kartice kupaca analitika\"",
            70 },
        { "balance carried per warehouse",
            "SELECT Saldo FROM \"Kartice kupaca analitika za prijenos\" "
            "WHERE \"Skladište\" = 1",
            70 },
        { "open part of the customer payment", "SELECT SUM(\"Nezatvoreno:\") FROM \"Nezatvorene uplate 2\"", 20 },
        { "customer payments wholly applied are not open", "SELECT COUNT(*) FROM \"Nezatvorene uplate 2\"", 1 },
        { "paid entry owes nothing", "SELECT \"Dug:\" FROM \"Query UFA dugovi1\" WHERE \"Redni broj\" = 1", 0 },
        { "debt on the partly paid entry", "SELECT \"Dug:\" FROM \"Query UFA dugovi1\" WHERE \"Redni broj\" = 2", 300 },
        { "supplier balance: owed 300 + 80 less unapplied 100", "SELECT Saldo FROM \"Kartice dobavljača analitika\"",
            -280 },
        { "open part of the supplier payment", "SELECT SUM(\"Nezatvoreno:\") FROM \"Nezatvorene uplate URA 2\"", 100 },
        { "paid so far in the payments window's list",
            "SELECT \"Plaćeno\" FROM \"Query ulazni računi s iznosima\" WHERE RBR = 2", 200 },
    };
    for (const Expected &e : expected) {
        const QVariant value = db.scalar(text(e.sql));
        // Several expected values are 0, and a NULL would convert to 0 and pass for them. The null
        // check keeps a query that finds nothing from looking like a settled debt.
        EXPECT_FALSE(value.isNull()) << e.what;
        EXPECT_NEAR(value.toDouble(), e.value, 1e-9) << e.what;
    }

    // The supplier card runs in date order: opening balance, invoices,
    // payments.
    QSqlQuery card = db.exec(text("SELECT \"Duguje :\" - \"Potražuje :\" FROM \"Kartice dobavljača\""));
    QList<double> amounts;
    while (card.next())
        amounts << card.value(0).toDouble();
    // These amounts are whole numbers, which a double holds exactly, so the lists can be compared
    // without a tolerance. They add up to -280, the same balance the summary query gives above.
    EXPECT_EQ(amounts, (QList<double> { -80, -1250, -500, 1250, 300 }));
}

// Which invoices the debt reports' query lists and what each owes: every
// line and every collection counted once however many the invoice has of
// the other, an invoice without lines or cancelled left out, and one of a
// customer no longer in the partners still owing, without a name.
TEST(KeysBooks, InvoiceDebtsCountEachLineAndCollectionOnce)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    const qint64 customer = db.insert(text("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac d.o.o.')"));
    // Only one partner has been added, so this number belongs to nobody. It stands for a customer
    // whose row is gone while the invoices remain.
    const qint64 unknown = customer + 100;
    const QString invoice = text("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                 "\"SIFRA PARTNERA\", STORNO) VALUES (1, 1, 2026, ?, '2026-02-01', ?, ?)");
    const QString line = QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                        "SIFRA, BROJ_PRIMKE, UKUPNO_) VALUES (1, 1, 2026, ?, 'ART', ?, 0, ?)");
    const QString payment = QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos) "
                                           "VALUES (1, 2026, ?, 'gotovina', '2026-02-02', 'blagajna', ?)");
    const QString closing = text("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                                 "Iznos, \"Sifra uplate\") VALUES (1, 1, 2026, ?, 'gotovina', '2026-02-02', ?, ?)");
    // The inner insert runs first, because its key is an argument of the closing. Payment and
    // closing have the same amount, so nothing is left unapplied and only the invoice's own
    // figures are under test.
    const auto collect = [&](int broj, double iznos) {
        db.exec(closing, { broj, iznos, db.insert(payment, { customer, iznos }) });
    };

    db.exec(invoice, { 1, customer, 0 });
    db.exec(line, { 1, 1, 100.0 });
    db.exec(line, { 1, 2, 25.0 });
    // Two lines and two collections are the case that goes wrong in a plain join: it gives four
    // rows and counts everything twice, 250 and 160. The right figures are 125 and 80, with 45
    // owed.
    collect(1, 50.0);
    collect(1, 30.0);
    db.exec(invoice, { 2, customer, 0 });
    // Invoice 2 has money collected but no lines. If it were listed it would owe -10, so it must
    // not appear at all.
    collect(2, 10.0);
    db.exec(invoice, { 3, unknown, 0 });
    db.exec(line, { 3, 1, 40.0 });
    // The cancelled invoice has a line and no collection, so it would show a debt of 70 if the
    // query overlooked STORNO.
    db.exec(invoice, { 4, customer, -1 });
    db.exec(line, { 4, 1, 70.0 });
    // Invoice 5 is the plain unpaid one: lines, a known customer and no collection. It shows that
    // having no collection does not drop an invoice from the list.
    db.exec(invoice, { 5, customer, 0 });
    db.exec(line, { 5, 1, 60.0 });

    struct Debt
    {
        int broj;
        double ukupno;
        double naplaceno;
        double dug;
        QString kupac;
    };
    const QList<Debt> expected = {
        { 1, 125, 80, 45, QStringLiteral("Kupac d.o.o.") },
        { 3, 40, 0, 40, QString() },
        { 5, 60, 0, 60, QStringLiteral("Kupac d.o.o.") },
    };
    // The rows are compared by position further down, so the order has to be fixed here.
    QSqlQuery rows = db.exec(text("SELECT Broj, Ukupno, \"Naplaćeno\", Dug, Kupac, \"ŠIFRA KUPCA\" "
                                  "FROM \"Query računi i dugovi\" ORDER BY Broj"));
    QList<Debt> listed;
    while (rows.next()) {
        listed.append({ rows.value(0).toInt(), rows.value(1).toDouble(), rows.value(2).toDouble(),
            rows.value(3).toDouble(), rows.value(4).toString() });
        EXPECT_FALSE(rows.value(2).isNull()) << "invoice " << listed.last().broj;
        // The customer's code must survive even where the name does not, so invoice 3 still shows
        // the unknown code.
        EXPECT_EQ(rows.value(5).toLongLong(), listed.last().broj == 3 ? unknown : customer);
    }
    // This has to stop the test on a mismatch, because the loop indexes both lists by the expected
    // size and would read past the end of a shorter one.
    ASSERT_EQ(listed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(listed[i].broj, expected[i].broj);
        EXPECT_NEAR(listed[i].ukupno, expected[i].ukupno, 1e-9) << "invoice " << expected[i].broj;
        EXPECT_NEAR(listed[i].naplaceno, expected[i].naplaceno, 1e-9) << "invoice " << expected[i].broj;
        EXPECT_NEAR(listed[i].dug, expected[i].dug, 1e-9) << "invoice " << expected[i].broj;
        // Qt treats a null and an empty string as equal here, so the missing name of invoice 3 may
        // come back as either.
        EXPECT_EQ(listed[i].kupac, expected[i].kupac) << "invoice " << expected[i].broj;
    }
}

// The cash report reads both kinds of voucher of one warehouse, year and
// period in date order, receipts before payouts of the same day.
TEST(KeysBooks, CashReportListsVouchersOfThePeriod)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    const QString receipt
        = QStringLiteral("INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ, Datum, \"Od koga\", "
                         "Za, Iznos) VALUES (?, 2026, ?, ?, 'Ivo', 'polog', ?)");
    const QString payout = QStringLiteral("INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ, Datum, Kome, Za, "
                                          "Iznos) VALUES (?, 2026, ?, ?, 'Ana', 'gorivo', ?)");
    // The payout is written before the receipt of the same day, so plain insertion order would
    // give the wrong result. Both carry number 1, which is allowed because the two kinds are
    // numbered apart.
    db.exec(payout, { 1, 1, QStringLiteral("2026-03-01"), 30.0 });
    db.exec(receipt, { 1, 1, QStringLiteral("2026-03-01"), 100.0 });
    db.exec(receipt, { 1, 2, QStringLiteral("2026-03-05"), 20.0 });
    // The date lies inside the period, so only the warehouse can keep this row out. The next row
    // is the reverse: right warehouse, wrong date. The amount 999 makes either one easy to spot in
    // a failure.
    db.exec(receipt, { 2, 1, QStringLiteral("2026-03-02"), 999.0 }); // another warehouse
    db.exec(payout, { 1, 2, QStringLiteral("2026-04-01"), 999.0 }); // after the period

    // The period starts on the very day of the first two vouchers, so the lower limit must include
    // its own day.
    QSqlQuery rows = db.execNamed(velto::db::storedQuery(text("Query blagajnički izvještaj")),
        { { QStringLiteral("SIFRA_SKLADISTA"), 1 }, { QStringLiteral("QGodina"), 2026 },
            { QStringLiteral("DATUM1"), QStringLiteral("2026-03-01") },
            { QStringLiteral("DATUM2"), QStringLiteral("2026-03-31") } });
    // Each row is flattened to date, receipt and payout in one string, so that a single comparison
    // checks content, order and number of rows. Whole amounts print without decimals, 100.0 as
    // 100.
    QStringList got;
    while (rows.next())
        got << QStringLiteral("%1 %2 %3")
                   .arg(rows.value(QStringLiteral("DATUM")).toString())
                   .arg(rows.value(QStringLiteral("PRIMITAK")).toDouble())
                   .arg(rows.value(QStringLiteral("IZDATAK")).toDouble());
    EXPECT_EQ(got,
        (QStringList { QStringLiteral("2026-03-01 100 0"), QStringLiteral("2026-03-01 0 30"),
            QStringLiteral("2026-03-05 20 0") }));
}

} // namespace
