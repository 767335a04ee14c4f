// The structure tools: a company made before parts of the design were
// designed is brought into line with the template keeping every row, and
// one design's differences from another's are listed.
#include "db/catalog.h"
#include "db/database.h"
#include "db/designindexes.h"
#include "db/error.h"
#include "db/structure.h"
#include "support/tempcompany.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

using velto::db::Database;

namespace {

// A name as the engine keeps it: a server folds it to small letters.
QString kept(Database &db, const char *name)
{
    const QString text = QString::fromUtf8(name);
    return db.onServer() ? text.toLower() : text;
}

// An older company: no table of counted lots (nor the view over it), a
// count header without its sales value, no lot look-up index, and the
// article name index as it was before the Croatian key; it holds rows.
void makeOlder(Database &db)
{
    db.exec(QStringLiteral("DROP VIEW STAVKE_INVENTURE_U_RADU"));
    db.exec(QStringLiteral("DROP TABLE STAVKE_INVENTURA_PRIVREMENO"));
    db.exec(QStringLiteral("ALTER TABLE INVENTURE_PRIVREMENO DROP COLUMN PRODAJNA_VRIJEDNOST"));
    db.exec(QStringLiteral("DROP INDEX NABAVE_ZALIHA"));
    db.exec(QStringLiteral("DROP INDEX ARTIKLI_NAZIV"));
    db.exec(QStringLiteral("CREATE INDEX ARTIKLI_NAZIV ON ARTIKLI (NAZIV)"));
    db.exec(QStringLiteral("INSERT INTO INVENTURE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, BROJ_INVENTURE, "
                           "NABAVNA_VRIJEDNOST) VALUES (5, 1, 2026, 4, 12.5)"));
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (50, 'Sol'), (51, 'Papar')"));
}

// A company from before its tables referred to others: the table as an
// older template made it, without its references. A file's stored
// definition is rewritten (as no statement can take a reference away),
// and read anew by the connections opened after.
void withoutReferences(Database &db, const char *table)
{
    const QString name = QString::fromUtf8(table);
    if (db.onServer()) {
        QSqlQuery references = db.exec(QStringLiteral("SELECT conname FROM pg_constraint WHERE contype = 'f' "
                                                      "AND conrelid = ?::regclass"),
                                       {name.toLower()});
        QStringList names;
        while (references.next())
            names << references.value(0).toString();
        for (const QString &reference : names)
            db.exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT \"%2\"").arg(name, reference));
        return;
    }
    QString sql = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {name})
                      .toString();
    static const QRegularExpression tableConstraint(QStringLiteral(R"re(,\s*FOREIGN\s+KEY.*?DEFERRED)re"),
                                                    QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression columnConstraint(QStringLiteral(R"re(\s+REFERENCES\s.*?DEFERRED)re"),
                                                     QRegularExpression::DotMatchesEverythingOption);
    sql.remove(tableConstraint).remove(columnConstraint);
    const int version = db.scalar(QStringLiteral("PRAGMA schema_version")).toInt();
    db.exec(QStringLiteral("PRAGMA writable_schema = ON"));
    db.exec(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE type = 'table' AND name = ?"), {sql, name});
    db.exec(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    db.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
}

bool refersTo(Database &db, const char *table, const char *referred)
{
    for (const velto::db::CatalogRelation &relation : velto::db::relationsOf(db))
        if (relation.foreignTable.compare(QString::fromUtf8(table), Qt::CaseInsensitive) == 0
            && relation.table.compare(QString::fromUtf8(referred), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool hasColumn(Database &db, const char *table, const char *column)
{
    for (const velto::db::CatalogColumn &c : velto::db::columnsOf(db, QString::fromUtf8(table)))
        if (c.name.compare(QString::fromUtf8(column), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TEST(AlignStructure, AnOlderCompanyComesIntoLineKeepingEveryRow)
{
    velto::test::TempCompany templ;
    velto::test::TempCompany company;
    Database &db = company.db();
    makeOlder(db);
    ASSERT_FALSE(velto::db::structureDifferences(templ.db(), db).isEmpty());

    const QStringList changes = velto::db::alignStructure(db, templ.db());

    EXPECT_EQ(velto::db::structureDifferences(templ.db(), db), QStringList()) << qPrintable(changes.join(u'\n'));
    EXPECT_TRUE(changes.contains(QStringLiteral("Stupac %1.%2 dodan")
                                     .arg(kept(db, "INVENTURE_PRIVREMENO"), kept(db, "PRODAJNA_VRIJEDNOST"))))
        << qPrintable(changes.join(u'\n'));
    EXPECT_TRUE(changes.contains(QStringLiteral("Indeks %1 napravljen je iznova").arg(kept(db, "ARTIKLI_NAZIV"))));
    // Every row stays, the added column holds its default.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NABAVNA_VRIJEDNOST FROM INVENTURE_PRIVREMENO WHERE Multiuser_sifra = 5"))
                  .toDouble(),
              12.5);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT PRODAJNA_VRIJEDNOST FROM INVENTURE_PRIVREMENO WHERE Multiuser_sifra = 5"))
                  .toDouble(),
              0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI WHERE SIFRA IN (50, 51)")).toInt(), 2);
    // The rebuilt index refuses what the design refuses, and the view answers.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (52, 'SOL')")), velto::db::DbError);
    EXPECT_NO_THROW(db.exec(QStringLiteral("SELECT * FROM STAVKE_INVENTURE_U_RADU")));
    // A company in line is left as it is.
    EXPECT_EQ(velto::db::alignStructure(db, templ.db()), QStringList());
}

// A company without any view or designed index gets each as the template
// has it, so that a second run finds nothing to change.
TEST(AlignStructure, EveryViewAndIndexComesBackAsTheTemplateHasIt)
{
    velto::test::TempCompany templ;
    velto::test::TempCompany company;
    Database &db = company.db();
    for (const QString &view : velto::db::viewNames(db))
        db.exec(QStringLiteral("DROP VIEW IF EXISTS \"%1\"%2").arg(view, db.onServer() ? QStringLiteral(" CASCADE") : QString()));
    for (const velto::db::DesignIndex &index : velto::db::designIndexes())
        db.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(index.name));
    ASSERT_EQ(velto::db::viewNames(db), QStringList());

    velto::db::alignStructure(db, templ.db());

    EXPECT_EQ(velto::db::structureDifferences(templ.db(), db), QStringList());
    EXPECT_EQ(velto::db::alignStructure(db, templ.db()), QStringList());
}

// A company from before the books of sales counted a cancellation as an
// entry of its own: the book of outgoing invoices one row per invoice, no
// view of the entries nor of the invoices' sums, no index of cancellations
// by date. Brought into line, its book takes a cancelled invoice off on
// the date of the cancellation.
TEST(AlignStructure, AnOlderCompanysBookOfOutgoingInvoicesGetsItsCounterEntries)
{
    velto::test::TempCompany templ;
    velto::test::TempCompany company;
    Database &db = company.db();
    const QString cascade = db.onServer() ? QStringLiteral(" CASCADE") : QString();
    for (const char *view : {"Query knjiga izlaznih računa6", "Query knjiga izlaznih računa5", "IZNOSI_RACUNA",
                             "UPISI_RACUNA"})
        db.exec(QStringLiteral("DROP VIEW IF EXISTS \"%1\"%2").arg(kept(db, view), cascade));
    db.exec(QStringLiteral("DROP INDEX RACUNI_DatumStorna"));
    db.exec(QStringLiteral("CREATE VIEW \"Query knjiga izlaznih računa5\" AS SELECT R.SKLADISTE, R.IRA, R.GODINA,"
                           " R.\"BROJ RACUNA\" AS BROJ, R.DATUM, R.STORNO FROM RACUNI R"));
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO, DATUM_STORNA)"
                           " VALUES (1, 1, 2026, 3, '2026-03-05', -1, '2026-03-06')"));

    velto::db::alignStructure(db, templ.db());

    EXPECT_EQ(velto::db::structureDifferences(templ.db(), db), QStringList());
    QSqlQuery book = db.exec(QStringLiteral("SELECT DATUM, STORNO_UPIS FROM \"Query knjiga izlaznih računa6\""
                                            " WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 ORDER BY DATUM"));
    QStringList entries;
    while (book.next())
        entries << book.value(0).toString() + u' ' + book.value(1).toString();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("2026-03-05 0"), QStringLiteral("2026-03-06 -1")}));
}

