// The program-wide tables of a new company and of the settings database:
// the rows they start with, and what their keys refuse and accept.
#include "db/catalog.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <iterator>

using velto::db::Database;
using velto::db::DbError;

namespace {

// Decodes literals that may hold Croatian letters such as đ or ž; read in another encoding, the
// names would not match the rows they are compared with.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Holds plain pointers to string literals, so the two tables below need no construction at run
// time. The texts become QStrings when expectSettings compares them.
struct Setting
{
    const char *naziv;
    // An empty string here stands for a row that exists and holds an empty text, not for a missing
    // row.
    const char *vrijednost;
};

// Every key the company settings reader knows, with the value a new company
// starts with ("Godina koja se knjiži" is checked on its own).
const Setting companySettings[] = {
    { "Vođenje skladišta", "FIFO" },
    { "Fiksni dodatni tekst", "" },
    { "Prodaja vozila", "NE" },
    { "Artikli dodatni podaci", "NE" },
    { "Djelatnici i trajanje usluga", "NE" },
    { "Skraćena kalkulacija", "NE" },
    { "Prethodni podaci artikla u kalkulaciji", "NE" },
    { "Automatski radni nalozi", "NE" },
    { "Naknadno skidanje artikala POS", "NE" },
    { "Sumiranje maloprodajnih računa", "NE" },
    { "Sumiranje međuskladišnica i primki", "NE" },
    { "Vanjski izvor artikala", "NE" },
    { "Vanjski izvor artikala - putanja baze", "" },
    { "Vanjski izvor artikala - šifra skladišta", "0" },
    { "Prikaz cijena u valuti", "NE" },
    { "Zatvaranje prozora nakon upisa stavke", "DA" },
    { "Word dokumenti", "NE" },
    { "Dodatni zavisni troškovi", "NE" },
    { "Ispis vremena na POS računu", "NE" },
    { "Ambalaža", "NE" },
    { "Specifikacije usluga", "NE" },
    { "Izbor primke u POS kasi", "NE" },
    { "Baza sa više godina", "NE" },
};

// Every key the device settings reader knows, with its delivered value.
const Setting deviceSettings[] = {
    { "POS Printer", "False" },
    { "POS Printer Port", "DefaultPrinter" },
    { "POS Printer Settings", "9600,n,8,1" },
    { "POS Printer Initialization Hex Code", "" },
    { "POS Printer Line Pause", "0" },
    { "POS Printer Line Feed Number", "5" },
    { "POS Printer Paper Cut", "False" },
    { "POS Printer Cash Drawer", "False" },
    { "POS Multi Window", "False" },
    { "Customer Display", "False" },
    { "Customer Display Port", "" },
    { "Customer Display Settings", "9600,n,8,1" },
    { "Debug Mode", "False" },
    { "Report Zoom", "100" },
    { "Otvaranje zadnje baze podataka", "False" },
    { "POS Printer Paper Cut Hex Code", "5" },
    { "POS Printer Cash Drawer Hex Code", "5" },
    { "POS Code Page", "437" },
    { "Podnožje POS računa", "" },
    { "Ispis računa", "True" },
    { "Ispis računa-otpremnice", "False" },
    { "Ispis otpremnice", "False" },
    { "Skladišta posebne ponude", "" },
    { "Report posebne ponude", "" },
    { "Datoteka predanog računa", "" },
};

// Looks up each entry of the half-open range [begin, end) by name. It can't notice rows the table
// has beyond the list, so both callers also compare the row count. The checks are EXPECT, not
// ASSERT, so one run reports all wrong settings by name.
void expectSettings(Database &db, const Setting *begin, const Setting *end)
{
    for (const Setting *s = begin; s != end; ++s) {
        const QVariant value
            = db.scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), { utf8(s->naziv) });
        // A missing row reads as null; an empty text must be a text, since
        // the readers stop at a null value.
        EXPECT_FALSE(value.isNull()) << s->naziv;
        // A null QVariant also converts to an empty string, so for a setting expected to be empty
        // this comparison alone would accept a missing row; the null check before it tells the two
        // apart.
        EXPECT_EQ(value.toString(), utf8(s->vrijednost)) << s->naziv;
    }
}

