/*
 * Provokes refused writes and checks the Croatian text the user gets for them. Statements run
 * against a temporary company, where the message of the caught DbError is compared and, for
 * duplicates, the engine's own words are looked for in its detail. Lengths, required texts and
 * captions are asked of checkText and columnCaption directly, without opening a company. Where
 * cases stand in a table, an unexpected success is recorded and the loop goes on, so one run shows
 * every case that fails.
 */
#include "db/columnlimits.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

namespace {

using velto::db::Database;

// A statement the design's own rules refuse reaches the user in Croatian,
// naming the value that clashes, whichever way it was written; the
// engine's words stay in the detail.
TEST(Refusals, StatementsRefusedByTheDesignAreToldInTheUsersWords)
{
    // One company serves all the cases: a refused statement changes nothing, so each case finds
    // the rows as they were set up.
    velto::test::TempCompany company;
    Database &db = company.db();
    // 'Pića' is the name the cases clash with; 'Sokovi' is the row that the named update tries to
    // rename to it.
    db.exec(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Pića'), ('Sokovi')"));
    // The update case gives partner 1 the name "ALFA". It is refused only if partner 1 is another
    // row than this one, since a row does not clash with itself, and because names that differ
    // just in case count as equal.
    db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO) VALUES ('Alfa', 'a', 'b')"));
    const struct
    {
        const char *what;
        const char *sql;
        // Bound by position. In the insert case both "Pića" and 10 are bound, and the message has
        // to pick the one that clashes.
        QVariantList values;
        // When filled, the statement goes through execNamed instead of exec. The case binds both
        // the new and the old name, and the message must show "Pića", not "Sokovi".
        QVariantMap named;
        // The beginning of the message, with the value as it was typed: "ALFA", though the stored
        // name is "Alfa". The last case binds nothing, so there is no value to show and the
        // general wording is expected.
        QString told;
    } cases[] = {
        { "insert", "INSERT INTO GRUPE_A (NAZIV, VELEPRODAJNA_MARZA) VALUES (?, ?)", { QStringLiteral("Pića"), 10 }, {},
            QStringLiteral("Vrijednost \"Pića\" već postoji") },
        { "update", "UPDATE PARTNERI SET NAZIV = ? WHERE SIFRA = ?", { QStringLiteral("ALFA"), 1 }, {},
            QStringLiteral("Vrijednost \"ALFA\" već postoji") },
        { "named", "UPDATE GRUPE_A SET NAZIV = :NAZIV WHERE NAZIV = :STARI", {},
            { { "NAZIV", QStringLiteral("Pića") }, { "STARI", QStringLiteral("Sokovi") } },
            QStringLiteral("Vrijednost \"Pića\" već postoji") },
        { "value not shown plainly", "INSERT INTO GRUPE_A (NAZIV) SELECT NAZIV FROM GRUPE_A", {}, {},
            QStringLiteral("Upisana vrijednost već postoji") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            if (c.named.isEmpty())
                db.exec(QString::fromUtf8(c.sql), c.values);
            else
                db.execNamed(QString::fromUtf8(c.sql), c.named);
            ADD_FAILURE() << "not refused";
        } catch (const velto::db::DbError &error) {
            // Only the start is compared, so the message may go on after the clashing value.
            EXPECT_TRUE(error.message().startsWith(c.told)) << qPrintable(error.message());
            // SQLite and PostgreSQL both use the word "constraint" when a unique rule is broken,
            // so finding it here means that the engine's text reached the user.
            EXPECT_FALSE(error.message().contains(QStringLiteral("constraint"))) << qPrintable(error.message());
            // Compared without regard to case: SQLite writes UNIQUE, PostgreSQL writes unique.
            EXPECT_TRUE(error.detail().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive)) << qPrintable(error.detail());
        }
    }
}