// A step that fails (the name index cannot be made unique over two names
// that read alike) leaves the whole company as it was: no column is added
// and the old index stays.
TEST(AlignStructure, AFailedStepLeavesTheCompanyAsItWas)
{
    velto::test::TempCompany templ;
    velto::test::TempCompany company;
    Database &db = company.db();
    makeOlder(db);
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (52, 'SOL')"));

    EXPECT_THROW(velto::db::alignStructure(db, templ.db()), velto::db::DbError);

    EXPECT_FALSE(hasColumn(db, "INVENTURE_PRIVREMENO", "PRODAJNA_VRIJEDNOST"));
    EXPECT_FALSE(velto::db::hasTable(db, QStringLiteral("STAVKE_INVENTURA_PRIVREMENO")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI WHERE SIFRA IN (50, 51, 52)")).toInt(), 3);
    EXPECT_FALSE(db.inTransaction());
}

// A company whose tables were made before they referred to others gets
// each reference the template has, every row, index and view kept: the
// lines of a receiving note go with it again when it is deleted. A table
// whose rows name rows that do not exist keeps them, goes without its
// reference, and is named.
TEST(AlignStructure, AnOlderCompanyGetsTheReferencesBetweenItsTables)
{
    velto::test::TempCompany templ;
    velto::test::TempCompany company;
    {
        Database older(company.path());
        withoutReferences(older, "STAVKE_PRIMKI");
        withoutReferences(older, "KONTAKTI");
    }
    Database &db = company.db();
    ASSERT_FALSE(refersTo(db, "STAVKE_PRIMKI", "PRIMKE"));
    ASSERT_FALSE(refersTo(db, "KONTAKTI", "KONTAKTI_TIPOVI_UPISA"));
    db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (1, 2026, 7), (1, 2026, 8)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA, TIP_STAVKE, KOLICINA) "
                           "VALUES (1, 2026, 7, 50, 'ART', 2), (1, 2026, 7, 51, 'ART', 3), (1, 2026, 8, 50, 'ART', 1)"));
    // A contact of a type no longer listed, and one deleted after it, whose
    // number is not to be given again.
    db.exec(QStringLiteral("INSERT INTO KONTAKTI (PARTNER, NAPOMENA, TIP_KONTAKTA) VALUES (1, 'Stari', 99)"));
    const int deleted
        = int(db.insert(QStringLiteral("INSERT INTO KONTAKTI (PARTNER, NAPOMENA, TIP_KONTAKTA) VALUES (1, 'Obrisan', 1)")));
    db.exec(QStringLiteral("DELETE FROM KONTAKTI WHERE SIFRA = ?"), {deleted});
    const QString orphanLine = QStringLiteral("Veza tablice %1 s tablicom %2 nije dodana jer neki retci upućuju "
                                              "na retke koji ne postoje (broj redaka: 1).")
                                   .arg(kept(db, "KONTAKTI"), kept(db, "KONTAKTI_TIPOVI_UPISA"));

    const QStringList changes = velto::db::alignStructure(db, templ.db());

    EXPECT_TRUE(changes.contains(QStringLiteral("Veza tablice %1 s tablicom %2 dodana")
                                     .arg(kept(db, "STAVKE_PRIMKI"), kept(db, "PRIMKE"))))
        << qPrintable(changes.join(u'\n'));
    EXPECT_TRUE(changes.contains(orphanLine)) << qPrintable(changes.join(u'\n'));
    EXPECT_TRUE(refersTo(db, "STAVKE_PRIMKI", "PRIMKE"));
    EXPECT_FALSE(refersTo(db, "KONTAKTI", "KONTAKTI_TIPOVI_UPISA"));
    EXPECT_EQ(velto::db::structureDifferences(templ.db(), db),
              QStringList{QStringLiteral("Relation %1%2 does not exist")
                              .arg(kept(db, "KONTAKTI_TIPOVI_UPISA"), kept(db, "KONTAKTI"))});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI")).toInt(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 7 AND SIFRA = 51"))
                  .toDouble(),
              3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KONTAKTI WHERE TIP_KONTAKTA = 99")).toInt(), 1);
    // The table's own indexes and the views over it stand as before.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA, TIP_STAVKE) "
                                        "VALUES (1, 2026, 7, 50, 'ART')")),
                 velto::db::DbError);
    for (const QString &view : velto::db::viewNames(db))
        EXPECT_NO_THROW(db.exec(QStringLiteral("SELECT * FROM \"%1\" WHERE 0 = 1").arg(view))) << qPrintable(view);

    // The reference does its work: a note's lines go with it, a line of
    // no note is refused.
    db.exec(QStringLiteral("DELETE FROM PRIMKE WHERE \"BROJ PRIMKE\" = 7"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI")).toInt(), 1);
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA, TIP_STAVKE) "
                                        "VALUES (1, 2026, 9, 50, 'ART')")),
                 velto::db::DbError);

    // Once the rows are put right the next run adds the last reference,
    // the table made again going on with its numbers.
    db.exec(QStringLiteral("UPDATE KONTAKTI SET TIP_KONTAKTA = 1 WHERE TIP_KONTAKTA = 99"));
    EXPECT_EQ(velto::db::alignStructure(db, templ.db()),
              QStringList{QStringLiteral("Veza tablice %1 s tablicom %2 dodana")
                              .arg(kept(db, "KONTAKTI"), kept(db, "KONTAKTI_TIPOVI_UPISA"))});
    EXPECT_GT(db.insert(QStringLiteral("INSERT INTO KONTAKTI (PARTNER, NAPOMENA, TIP_KONTAKTA) VALUES (1, 'Novi', 1)")),
              deleted);
    EXPECT_EQ(velto::db::structureDifferences(templ.db(), db), QStringList());
    EXPECT_EQ(velto::db::alignStructure(db, templ.db()), QStringList());
}

