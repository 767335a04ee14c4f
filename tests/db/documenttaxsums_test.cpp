// The sums of receiving notes and invoices by document and tax group stay
// those of their lines through every change of lines and articles, on the
// engine of the run, and a company that lacks them gets them summed.
#include "db/documenttaxsumkeeping.h"
#include "db/documenttaxsums.h"
#include "db/designindexes.h"
#include "db/filehandle.h"
#include "db/transaction.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <sqlite3.h>

#include <functional>

using velto::db::Database;
using velto::db::documentTaxSumsApart;

namespace {

constexpr int food = 1;
constexpr int drinks = 880458552;

class DocumentTaxSums : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database &db = company.db();
        for (const auto &[code, group] : {std::pair{101, food}, {102, drinks}, {103, 0}})
            db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_P) VALUES (?, ?, ?)"),
                    {code, QStringLiteral("Artikal %1").arg(code), group});
        for (int note : {1, 2})
            db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM) "
                                   "VALUES (1, 2026, ?, '2026-03-01')"),
                    {note});
        for (int book : {1, 2})
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, SKIDA) "
                                   "VALUES (1, ?, 2026, 7, '2026-03-02', 1)"),
                    {book});
        receivingLine(1, 101, 2, 10, 15);
        receivingLine(1, 102, 3, 4, 6);
        receivingLine(1, 103, 1, 1, 2);
        invoiceLine(1, 101, 1, 1, 10, 15);
        invoiceLine(2, 101, 1, 2, 10, 16);
        invoiceLine(2, 102, 2, 1, 4, 7);
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                               "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_) VALUES (1, 2, 2026, 7, 'USL', 5, 0, 1, 0, 50)"));
    }

    void receivingLine(int note, int article, double quantity, double purchase, double selling)
    {
        company.db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                         "KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (1, 2026, ?, 'ART', ?, ?, ?, ?)"),
                          {note, article, quantity, purchase, selling});
    }

    void invoiceLine(int book, int article, int lot, double quantity, double purchase, double selling)
    {
        company.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                         "SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_) "
                                         "VALUES (1, ?, 2026, 7, 'ART', ?, ?, ?, ?, ?)"),
                          {book, article, lot, quantity, purchase, selling});
    }

    // The kept rows that count, one text each, in key order.
    QStringList kept()
    {
        QSqlQuery rows = company.db().exec(QStringLiteral(
            "SELECT STAVKE, KNJIGA, BROJ, GRUPA_P, STAVKI, NABAVNA, PRODAJNA FROM DOKUMENTI_PO_GRUPAMA_POREZA "
            "WHERE STAVKI <> 0 ORDER BY STAVKE, KNJIGA, BROJ, GRUPA_P"));
        QStringList out;
        while (rows.next())
            out << QStringLiteral("%1 %2/%3 g%4: %5 %6 %7")
                       .arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                            rows.value(3).toString(), rows.value(4).toString())
                       .arg(rows.value(5).toDouble())
                       .arg(rows.value(6).toDouble());
        return out;
    }

    // The pages the connection has read so far: a server's of every table
    // and index of the company in this transaction, the session's own
    // included (not the server's catalog, which a session reads again
    // whenever other databases of the server change theirs); a file's from
    // its page cache, hit or not.
    qint64 pagesRead()
    {
        Database &db = company.db();
        if (db.onServer())
            return db.scalar(QStringLiteral("SELECT SUM(pg_stat_get_xact_blocks_fetched(oid)) FROM pg_class "
                                            "WHERE relnamespace <> 'pg_catalog'::regnamespace"))
                .toLongLong();
        qint64 pages = 0;
        for (const int counter : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
            int now = 0;
            int highest = 0;
            sqlite3_db_status(velto::db::fileHandleOf(db.connection()), counter, &now, &highest, 0);
            pages += now;
        }
        return pages;
    }

    velto::test::TempCompany company;
};

TEST_F(DocumentTaxSums, AreThoseOfTheArticleLinesByDocumentAndGroup)
{
    EXPECT_EQ(kept(), (QStringList{
                          QStringLiteral("STAVKE_PRIMKI 0/1 g0: 1 1 2"),
                          QStringLiteral("STAVKE_PRIMKI 0/1 g1: 1 20 30"),
                          QStringLiteral("STAVKE_PRIMKI 0/1 g880458552: 1 12 18"),
                          QStringLiteral("STAVKE_RACUNA 1/7 g1: 1 10 15"),
                          QStringLiteral("STAVKE_RACUNA 2/7 g1: 1 20 32"),
                          QStringLiteral("STAVKE_RACUNA 2/7 g880458552: 1 4 7"),
                      }));
    EXPECT_TRUE(documentTaxSumsApart(company.db()).isEmpty());
}