// A foreign key is told by what was done: a deletion of a row still named
// elsewhere, or a row naming one that does not exist.
TEST(Refusals, ForeignKeysAreToldByWhatWasDone)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The returned code is used by the partner below and by both cases, so nothing depends on
    // which number the database gives out.
    const qint64 nacin = db.insert(QStringLiteral("INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES ('Dostava')"));
    const qint64 partner = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, NacinIsporuke) "
                                                    "VALUES ('Alfa', 'a', 'b', ?)"),
                                     { nacin });
    // The deletion fails because the partner names the method. The update points the partner at
    // nacin + 1, which relies on no method having the code after the one just added. Its message
    // mentions both ways a key can be broken, while the deletion's names just the one.
    const struct
    {
        const char *sql;
        QVariantList values;
        QString told;
    } cases[] = {
        { "DELETE FROM NACINI_ISPORUKE WHERE SIFRA = ?", { nacin },
            QStringLiteral("Zapis se ne može izbrisati jer ga koriste drugi podaci.") },
        { "UPDATE PARTNERI SET NacinIsporuke = ? WHERE SIFRA = ?", { nacin + 1, partner },
            QStringLiteral("Promjena nije dopuštena: upisani podatak poziva se na zapis koji ne postoji "
                           "ili se na ovaj zapis pozivaju drugi podaci.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db.exec(QString::fromUtf8(c.sql), c.values);
            ADD_FAILURE() << "not refused";
        } catch (const velto::db::DbError &error) {
            EXPECT_EQ(error.message(), c.told);
        }
    }
}

TEST(Refusals, TextsAreHeldToTheirColumnsWidthAndNotEmpty)
{
    // The cases stand in pairs around a limit: 80 letters pass and 81 do not. Width is counted in
    // characters, so 25 times "š" fits although it takes 50 bytes in UTF-8, and lower-case table
    // and column names find the same rule. Empty text is refused for a name but not for a
    // telephone. Half of a surrogate pair is refused, while the whole pair passes.
    const struct
    {
        const char *table;
        const char *column;
        QString text;
        bool refused;
    } cases[] = {
        { "PARTNERI", "NAZIV", QString(80, u'a'), false },
        { "PARTNERI", "NAZIV", QString(81, u'a'), true },
        { "PARTNERI", "NAZIV", QString(), true },
        { "PARTNERI", "TELEFON", QString(), false },
        { "SKLADISTA", "NAZIV", QString(25, u'š'), false },
        { "skladista", "naziv", QString(26, u'š'), true },
        { "VALUTE", "NAZIV", QStringLiteral("EURO1"), false },
        { "VALUTE", "NAZIV", QStringLiteral("EURO12"), true },
        { "ARTIKLI", "JED_M", QStringLiteral("kom"), false },
        { "ARTIKLI", "JED_M", QStringLiteral("komad"), true },
        { "KONTAKTI", "NAPOMENA", QString(5000, u'x'), false },
        { "AMBALAZA", "NAZIV", QString(40, u'ž'), false },
        { "AMBALAZA", "NAZIV", QString(41, u'ž'), true },
        { "AMBALAZA", "NAZIV", QString(), true },
        { "AMBALAZA", "JED_M", QStringLiteral("kom"), false },
        { "AMBALAZA", "JED_M", QStringLiteral("komad"), true },
        // Texts no column keeps as typed, in columns with a rule or without.
        { "KONTAKTI", "NAPOMENA", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), true },
        { "PARTNERI", "NAZIV", QStringLiteral("Kupac ") + QChar(0xD83D), true },
        { "PARTNERI", "NAZIV", QStringLiteral("Kupac \U0001F600"), false },
    };
    for (const auto &c : cases) {
        // The size counts UTF-16 units, so the name with the complete emoji is labelled 8 and the
        // one with the lone half 7.
        SCOPED_TRACE(QStringLiteral("%1.%2 of %3").arg(c.table, c.column).arg(c.text.size()).toStdString());
        bool refused = false;
        try {
            velto::db::checkText(QLatin1String(c.table), QLatin1String(c.column), c.text);
        } catch (const velto::Error &) {
            // Any of the program's errors counts as a refusal here; the wording is checked in the
            // next test.
            refused = true;
        }
        EXPECT_EQ(refused, c.refused);
    }
}

