// A company made before a table, view or index was designed gets it when
// it is opened; what it already has is left as it is.
#include "db/catalog.h"
#include "db/croatian.h"
#include "db/designindexes.h"
#include "db/error.h"
#include "db/readonlytransaction.h"
#include "support/tempcompany.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using velto::db::Database;

namespace {

bool hasIndex(Database &db, const QString &name)
{
    return velto::db::indexNames(db).contains(name, Qt::CaseInsensitive);
}

bool plans(Database &db, const QString &sql, const QString &index)
{
    return velto::db::plannedIndexes(db, sql).contains(index, Qt::CaseInsensitive);
}

// How the engine keeps an index's definition.
QString definitionOf(Database &db, const QString &index)
{
    return db.onServer()
        ? db.scalar(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = lower(?)"), {index}).toString()
        : db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index})
              .toString();
}

struct LookUp
{
    const char *index;
    QString sql;
};

const LookUp lookUps[] = {
    {"NABAVE_ZALIHA", QStringLiteral("SELECT SIFRA_ARTIKLA FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ? "
                                     "AND KOLICINA <> 0")},
    {"PRIMKE_DOKUMENT_DOBAVLJACA", QStringLiteral("SELECT \"BROJ PRIMKE\" FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                                  "AND \"DOKUMENT DOBAVLJACA\" = ?")},
    // the inventory book's row of a receiving note, as the declarations
    // link them, through an index of those rows alone
    {"KNJIGA_POPISA_Veze", QStringLiteral("SELECT MIN(RBR) FROM KNJIGA_POPISA WHERE ISPRAVA = ? AND RBR IS NOT NULL "
                                          "AND ISPRAVA NOT LIKE 'RAČUN %'")},
    // an index on the Croatian key, written out as the engine runs it
    // the marks a report reads, by the print's code
    {"OZNAKE_ISPISA_Ispis", QStringLiteral("SELECT SIFRA FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ? AND TABLICA = ?")},
    {"ARTIKLI_NAZIV", QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE ") + velto::db::croatianKey(QStringLiteral("NAZIV"))
                          + QStringLiteral(" = ") + velto::db::croatianKey(QStringLiteral("?"))},
};

TEST(DesignIndexes, ACompanyWithoutAnIndexGetsItAndItsLookUpWalksIt)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    for (const LookUp &c : lookUps)
        db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(c.index)));
    for (const LookUp &c : lookUps)
        ASSERT_FALSE(plans(db, c.sql, QLatin1String(c.index))) << c.index;

    velto::db::addMissingDesign(db);

    for (const LookUp &c : lookUps) {
        EXPECT_TRUE(hasIndex(db, QLatin1String(c.index))) << c.index;
        EXPECT_TRUE(plans(db, c.sql, QLatin1String(c.index))) << c.index;
    }
    // Another instance sees them too.
    EXPECT_TRUE(hasIndex(*company.openAnother(), QStringLiteral("NABAVE_ZALIHA")));
}

// A company made before counts kept a header gets the table, its index and
// the view over it, and the view answers; what it had stays.
TEST(DesignIndexes, ACompanyWithoutATableAndAViewGetsThem)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(QStringLiteral("DROP VIEW STAVKE_INVENTURE_U_RADU"));
    db.exec(QStringLiteral("DROP TABLE INVENTURE_PRIVREMENO"));
    db.exec(QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE) VALUES (1, 2026, 3)"));

    velto::db::addMissingDesign(db);

    EXPECT_TRUE(velto::db::tableNames(db).contains(QStringLiteral("INVENTURE_PRIVREMENO"), Qt::CaseInsensitive));
    EXPECT_TRUE(hasIndex(db, QStringLiteral("INVENTURE_PRIVREMENO_Skladiste")));
    db.exec(QStringLiteral("INSERT INTO INVENTURE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, BROJ_INVENTURE) "
                           "VALUES (5, 1, 2026, 4)"));
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) "
                           "VALUES (1, 2026, 2, 8, 3)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT STVARNO_KOLICINA FROM STAVKE_INVENTURE_U_RADU WHERE Multiuser_sifra = 5"))
                  .toDouble(),
              3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE")).toInt(), 1);
}