// Each change as a shop's work makes it, and the sums after it.
TEST_F(DocumentTaxSums, FollowEveryChangeOfLinesAndArticles)
{
    const struct
    {
        const char *change;
        const char *sql;
    } changes[] = {
        { "a line's quantity and prices", "UPDATE STAVKE_PRIMKI SET KOLICINA = 5, NABAVNA_CIJENA = 3, CIJENA = 4 "
                                          "WHERE BROJ_PRIMKE = 1 AND SIFRA = 102" },
        { "a line moved to another note", "UPDATE STAVKE_PRIMKI SET BROJ_PRIMKE = 2 WHERE SIFRA = 101" },
        { "a line's article changed", "UPDATE STAVKE_RACUNA SET SIFRA = 103 WHERE IRA = 1 AND SIFRA = 101" },
        { "a line turned into a service", "UPDATE STAVKE_RACUNA SET TIP_STAVKE = 'USL' WHERE IRA = 2 AND SIFRA = 102" },
        { "a service turned into an article", "UPDATE STAVKE_RACUNA SET TIP_STAVKE = 'ART' WHERE SIFRA = 5" },
        { "several articles' group changed at once", "UPDATE ARTIKLI SET GRUPA_P = 1 WHERE SIFRA IN (101, 102, 103)" },
        { "an article's group changed", "UPDATE ARTIKLI SET GRUPA_P = 880458552 WHERE SIFRA = 101" },
        { "an article's group taken away", "UPDATE ARTIKLI SET GRUPA_P = NULL WHERE SIFRA = 102" },
        { "an article's code changed", "UPDATE ARTIKLI SET SIFRA = 5 WHERE SIFRA = 103" },
        { "an article's code and group changed together", "UPDATE ARTIKLI SET SIFRA = 6, GRUPA_P = 1 WHERE SIFRA = 102" },
        { "and back", "UPDATE ARTIKLI SET SIFRA = 102, GRUPA_P = NULL WHERE SIFRA = 6" },
        { "an article deleted", "DELETE FROM ARTIKLI WHERE SIFRA = 101" },
        { "an article of the lines' code made", "INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_P) VALUES (101, 'Novi', 1)" },
        { "a line deleted", "DELETE FROM STAVKE_RACUNA WHERE IRA = 2 AND SIFRA = 101" },
        { "an invoice's key changed", "UPDATE RACUNI SET \"BROJ RACUNA\" = 8 WHERE IRA = 2" },
        { "a note deleted with its lines", "DELETE FROM PRIMKE WHERE \"BROJ PRIMKE\" = 2" },
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.change);
        company.db().exec(QString::fromUtf8(change.sql));
        EXPECT_TRUE(documentTaxSumsApart(company.db()).isEmpty());
    }
    EXPECT_EQ(kept(), (QStringList{
                          QStringLiteral("STAVKE_PRIMKI 0/1 g0: 2 16 22"),
                          QStringLiteral("STAVKE_RACUNA 1/7 g0: 1 10 15"),
                          QStringLiteral("STAVKE_RACUNA 2/8 g1: 1 0 50"),
                      }))
        << "101's lines went with their note and invoice line, 102 is left without a group and the lines of 103 "
           "without their article, while the line of 5 came into the group of the article that took its code";
}

// A long transaction of single-row writes of articles, each a new article
// of a group moved to another group, as the year-end, a package's import
// and the article list write them: the last writes read no more pages
// than the first, whatever the writes before them left behind.
TEST_F(DocumentTaxSums, AnArticleWriteOfALongTransactionReadsNoMoreThanTheFirst)
{
    Database &db = company.db();
    velto::db::Transaction transaction(db);
    int code = 1000;
    const auto write = [&](int articles) {
        const qint64 before = pagesRead();
        for (int i = 0; i < articles; ++i) {
            db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_P) VALUES (?, ?, ?)"),
                    {++code, QStringLiteral("Artikal %1").arg(code), food});
            db.exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ? WHERE SIFRA = ?"), {drinks, code});
        }
        return pagesRead() - before;
    };
    write(500); // the indexes of the articles as deep as they stay
    const qint64 first = write(100);
    write(2000);
    const qint64 last = write(100);
    EXPECT_LE(last, first * 5 / 4) << "the first 100 read " << first << " pages";
    db.exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ? WHERE SIFRA IN (101, 102)"), {drinks});
    EXPECT_TRUE(documentTaxSumsApart(db).isEmpty());
}