// A table name can't be bound as a parameter, so it is pasted into the statement unquoted. Callers
// pass fixed names that need no quotes.
int rowCount(Database &db, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

TEST(KeysProgram, CompanyStartsWithEverySetting)
{
    // db below is only a reference obtained from this object, so company has to stay in scope for
    // as long as db is used.
    velto::test::TempCompany company;
    Database &db = company.db();
    // This finds the 23 listed names; with the year checked below, the table must hold exactly 24
    // rows. Lookup and count together prove that nothing is missing and nothing is extra.
    expectSettings(db, std::begin(companySettings), std::end(companySettings));

    // The year is four digits; the reader would replace anything else.
    const QString year = db.scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"),
                               { utf8("Godina koja se knjiži") })
                             .toString();
    // Only the success flag of toInt matters, so its result is dropped. Both conditions are
    // needed: "26" parses but has two characters, and "20x6" has four but doesn't parse. A missing
    // row gives an empty string and fails too.
    bool numeric = false;
    year.toInt(&numeric);
    EXPECT_TRUE(numeric && year.size() == 4) << year.toStdString();

    // Nothing else, and no row whose value would stop the reader.
    EXPECT_EQ(rowCount(db, QStringLiteral("Konfiguracija")), int(std::size(companySettings)) + 1);
    // The listed settings were already checked for null one by one; this single query extends the
    // rule to the whole table, the year row included.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Konfiguracija WHERE Vrijednost IS NULL")).toInt(), 0);
}

TEST(KeysProgram, SettingsDatabaseStartsWithEveryDeviceSetting)
{
    // Declared before the database object, so it is destroyed after it: the file is closed first
    // and the directory removed afterwards.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VeltoConfig.cfg"));
    // The test works on a copy because it attempts inserts below, which must not touch the
    // delivered file. It stops here if the copy fails, as nothing after this would mean anything.
    ASSERT_TRUE(QFile::copy(velto::test::programDir() + QStringLiteral("/VeltoConfig.cfg"), path));
    // QFile::copy carries the source's permissions over. From a read-only source the copy would be
    // read-only too, and the inserts below would then throw for that reason instead of because of
    // the keys.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Database settings(path, Database::Kind::Standalone);

    // The list has 25 entries, and the count that follows has no extra row to allow for, unlike
    // the company table with its year.
    expectSettings(settings, std::begin(deviceSettings), std::end(deviceSettings));
    EXPECT_EQ(rowCount(settings, QStringLiteral("Konfiguracija")), int(std::size(deviceSettings)));

    // The configuration window adds no key: neither a repeated name nor a
    // row without one gets in.
    EXPECT_THROW(settings.exec(QStringLiteral("INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES (?, ?)"),
                     { QStringLiteral("Debug Mode"), QStringLiteral("True") }),
        DbError);
    // The value is supplied and only Naziv is left out, so it is the missing name that has to
    // cause the refusal.
    EXPECT_THROW(
        settings.exec(QStringLiteral("INSERT INTO Konfiguracija (Vrijednost) VALUES (?)"), { QStringLiteral("True") }),
        DbError);
}

