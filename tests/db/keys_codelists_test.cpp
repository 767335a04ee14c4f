// The code lists of a new company: the built-in rows the rest of the system
// relies on, the keys that refuse duplicates (and the duplicates they must
// let through), and the codes new rows get after the built-in ones.
#include "db/error.h"
#include "support/keycases.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QStringList>

using velto::db::DbError;

namespace {

using velto::test::text;

// Runs literal SQL against newly created companies and compares the value read, the code returned
// or the refusal with tables written into the tests. The starting rows and the next codes each
// share one company for a whole test, while the key cases go to a shared helper that opens a
// company per case. The tests lean on the same facts: the built-in codes and counts read first are
// the ones the key cases address by number, such as currency 1, and the ones the next codes
// follow. A change to a built-in row therefore usually touches more than one table here.
struct StartingRow
{
    // Printed with a failed check, so it must tell the row apart on its own; several rows query
    // the same table.
    const char *what;
    // Must yield one value, because the loop reads a single scalar: a column of one row, or a
    // COUNT or MAX.
    const char *sql;
    // Its type also picks the comparison. Write 25.0 for a rate and 25 for a count or code: the
    // first is compared as a double, the second as an int, and a text value as a string.
    QVariant expected;
};

TEST(KeysCodelists, NewCompanyHoldsTheBuiltInRows)
{
    // One company can serve all the rows because their queries only read.
    velto::test::TempCompany company;
    // Named rows and totals work together: five tax groups are looked up by name and the total is
    // 5, so an extra group fails even if the named ones are right. A set yes/no flag is expected
    // as -1, not 1, as in Kupac, Dobavljac and SKIDA.
    const StartingRow rows[] = {
        { "retail customer, listed among customers", "SELECT Kupac FROM PARTNERI WHERE NAZIV = 'Kupac u maloprodaji'",
            -1 },
        { "supplier of the opening receiving notes",
            "SELECT Dobavljac FROM PARTNERI WHERE NAZIV = 'Prijenos iz prošle godine'", -1 },
        { "only the two built-in partners", "SELECT COUNT(*) FROM PARTNERI", 2 },
        { "default tax group of new articles", "SELECT COUNT(*) FROM GRUPE_POREZA WHERE NAZIV = 'PDV'", 1 },
        { "untaxed group at rate 0", "SELECT STOPA FROM GRUPE_POREZA WHERE NAZIV = 'Neoporezivo'", 0.0 },
        { "tax group of the built-in service 1", "SELECT COUNT(*) FROM GRUPE_POREZA WHERE SIFRA = 880458552", 1 },
        { "general rate is the highest", "SELECT MAX(STOPA) FROM GRUPE_POREZA", 25.0 },
        { "general rate is the group PDV", "SELECT STOPA FROM GRUPE_POREZA WHERE NAZIV = 'PDV'", 25.0 },
        { "reduced rate of 13 %", "SELECT STOPA FROM GRUPE_POREZA WHERE NAZIV = 'PDV 13%'", 13.0 },
        { "reduced rate of 5 %", "SELECT STOPA FROM GRUPE_POREZA WHERE NAZIV = 'PDV 5%'", 5.0 },
        { "zero rate", "SELECT STOPA FROM GRUPE_POREZA WHERE NAZIV = 'PDV 0%'", 0.0 },
        { "the five tax groups", "SELECT COUNT(*) FROM GRUPE_POREZA", 5 },
        { "the cards a shop takes",
            "SELECT COUNT(*) FROM TIPOVI_KARTICA WHERE NAZIV IN ('Maestro', 'Mastercard', 'Visa', 'Diners', "
            "'American Express')",
            5 },
        { "card types are numbered from 1", "SELECT MAX(SIFRA) FROM TIPOVI_KARTICA", 5 },
        { "built-in sales conditions 1 to 7", "SELECT COUNT(*) FROM UVJETI_PRODAJE WHERE SIFRA BETWEEN 1 AND 7", 7 },
        { "retail condition", "SELECT NAZIV FROM UVJETI_PRODAJE WHERE SIFRA = 1", text("Maloprodaja") },
        { "retail condition is final consumption", "SELECT TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE SIFRA = 1", 12 },
        { "retail numbering starts at 1", "SELECT POCETNI_BR_RACUNA FROM UVJETI_PRODAJE WHERE SIFRA = 1", 1 },
        { "condition 2 of new invoices is taxable", "SELECT TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE SIFRA = 2", 10 },
        { "condition of zero-rated lines", "SELECT TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE NAZIV = 'Neoporezivo'",
            7 },
        { "no warehouse", "SELECT COUNT(*) FROM SKLADISTA", 0 },
        { "domestic currency is row 1 and alone", "SELECT SIFRA FROM VALUTE", 1 },
        { "the domestic currency is the euro", "SELECT NAZIV FROM VALUTE WHERE SIFRA = 1", text("EUR") },
        { "no exchange rates", "SELECT COUNT(*) FROM VALUTE_TECAJ", 0 },
        { "book 1 of outgoing invoices takes goods off stock", "SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = 1", -1 },
        { "books 1 to 3 of outgoing invoices", "SELECT COUNT(*) FROM KNJIGE_IRA WHERE SIFRA BETWEEN 1 AND 3", 3 },
        { "books 1 to 5 of incoming invoices", "SELECT COUNT(*) FROM KNJIGE_URA WHERE SIFRA BETWEEN 1 AND 5", 5 },
        { "imports and foreign services books", "SELECT NAZIV FROM KNJIGE_URA WHERE SIFRA = 4", text("Uvoz") },
        { "book 6 of incoming invoices is kept for own consumption",
            "SELECT SIFRA FROM KNJIGE_URA WHERE \"Vlastita potrošnja\" = 1", 6 },
        { "contact type 1 alone", "SELECT SIFRA FROM KONTAKTI_TIPOVI_UPISA", 1 },
        { "no contacts", "SELECT COUNT(*) FROM KONTAKTI", 0 },
    };
    for (const StartingRow &row : rows) {
        // Checks below are non-fatal, so one wrong built-in row does not hide the state of the
        // rows after it.
        const QVariant value = company.db().scalar(text(row.sql));
        // Decided by the expected value, not by the value read, so the column type the database
        // driver reports does not change how a row is checked. A rate read as the integer 25 still
        // matches 25.0.
        if (row.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(value.toDouble(), row.expected.toDouble()) << row.what;
        else if (row.expected.typeId() == QMetaType::QString)
            EXPECT_EQ(value.toString(), row.expected.toString()) << row.what;
        else
            EXPECT_EQ(value.toInt(), row.expected.toInt()) << row.what;
        // A Null converts to 0, 0.0 or an empty string, so it would pass a row that expects 0. The
        // group 'Neoporezivo' with a Null rate, for example, satisfies the double comparison and
        // is caught only here.
        EXPECT_FALSE(value.isNull()) << row.what;
    }
}

// A case writes the statements of `setup`, then `attempt`, in a new
// company; `refused` says whether the design must refuse the attempt.
TEST(KeysCodelists, KeysRefuseWhatThePartsRefuse)
{
    // Takes four values in the order name, address, town, OIB. A partner written this way gets
    // code 3, after the two built-in ones, so the renaming cases can update partner 1 and collide
    // with it.
    const QString partner = QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB) VALUES ");
    // Accepted cases matter as much as refused ones: they stop a key from being made too wide. An
    // OIB must be unique only when filled in, so both '' and Null may repeat. An exchange rate is
    // unique per currency and day, so changing either one is enough. Names are unique for
    // partners, but may repeat for currencies, tax groups, sales conditions, warehouses, delivery
    // methods, card types, payment methods and incoming-invoice books.
    const velto::test::KeyCase cases[] = {
        { "second partner of the same name", { partner + "('Trgovina', 'A', 'B', '1')" },
            "INSERT INTO PARTNERI (NAZIV, OIB) VALUES ('Trgovina', '2')", true },
        { "partner name differing only in letter case", { partner + "('Trgovina', 'A', 'B', '1')" },
            "INSERT INTO PARTNERI (NAZIV, OIB) VALUES ('TRGOVINA', '2')", true },
        { "built-in partner added again", {}, "INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac u maloprodaji')", true },
        { "renaming a partner to a name differing only in Croatian letter case",
            { partner + "('Čakovec d.o.o.', 'A', 'B', '1')" },
            "UPDATE PARTNERI SET NAZIV = 'čakovec d.o.o.' WHERE SIFRA = 1", true },
        { "renaming a partner to a name already present", { partner + "('Trgovina', 'A', 'B', '1')" },
            "UPDATE PARTNERI SET NAZIV = 'Trgovina' WHERE SIFRA = 1", true },
        { "second partner with the same OIB", { partner + "('Trgovina', 'A', 'B', '12345678901')" },
            "INSERT INTO PARTNERI (NAZIV, OIB) VALUES ('Druga', '12345678901')", true },
        { "partners without OIB (empty text)",
            { partner + "('Prva', 'A', 'B', '')", partner + "('Druga', 'A', 'B', '')" },
            "INSERT INTO PARTNERI (NAZIV, OIB) VALUES ('Treca', '')", false },
        { "partners without OIB (Null)", { "INSERT INTO PARTNERI (NAZIV) VALUES ('Prva')" },
            "INSERT INTO PARTNERI (NAZIV) VALUES ('Druga')", false },
        { "partner copied with its own code", {}, "INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (500, 'Stari kupac')",
            false },
        { "partner code already used", {}, "INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (1, 'Drugi')", true },
        { "second rate of a currency on one day",
            { "INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 1)" },
            "INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 1)", true },
        { "rate of the same currency on the next day",
            { "INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 1)" },
            "INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-03', 1)", false },
        { "rate of another currency on the same day",
            { "INSERT INTO VALUTE (NAZIV) VALUES ('USD')",
                "INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 1)" },
            "INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (2, '2026-03-02', 0.92)", false },
        { "rate without a day", {}, "INSERT INTO VALUTE_TECAJ (SIFRA, TECAJ) VALUES (1, 1)", true },
        { "second currency of the same name", {}, "INSERT INTO VALUTE (NAZIV) VALUES ('EUR')", false },
        { "second tax group named PDV", {}, "INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV', 25)", false },
        { "second sales condition of the same name", {},
            "INSERT INTO UVJETI_PRODAJE (NAZIV, TIP_OPOREZIVANJA) VALUES ('Maloprodaja', 10)", false },
        { "sales condition without tax treatment", {}, "INSERT INTO UVJETI_PRODAJE (NAZIV) VALUES ('Bez tipa')",
            false },
        { "second warehouse of the same name", { "INSERT INTO SKLADISTA (NAZIV) VALUES ('Centar')" },
            "INSERT INTO SKLADISTA (NAZIV) VALUES ('Centar')", false },
        { "warehouse without stock warehouse", {}, "INSERT INTO SKLADISTA (NAZIV, SKLADISTE_ZALIHA) VALUES ('X', NULL)",
            true },
        { "second delivery method of the same name", { "INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES ('Dostava')" },
            "INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES ('Dostava')", false },
        { "second card type of the same name", {}, "INSERT INTO TIPOVI_KARTICA (NAZIV) VALUES ('Visa')", false },
        { "second payment method of the same name", {}, "INSERT INTO NACINI_PLACANJA (NAZIV) VALUES ('virmanom')",
            false },
        { "two books of incoming invoices of one name", {}, "INSERT INTO KNJIGE_URA (NAZIV) VALUES ('Uvoz')", false },
        { "two contacts of a partner on one day",
            { "INSERT INTO KONTAKTI (PARTNER, DATUM, NAPOMENA) VALUES (1, '2026-03-02', 'a')" },
            "INSERT INTO KONTAKTI (PARTNER, DATUM, NAPOMENA) VALUES (1, '2026-03-02', 'a')", false },
    };
    // Because no case sees the rows of another, the table can reuse 'Trgovina' and 2026-03-02
    // freely and its order does not matter.
    velto::test::expectKeyCases(cases);
}

// Pairs an insert with the code the database must hand out for it.
struct NextCode
{
    // Leaves SIFRA out, except for the one warehouse row that brings its own code 40.
    const char *insert;
    // 64 bits wide to match the code returned by insert.
    qint64 expected;
};

// Rows added without a code continue after the built-in ones, also after a
// row copied in with its own code.
TEST(KeysCodelists, NewRowsGetCodesAfterTheBuiltInOnes)
{
    // Shared by all the inserts, so an entry can depend on an earlier one for the same table.
    velto::test::TempCompany company;
    // Most numbers are the highest built-in code plus one: two partners give 3, seven sales
    // conditions give 8, and incoming-invoice book 6 gives 7. The two warehouse rows must stay in
    // this order: the first is stored under 40, and the second must get 41 rather than 1.
    const NextCode codes[] = {
        { "INSERT INTO PARTNERI (NAZIV) VALUES ('Novi')", 3 },
        { "INSERT INTO UVJETI_PRODAJE (NAZIV, TIP_OPOREZIVANJA) VALUES ('Novi', 10)", 8 },
        { "INSERT INTO KNJIGE_IRA (NAZIV, TekstIspis) VALUES ('Nova', 'Račun')", 4 },
        { "INSERT INTO KNJIGE_URA (NAZIV) VALUES ('Nova')", 7 },
        { "INSERT INTO VALUTE (NAZIV) VALUES ('USD')", 2 },
        { "INSERT INTO KONTAKTI_TIPOVI_UPISA (NAZIV) VALUES ('Sastanak')", 2 },
        { "INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 10%', 10)", 880458556 },
        { "INSERT INTO TIPOVI_KARTICA (NAZIV) VALUES ('Discover')", 6 },
        { "INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (40, 'Preneseno')", 40 },
        { "INSERT INTO SKLADISTA (NAZIV) VALUES ('Novo')", 41 },
    };
    // The insert runs once per entry and its returned code is compared directly, so the table also
    // fixes the order in which codes are used up.
    for (const NextCode &c : codes)
        EXPECT_EQ(company.db().insert(text(c.insert)), c.expected) << c.insert;
}

// What a row written with only some columns holds in the others: the
// partner's delivery method and price list stay Null ("none chosen"), a
// warehouse's codes and flags are 0, a contact gets type 1 and is listed
// with it.
TEST(KeysCodelists, RowsWrittenWithFewColumnsTakeTheirDefaults)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    // The returned code selects this row in the queries below; the built-in partners would
    // otherwise be read along with it.
    const qint64 partner = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Novi')"));
    // Tested with isNull rather than against 0, since a Null converted to a number also gives 0
    // and the two mean different things here.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NacinIsporuke FROM PARTNERI WHERE SIFRA = ?"), { partner }).isNull());
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT Cjenik FROM PARTNERI WHERE SIFRA = ?"), { partner }).isNull());
    // Adding the three columns checks them in one query. A customer flag set by default would
    // contribute -1 and make the sum differ from 0.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Kupac + Dobavljac + IZABRAN FROM PARTNERI WHERE SIFRA = ?"), { partner })
                  .toInt(),
        0);

    const qint64 warehouse = db.insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Centar')"));
    // In SQL a sum with one Null operand is Null, so a single query shows whether any of the six
    // columns was left without a value.
    const QVariant codesAndFlags
        = db.scalar(QStringLiteral("SELECT SKLADISTE_ZALIHA + SKLADISTE_AUTOM_RN + MALOPRODAJA + "
                                   "DOZVOLJENI_SVI_RACUNI + KOMISIJSKO_SKLADISTE + CijeneValuta "
                                   "FROM SKLADISTA WHERE SIFRA = ?"),
            { warehouse });
    // Must accompany the comparison with 0, because a Null sum would also convert to 0.
    EXPECT_FALSE(codesAndFlags.isNull());
    EXPECT_EQ(codesAndFlags.toInt(), 0);

    // TIP_KONTAKTA is left out on purpose; the query below depends on the default it receives.
    db.exec(QStringLiteral("INSERT INTO KONTAKTI (PARTNER, DATUM, NAPOMENA) VALUES (?, '2026-03-02', 'Poziv')"),
        { partner });
    // The inner join returns the contact only if its type exists in the type list. A default of
    // Null or 0 would find no partner row there, since type 1 is the only one, and the name would
    // come back empty instead of 'Općenito'.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT KONTAKTI_TIPOVI_UPISA.NAZIV FROM KONTAKTI INNER JOIN KONTAKTI_TIPOVI_UPISA "
                                 "ON KONTAKTI.TIP_KONTAKTA = KONTAKTI_TIPOVI_UPISA.SIFRA WHERE PARTNER = ?"),
              { partner })
            .toString(),
        text("Općenito"));
}

} // namespace
