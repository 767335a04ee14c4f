// Deleting a code-list row that other records still name: the shared list
// of naming columns, the guarded deletion every code list uses, and the
// keys that refuse a deletion made past the program's guard.
#include "db/error.h"
#include "db/references.h"
#include "support/keycases.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <optional>

using namespace velto;

namespace {

using velto::test::text;

// Row 50 of the code list is named by the setup's last row (or, with no
// expected user, only seemingly named); row 51 is named by nothing.
struct GuardCase
{
    // Spliced into the SQL as Latin-1 text, so it has to be a plain ASCII table name, and the
    // table needs a SIFRA column, which count() filters on.
    const char *codeList;
    // Run in order, each through db.exec. The rows of the code list come first and the statement
    // that names row 50 last, because the last entry also labels the failures. The list may not be
    // empty: last() has no meaning on an empty list.
    QStringList setup;
    // The Croatian word for the records that hold row 50, which db::refusedDeletionMessage puts
    // into its sentence. With std::nullopt the deletion of row 50 has to succeed.
    std::optional<const char *> usedBy;
};

// Tells whether a row outlived a deletion: 1 while the code is there, 0 once it is gone. The tests
// ask this besides looking at the exception, since a call that throws may still have deleted and
// one that returns may have done nothing.
int count(db::Database &db, const char *codeList, int sifra)
{
    // A table name cannot be bound as a value, so it is put into the text, while the code goes in
    // as a parameter.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SIFRA = ?").arg(QLatin1String(codeList)), { sifra })
        .toInt();
}

// Each case tries the guard both ways in a company of its own: row 50 meets the expected outcome,
// then row 51 of the same list has to go without complaint. A guard that refused too much fails on
// row 51, one that missed a naming column fails on row 50.
TEST(References, ARowStillNamedIsNotDeletedAndTheMessageSaysWhoUsesIt)
{
    // The codes are written out instead of left to the database, so that the naming statements and
    // the deletions below can use 50 and 51 as literals.
    const QString pdv = QStringLiteral("INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA) VALUES (50, 'Niža', 13), "
                                       "(51, 'Stara', 10)");
    const QString skladista
        = QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (50, 'Glavno'), (51, 'Drugo')");
    const QString partneri = QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (50, 'Alfa'), (51, 'Beta')");
    const QString artikli = QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (50, 'Sol'), (51, 'Papar')");
    const QString usluge = QStringLiteral(
        "INSERT INTO USLUGE (SIFRA, NAZIV, JED_M) VALUES (50, 'Prijevoz', 'km'), (51, 'Montaža', 'h')");
    // Header for the invoice line further down. Its key (warehouse 1, IRA 1, year 2026, number 1)
    // has to equal the one in the STAVKE_RACUNA insert, and it stands before that insert in the
    // setup.
    const QString racun = QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") "
                                         "VALUES (1, 1, 2026, 1)");
    // The same key as the invoice, but in the offers' table: the STAVKE_PONUDA line of the article
    // case belongs to it.
    const QString ponuda = QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") "
                                          "VALUES (1, 1, 2026, 1)");
    // A delivery note is keyed without IRA, so its line in the USLUGE case repeats just warehouse
    // 1, year 2026 and number 1.
    const QString otpremnica = QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE) "
                                              "VALUES (1, 2026, 1)");
    // Article 50 on a document in progress: the line's further columns and values.
    const auto inProgress = [&](const char *table, const char *columns, const char *values, const char *usedBy) {
        // Columns and values have to match in number and order, as both are pasted behind
        // Multiuser_sifra and its value 7. For STAVKE_RASHODA_PRIVREMENO with "SIFRA_ARTIKLA" and
        // "50" the statement becomes INSERT INTO STAVKE_RASHODA_PRIVREMENO (Multiuser_sifra,
        // SIFRA_ARTIKLA) VALUES (7, 50). The setup holds no document header, just the articles and
        // this line.
        return GuardCase { "ARTIKLI",
            { artikli,
                QStringLiteral("INSERT INTO %1 (Multiuser_sifra, %2) VALUES (7, %3)")
                    .arg(QLatin1String(table), QLatin1String(columns), QLatin1String(values)) },
            usedBy };
    };
    // A code list appears once for each naming column tried, and a setup holds a single user of
    // row 50, so the message can be held to exactly one name. The warehouse case without a user
    // updates every row, so row 51 names itself too and must still be deletable. Articles and
    // services may share code 50: TIP_STAVKE tells them apart, which is why a 'USL' line holds
    // back service 50 but not article 50.
    const GuardCase cases[] = {
        { "GRUPE_POREZA", { pdv, "INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES ('Kava', 50)" }, "artikli" },
        { "GRUPE_POREZA", { pdv, "INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P) VALUES ('Servis', 'h', 50)" }, "usluge" },
        { "NACINI_ISPORUKE",
            { "INSERT INTO NACINI_ISPORUKE (SIFRA, NAZIV) VALUES (50, 'Dostava'), (51, 'Pošta')",
                "INSERT INTO PARTNERI (NAZIV, NacinIsporuke) VALUES ('Alfa', 50)" },
            "partneri" },
        { "UVJETI_PRODAJE",
            { "INSERT INTO UVJETI_PRODAJE (SIFRA, NAZIV) VALUES (50, 'Akcija'), (51, 'Rasprodaja')",
                "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") VALUES (1, 1, 2026, "
                "1, 50)" },
            "računi" },
        { "SKLADISTA",
            { skladista, "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA) VALUES (50, 2026, 1, 7)" },
            "zalihe artikala" },
        { "SKLADISTA", { skladista, "INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (50, 2026, 1)" },
            "primke" },
        { "SKLADISTA", { skladista, "INSERT INTO SKLADISTA (NAZIV, SKLADISTE_ZALIHA) VALUES ('Trgovina', 50)" },
            "druga skladišta (zalihe)" },
        // A warehouse selling its own stock names only itself.
        { "SKLADISTA", { skladista, "UPDATE SKLADISTA SET SKLADISTE_ZALIHA = SIFRA, SKLADISTE_AUTOM_RN = SIFRA" },
            std::nullopt },
        { "SKLADISTA",
            { skladista, "INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, Iznos) VALUES (50, 1, 2026, 10)" },
            "naplate računa" },
        { "PARTNERI",
            { partneri,
                "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\") "
                "VALUES (1, 1, 2026, 1, 50)" },
            "računi" },
        { "PARTNERI", { partneri, "INSERT INTO KONTAKTI (PARTNER, DATUM) VALUES (50, '2026-03-02')" }, "kontakti" },
        { "PARTNERI", { partneri, "INSERT INTO UPLATE_URA (Partner, Iznos) VALUES (50, 100)" },
            "plaćanja dobavljačima" },
        { "VALUTE",
            { "INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (50, 'CHF'), (51, 'USD')",
                "INSERT INTO ARTIKLI (NAZIV, VALUTA) VALUES ('Vijak', 50)" },
            "artikli" },
        { "GRUPE_A",
            { "INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (50, 'Hrana'), (51, 'Piće')",
                "INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES ('Kruh', 50)" },
            "artikli" },
        { "ARTIKLI",
            { artikli, "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA) VALUES (1, 2026, 1, 50)" },
            "zalihe artikala" },
        { "ARTIKLI",
            { artikli, ponuda,
                "INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
                "VALUES (1, 1, 2026, 1, 'ART', 50, 0)" },
            "ponude" },
        // Lines of documents in progress, posted later under the same code.
        inProgress("STAVKE_PRIMKE_PRIVREMENO", "TIP_STAVKE, SIFRA", "'ART', 50", "primke u izradi"),
        inProgress("STAVKE_RACUNA_PRIVREMENO", "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE",
            "1, 1, 2026, 0, 'ART', 50, 1", "dokumenti u izradi"),
        inProgress("STAVKE_IZMJENA_CIJENA_PRIVREMENO", "ARTIKAL", "50", "izmjene cijena u izradi"),
        inProgress("STAVKE_REZERVACIJA_PRIVREMENO", "SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA", "1, 2026, 0, 50",
            "rezervacije u izradi"),
        inProgress("STAVKE_SPECIFIKACIJA_PRIVREMENO", "SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE",
            "1, 2026, 0, 50, 1", "specifikacije u izradi"),
        inProgress("STAVKE_MEDUSKLADISNICA_PRIVREMENO", "SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE",
            "1, 2026, 0, 50, 1", "međuskladišnice u izradi"),
        inProgress("STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO", "SIFRA_ARTIKLA", "50",
            "maloprodajne međuskladišnice u izradi"),
        inProgress("STAVKE_INVENTURA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "inventure u izradi"),
        inProgress("STAVKE_RASHODA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "rashodi u izradi"),
        inProgress("STAVKE_ODJAVA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "odjave u izradi"),
        inProgress("STAVKE_IZDATNICA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "izdatnice u izradi"),
        inProgress("STAVKE_POVRATNICA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "povratnice u izradi"),
        inProgress("STAVKE_NARUDZBENICE_PRIVREMENO", "SIFRA_ARTIKLA", "50", "narudžbenice u izradi"),
        inProgress("STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "povratnice dobavljačima u izradi"),
        inProgress("STAVKE_RADNIH_NALOGA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "radni nalozi u izradi"),
        inProgress("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO", "SIFRA_ARTIKLA", "50", "radni nalozi dorade u izradi"),
        // A service line under the same code names a service, not the article.
        { "ARTIKLI",
            { artikli, racun,
                "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
                "VALUES (1, 1, 2026, 1, 'USL', 50, 0)" },
            std::nullopt },
        { "USLUGE",
            { usluge, otpremnica,
                "INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
                "VALUES (1, 2026, 1, 'USL', 50, 0)" },
            "otpremnice" },
        { "TIPOVI_KARTICA",
            { "INSERT INTO TIPOVI_KARTICA (SIFRA, NAZIV) VALUES (50, 'Visa'), (51, 'Maestro')",
                "INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, Iznos, \"Tip kartice\") VALUES (1, 1, 2026, 10, "
                "50)" },
            "naplate računa" },
        { "KONTAKTI_TIPOVI_UPISA",
            { "INSERT INTO KONTAKTI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (50, 'Poziv'), (51, 'Posjet')",
                "INSERT INTO KONTAKTI (PARTNER, DATUM, TIP_KONTAKTA) VALUES (1, '2026-03-02', 50)" },
            "kontakti" },
        { "CJENICI",
            { "INSERT INTO CJENICI (SIFRA, NAZIV) VALUES (50, 'Veleprodaja'), (51, 'Akcija')",
                "INSERT INTO PARTNERI (NAZIV, Cjenik) VALUES ('Alfa', 50)" },
            "partneri" },
        { "CJENICI",
            { "INSERT INTO CJENICI (SIFRA, NAZIV) VALUES (50, 'Veleprodaja'), (51, 'Akcija')",
                "INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT) VALUES (50, 1, 5)" },
            "rabati po grupama artikala" },
    };
    // The checks in the loop are non-fatal, so one wrong case does not hide the ones after it.
    // There is no trace, therefore every check prints the label itself.
    for (const GuardCase &c : cases) {
        // For the currency case this gives "VALUTE: INSERT INTO ARTIKLI (NAZIV, VALUTA) VALUES
        // ('Vijak', 50)", which tells apart the cases that share a code list.
        const QString what = QLatin1String(c.codeList) + QStringLiteral(": ") + c.setup.last();
        // A new company for each case: the cases insert the same codes 50 and 51 again, and a user
        // left by an earlier case would change the answer of a later one.
        test::TempCompany company;
        db::Database &db = company.db();
        // The order matters where the design has a key: a partner naming delivery method 50 is
        // refused unless that method was inserted before.
        for (const QString &sql : c.setup)
            db.exec(sql);

        // Asks whether the optional holds a word at all, not what the word is.
        if (c.usedBy) {
            // Built by the program's own function, so this test settles which user is named and
            // leaves the wording of the sentence free to change.
            const QString expected = db::refusedDeletionMessage(text(*c.usedBy));
            try {
                // Has to throw. If it returns, the failure on the next line is recorded and the
                // test goes on to the count, which then shows whether the row really went.
                db::deleteUnused(db, QLatin1String(c.codeList), 50);
                ADD_FAILURE() << qPrintable(what) << ": deleted";
            } catch (const Error &error) {
                // The whole message is compared, so naming a different user than the expected one
                // fails as well, even though the deletion was refused.
                EXPECT_EQ(error.message(), expected) << qPrintable(what);
            }
            // A refusal has to come without a trace: the row is still there afterwards.
            EXPECT_EQ(count(db, c.codeList, 50), 1) << qPrintable(what);
        } else {
            // Here the setup only looks like a use, such as a warehouse that names itself, and the
            // guard must not be taken in by it.
            EXPECT_NO_THROW(db::deleteUnused(db, QLatin1String(c.codeList), 50)) << qPrintable(what);
            // Not throwing would also be the outcome of a deletion that matched no row, so the row
            // has to be gone.
            EXPECT_EQ(count(db, c.codeList, 50), 0) << qPrintable(what);
        }
        // Runs after both branches. Row 51 stands beside row 50 in the same table, so this shows
        // that the guard looks at the code asked for and not at whether the list is used at all.
        EXPECT_NO_THROW(db::deleteUnused(db, QLatin1String(c.codeList), 51)) << qPrintable(what);
        EXPECT_EQ(count(db, c.codeList, 51), 0) << qPrintable(what);
    }
}

// Walks db::references() itself instead of a list of its own, so a naming column added there is
// tried here without a change to the test. A misspelt table, column or condition shows up as an
// engine error even though no record uses the code.
TEST(References, EveryNamingColumnIsInTheDesign)
{
    // One company is enough for the whole walk, as the loop adds no rows and asks about a code
    // that is not meant to exist.
    test::TempCompany company;
    for (const db::Reference &reference : db::references()) {
        // Table and column are read as UTF-8 because names such as "Skladište" hold letters
        // outside ASCII, which Latin-1 would garble. Code lists have plain names.
        const QString what = QStringLiteral("%1 <- %2.%3")
                                 .arg(QLatin1String(reference.codeList), QString::fromUtf8(reference.table),
                                     QString::fromUtf8(reference.column));
        // LIMIT 0 makes the engine resolve the table and its SIFRA column without fetching a row,
        // so it does not matter whether the list is empty.
        EXPECT_NO_THROW(
            company.db().exec(QStringLiteral("SELECT SIFRA FROM %1 LIMIT 0").arg(QLatin1String(reference.codeList))))
            << qPrintable(what);
        // Asking runs the naming statement itself, condition and all.
        try {
            // 424242 stands for a code that no row names, so the answer has to be empty. The call
            // takes the code list and not the single reference, so a list with several naming
            // columns is asked once for each of them.
            EXPECT_FALSE(db::usedBy(company.db(), QLatin1String(reference.codeList), 424242)) << qPrintable(what);
        } catch (const Error &error) {
            // The detail is appended because the label names the reference at hand, which need not
            // be the column that the engine stumbled on.
            ADD_FAILURE() << qPrintable(what) << ": " << qPrintable(error.message() + error.detail());
        }
    }
}

// Where no placeholder code can stand, the database itself refuses: a
// deletion by any other path leaves no record naming a missing row.
TEST(References, KeysRefuseADeletionPastTheProgram)
{
    // Each case has a label, the setup, the statement under test and whether that statement must
    // be refused. The deletions are plain SQL and do not pass through deleteUnused, so only the
    // keys can stop them. The false cases mark the limits: a partner with no method leaves method
    // 50 free to go, and a contact written without a type is accepted. Code 77 has no setup, so
    // the insert itself is the refused step. The array size has to follow the number of cases.
    const std::array<test::KeyCase, 6> cases { {
        { QStringLiteral("delivery method of a partner"),
            { QStringLiteral("INSERT INTO NACINI_ISPORUKE (SIFRA, NAZIV) VALUES (50, 'Dostava')"),
                QStringLiteral("INSERT INTO PARTNERI (NAZIV, NacinIsporuke) VALUES ('Alfa', 50)") },
            QStringLiteral("DELETE FROM NACINI_ISPORUKE WHERE SIFRA = 50"), true },
        { QStringLiteral("contact type of a contact"),
            { QStringLiteral("INSERT INTO KONTAKTI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (50, 'Poziv')"),
                QStringLiteral("INSERT INTO KONTAKTI (PARTNER, DATUM, TIP_KONTAKTA) VALUES (1, '2026-03-02', 50)") },
            QStringLiteral("DELETE FROM KONTAKTI_TIPOVI_UPISA WHERE SIFRA = 50"), true },
        { QStringLiteral("entry type of the book of receipts"),
            { QStringLiteral("INSERT INTO KPI_TIPOVI_UPISA (SIFRA, NAZIV) VALUES (50, 'Prodaja')"),
                QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", TIP_UPISA) "
                               "VALUES (2026, 1, 50)") },
            QStringLiteral("DELETE FROM KPI_TIPOVI_UPISA WHERE SIFRA = 50"), true },
        { QStringLiteral("partner without a delivery method (Null is none)"),
            { QStringLiteral("INSERT INTO NACINI_ISPORUKE (SIFRA, NAZIV) VALUES (50, 'Dostava')"),
                QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Alfa')") },
            QStringLiteral("DELETE FROM NACINI_ISPORUKE WHERE SIFRA = 50"), false },
        { QStringLiteral("partner naming a delivery method that is not there"), {},
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, NacinIsporuke) VALUES ('Alfa', 77)"), true },
        { QStringLiteral("contact written without a type takes the built-in one"), {},
            QStringLiteral("INSERT INTO KONTAKTI (PARTNER, DATUM) VALUES (1, '2026-03-02')"), false },
    } };
    test::expectKeyCases(cases);
}

} // namespace