// A text far over its column's length is named by its beginning: the
// message stays one a box can show.
TEST(Refusals, ALongTextIsNamedByItsBeginning)
{
    try {
        velto::db::checkText(QStringLiteral("PARTNERI"), QStringLiteral("NAZIV"), QString(100000, u'ž'));
        FAIL() << "a name of 100 000 letters was taken";
    } catch (const velto::Error &e) {
        // Of the 100 000 letters the first 40 are shown, followed by an ellipsis, then the field's
        // caption and the limit of 80.
        EXPECT_EQ(e.message(),
            QStringLiteral("Upisani tekst \"%1\u2026\" u polju \"Naziv partnera\" je duži od 80 znakova.")
                .arg(QString(40, u'ž')));
    }
}

// A field left empty that the design requires is named as the windows
// name it, never by its column.
TEST(Refusals, AnEmptyRequiredFieldIsNamedByItsCaption)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO) VALUES ('Alfa', 'a', 'b')"));
    const int skladiste = int(db.insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Centar')")));
    // Looked up by name, because the new partner need not have code 1.
    const int partner = db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'Alfa'")).toInt();
    const struct
    {
        const char *sql;
        int sifra;
        QString told;
    } cases[] = {
        { "UPDATE PARTNERI SET Dobavljac = ? WHERE SIFRA = ?", partner,
            QStringLiteral("Polje \"Dobavljač\" ne smije ostati prazno.") },
        { "UPDATE SKLADISTA SET MALOPRODAJA = ? WHERE SIFRA = ?", skladiste,
            QStringLiteral("Polje \"Maloprodajno skladište\" ne smije ostati prazno.") },
        { "UPDATE SKLADISTA SET SKLADISTE_ZALIHA = ? WHERE SIFRA = ?", skladiste,
            QStringLiteral("Polje \"Skladište zaliha\" ne smije ostati prazno.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            // A QVariant made from a type alone is null and is bound as NULL. An ordinary int,
            // even 0, would be a value and would not break the rule.
            db.exec(QString::fromUtf8(c.sql), { QVariant(QMetaType::fromType<int>()), c.sifra });
            ADD_FAILURE() << "not refused";
        } catch (const velto::db::DbError &error) {
            EXPECT_EQ(error.message(), c.told);
        }
    }
    // A field that is not a text has its caption; a document's field has
    // its window's caption in any table, a code list's own rule first; a
    // column with none keeps its own name.
    const struct
    {
        // OPIS stands twice to show that the table decides: in ARTIKLI it is "Šifra artikla", in
        // IZDATNICE plain "Opis". The lower-case pair shows that case does not matter.
        const char *table;
        const char *column;
        QString caption;
    } captions[] = {
        { "PARTNERI", "RABAT", QStringLiteral("Rabat partnera") },
        { "STAVKE_PRIMKI", "FAKTURNA_CIJENA", QStringLiteral("Fakturna cijena") },
        { "stavke_rashoda", "kolicina", QStringLiteral("Količina") },
        { "IZDATNICE", "OPIS", QStringLiteral("Opis") },
        { "ARTIKLI", "OPIS", QStringLiteral("Šifra artikla") },
        { "KONTAKTI", "NAPOMENA", QStringLiteral("NAPOMENA") },
    };
    // The label is the column alone, so the two OPIS cases are told apart by the caption printed
    // in the failure.
    for (const auto &c : captions)
        EXPECT_EQ(velto::db::columnCaption(QLatin1String(c.table), QLatin1String(c.column)), c.caption) << c.column;
}

} // namespace
