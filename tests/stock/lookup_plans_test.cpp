#include "core/freequantities.h"
#include "db/catalog.h"
#include "db/croatian.h"
#include "kit/pagedrows.h"
#include "masterdata/partners.h"
#include "pos/tillstatements.h"
#include "state/articlelists.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articles.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

using test::fullScans;

// Each look-up of an article or partner, of what the article window shows
// of an article and of the start of work walks an index: a statement that would read a table
// of articles, partners, lots or lines whole fails here by name; so do the
// till's look-ups of lots and of its own lines.
TEST(LookupPlans, ArticleLookUpsAndStartOfWorkWalkIndexes)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    db::Database &db = company.db();
    for (const stock::UpitArtikala &upit : stock::upitiArtikala()) {
        SCOPED_TRACE(upit.naziv.toStdString());
        EXPECT_EQ(fullScans(db, upit.sql, upit.vrijednosti, upit.cijeliPopis), "") << upit.sql.toStdString();
    }
    for (const QString &sql : {masterdata::upitPartneraPoNazivu(), masterdata::upitPartneraPoOibu()})
        EXPECT_EQ(fullScans(db, sql, {QStringLiteral("12345678901")}), "") << sql.toStdString();
    for (const QString &sql : stock::upitiDopunePoreznihGrupa())
        EXPECT_EQ(fullScans(db, sql, {}), "") << sql.toStdString();
    for (const stock::UpitArtikala &upit : pos::upitiBlagajne()) {
        SCOPED_TRACE(upit.naziv.toStdString());
        EXPECT_EQ(fullScans(db, upit.sql, upit.vrijednosti, upit.cijeliPopis), "") << upit.sql.toStdString();
    }
}

// A line given back recounts its one lot, and a document thrown away (or
// the lines of instances that are gone) the lots its codes' lines hold,
// from the open lines of every kind along their lot indexes: a transfer
// holding every lot of a warehouse reads no table whole to give them back.
TEST(LookupPlans, RecountsOfHeldLotsWalkTheOpenLinesIndexes)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    const QStringList tables { QStringLiteral("STAVKE_RACUNA_PRIVREMENO"), QStringLiteral("STAVKE_RASHODA_PRIVREMENO"),
        QStringLiteral("STAVKE_ODJAVA_PRIVREMENO"), QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO") };
    const QList<core::HeldLot> held { { 1, 2026, 3, 4 }, { 1, 2026, 5, 6 } };
    QList<core::Recount> recounts { core::Recount::of({ 1, 2026, 3, 4 }),
        core::Recount::heldBy(tables, { 7, 8 }, held) };
    for (const QString &lines : tables)
        recounts << core::Recount::heldBy({ lines }, { 7 }, held);
    for (const core::Recount &recount : recounts) {
        SCOPED_TRACE(recount.lines.join(u' ').toStdString());
        QList<core::RecountStatement> statements = core::freeQuantityRecount(recount);
        if (recount.lots == core::Recount::Lots::HeldBy)
            statements << core::lotsHeldByStatements(recount.lines, recount.codes);
        for (const core::RecountStatement &statement : statements)
            EXPECT_EQ(fullScans(company.db(), statement.sql, statement.values), "") << statement.sql.toStdString();
    }
}

// The article list of every picker (the line dialogs, the article card,
// the service's article dialog, the price lists) pages along its naming's
// index on either engine: its first page, the next, the one before and a
// seek (both halves) read through the index with a limit and never sort the
// articles, of every article, those with lots or those with goods, with or
// without a group; so does the packaging window's list of names alone.
TEST(LookupPlans, ArticlePickListsPageAlongTheirIndex)
{
    test::TempCompany company;
    for (const auto &[sql, pageValues] : kit::PagedRows::pageStatements(popisNazivaArtikala()))
        EXPECT_EQ(test::pageFaults(company.db(), sql, pageValues), "") << sql.toStdString();
    for (const char *naming : { "po nazivu", "po nazivu i šifri", "po šifri i nazivu" }) {
        ProgramState s;
        postaviPrikazArtikala(QString::fromUtf8(naming), s);
        for (const bool grupa : { false, true }) {
            for (const ArticleLots lots :
                { ArticleLots::Any, ArticleLots::InLots, ArticleLots::InStock }) {
                QVariantList values;
                if (grupa)
                    values << 1;
                if (lots != ArticleLots::Any)
                    values << 1 << 2026;
                const kit::PagedList list
                    = popisArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, grupa, lots, values);
                for (const auto &[sql, pageValues] : kit::PagedRows::pageStatements(list)) {
                    SCOPED_TRACE(std::string(naming) + (grupa ? ", grupa" : "") + ", " + std::to_string(int(lots)));
                    EXPECT_EQ(test::pageFaults(company.db(), sql, pageValues), "") << sql.toStdString();
                }
            }
        }
    }
}

