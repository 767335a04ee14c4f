#include "db/database.h"
#include "db/error.h"
#include "reports/engine/layout.h"
#include "reports/engine/listreading.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"
#include "support/tempcompany.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Forty rows a partner, more than a page holds, by the partners' Croatian
// names; the keys are the first partners in that order.
QString partnerRows(const QString &where, const QString &keys)
{
    return QStringLiteral("query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 40)\n"
                          "  SELECT PARTNERI.SIFRA, PARTNERI.NAZIV, N.I FROM PARTNERI CROSS JOIN N\n"
                          "  WHERE %1\n"
                          "  ORDER BY CROATIAN_KEY(PARTNERI.NAZIV), PARTNERI.SIFRA, N.I\n"
                          "firstkeys: 2 | SIFRA | %2\n"
                          "column: NAZIV | Naziv | 40\n")
        .arg(where, keys);
}

const QString firstPartners
    = QStringLiteral("SELECT SIFRA FROM PARTNERI ORDER BY CROATIAN_KEY(NAZIV), SIFRA LIMIT {firstcount}");

class FirstKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        company.db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, MJESTO) VALUES ('Džep', 'Split'), "
                                         "('Čep', 'Zagreb'), ('Dom', 'Zagreb'), ('Ćup', 'Split'), ('Cvijet', 'Zagreb'), "
                                         "('Đak', 'Zagreb'), ('Alfa', 'Split')"));
    }

    QList<QVariantList> rowsOf(const reports::ReportLayout &layout, const QString &selection = {})
    {
        return reports::readReportData(company.db(), layout, reports::parseSelection(selection)).rows;
    }

    static reports::ReportLayout readWhole(reports::ReportLayout layout)
    {
        layout.firstKeys = {};
        return layout;
    }

    test::TempCompany company;
};

// Read by its first keys and then whole, a report gives every row once in
// the order of the statement read whole, wherever the keys cut it, with
// its selection's values bound beside the keys on either side of them.
TEST_F(FirstKeys, TheRowsAreThoseOfTheStatementReadWhole)
{
    struct Case
    {
        const char *what;
        QString where;
        QString keys;
        int count;
        QString selection;
    };
    const QString keysThenSelection = QStringLiteral("{firstkeys:PARTNERI.SIFRA} AND {selection}");
    const QString selectionThenKeys = QStringLiteral("{selection} AND {firstkeys: PARTNERI.SIFRA }");
    const QString zagreb = QStringLiteral("{PARTNERI.MJESTO}='Zagreb'");
    const Case cases[] = {
        {"the cut among the rows", keysThenSelection, firstPartners, 2, {}},
        {"a key the selection leaves out", keysThenSelection, firstPartners, 3, zagreb},
        {"the selection's values first", selectionThenKeys, firstPartners, 3, zagreb},
        {"every partner a key", keysThenSelection, firstPartners, 50, {}},
        {"no keys", keysThenSelection, QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'nitko'"), 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reports::ReportLayout layout = reports::parseLayout(partnerRows(c.where, c.keys));
        layout.firstKeys.count = c.count;
        const QList<QVariantList> expected = rowsOf(readWhole(layout), c.selection);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(rowsOf(layout, c.selection), expected);
    }
}

// The whole reading leaves out the rows the first one read, whatever the
// engine gives for the key field beside the keys' own column: a NULL
// field is never among the keys, not even beside an empty text; a padded
// CHAR equals its text and a decimal its whole number, as the engine's IN
// reads them.
TEST_F(FirstKeys, EveryRowIsReadOnceWhateverItsKeyLooksLike)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, MJESTO) VALUES ('Bez mjesta', ''), ('Nepoznato', NULL), "
                           "('Drugi nepoznati', NULL)"));
    const QString emptyCity = QStringLiteral("SELECT MJESTO FROM PARTNERI WHERE MJESTO = ''");
    const struct
    {
        const char *what;
        QString key;
        QString keys;
    } cases[] = {
        {"an empty key beside NULL fields", QStringLiteral("PARTNERI.MJESTO"), emptyCity},
        {"a padded field beside its text", QStringLiteral("CAST(PARTNERI.MJESTO AS CHAR(8))"), emptyCity},
        {"a decimal field beside a whole number", QStringLiteral("CAST(PARTNERI.SIFRA AS NUMERIC(10, 2))"),
         QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE MJESTO = ''")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // NULL cities last on either engine, the empty one first.
        const reports::ReportLayout layout = reports::parseLayout(
            QStringLiteral("query: SELECT %1 AS KLJUC, PARTNERI.NAZIV FROM PARTNERI WHERE {firstkeys:%1}\n"
                           "  ORDER BY CASE WHEN PARTNERI.MJESTO IS NULL THEN 1 ELSE 0 END, PARTNERI.MJESTO,"
                           " PARTNERI.SIFRA\n"
                           "firstkeys: 1 | KLJUC | %2\n"
                           "column: NAZIV | Naziv | 40\n")
                .arg(c.key, c.keys));
        QStringList expected, read;
        for (const QVariantList &row : rowsOf(readWhole(layout)))
            expected << row[1].toString();
        for (const QVariantList &row : rowsOf(layout))
            read << row[1].toString();
        ASSERT_TRUE(expected.contains(QStringLiteral("Nepoznato")));
        EXPECT_EQ(read.join(u'|').toStdString(), expected.join(u'|').toStdString());
    }
}