// The folder run: every company file by name against the folder's
// template, a file that is no database named with its failure while the
// others are brought into line.
TEST(AlignStructure, EveryCompanyFileOfTheFolderIsListed)
{
    velto::test::TempCompany company(velto::test::TempCompany::Place::File);
    makeOlder(company.db());
    const QDir dir(company.dir());
    ASSERT_TRUE(QFile::copy(QDir(velto::test::programDir()).filePath(QStringLiteral("velto.emp")),
                            dir.filePath(QStringLiteral("velto.emp"))));
    // Its detail database from before the payments of detailed receipts
    // were kept, holding a receipt.
    {
        Database detail(company.detailPath(), Database::Kind::Standalone);
        detail.exec(QStringLiteral("DROP TABLE NAPLATA_DETALJNO"));
        detail.exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") "
                                   "VALUES (1, 1, 2026, 1)"));
    }
    QFile junk(dir.filePath(QStringLiteral("arhiva.mdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const QByteArray junkBytes = QByteArray(4096, 'x');

    // Without its template beside it a detail database is left alone.
    QList<velto::db::AlignedFile> files = velto::db::alignCompanyFiles(company.dir());
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[1].fileName, QStringLiteral("firma.det"));
    EXPECT_TRUE(files[1].failure.contains(QStringLiteral("det.emp"))) << qPrintable(files[1].failure);
    ASSERT_TRUE(QFile::copy(QDir(velto::test::programDir()).filePath(QStringLiteral("det.emp")),
                            dir.filePath(QStringLiteral("det.emp"))));

    // Each file is told as its turn comes, with the count of those done.
    struct Told final : velto::db::Progress
    {
        void step(const QString &what) override { steps << what; }
        void count(qint64 done, qint64 total) override { counts << QStringLiteral("%1/%2").arg(done).arg(total); }
        QStringList steps, counts;
    } told;
    files = velto::db::alignCompanyFiles(company.dir(), told);
    EXPECT_EQ(told.steps, QStringList({"Sređivanje strukture baze arhiva.mdb", "Sređivanje strukture baze firma.det",
                                       "Sređivanje strukture baze firma.mdb"}));
    EXPECT_EQ(told.counts, QStringList({"0/3", "1/3", "2/3", "3/3"}));

    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0].fileName, QStringLiteral("arhiva.mdb"));
    EXPECT_FALSE(files[0].failure.isEmpty());
    EXPECT_EQ(files[1].fileName, QStringLiteral("firma.det"));
    EXPECT_EQ(files[1].failure, QString());
    EXPECT_TRUE(files[1].changes.contains(QStringLiteral("Tablica NAPLATA_DETALJNO dodana")))
        << qPrintable(files[1].changes.join(u'\n'));
    EXPECT_EQ(files[2].fileName, QStringLiteral("firma.mdb"));
    EXPECT_EQ(files[2].failure, QString());
    EXPECT_FALSE(files[2].changes.isEmpty());
    EXPECT_TRUE(hasColumn(company.db(), "INVENTURE_PRIVREMENO", "PRODAJNA_VRIJEDNOST"));
    {
        Database detail(company.detailPath(), Database::Kind::Standalone);
        Database detailTemplate(dir.filePath(QStringLiteral("det.emp")), Database::Kind::Standalone,
                                Database::Access::ReadOnly);
        EXPECT_EQ(velto::db::structureDifferences(detailTemplate, detail), QStringList());
        EXPECT_EQ(detail.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 1);
    }
    ASSERT_TRUE(junk.open(QIODevice::ReadOnly));
    EXPECT_EQ(junk.readAll(), junkBytes) << "a file that is no company is left alone";

    QDir empty(company.dir() + QStringLiteral("/prazno"));
    ASSERT_TRUE(empty.mkpath(QStringLiteral(".")));
    EXPECT_THROW(velto::db::alignCompanyFiles(empty.path()), velto::db::DbError) << "no template";
}