// A company made before the book of outgoing invoices had an entry for a
// cancellation: the book one row per invoice, with the view of its retail
// days over it, and no view of the entries. Opened, it gets the book as
// the design makes it, and the views over it with it, and so does a view
// whose columns stayed but whose text the design has changed. Once the
// views carry the design's stamps, opening reads none of them: a view
// changed by hand then stays as it is.
TEST(DesignIndexes, ACompanyWhoseViewTheDesignHasChangedGetsItAnew)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString cascade = db.onServer() ? QStringLiteral(" CASCADE") : QString();
    const QString design = velto::db::designScript(QStringLiteral("velto"));
    const qsizetype from = design.indexOf(QStringLiteral("CREATE VIEW \"Rekapitulacije ponuda\" AS")) + 38;
    const QString ponude = design.mid(from, design.indexOf(u';', from) - from);
    for (const char *view : {"Query knjiga izlaznih računa6", "Query knjiga izlaznih računa5", "UPISI_RACUNA",
                             "Rekapitulacije ponuda"})
        db.exec(QStringLiteral("DROP VIEW IF EXISTS \"%1\"%2")
                    .arg(db.onServer() ? QString::fromUtf8(view).toLower() : QString::fromUtf8(view), cascade));
    db.exec(QStringLiteral("CREATE VIEW \"Query knjiga izlaznih računa5\" AS SELECT R.SKLADISTE, R.IRA, R.GODINA,"
                           " R.\"BROJ RACUNA\" AS BROJ, R.DATUM, R.STORNO FROM RACUNI R"));
    db.exec(QStringLiteral("CREATE VIEW \"Query knjiga izlaznih računa6\" AS SELECT * FROM \"Query knjiga izlaznih računa5\""));
    // The offers' recapitulation with the columns the design gives it, none
    // of its rows.
    db.exec(QStringLiteral("CREATE VIEW \"Rekapitulacije ponuda\" AS SELECT * FROM (%1) D WHERE 1 = 0").arg(ponude));
    db.exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM)"
                           " VALUES (1, 1, 2026, 4, '2026-03-05')"));
    // Made before the views had stamps.
    db.exec(QStringLiteral("DELETE FROM OTISCI_POGLEDA"));
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO, DATUM_STORNA)"
                           " VALUES (1, 1, 2026, 3, '2026-03-05', -1, '2026-03-06')"));

    velto::db::addMissingDesign(db);

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Query knjiga izlaznih računa6\" WHERE STORNO_UPIS <> 0"))
                  .toInt(),
              1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(UKUPNO) FROM \"Query knjiga izlaznih računa5\"")).toDouble(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Rekapitulacije ponuda\"")).toInt(), 1);

    db.exec(QStringLiteral("DROP VIEW \"Rekapitulacije ponuda\"%1").arg(cascade));
    db.exec(QStringLiteral("CREATE VIEW \"Rekapitulacije ponuda\" AS SELECT * FROM (%1) D WHERE 1 = 0").arg(ponude));
    velto::db::addMissingDesign(db);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Rekapitulacije ponuda\"")).toInt(), 0);
}

// A company that cannot run a view the design has changed (a count made
// before its preset quantity was kept) keeps the view it has, and its
// next opening does not try the view again, even when it could; once the
// design changes the view again, the company gets it.
TEST(DesignIndexes, AViewTheCompanyCannotRunIsTriedOncePerChangeOfTheDesign)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString view = QStringLiteral("STAVKE_INVENTURE_U_RADU");
    db.exec(QStringLiteral("DROP VIEW %1").arg(view));
    db.exec(QStringLiteral("ALTER TABLE INVENTURE_PRIVREMENO DROP COLUMN POSTAVLJENA_KOLICINA"));
    db.exec(QStringLiteral("CREATE VIEW %1 AS SELECT Multiuser_sifra, SKLADISTE, GODINA, BROJ_INVENTURE "
                           "FROM INVENTURE_PRIVREMENO")
                .arg(view));
    db.exec(QStringLiteral("DELETE FROM OTISCI_POGLEDA WHERE POGLED = ?"), {view});
    const auto columns = [&] { return velto::db::columnsOf(db, view).size(); };

    velto::db::addMissingDesign(db);
    EXPECT_EQ(columns(), 4) << "the view the company cannot run was replaced";

    db.exec(QStringLiteral("ALTER TABLE INVENTURE_PRIVREMENO ADD COLUMN POSTAVLJENA_KOLICINA REAL"));
    velto::db::addMissingDesign(db);
    EXPECT_EQ(columns(), 4) << "the view was tried again at the next opening";

    // The design changes the view again: the stamp is neither its new
    // text's nor that of the text tried.
    db.exec(QStringLiteral("UPDATE OTISCI_POGLEDA SET OTISAK = 'older' WHERE POGLED = ?"), {view});
    velto::db::addMissingDesign(db);
    EXPECT_GT(columns(), 4);
    EXPECT_NO_THROW(db.exec(QStringLiteral("SELECT STVARNO_KOLICINA FROM %1").arg(view)));
}