// Up to 5 000 keys are bound into the statement; more, and it is read
// whole at once, with the same rows.
TEST_F(FirstKeys, MoreKeysThanAStatementTakesReadTheWholeAtOnce)
{
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: SELECT PARTNERI.SIFRA, PARTNERI.NAZIV FROM PARTNERI WHERE {firstkeys:PARTNERI.SIFRA}\n"
        "  ORDER BY PARTNERI.SIFRA\n"
        "firstkeys: 1 | SIFRA | WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < {firstcount})\n"
        "  SELECT I FROM N\n"
        "column: NAZIV | Naziv | 40\n"));
    const QList<QVariantList> whole = rowsOf(readWhole(layout));
    for (const auto &[count, readAhead] : {std::pair{5000, true}, std::pair{5001, false}}) {
        SCOPED_TRACE(count);
        reports::ReportLayout keyed = layout;
        keyed.firstKeys.count = count;
        reports::ReportRows rows(company.db(), keyed, {}, 0);
        QList<QVariantList> read;
        bool paused = false;
        QVariantList row;
        for (reports::ReportRows::Step step; (step = rows.step(row)) != reports::ReportRows::Step::End;) {
            if (step == reports::ReportRows::Step::Paused)
                paused = true;
            else
                read << row;
        }
        EXPECT_EQ(paused, readAhead);
        EXPECT_EQ(read, whole);
    }
}

// A list laid out whole before it shows (a print) never reads its first
// keys: a statement of keys that cannot run is not run, and the pages are
// those of the list read whole; the preview runs it and fails.
TEST_F(FirstKeys, AListLaidOutWholeReadsNoFirstKeys)
{
    const reports::ReportLayout layout = reports::parseLayout(partnerRows(
        QStringLiteral("{firstkeys:PARTNERI.SIFRA}"), QStringLiteral("SELECT SIFRA FROM NEPOSTOJECI_PARTNERI")));
    const auto rowsOn = [](const reports::ReportPages &pages) {
        QStringList rows;
        for (const reports::ReportPage &page : pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == reports::ReportLine::Kind::Row)
                    rows << line.cells.join(u'|');
        return rows;
    };
    const QStringList whole = rowsOn(reports::readListPages(company.db(), readWhole(layout), {}, 0, {}, {}));
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_EQ(rowsOn(reports::readListPages(company.db(), layout, {}, 0, {}, {})), whole);
    if (company.db().readsBesideWriters()) {
        EXPECT_THROW(reports::readListToShow(company.db(), {}, layout, {}, 0, {}, {}), Error);
    }
}