// "admin" logs on to a new company with an empty password and gets every
// right; a user added later starts with none.
TEST(KeysProgram, AdministratorHasEmptyPasswordAndEveryRight)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // With exactly one user in the table, the administrator is the only account a new company has;
    // the test stops here otherwise.
    ASSERT_EQ(rowCount(db, QStringLiteral("KORISNICI")), 1);

    const QString stored
        = db.scalar(QStringLiteral("SELECT Password FROM KORISNICI WHERE Username = 'admin'")).toString();
    // The stored password is one text of four parts separated by $: the scheme, the iteration
    // count, the salt in Base64 and the derived key in Base64.
    const QStringList parts = stored.split(u'$');
    // Must be an ASSERT, because parts[1] to parts[3] are read below and a shorter list would be
    // indexed out of range.
    ASSERT_EQ(parts.size(), 4) << stored.toStdString();
    EXPECT_EQ(parts[0], QStringLiteral("pbkdf2-sha256"));
    // Derives the key again from an empty password with the salt and iteration count found in the
    // row itself. The test therefore keeps working if the template is made with another salt or
    // count, as long as the key fits them. The length of 32 bytes is the full SHA-256 output.
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, QByteArray(), QByteArray::fromBase64(parts[2].toLatin1()), parts[1].toInt(), 32);
    // Compared as Base64 text, so the padding counts: 32 bytes encode to 44 characters ending in
    // one "=", and the stored key must keep it.
    EXPECT_EQ(key.toBase64(), parts[3].toLatin1());

    // Only the name is given, so whatever this user's rights hold comes from the column defaults.
    db.exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('pero')"));
    QStringList rights;
    // The rights are taken from the catalog instead of a list: each column other than the name and
    // the password counts as one. A new right is thus covered without naming it here.
    for (const velto::db::CatalogColumn &column : velto::db::columnsOf(db, QStringLiteral("KORISNICI"))) {
        if (column.name.compare(QStringLiteral("Username"), Qt::CaseInsensitive) != 0
            && column.name.compare(QStringLiteral("Password"), Qt::CaseInsensitive) != 0)
            rights << column.name;
    }
    // Guards the loop below, which would pass without checking anything if the list were empty.
    // Adding a column to KORISNICI means changing this number, and a column that is no right has
    // to be excluded above.
    EXPECT_EQ(rights.size(), 39);
    for (const QString &right : rights) {
        // Column names can't be bound, so the name goes into the text in double quotes, while the
        // user name stays a parameter.
        const QString sql = QStringLiteral("SELECT \"%1\" FROM KORISNICI WHERE Username = ?").arg(right);
        // A granted right is stored as -1 and a withheld one as 0, so testing for 1 would be
        // wrong.
        EXPECT_EQ(db.scalar(sql, { QStringLiteral("admin") }).toInt(), -1) << right.toStdString();
        EXPECT_EQ(db.scalar(sql, { QStringLiteral("pero") }).toInt(), 0) << right.toStdString();
    }
}