// The article window's list pages along its naming's index on either
// engine, all articles along the index that holds the list's columns and a
// group's along the group's own: its first page, the next, the one before,
// a row read anew and a seek never read the articles whole nor sort them.
TEST(LookupPlans, ArticleWindowListPagesAlongItsIndex)
{
    test::TempCompany company;
    const struct
    {
        const char *naming;
        const char *index;
    } cases[] = {
        { "po nazivu", "ARTIKLI_POPIS_NAZIV" },
        { "po nazivu i šifri", "ARTIKLI_POPIS_NAZIV" },
        { "po šifri i nazivu", "ARTIKLI_POPIS_OPIS" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naming);
        state() = ProgramState();
        postaviPrikazArtikala(QString::fromUtf8(c.naming), state());
        for (const QVariant &grupa : { QVariant(), QVariant(1) }) {
            const kit::PagedList list = stock::popisProzoraArtikala(grupa);
            for (const auto &[sql, values] : kit::PagedRows::pageStatements(list))
                EXPECT_EQ(test::pageFaults(company.db(), sql, values), "") << sql.toStdString();
        }
        const QString first = kit::PagedRows::pageStatements(stock::popisProzoraArtikala()).first().first;
        EXPECT_TRUE(db::plannedIndexes(company.db(), first).contains(QLatin1String(c.index), Qt::CaseInsensitive))
            << first.toStdString();
    }
    state() = ProgramState();
}

// The line dialogs' lists of receiving notes with goods, of a warehouse
// or of one article, page along the lots' indexes on either engine: each
// page steps from note to note with a limit and sorts nothing, and so does
// the look-up of typed digits.
TEST(LookupPlans, NoteListsPageAlongTheLotsIndex)
{
    test::TempCompany company;
    for (const bool artikal : { false, true }) {
        QVariantList values { 1, 2026 };
        if (artikal)
            values << 5;
        for (const auto &[sql, pageValues] : kit::PagedRows::pageStatements(popisPrimkiSaZalihom(artikal, values))) {
            SCOPED_TRACE(artikal ? "artikal" : "skladište");
            EXPECT_EQ(test::pageFaults(company.db(), sql, pageValues), "") << sql.toStdString();
        }
    }
}

// The stock-taking window's lines page along an index on either engine, a
// count being made along the lots' key and a posted one along its lines':
// its first page, the next, the one before and a row read anew after a
// count, never the lots whole nor sorted.
TEST(LookupPlans, StocktakingLinesPageAlongTheirIndex)
{
    test::TempCompany company;
    for (const kit::PagedList &list : { stock::redoviInventureURadu(1, 2026, 1, 7), stock::redoviInventure(1, 2026, 1) }) {
        const auto statements = kit::PagedRows::pageStatements(list, { 3, 4 });
        for (const auto &[sql, pageValues] : statements.mid(0, 4))
            EXPECT_EQ(test::pageFaults(company.db(), sql, pageValues), "") << sql.toStdString();
    }
    // A lot of the count finds its counted row by the lot's whole key, not
    // among every row the count holds.
    const auto first = kit::PagedRows::pageStatements(stock::redoviInventureURadu(1, 2026, 1, 7)).first();
    EXPECT_TRUE(db::plannedIndexes(company.db(), first.first)
                    .contains(QStringLiteral("STAVKE_INVENTURA_PRIVREMENO_Lot"), Qt::CaseInsensitive))
        << first.first.toStdString();
}