// A preview shows the first keys' rows as soon as they are in, fewer than
// it waits for otherwise, before the statement is read whole; read on,
// its pages are those of the report read whole.
TEST_F(FirstKeys, APreviewShowsTheFirstKeysRowsBeforeTheWholeIsRead)
{
    const reports::ReportLayout layout = reports::parseLayout(
        partnerRows(QStringLiteral("{firstkeys:PARTNERI.SIFRA} AND {selection}"), firstPartners));
    const auto show = [&](const reports::ReportLayout &shown) {
        return reports::readListToShow(company.db(), {}, shown, {}, 0, {}, {});
    };
    if (!company.db().readsBesideWriters())
        GTEST_SKIP() << "read whole where a read would hold writers back";
    const reports::Report whole = show(readWhole(layout));
    ASSERT_FALSE(whole.reading) << "a short list is read whole";

    const reports::Report report = show(layout);
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.pages.isEmpty());
    QSet<QString> shownNames;
    for (const reports::ReportPage &page : report.pages)
        for (const reports::ReportLine &line : page.lines)
            if (line.kind == reports::ReportLine::Kind::Row)
                shownNames.insert(line.cells.first());
    EXPECT_EQ(shownNames, (QSet<QString>{QStringLiteral("Alfa"), QStringLiteral("Cvijet")}));
    EXPECT_LT(report.pages.size(), whole.pages.size());
    EXPECT_FALSE(report.reading->isComplete());
    while (!report.reading->readMore(reports::rowsAStep)) {
    }
    ASSERT_EQ(report.pages.size(), whole.pages.size());
    for (qsizetype p = 0; p < whole.pages.size(); ++p)
        for (qsizetype l = 0; l < whole.pages[p].lines.size(); ++l)
            EXPECT_EQ(report.pages[p].lines[l].cells, whole.pages[p].lines[l].cells) << p << ' ' << l;
}

// A group that the first keys cut (Dom read ahead, Džep after it) ends
// with its total and the list with its grand total as read whole.
TEST_F(FirstKeys, AGroupCutByTheFirstKeysKeepsItsTotals)
{
    if (!company.db().readsBesideWriters())
        GTEST_SKIP() << "read whole where a read would hold writers back";
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 40)\n"
        "  SELECT SUBSTR(PARTNERI.NAZIV, 1, 1) AS SLOVO, PARTNERI.SIFRA, PARTNERI.NAZIV, N.I\n"
        "  FROM PARTNERI CROSS JOIN N WHERE {firstkeys:PARTNERI.SIFRA}\n"
        "  ORDER BY CROATIAN_KEY(PARTNERI.NAZIV), PARTNERI.SIFRA, N.I\n"
        "firstkeys: 1 | SIFRA | SELECT SIFRA FROM PARTNERI WHERE CROATIAN_KEY(NAZIV) <= CROATIAN_KEY('Dom')\n"
        "group: SLOVO\n"
        "column: NAZIV | Naziv | 40\n"
        "column: I | I | 20 | #,##0\n"
        "total: I\n"));
    const auto linesOf = [&](const reports::ReportLayout &shown) {
        const reports::Report report = reports::readListToShow(company.db(), {}, shown, {}, 0, {}, {});
        EXPECT_EQ(bool(report.reading), !shown.firstKeys.query.isEmpty());
        const reports::ReportPages pages = report.reading ? report.reading->finish() : report.pages;
        QStringList lines;
        for (const reports::ReportPage &page : pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == reports::ReportLine::Kind::Group || line.kind == reports::ReportLine::Kind::GroupTotal
                    || line.kind == reports::ReportLine::Kind::GrandTotal)
                    lines << line.cells.join(u'|');
        return lines;
    };
    const QStringList whole = linesOf(readWhole(layout));
    ASSERT_TRUE(whole.join(u'\n').contains(QStringLiteral("D\nUkupno|1.640")));
    EXPECT_EQ(linesOf(layout).join(u'\n').toStdString(), whole.join(u'\n').toStdString());
}