TEST(KeysProgram, CompanyDataAndStatementHaveTheirOneRow)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The query below has no WHERE and reads just the first row, which is only meaningful if there
    // is exactly one.
    ASSERT_EQ(rowCount(db, QStringLiteral("PODACI_FIRME")), 1);
    EXPECT_EQ(rowCount(db, QStringLiteral("IZJAVA")), 1);

    // The checks below go by position: 0 to 3 are the name, address, place and account, and 4 to 7
    // the columns with a fixed starting value. A change to this column list has to be carried into
    // those indexes.
    QSqlQuery row = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, ZIRO_RACUN, OZNAKA_NA_RACUNU, ARTIKLI, "
                                           "FormatBroj, AutoBackup FROM PODACI_FIRME"));
    ASSERT_TRUE(row.next());
    // Printing and the sales header read these as texts; none may be null.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(row.value(i).isNull()) << i;
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("R-1"));
    EXPECT_EQ(row.value(5).toString(), QStringLiteral("po nazivu"));
    EXPECT_EQ(row.value(6).toString(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(row.value(7).toInt(), -1);

    // The year-end transfer copies rows into these with their own codes and
    // relies on the template holding none.
    for (const char *table : { "PLANER", "Multiuser", "DJELATNICI", "DOPISI", "WordDokumenti", "Izabrani_partneri" })
        EXPECT_EQ(rowCount(db, QString::fromLatin1(table)), 0) << table;
}

// What the keys refuse and what they must let through. Each case's setup
// statements succeed; its last statement is refused or accepted.
TEST(KeysProgram, KeysRefuseDuplicatesTheWindowsReport)
{
    // One statement under test with the rows it needs first. The text in `what` labels the failure
    // messages.
    struct Case
    {
        const char *what;
        QStringList setup;
        QString statement;
        bool refused;
    };
    // The order of the cases matters, since some have no setup and lean on rows left by earlier
    // ones: letter 1 of warehouse 1 and 2026 is what the other warehouse and the other year are
    // compared with. Among user names, 'Admin' clashes with the delivered 'admin' and 'đuro' with
    // 'Đuro', yet 'Đuka' is allowed beside 'Duka': letter case is ignored, but đ and d stay
    // different letters.
    const QList<Case> cases {
        { "second company setting of one name", {},
            utf8("INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES ('Vođenje skladišta', 'FIFO')"), true },
        { "company setting without a name", {}, QStringLiteral("INSERT INTO Konfiguracija (Vrijednost) VALUES ('DA')"),
            true },
        { "second user of one name", { QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('pero')") },
            QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('pero')"), true },
        { "user name differing only in letter case", {},
            QStringLiteral("INSERT INTO KORISNICI (Username) VALUES ('Admin')"), true },
        { "user name differing only in Croatian letter case",
            { utf8("INSERT INTO KORISNICI (Username) VALUES ('Đuro')") },
            utf8("INSERT INTO KORISNICI (Username) VALUES ('đuro')"), true },
        { "user name of another Croatian letter", { utf8("INSERT INTO KORISNICI (Username) VALUES ('Duka')") },
            utf8("INSERT INTO KORISNICI (Username) VALUES ('Đuka')"), false },
        { "user without a name", {}, QStringLiteral("INSERT INTO KORISNICI (Password) VALUES ('')"), true },
        { "bank account entered twice", { QStringLiteral("INSERT INTO ZIRO_RACUNI VALUES ('HR1210010051863000160')") },
            QStringLiteral("INSERT INTO ZIRO_RACUNI VALUES ('HR1210010051863000160')"), true },
        { "another bank account", {}, QStringLiteral("INSERT INTO ZIRO_RACUNI VALUES ('HR6523600001101234567')"),
            false },
        { "second letter of one number in a warehouse and year",
            { QStringLiteral("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA) VALUES (1, 2026, 1)") },
            QStringLiteral("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA) VALUES (1, 2026, 1)"), true },
        { "same letter number in another warehouse", {},
            QStringLiteral("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA) VALUES (2, 2026, 1)"), false },
        { "same letter number in another year", {},
            QStringLiteral("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA) VALUES (1, 2027, 1)"), false },
        { "two employees of one name", { QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')") },
            QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')"), false },
        { "partner chosen twice", { utf8("INSERT INTO Izabrani_partneri (\"Šifra\") VALUES (5)") },
            utf8("INSERT INTO IZABRANI_PARTNERI (\"Šifra\") VALUES (5)"), false },
        { "two users drawing one Word document number",
            { QStringLiteral(
                "INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ) VALUES (1, 2026, 1, 1)") },
            QStringLiteral("INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ) VALUES (1, 2026, 1, 1)"),
            false },
        { "Word document type code typed twice",
            { QStringLiteral("INSERT INTO WORD_TIPOVI_DOKUMENATA (SIFRA, NAZIV) VALUES (7, 'Ugovor')") },
            QStringLiteral("INSERT INTO WORD_TIPOVI_DOKUMENATA (SIFRA, NAZIV) VALUES (7, 'Ponuda')"), true },
        { "Word document type without a typed code", {},
            QStringLiteral("INSERT INTO WORD_TIPOVI_DOKUMENATA (NAZIV) VALUES ('Zapisnik')"), false },
        { "planner entry without times", {},
            QStringLiteral("INSERT INTO PLANER (Datum, Opis) VALUES ('2026-03-02', 'Inventura')"), false },
    };

    // One company serves the whole list, so accepted rows pile up from case to case. A new case
    // must not reuse a key that an earlier one has taken, unless it means to be refused.
    velto::test::TempCompany company;
    Database &db = company.db();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Setup runs outside any EXPECT, so an exception here leaves the test and the remaining
        // cases are not run.
        for (const QString &sql : c.setup)
            db.exec(sql);
        // The missing braces are fine with GoogleTest, whose macros are built so that the else
        // still belongs to this if. After the loop, 'Zapisnik' must have code 8: 'Ugovor' took 7
        // and 'Ponuda' was refused.
        if (c.refused)
            EXPECT_THROW(db.exec(c.statement), DbError);
        else
            EXPECT_NO_THROW(db.exec(c.statement));
    }
    // A typed-in type code is kept; an empty one gets the next free code.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT SIFRA FROM WORD_TIPOVI_DOKUMENATA WHERE NAZIV = 'Zapisnik'")).toInt(), 8);
}

// A multiuser code is never handed out twice, not even after the newest
// row has been given back.
TEST(KeysProgram, MultiuserCodesNeverRepeat)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // Gives no column at all, so the code has to come from the table itself.
    const QString draw = QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES");
    const qint64 first = db.insert(draw);
    // Drawn through a separately opened Database, so the numbering must be shared by all who use
    // the company and not counted per connection.
    const qint64 second = company.openAnother()->insert(draw);
    EXPECT_GT(second, first);
    // Removes the highest code. Numbering by "largest present plus one" would now fail: with codes
    // 1 and 2 drawn and 2 deleted, it would hand out 2 again, while the last check asks for more
    // than 2.
    db.exec(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA = ?"), { second });
    EXPECT_GT(db.insert(draw), second);
}

// The carry rows of the print tables leave the entry's number and date
// empty, and their sums start from 0 where the build writes none.
TEST(KeysProgram, PrintTableCarryRowsKeepNumbersEmpty)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // Only the page and the text are written, as for a carry row. The SELECT that follows has no
    // WHERE, so it relies on this being the table's only row.
    db.exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA (BROJ_STRANICE, OPIS_ISPRAVA) VALUES (1, ?)"),
        { QStringLiteral("DONOS SA STRANE 0") });
    QSqlQuery kpi = db.exec(QStringLiteral("SELECT REDNI_BROJ, NADNEVAK_PRIMITKA_IZDATKA, BROJ_TEMELJNICE, "
                                           "UKUPNI_PRIMICI FROM KNJIGA_PRIMITAKA_I_IZDATAKA"));
    ASSERT_TRUE(kpi.next());
    EXPECT_TRUE(kpi.value(0).isNull());
    EXPECT_TRUE(kpi.value(1).isNull());
    EXPECT_TRUE(kpi.value(2).isNull());
    EXPECT_EQ(kpi.value(3).toDouble(), 0.0);

    db.exec(QStringLiteral("INSERT INTO BLAGAJNICKI_IZVJESTAJ (SKLADISTE, BROJ_STRANICE, OPIS) VALUES (1, 1, ?)"),
        { QStringLiteral("DONOS SA STRANE 0") });
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT RBR FROM BLAGAJNICKI_IZVJESTAJ")).isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SALDO FROM BLAGAJNICKI_IZVJESTAJ")).toDouble(), 0.0);

    db.exec(QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, ISPRAVA) VALUES (1, ?)"),
        { QStringLiteral("DONOS SA STRANE 0") });
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT RBR FROM KNJIGA_POPISA")).isNull());
    EXPECT_EQ(db.scalar(utf8("SELECT \"ZADUŽENJE\" + \"RAZDUŽENJE\" FROM KNJIGA_POPISA")).toDouble(), 0.0);
}

} // namespace