// One line of the report: its text with %1, %2 ... for the names it takes,
// as the engine keeps them.
struct ReportLine
{
    const char *text;
    QList<const char *> names;
};

struct DesignDifference
{
    const char *what;
    QStringList changes; // made on the company compared
    QList<ReportLine> lines;
    bool masterOnly = true; // the master's design has something the other lacks
};

TEST(StructureDifferences, EachDifferenceOfTheDesignIsListedOneWay)
{
    const ReportLine noView{"Query %1 does not exist", {"STAVKE_INVENTURE_U_RADU"}};
    const QList<DesignDifference> cases = {
        {"missing table",
         {QStringLiteral("DROP VIEW STAVKE_INVENTURE_U_RADU"), QStringLiteral("DROP TABLE STAVKE_INVENTURA_PRIVREMENO")},
         {{"Table %1 does not exist.", {"STAVKE_INVENTURA_PRIVREMENO"}}, noView}},
        {"missing index", {QStringLiteral("DROP INDEX NABAVE_ZALIHA")},
         {{"Index %1 in table %2 does not exist", {"NABAVE_ZALIHA", "NABAVE"}}}},
        {"missing field",
         {QStringLiteral("DROP VIEW STAVKE_INVENTURE_U_RADU"),
          QStringLiteral("ALTER TABLE INVENTURE_PRIVREMENO DROP COLUMN PRODAJNA_VRIJEDNOST")},
         {{"Field %1.%2 does not exist", {"INVENTURE_PRIVREMENO", "PRODAJNA_VRIJEDNOST"}}, noView}},
        {"missing view", {QStringLiteral("DROP VIEW STAVKE_INVENTURE_U_RADU")}, {noView}},
        {"changed view",
         {QStringLiteral("DROP VIEW STAVKE_INVENTURE_U_RADU"),
          QStringLiteral("CREATE VIEW STAVKE_INVENTURE_U_RADU AS SELECT SKLADISTE FROM INVENTURE_PRIVREMENO")},
         {{"Query %1 SQL is not equal", {"STAVKE_INVENTURE_U_RADU"}}},
         false},
    };
    for (const DesignDifference &c : cases) {
        velto::test::TempCompany master;
        velto::test::TempCompany other;
        for (const QString &sql : c.changes)
            other.db().exec(sql);
        QStringList expected;
        for (const ReportLine &line : c.lines) {
            QString text = QString::fromUtf8(line.text);
            for (const char *name : line.names)
                text = text.arg(kept(other.db(), name));
            expected << text;
        }

        EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db()), expected) << c.what;
        // What only the compared company has gives no line.
        if (c.masterOnly) {
            EXPECT_EQ(velto::db::structureDifferences(other.db(), master.db()), QStringList()) << c.what;
        }
    }
}