// A detail database made before the receipts waiting for the summing had
// their index gets it, and a posting's look-up of them walks it.
TEST(DesignIndexes, ADetailDatabaseWithoutAnIndexGetsIt)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString index = QStringLiteral("RACUNI_DETALJNO_Nesumirani");
    const QString sql = QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI_DETALJNO WHERE SKLADISTE = ? AND GODINA = ? "
                                       "AND SUMARNI = 0");
    db.exec(QStringLiteral("DROP INDEX %1%2").arg(db.onServer() ? QString() : QStringLiteral("det."), index));
    ASSERT_FALSE(plans(db, sql, index));

    velto::db::addMissingDesign(db);

    EXPECT_TRUE(plans(db, sql, index));
    EXPECT_NO_THROW(velto::db::addMissingDesign(db)) << "made once";
}

TEST(DesignIndexes, ATemplateCompanyHasEveryDesignedIndex)
{
    velto::test::TempCompany company;
    const QStringList present = velto::db::indexNames(company.db());
    ASSERT_GT(velto::db::designIndexes().size(), 100);
    for (const velto::db::DesignIndex &index : velto::db::designIndexes())
        EXPECT_TRUE(present.contains(index.name, Qt::CaseInsensitive)) << qPrintable(index.name);
    EXPECT_NO_THROW(velto::db::addMissingDesign(company.db()));
}

TEST(DesignIndexes, AnIndexOfTheSameNameIsLeftAsItIs)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(QStringLiteral("DROP INDEX NABAVE_ZALIHA"));
    db.exec(QStringLiteral("CREATE INDEX NABAVE_ZALIHA ON NABAVE (SIFRA_ARTIKLA)"));
    const QString before = definitionOf(db, QStringLiteral("NABAVE_ZALIHA"));
    ASSERT_FALSE(before.isEmpty());

    velto::db::addMissingDesign(db);

    EXPECT_EQ(definitionOf(db, QStringLiteral("NABAVE_ZALIHA")), before);
}

// A company made while an invoice held an article of one lot once,
// whatever its place, loses that key when it is opened: an invoice made
// from delivery notes may then hold it at two places, never twice at one.
TEST(DesignIndexes, AReplacedKeyIsDroppedForItsSuccessor)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(QStringLiteral("DROP INDEX STAVKE_RACUNA_Stavka"));
    db.exec(QStringLiteral("CREATE UNIQUE INDEX STAVKE_RACUNA_PrimaryKey ON STAVKE_RACUNA (SKLADISTE, IRA, GODINA, "
                           "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE) WHERE TIP_STAVKE <> 'USL' OR SIFRA = 1"));
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 7)"));
    const QString line = QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                        "SIFRA, BROJ_PRIMKE, RBR_STAVKE) VALUES (1, 1, 2026, 7, 'ART', 5, 12, ?)");
    db.exec(line, {1});

    velto::db::addMissingDesign(db);

    EXPECT_FALSE(hasIndex(db, QStringLiteral("STAVKE_RACUNA_PrimaryKey")));
    EXPECT_TRUE(hasIndex(db, QStringLiteral("STAVKE_RACUNA_Stavka")));
    EXPECT_NO_THROW(db.exec(line, {2}));
    EXPECT_THROW(db.exec(line, {2}), velto::db::DbError);
}

struct RetiredIndex
{
    const char *successor;
    const char *retired;
    const char *create;
};