// The check itself, on either engine: a page sorted by a column no index
// keeps, or read without a limit, is caught.
TEST(LookupPlans, PagesThatSortOrHaveNoLimitAreCaught)
{
    test::TempCompany company;
    const struct
    {
        const char *sql;
        bool caught;
    } cases[] = {
        { "SELECT SIFRA FROM ARTIKLI ORDER BY JED_M LIMIT 100", true },
        { "SELECT SIFRA FROM ARTIKLI ORDER BY CROATIAN_KEY(NAZIV)", true },
        { "SELECT SIFRA FROM ARTIKLI ORDER BY CROATIAN_KEY(NAZIV) LIMIT 100", false },
    };
    for (const auto &c : cases) {
        const QString sql = db::withCroatianKeys(QString::fromUtf8(c.sql));
        EXPECT_EQ(!test::pageFaults(company.db(), sql, {}).empty(), c.caught) << c.sql;
    }
}

// The look-ups a scan at the till runs stay compiled from one article to
// the next: SQLite compiles anew, at every value, a statement whose value
// a partial index's condition names (the lines' unique index holds
// "... OR SIFRA = 1").
TEST(LookupPlans, TillAndArticleLookUpsStayCompiledForOtherValues)
{
    if (test::onTestServer())
        GTEST_SKIP() << "SQLite's own compiled statements";
    test::TempCompany company;
    db::Database &db = company.db();
    QList<stock::UpitArtikala> upiti = pos::upitiBlagajne();
    upiti << stock::upitiArtikala();
    for (const stock::UpitArtikala &upit : std::as_const(upiti)) {
        SCOPED_TRACE(upit.naziv.toStdString());
        EXPECT_EQ(test::recompilations(db, upit.sql, upit.vrijednosti), 0) << upit.sql.toStdString();
    }
}

// The check itself: a statement that misses its index is caught, whether
// the table is named or aliased; a small code list read whole is not.
TEST(LookupPlans, FullScansOfLargeTablesAreCaught)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    db::Database &db = company.db();
    const struct
    {
        const char *sql;
        bool caught;
        bool wholeList = false;
    } cases[] = {
        {"SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'x'", true}, // the index is on the key, not the name
        {"SELECT SIFRA FROM ARTIKLI WHERE BARKOD = 'x'", true},
        // A partial index is walked only when the statement repeats its condition.
        {"SELECT 1 FROM PARTNERI WHERE CROATIAN_KEY(OIB) = CROATIAN_KEY('1')", true},
        {"SELECT 1 FROM PARTNERI WHERE CROATIAN_KEY(OIB) = CROATIAN_KEY('1') AND OIB IS NOT NULL AND OIB <> ''",
         false},
        {"SELECT a.SIFRA FROM ARTIKLI a WHERE a.JED_M = 'kom'", true},
        {"SELECT 1 FROM STAVKE_PRIMKI WHERE GRUPA_POREZA = 'x'", true},
        {"SELECT 1 FROM NABAVE WHERE SIFRA_ARTIKLA = 1", true}, // the whole index, not a part of it
        {"SELECT SIFRA FROM ARTIKLI ORDER BY JED_M", true, true},
        {"SELECT SIFRA FROM ARTIKLI ORDER BY CROATIAN_KEY(NAZIV)", true}, // a look-up walking all names
        {"SELECT SIFRA FROM ARTIKLI ORDER BY CROATIAN_KEY(NAZIV)", false, true},
        {"SELECT S.N FROM (SELECT MAX(SIFRA) AS N FROM ARTIKLI) S", false},
        {"SELECT SIFRA FROM ARTIKLI WHERE SIFRA = 1", false},
        {"SELECT 1 FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = 1", false},
        {"SELECT * FROM GRUPE_POREZA", false},
    };
    for (const auto &c : cases) {
        const QString sql = db::withCroatianKeys(QString::fromUtf8(c.sql));
        EXPECT_EQ(!fullScans(db, sql, {}, c.wholeList).empty(), c.caught) << c.sql;
    }
}

} // namespace