TEST(StructureDifferences, TwoCompaniesOfOneDesignHaveNone)
{
    velto::test::TempCompany master;
    velto::test::TempCompany other;
    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db()), QStringList());
}

// A field present in both with another type, default, place and required
// flag has a line for each (a number takes no empty text, a text does);
// the checks left off give none.
TEST(StructureDifferences, AFieldHeldOtherwiseHasALinePerProperty)
{
    velto::test::TempCompany master;
    velto::test::TempCompany other;
    master.db().exec(QStringLiteral("CREATE TABLE PROBA (A INTEGER, B TEXT)"));
    master.db().exec(QStringLiteral("CREATE INDEX PROBA_A ON PROBA (A)"));
    other.db().exec(QStringLiteral("CREATE TABLE PROBA (B TEXT, A TEXT NOT NULL DEFAULT 'x')"));
    const QString field = QStringLiteral("Field %1.%2").arg(kept(other.db(), "PROBA"), kept(other.db(), "A"));
    const QString index = QStringLiteral("Index %1 in table %2 does not exist")
                              .arg(kept(other.db(), "PROBA_A"), kept(other.db(), "PROBA"));

    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db()),
              (QStringList{index, field + QStringLiteral(" Type is not equal"),
                           field + QStringLiteral(" AllowZeroLength is not equal"),
                           field + QStringLiteral(" DefaultValue is not equal"),
                           field + QStringLiteral(" OrdinalPosition is not equal"),
                           field + QStringLiteral(" Required is not equal"),
                           QStringLiteral("Field %1.%2 OrdinalPosition is not equal")
                               .arg(kept(other.db(), "PROBA"), kept(other.db(), "B"))}));
    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db(), {false, true, true, true}).first(),
              field + QStringLiteral(" Type is not equal"));
    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db(), {true, false, true, true}), QStringList{index});
}