// A company made while the inventory book's print kept an index of every
// row loses it for the one of the rows the declarations look up; one made
// while the marks of prints were indexed by code, table and code marked
// loses that index for one of the print's code alone.
const RetiredIndex retiredIndexes[] = {
    {"KNJIGA_POPISA_Veze", "KNJIGA_POPISA_ISPRAVA", "CREATE INDEX KNJIGA_POPISA_ISPRAVA ON KNJIGA_POPISA (ISPRAVA)"},
    {"OZNAKE_ISPISA_Ispis", "OZNAKE_ISPISA_Multiuser",
     "CREATE INDEX OZNAKE_ISPISA_Multiuser ON OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA)"},
};

TEST(DesignIndexes, ARetiredIndexGivesWayToItsSuccessor)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    for (const RetiredIndex &c : retiredIndexes) {
        db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(c.successor)));
        db.exec(QLatin1String(c.create));
    }

    velto::db::addMissingDesign(db);

    for (const RetiredIndex &c : retiredIndexes) {
        EXPECT_FALSE(hasIndex(db, QLatin1String(c.retired))) << c.retired;
        EXPECT_TRUE(hasIndex(db, QLatin1String(c.successor))) << c.successor;
    }
}

TEST(DesignIndexes, AnIndexTheRowsRefuseIsNamedAndTheOthersAreStillMade)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(QStringLiteral("DROP INDEX PARTNERI_NAZIV"));
    db.exec(QStringLiteral("DROP INDEX NABAVE_ZALIHA"));
    // Two names one by Croatian letters: the unique index cannot be made.
    db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Čačak'), ('ČAČAK')"));

    try {
        velto::db::addMissingDesign(db);
        FAIL() << "a unique index over equal names was made";
    } catch (const velto::db::DbError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("PARTNERI_NAZIV"))) << qPrintable(error.message());
    }
    EXPECT_TRUE(hasIndex(db, QStringLiteral("NABAVE_ZALIHA")));
    EXPECT_FALSE(hasIndex(db, QStringLiteral("PARTNERI_NAZIV")));
}

} // namespace

namespace {

// How a server keeps the marks of prints: their persistence and the
// largest sample any of their columns asks for.
std::pair<QString, int> marksKeeping(Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral(
        "SELECT C.relpersistence, MAX(COALESCE(NULLIF(A.attstattarget, -1), current_setting("
        "'default_statistics_target')::int)) FROM pg_class C JOIN pg_attribute A ON A.attrelid = C.oid "
        "WHERE C.relname = 'oznake_ispisa' AND A.attnum > 0 AND NOT A.attisdropped GROUP BY C.relpersistence"));
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toInt()};
}

void keepMarksAsBefore(Database &db)
{
    db.exec(QStringLiteral("ALTER TABLE OZNAKE_ISPISA SET LOGGED"));
    db.exec(QStringLiteral("ALTER TABLE OZNAKE_ISPISA ALTER COLUMN Multiuser_sifra SET STATISTICS -1, "
                           "ALTER COLUMN TABLICA SET STATISTICS -1, ALTER COLUMN SIFRA SET STATISTICS -1"));
}

} // namespace

// The marks a print writes before its report reads them stay out of a
// server's log and are sampled lightly, in a new company and in one made
// before, which is changed on opening unless another instance is reading
// its marks just then: the opening does not wait for that read.
TEST(DesignIndexes, AServerKeepsThePrintsMarksOutOfItsLogAndSamplesThemLightly)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    if (!db.onServer())
        GTEST_SKIP() << "a server company's own behaviour";
    const std::pair<QString, int> designed{QStringLiteral("u"), 10};
    EXPECT_EQ(marksKeeping(db), designed);

    keepMarksAsBefore(db);
    const std::pair<QString, int> before{QStringLiteral("p"), 100};
    ASSERT_EQ(marksKeeping(db), before);
    {
        const std::unique_ptr<Database> reader = company.openAnother();
        const velto::db::ReadOnlyTransaction reading(*reader);
        reader->exec(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA"));
        QElapsedTimer opening;
        opening.start();
        velto::db::addMissingDesign(db);
        EXPECT_LT(opening.elapsed(), 10000);
        EXPECT_EQ(marksKeeping(db), before);
    }
    velto::db::addMissingDesign(db);
    EXPECT_EQ(marksKeeping(db), designed);

    db.exec(QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA) VALUES (7, 'ARTIKLI', 3)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SIFRA FROM OZNAKE_ISPISA WHERE Multiuser_sifra = 7")).toInt(), 3);
}