// The whole statement reads the state of the company its first keys were
// read in: a partner another instance enters meanwhile, whose name would
// come first, is in neither.
TEST_F(FirstKeys, TheWholeReadingSeesTheStateTheFirstRowsCameFrom)
{
    if (!company.db().readsBesideWriters())
        GTEST_SKIP() << "read whole where a read would hold writers back";
    const reports::ReportLayout layout = reports::parseLayout(
        partnerRows(QStringLiteral("{firstkeys:PARTNERI.SIFRA} AND {selection}"), firstPartners));
    const QList<QVariantList> before = rowsOf(layout);
    reports::ReportRows rows(company.db(), layout, {}, 0);
    QList<QVariantList> read;
    QVariantList row;
    while (rows.step(row) == reports::ReportRows::Step::Row)
        read << row;
    db::Database other(company.location());
    other.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Aaron')"));
    while (rows.next(row))
        read << row;
    EXPECT_EQ(read, before);
}

// However the reading ends after its first rows have shown (read to its
// last row, the preview closed before the whole is read, an engine's
// failure in the whole reading), its read-only work ends with it and the
// connection writes again. A failure is told to the preview, and a print
// then gets it too, never the first rows alone.
TEST_F(FirstKeys, TheReadingsWorkEndsWithTheReading)
{
    db::Database &db = company.db();
    if (!db.readsBesideWriters())
        GTEST_SKIP() << "read whole where a read would hold writers back";
    // The last partner's row overflows on either engine where asked to.
    const QString last = db.scalar(QStringLiteral("SELECT MAX(SIFRA) FROM PARTNERI")).toString();
    enum class End { Read, Closed, Failed };
    for (const End end : {End::Read, End::Closed, End::Failed}) {
        SCOPED_TRACE(int(end));
        const reports::ReportLayout layout = reports::parseLayout(
            QStringLiteral("query: SELECT PARTNERI.SIFRA, PARTNERI.NAZIV,\n"
                           "    ABS(CASE WHEN PARTNERI.SIFRA = %1 THEN -9223372036854775807 - 1 ELSE 0 END) AS X\n"
                           "  FROM PARTNERI WHERE {firstkeys:PARTNERI.SIFRA} ORDER BY PARTNERI.SIFRA\n"
                           "firstkeys: 1 | SIFRA | SELECT MIN(SIFRA) FROM PARTNERI\n"
                           "column: NAZIV | Naziv | 40\n")
                .arg(end == End::Failed ? last : QStringLiteral("0")));
        const reports::Report report = reports::readListToShow(db, {}, layout, {}, 0, {}, {});
        ASSERT_TRUE(report.reading);
        EXPECT_TRUE(db.inTransaction());
        switch (end) {
        case End::Read:
            EXPECT_NO_THROW(report.reading->finish());
            break;
        case End::Closed:
            report.reading->stop();
            break;
        case End::Failed:
            EXPECT_THROW(report.reading->readMore(reports::rowsAStep), Error);
            EXPECT_THROW(report.reading->finish(), Error);
            break;
        }
        EXPECT_FALSE(db.inTransaction());
        db.exec(QStringLiteral("UPDATE PARTNERI SET MJESTO = MJESTO WHERE SIFRA = ?"), {last});
    }
}

// A layout's own faults are told as the layout's, never read as rows.
TEST_F(FirstKeys, ALayoutThatCannotReadItsKeysIsRefused)
{
    const QString where = QStringLiteral("{firstkeys:PARTNERI.SIFRA}");
    const int partners = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt();
    const QString noKeys = QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'nitko'");
    for (const QString &text :
         {partnerRows(where, firstPartners).replace(QStringLiteral("| SIFRA |"), QStringLiteral("| KLJUC |")),
          partnerRows(where, noKeys).replace(QStringLiteral("| SIFRA |"), QStringLiteral("| KLJUC |")),
          partnerRows(where, QStringLiteral("SELECT 1; DELETE FROM PARTNERI")),
          partnerRows(QStringLiteral("{firstkeys:PARTNERI.SIFRA IN (0); DELETE FROM PARTNERI WHERE PARTNERI.SIFRA}"),
                      firstPartners),
          partnerRows(QStringLiteral("{firstkeys:PARTNERI.SIFRA"), firstPartners)}) {
        SCOPED_TRACE(text.toStdString());
        try {
            rowsOf(reports::parseLayout(text));
            ADD_FAILURE() << "read";
        } catch (const db::DbError &error) {
            ADD_FAILURE() << "left to the engine: " << error.what();
        } catch (const Error &) {
        }
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(), partners);
}

} // namespace