// A note whose lines are written by one statement, as the year-end writes
// its opening notes: counting them reads as many pages a line for a long
// note as for a short one, though each line counts into the same row.
TEST_F(DocumentTaxSums, ALongNoteWrittenAtOnceReadsNoMoreALineThanAShortOne)
{
    Database &db = company.db();
    velto::db::Transaction transaction(db);
    const QString numbers = QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?) ");
    db.exec(numbers + QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_P) "
                                     "SELECT 10000 + I, 'Vijak ' || I, ? FROM N"),
            {5000, food});
    const auto note = [&](int broj, int lines) {
        const qint64 before = pagesRead();
        db.exec(numbers + QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                         "KOLICINA, NABAVNA_CIJENA, CIJENA) SELECT 1, 2026, ?, 'ART', 10000 + I, 1, 2, 3 "
                                         "FROM N"),
                {lines, broj});
        return double(pagesRead() - before) / lines;
    };
    const double shortNote = note(1, 1000);
    const double longNote = note(2, 4000);
    EXPECT_LE(longNote, shortNote * 1.25) << "pages a line";
    EXPECT_TRUE(documentTaxSumsApart(db).isEmpty());
}

// A company made before the sums, and one whose triggers are as the
// design once had them (its stamp another): the design brought up to date
// gives each the triggers of now and its lines summed.
TEST_F(DocumentTaxSums, ACompanyMadeBeforeThemGetsThemSummedWhenItsDesignIsBroughtUpToDate)
{
    const auto dropTriggers = [](Database &db) {
        for (const velto::db::DocumentTaxSumTrigger &trigger : velto::db::documentTaxSumTriggers(db.onServer()))
            db.exec(db.onServer() ? QStringLiteral("DROP TRIGGER %1 ON %2")
                                        .arg(QString::fromStdString(trigger.name), QString::fromStdString(trigger.table))
                                  : QStringLiteral("DROP TRIGGER %1").arg(QString::fromStdString(trigger.name)));
    };
    const struct
    {
        const char *company;
        std::function<void(Database &)> make;
    } roads[] = {
        { "without the table and its triggers",
            [&](Database &db) {
                dropTriggers(db);
                // With the view over it, which a server's older company has as it then was.
                db.exec(QStringLiteral("DROP TABLE DOKUMENTI_PO_GRUPAMA_POREZA%1")
                            .arg(db.onServer() ? QStringLiteral(" CASCADE") : QString()));
            } },
        { "with the triggers of an older design",
            [&](Database &db) {
                db.exec(QStringLiteral("UPDATE OTISCI_POGLEDA SET OTISAK = 'older' WHERE POGLED = 'DOKUMENTI_PO_GRUPAMA_POREZA'"));
                db.exec(QStringLiteral("UPDATE DOKUMENTI_PO_GRUPAMA_POREZA SET STAVKI = 5"));
            } },
        { "with a trigger of the sums that an older design named otherwise",
            [&](Database &db) {
                db.exec(QStringLiteral("UPDATE OTISCI_POGLEDA SET OTISAK = 'older' WHERE POGLED = 'DOKUMENTI_PO_GRUPAMA_POREZA'"));
                const QString counted = QStringLiteral("UPDATE DOKUMENTI_PO_GRUPAMA_POREZA SET STAVKI = STAVKI + 1");
                if (db.onServer()) {
                    db.exec(QStringLiteral("CREATE FUNCTION velto_artikli_grupeporezanaredba() RETURNS trigger "
                                           "LANGUAGE plpgsql AS $$ BEGIN %1; RETURN NULL; END $$").arg(counted));
                    db.exec(QStringLiteral("CREATE TRIGGER ARTIKLI_GrupePorezaNaredba AFTER UPDATE ON ARTIKLI "
                                           "FOR EACH STATEMENT EXECUTE FUNCTION velto_artikli_grupeporezanaredba()"));
                } else {
                    db.exec(QStringLiteral("CREATE TRIGGER ARTIKLI_GrupePorezaNaredba AFTER UPDATE ON ARTIKLI "
                                           "BEGIN %1; END").arg(counted));
                }
            } },
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.company);
        Database &db = company.db();
        const QStringList before = kept();
        road.make(db);
        receivingLine(2, 101, 1, 1, 1);

        velto::db::addMissingDesign(db);
        db.exec(QStringLiteral("UPDATE ARTIKLI SET NAZIV = 'Preimenovan' WHERE SIFRA = 101"));
        EXPECT_TRUE(documentTaxSumsApart(db).isEmpty());
        QStringList summed = before;
        summed.insert(3, QStringLiteral("STAVKE_PRIMKI 0/2 g1: 1 1 1"));
        EXPECT_EQ(kept(), summed);
        company.db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 2"));
        EXPECT_EQ(kept(), before) << "and kept from then on";
        EXPECT_FALSE(velto::db::keepDocumentTaxSums(db)) << "nothing to make the second time";
    }
}

} // namespace