// Two designs of one table whose column differs in its width or its check:
// the width is the declared type's, the check decides whether the column
// takes the empty text (asked only of a text column of the database
// compared) and is compared as written.
TEST(StructureDifferences, AColumnsWidthAndCheckAreCompared)
{
    const struct
    {
        const char *what;
        const char *master;
        const char *other;
        QStringList ends;
    } cases[] = {
        {"wider text", "B VARCHAR(50)", "B VARCHAR(60)", {QStringLiteral(" Size is not equal")}},
        {"other digits", "B NUMERIC(10,2)", "B NUMERIC(10,3)", {QStringLiteral(" Size is not equal")}},
        {"empty text refused", "B TEXT CHECK (B <> '')", "B TEXT",
         {QStringLiteral(" AllowZeroLength is not equal"), QStringLiteral(" ValidationRule is not equal")}},
        {"another rule that takes the empty text", "B TEXT CHECK (length(B) <= 255)",
         "B TEXT CHECK (length(B) <= 100)", {QStringLiteral(" ValidationRule is not equal")}},
        {"a number compared", "B TEXT CHECK (B <> '')", "B INTEGER",
         {QStringLiteral(" Type is not equal"), QStringLiteral(" ValidationRule is not equal")}},
        {"the same width and rule", "B VARCHAR(50) NOT NULL CHECK (B <> '')", "B VARCHAR(50) NOT NULL CHECK (B <> '')",
         {}},
    };
    for (const auto &c : cases) {
        velto::test::TempCompany master;
        velto::test::TempCompany other;
        master.db().exec(QStringLiteral("CREATE TABLE PROBA (A INTEGER, %1)").arg(QLatin1String(c.master)));
        other.db().exec(QStringLiteral("CREATE TABLE PROBA (A INTEGER, %1)").arg(QLatin1String(c.other)));
        QStringList expected;
        for (const QString &end : c.ends)
            expected << QStringLiteral("Field %1.%2").arg(kept(other.db(), "PROBA"), kept(other.db(), "B")) + end;

        EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db()), expected) << c.what;
    }
}

// A reference of one table to another is named by the two tables; only
// its name is compared, and the check left off lists none.
TEST(StructureDifferences, AMissingReferenceIsListedByItsTables)
{
    velto::test::TempCompany master;
    velto::test::TempCompany other;
    master.db().exec(QStringLiteral("CREATE TABLE PROBA_GLAVA (ID INTEGER PRIMARY KEY, OZNAKA INTEGER UNIQUE)"));
    master.db().exec(QStringLiteral("CREATE TABLE PROBA_STAVKA (GLAVA INTEGER REFERENCES PROBA_GLAVA (ID))"));
    other.db().exec(QStringLiteral("CREATE TABLE PROBA_GLAVA (ID INTEGER PRIMARY KEY, OZNAKA INTEGER UNIQUE)"));
    other.db().exec(QStringLiteral("CREATE TABLE PROBA_STAVKA (GLAVA INTEGER)"));
    const QString line = QStringLiteral("Relation %1%2 does not exist")
                             .arg(kept(other.db(), "PROBA_GLAVA"), kept(other.db(), "PROBA_STAVKA"));

    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db()), QStringList{line});
    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db(), {true, true, true, false}), QStringList());

    // The same tables referring by another field still count as found.
    other.db().exec(QStringLiteral("DROP TABLE PROBA_STAVKA"));
    other.db().exec(QStringLiteral("CREATE TABLE PROBA_STAVKA (GLAVA INTEGER REFERENCES PROBA_GLAVA (OZNAKA))"));
    EXPECT_EQ(velto::db::structureDifferences(master.db(), other.db()), QStringList());
}

} // namespace
