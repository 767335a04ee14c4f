#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "reports/engine/documentpages.h"
#include "reports/engine/layout.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/listpages.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/selection.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportview.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/pdftext.h"
#include "support/tempcompany.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

const QString saldaLayout = QStringLiteral(R"(# Amounts by partner.
title: Salda {NASLOV}
query: SELECT PARTNER, DATUM, IZNOS
  FROM SALDA WHERE {selection}
group: PARTNER
column: DATUM | Datum | 30 | date
column: IZNOS | Iznos | 40 | #,##0.00
total: IZNOS
)");

reports::ReportData salda(const QList<QVariantList> &rows)
{
    return {{QStringLiteral("PARTNER"), QStringLiteral("DATUM"), QStringLiteral("IZNOS")}, rows};
}

// The lines of a kind on every page, as texts joined with '|'.
QStringList linesOf(const reports::ReportPages &pages, Kind kind)
{
    QStringList texts;
    for (const reports::ReportPage &page : pages)
        for (const reports::ReportLine &line : page.lines)
            if (line.kind == kind)
                texts << line.cells.join(u'|');
    return texts;
}

TEST(ReportLayout, ReadsItsSettingsAndRefusesBrokenLines)
{
    const reports::ReportLayout layout = reports::parseLayout(saldaLayout);
    EXPECT_EQ(layout.title, QStringLiteral("Salda {NASLOV}"));
    EXPECT_EQ(layout.query, QStringLiteral("SELECT PARTNER, DATUM, IZNOS FROM SALDA WHERE {selection}"));
    EXPECT_EQ(layout.group, QStringLiteral("PARTNER"));
    ASSERT_EQ(layout.columns.size(), 2);
    EXPECT_EQ(layout.columns[1].caption, QStringLiteral("Iznos"));
    EXPECT_EQ(layout.columns[1].widthMm, 40);
    EXPECT_TRUE(layout.columns[1].isNumber());
    EXPECT_FALSE(layout.columns[0].isNumber());
    EXPECT_EQ(layout.totals, QStringList{QStringLiteral("IZNOS")});

    for (const char *broken : {"query: SELECT 1\ncolumn: A | A", "query: SELECT 1\ncolumn: A | A | 0",
                               "column: A | A | 10", "query: SELECT 1\ncolumn: A | A | 10\ntotal: B",
                               "query: SELECT 1\ncolumn: A | A | 10\nboja: crvena",
                               "query: SELECT 1\ncolumn: A | A | 10\nserversettings: search_path = det",
                               "query: SELECT 1\ncolumn: A | A | 10\nserversettings: work_mem = '1MB'",
                               "query: SELECT 1\ncolumn: A | A | 10\nserversettings: enable_sort",
                               "query: SELECT 1\ncolumn: A | A | 10\nfirstkeys: 0 | A | SELECT 1",
                               "query: SELECT 1\ncolumn: A | A | 10\nfirstkeys: sto | A | SELECT 1",
                               "query: SELECT 1\ncolumn: A | A | 10\nfirstkeys: 10 | SELECT 1"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(reports::parseLayout(QString::fromUtf8(broken)), Error);
    }
}

// A layout may shape its rows for a server apart: a server reads them by
// that statement, a file by the query, each over the selection.
TEST(ReportLayout, AServerReadsTheRowsOfItsOwnStatement)
{
    test::TempCompany company;
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: SELECT NAZIV, 'datoteka' AS KOJI FROM PARTNERI\n"
        "  WHERE {selection}\n"
        "serverquery: SELECT NAZIV, 'poslužitelj' AS KOJI FROM PARTNERI\n"
        "  WHERE {selection} ORDER BY CROATIAN_KEY(NAZIV)\n"
        "column: KOJI | Koji | 20\n"));
    company.db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Alfa'), ('Beta')"));
    const reports::ReportData data
        = reports::readReportData(company.db(), layout, reports::parseSelection(QStringLiteral("{PARTNERI.NAZIV}='Beta'")));
    ASSERT_EQ(data.rows.size(), 1);
    EXPECT_EQ(data.rows[0].value(0).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(data.rows[0].value(1).toString(),
              company.db().onServer() ? QStringLiteral("poslužitelj") : QStringLiteral("datoteka"));
}

// A server reads a layout's rows under its planner settings, and they end
// with the reading: alone, and inside a transaction already open.
TEST(ReportLayout, AServersSettingsLastWhileItsRowsAreRead)
{
    test::TempCompany company;
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: SELECT 'datoteka' AS HASH, 'datoteka' AS MEM\n"
        "serverquery: SELECT current_setting('enable_hashagg') AS HASH, current_setting('work_mem') AS MEM\n"
        "serversettings: enable_hashagg = off, work_mem = 16MB\n"
        "column: HASH | Hash | 20\n"));
    const bool server = company.db().onServer();
    const QString shown = server ? company.db().scalar(QStringLiteral("SHOW work_mem")).toString() : QString();
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        std::optional<db::Transaction> open;
        if (inTransaction)
            open.emplace(company.db());
        const reports::ReportData data = reports::readReportData(company.db(), layout, {});
        ASSERT_EQ(data.rows.size(), 1);
        EXPECT_EQ(data.rows[0].value(0).toString(), server ? QStringLiteral("off") : QStringLiteral("datoteka"));
        EXPECT_EQ(data.rows[0].value(1).toString(), server ? QStringLiteral("16MB") : QStringLiteral("datoteka"));
        if (server) {
            EXPECT_EQ(company.db().scalar(QStringLiteral("SHOW enable_hashagg")).toString(), QStringLiteral("on"));
            EXPECT_EQ(company.db().scalar(QStringLiteral("SHOW work_mem")).toString(), shown);
        }
    }
}

// A long list's rows come one at a time, every one once and in order: a
// server sends those of a layout that asks for it a block at a time from a
// cursor, never the whole result at once, and the cursor goes with the
// last row or with a reading given up part-way. Another layout's rows come
// whole, as its server may sum them in parallel, which no cursor does.
TEST(ReportLayout, AServerSendsALongListsRowsABlockAtATime)
{
    test::TempCompany company;
    const QString text = QStringLiteral(
        "query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 25000)\n"
        "  SELECT I FROM N ORDER BY I\n"
        "column: I | Broj | 20\n");
    const reports::ReportLayout layout = reports::parseLayout(text + QStringLiteral("serverrows: cursor\n"));
    const bool server = company.db().onServer();
    const auto cursors = [&] {
        return server ? company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_cursors")).toInt() : 0;
    };
    {
        reports::ReportRows rows(company.db(), layout, {}, 0);
        QVariantList row;
        int read = 0;
        while (rows.next(row)) {
            ASSERT_EQ(row.value(0).toInt(), ++read);
            if (read == 1) {
                EXPECT_EQ(cursors(), server ? 1 : 0);
            }
        }
        EXPECT_EQ(read, 25000);
        EXPECT_EQ(cursors(), 0);
    }
    {
        reports::ReportRows rows(company.db(), layout, {}, 0);
        QVariantList row;
        for (int i = 0; i < 15000; ++i)
            ASSERT_TRUE(rows.next(row));
    }
    EXPECT_EQ(cursors(), 0);
    {
        reports::ReportRows rows(company.db(), reports::parseLayout(text), {}, 0);
        QVariantList row;
        ASSERT_TRUE(rows.next(row));
        EXPECT_EQ(cursors(), 0);
    }
    EXPECT_FALSE(company.db().inTransaction());
}

// A layout that asks for the rows as a server makes them gets every row
// once and in order, its statement under its own plan; a reading given up
// part-way stops the server's work and leaves the connection as it found
// it, the next reading's rows whole.
TEST(ReportLayout, AServerSendsALongListsRowsAsItMakesThem)
{
    test::TempCompany company;
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 25000)\n"
        "  SELECT I, 'Čćž ' || CAST(I AS TEXT) AS T FROM N ORDER BY I\n"
        "column: I | Broj | 20\n"
        "column: T | Tekst | 20\n"
        "serverrows: sent\n"));
    EXPECT_TRUE(layout.serverRowsAsSent);
    for (const int givenUpAt : {15000, 1, 0}) {
        SCOPED_TRACE(givenUpAt);
        {
            reports::ReportRows rows(company.db(), layout, {}, 0);
            QVariantList row;
            int read = 0;
            while ((givenUpAt == 0 || read < givenUpAt) && rows.next(row)) {
                ++read;
                ASSERT_EQ(row.value(0).toInt(), read);
                ASSERT_EQ(row.value(1).toString(), QStringLiteral("Čćž %1").arg(read));
            }
            EXPECT_EQ(read, givenUpAt == 0 ? 25000 : givenUpAt);
        }
        EXPECT_FALSE(company.db().inTransaction());
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    }
}

TEST(ReportPages, GroupsRowsAndTotalsThemInTheirFormats)
{
    const reports::ReportLayout layout = reports::parseLayout(saldaLayout);
    const auto pages = reports::layOutPages(layout, QStringLiteral("Salda 2012"),
                                            salda({{QStringLiteral("Alfa"), QStringLiteral("2012-03-05"), 1234.5},
                                                   {QStringLiteral("Alfa"), QStringLiteral("2012-03-06"), 10},
                                                   {QStringLiteral("Beta"), QVariant(), 0.25}}));
    ASSERT_EQ(pages.size(), 1);
    QStringList kinds;
    for (const reports::ReportLine &line : pages[0].lines)
        kinds << QString::number(int(line.kind));
    const auto k = [](Kind kind) { return QString::number(int(kind)); };
    EXPECT_EQ(kinds, (QStringList{k(Kind::Title), k(Kind::Header), k(Kind::Group), k(Kind::Row), k(Kind::Row),
                                  k(Kind::GroupTotal), k(Kind::Group), k(Kind::Row), k(Kind::GroupTotal),
                                  k(Kind::GrandTotal), k(Kind::Footer)}));
    EXPECT_EQ(linesOf(pages, Kind::Title), QStringList{QStringLiteral("Salda 2012")});
    EXPECT_EQ(linesOf(pages, Kind::Header), QStringList{QStringLiteral("Datum|Iznos")});
    EXPECT_EQ(linesOf(pages, Kind::Group), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    EXPECT_EQ(linesOf(pages, Kind::Row),
              (QStringList{QStringLiteral("05.03.2012|1.234,50"), QStringLiteral("06.03.2012|10,00"),
                           QStringLiteral("|0,25")}));
    EXPECT_EQ(linesOf(pages, Kind::GroupTotal),
              (QStringList{QStringLiteral("Ukupno|1.244,50"), QStringLiteral("Ukupno|0,25")}));
    EXPECT_EQ(linesOf(pages, Kind::GrandTotal), QStringList{QStringLiteral("Sveukupno|1.244,75")});
    EXPECT_EQ(linesOf(pages, Kind::Footer), QStringList{QStringLiteral("Stranica 1 od 1")});
}

TEST(ReportPages, LongReportsGoOnNewPagesWithTheirHeadingsAndNumbers)
{
    const reports::ReportLayout layout = reports::parseLayout(saldaLayout);
    QList<QVariantList> rows;
    for (int i = 0; i < 120; ++i)
        rows << QVariantList{QStringLiteral("Alfa"), QStringLiteral("2012-01-01"), i};
    const auto pages = reports::layOutPages(layout, QStringLiteral("Salda"), salda(rows));
    ASSERT_EQ(pages.size(), 3);

    QStringList expected;
    for (int i = 0; i < 120; ++i)
        expected << QStringLiteral("01.01.2012|%1,00").arg(i);
    EXPECT_EQ(linesOf(pages, Kind::Row), expected) << "every row once, in order";
    for (int p = 0; p < pages.size(); ++p) {
        const auto &lines = pages[p].lines;
        EXPECT_EQ(lines.first().kind, Kind::Title);
        EXPECT_EQ(lines[1].kind, Kind::Header);
        EXPECT_EQ(lines.last().cells, QStringList{QStringLiteral("Stranica %1 od 3").arg(p + 1)});
        for (const reports::ReportLine &line : lines)
            EXPECT_LE(line.top + line.height, reports::pageSizePoints().height());
    }
    EXPECT_EQ(linesOf(pages, Kind::GrandTotal), QStringList{QStringLiteral("Sveukupno|7.140,00")});
}

// A long list made in several threads at once is laid out line for line
// as when one thread makes it: its groups begin and end where they do
// whether they change at a chunk's edge, inside it or after several, or
// come back after another, its
// totals add the same figures, a wide text or figure moves the columns of
// every page alike, and a row that wraps after a group begins inside a chunk takes
// the lines its text is set in, as do the rows that wrap all along. Shown
// while its rows come, and without the wide ones, it keeps the widths it
// was shown in, and the rows measured in them as they were made take the
// same lines.
TEST(ReportPages, ALongListMadeInSeveralThreadsIsLaidOutAsInOne)
{
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "title: Promet\nquery: SELECT 1\ngroup: PARTNER\ncolumn: DATUM | Datum | 22 | date\n"
        "column: OPIS | Opis | 40\ncolumn: IZNOS | Iznos | 25 | #,##0.00\ntotal: IZNOS\n"));
    const qsizetype chunk = reports::RowWorker::chunkRows;
    QList<QVariantList> rows;
    for (qsizetype i = 0; i < 9 * chunk + 19; ++i) {
        // A group of a chunk and another of two by turns, then groups of
        // 100 and of 7 rows.
        const qsizetype group = i < 6 * chunk ? qsizetype(i / chunk % 3 > 0) : i < 8 * chunk ? 2 + i / 100 : 100 + i / 7;
        QString opis = QStringLiteral("Račun %1").arg(i);
        if (i % 37 == 5)
            opis = QStringLiteral("Račun %1 po narudžbi kupca s odgodom plaćanja").arg(i);
        if (i == 6 * chunk + 90)
            opis = QStringLiteral("Isporuka po ugovoru s dodatnim uvjetima plaćanja i povratnom ambalažom");
        if (i == 8 * chunk - 1)
            opis = QStringLiteral("KRU-INTEGRALNI-2012-000123-POVRATNA-AMBALAŽA");
        rows << QVariantList{QStringLiteral("Partner %1").arg(group, 3, 10, QLatin1Char('0')),
                             QStringLiteral("2012-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                             opis, i == 7 * chunk + 3 ? 987654321098.25 : double(i % 997) / 8};
    }
    const QStringList fields{QStringLiteral("PARTNER"), QStringLiteral("DATUM"), QStringLiteral("OPIS"),
                             QStringLiteral("IZNOS")};
    // The rows of the same widths as the first ones all along.
    QList<QVariantList> narrow;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (i != 6 * chunk + 90 && i != 7 * chunk + 3 && i != 8 * chunk - 1)
            narrow << rows[i];
    const auto spansOfTheFirstRow = [](const reports::ReportPage &page) {
        for (const reports::ReportLine &line : page.lines)
            if (line.kind == Kind::Row)
                return line.cellSpans;
        return QList<QRectF>();
    };
    // Shown after its first rows, the list is laid out in the widths of
    // those rows while the rest comes, and every line again, a step at a
    // time, in the widths the wide text asks for.
    const auto laidOut = [&](const QList<QVariantList> &read, int makers, bool shownFirst) {
        reports::ListPageLayout list(layout, fields, makers);
        QList<QRectF> shownSpans;
        for (qsizetype i = 0; i < read.size(); ++i) {
            // Shown inside a chunk, as a read shows its first rows.
            if (shownFirst && i == 2 * chunk + 100)
                shownSpans = spansOfTheFirstRow(list.begin(QStringLiteral("Promet"))[0]);
            list.add(read[i]);
        }
        if (shownFirst)
            while (!list.finishSome(QStringLiteral("Promet"), 400)) {
            }
        const reports::ReportPages pages = list.finish(QStringLiteral("Promet"));
        if (shownFirst) {
            EXPECT_EQ(spansOfTheFirstRow(pages[0]) == shownSpans, &read == &narrow) << "the widths shown kept";
        }
        QStringList lines;
        for (const reports::ReportPage &page : pages)
            for (const reports::ReportLine &line : page.lines) {
                // As high as its cells take when set.
                if (line.kind == Kind::Row) {
                    EXPECT_EQ(line.height, reports::wrappedLineHeight(Kind::Row, line.cells, line.cellSpans,
                                                                      reports::lineHeight(Kind::Row)))
                        << line.cells.join(u'|').toStdString();
                }
                QStringList spans;
                for (const QRectF &span : line.cellSpans)
                    spans << QString::number(span.left()) + u'+' + QString::number(span.width());
                lines << QStringLiteral("%1 %2 %3 %4 %5").arg(int(line.kind)).arg(line.top).arg(line.height)
                             .arg(spans.join(u','), line.cells.join(u'|'));
            }
        return lines;
    };
    for (const QList<QVariantList> *read : {&rows, &narrow}) {
        const QStringList inOne = laidOut(*read, 1, false);
        EXPECT_GT(inOne.filter(QStringLiteral("Sveukupno")).size(), 0);
        EXPECT_EQ(laidOut(*read, 3, false), inOne);
        EXPECT_EQ(laidOut(*read, 1, true), inOne);
        EXPECT_EQ(laidOut(*read, 3, true), inOne);
    }
}

// A text wider than its column wraps in its row, between words, and a word
// wider than the column is broken: nothing is cut, and the rows below move
// down.
TEST(ReportPages, LongTextsWrapInTheirColumns)
{
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "title: Kontakti\nquery: SELECT 1\ncolumn: DATUM | Datum | 25 | date\ncolumn: NAPOMENA | Napomena | 60\n"
        "column: TIP | Tip | 30\n"));
    const QString note = QStringLiteral("Dogovorena isporuka sokova Coca-Cola Zero Sugar u staklenim bocama od 0,33 l"
                                        " za sezonu, šifra narudžbe KRU-INTEGRALNI-2012-000123-POVRATNA");
    const auto pages = reports::layOutPages(
        layout, QStringLiteral("Kontakti"),
        {{QStringLiteral("DATUM"), QStringLiteral("NAPOMENA"), QStringLiteral("TIP")},
         {{QStringLiteral("2012-03-15"), note, QStringLiteral("Telefon")},
          {QStringLiteral("2012-03-16"), QStringLiteral("Kratko"), QStringLiteral("Posjet")}}});
    ASSERT_EQ(pages.size(), 1);
    QList<reports::ReportLine> rows;
    for (const reports::ReportLine &line : pages[0].lines)
        if (line.kind == Kind::Row)
            rows << line;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_GT(rows[0].height, 2 * rows[1].height);
    EXPECT_EQ(rows[1].top, rows[0].top + rows[0].height);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("kontakti.pdf"));
    reports::exportPdf({layout, pages}, pdf);
    const qreal left = reports::pageMargin + 25 * reports::pointsPerMm;
    const QRectF column(left, rows[0].top, 60 * reports::pointsPerMm, rows[0].height);
    QString shown;
    for (const test::PdfWord &word : test::pdfWords(pdf))
        if (column.contains(word.box.center()))
            shown += word.text;
    EXPECT_EQ(shown, QString(note).remove(u' '));
}

// A row is as high as its cells take when set, however its height is
// found: a text whose last word comes to its cell's width within a hair
// still breaks, or stays on one line, exactly as it is set; in a list and
// in a document's table alike, and the same text in a wider column before
// it takes that column's lines.
TEST(ReportPages, RowsNearTheirCellsWidthTakeTheHeightTheirTextIsSetIn)
{
    const QString columns = QStringLiteral("column: OPIS | Opis | 20\ncolumn: IZNOS | Iznos | 16 | #,##0.00\n");
    const QString layouts[] = {
        QStringLiteral("title: Proba\nquery: SELECT 1\n") + columns,
        QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 80 | bold | Proba\nbody: 20\ntable:\n") + columns,
        QStringLiteral("title: Proba\nquery: SELECT 1\ncolumn: OPIS | Opis | 45\n") + columns,
    };
    reports::ReportData data{{QStringLiteral("OPIS"), QStringLiteral("IZNOS")}, {}};
    QString word;
    for (int k = 1; k <= 60; ++k) {
        word += k % 4 ? u'i' : u'Č';
        data.rows.append({QStringLiteral("Opis ") + word, -1234.5});
    }
    for (const QString &text : layouts) {
        const reports::ReportLayout layout = reports::parseLayout(text);
        const auto pages = reports::layOutReportPages(layout, {}, data, {});
        int rows = 0;
        QSet<qreal> heights;
        for (const reports::ReportPage &page : pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == Kind::Row) {
                    ++rows;
                    heights << line.height;
                    EXPECT_EQ(line.height, reports::wrappedLineHeight(line.kind, line.cells, line.cellSpans, 14))
                        << line.cells.join(u'|').toStdString();
                }
        EXPECT_EQ(rows, 60) << text.toStdString();
        EXPECT_GT(heights.size(), 2) << text.toStdString();
    }
}

// Descriptions of several words, with stops, commas, hyphens and slashes
// among them, take the lines they are set in at every width of their
// column, whether a line's last word comes to the cell's edge or not, and
// whether its last letter stands out beyond it (a "y", an "f") or not.
TEST(ReportPages, DescriptionsOfManyWordsTakeTheLinesTheyAreSetIn)
{
    reports::ReportData data{{QStringLiteral("OPIS"), QStringLiteral("IZNOS")}, {}};
    for (const char *text : {"RAČUN 12345 Kupac 17 d.o.o.", "Storno računa 25", "PRIMKA 4 - Dobavljač 3 d.o.o.",
                             "Coca-Cola Zero 0,33 l", "Cijena 1.234,56 kn", "a ,b i x /y", "Šifra: A-12/3 (stara)",
                             "5 % popusta za Mliječni šareni jogurt", "Sol y i ff Čaj fy Lonac y Ćevapi f"})
        data.rows.append({QString::fromUtf8(text), 1.5});
    QSet<qreal> heights;
    for (int tenths = 60; tenths <= 600; tenths += 2) {
        const reports::ReportLayout layout = reports::parseLayout(
            QStringLiteral("title: Proba\nquery: SELECT 1\ncolumn: OPIS | Opis | %1\n"
                           "column: IZNOS | Iznos | 16 | #,##0.00\n")
                .arg(tenths / 10.0));
        for (const reports::ReportPage &page : reports::layOutReportPages(layout, {}, data, {}))
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == Kind::Row) {
                    heights << line.height;
                    EXPECT_EQ(line.height, reports::wrappedLineHeight(line.kind, line.cells, line.cellSpans, 14))
                        << tenths << " " << line.cells.join(u'|').toStdString();
                }
    }
    EXPECT_GT(heights.size(), 3);
}

// A narrow column is as wide as the widest piece of its text that cannot
// break, as the text set whole breaks it: the same text with its blanks
// doubled, which is measured whole, asks for the same width.
TEST(ReportPages, ANarrowColumnTakesTheWidestUnbreakablePieceOfItsText)
{
    const QList<reports::ReportColumn> columns = reports::parseLayout(
        QStringLiteral("title: Proba\nquery: SELECT 1\ncolumn: OPIS | Opis | 2\ncolumn: NAPOMENA | Napomena | 150\n"))
                                                     .columns;
    for (const char *text : {"Kupac 17 d.o.o.", "Cijena 1.234,56 kn", "Coca-Cola Zero", "Šifra: A-12/3",
                             "5 % popusta", "x.y.z,w 10%+", "RAČUN 12345"}) {
        const QString single = QString::fromUtf8(text);
        const QString doubled = QString(single).replace(u' ', QStringLiteral("  "));
        EXPECT_EQ(reports::columnWidths(columns, {{Kind::Row, {single, QString()}}}),
                  reports::columnWidths(columns, {{Kind::Row, {doubled, QString()}}}))
            << text;
    }
}

// A long list's columns take the widths its widest texts ask for wherever
// they come among the rows: a code wider than every one before it, a name
// of words whose two lines take a wide column's spare room, a sum wider
// than its column, each as the last of many narrower rows, as the first,
// and beside the widest of those alone.
TEST(ReportPages, ALongListsColumnsTakeItsWidestTextsWhereverTheyCome)
{
    const QList<reports::ReportColumn> columns
        = reports::parseLayout(QStringLiteral("title: Proba\nquery: SELECT 1\ncolumn: SIFRA | Šifra | 6\n"
                                              "column: NAZIV | Naziv | 60\ncolumn: IZNOS | Iznos | 20 | #,##0.00\n"))
              .columns;
    QList<reports::TableCells> rows{{Kind::Header, reports::captionsOf(columns)}};
    for (int i = 1; i <= 300; ++i)
        rows.append({Kind::Row, {QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')),
                                 QStringLiteral("Ulje suncokretovo %1").arg(i), QStringLiteral("%1,00").arg(i)}});
    const QList<qreal> narrower = reports::columnWidths(columns, rows);
    const struct
    {
        const char *what;
        QStringList cells;
    } widest[] = {
        {"a code", {QStringLiteral("A0000000012345678"), QStringLiteral("Ulje"), QStringLiteral("1,00")}},
        {"a name", {QStringLiteral("A1"), QStringLiteral("Čokolada s lješnjacima i grožđicama iz Zagreba, 100 g"),
                    QStringLiteral("1,00")}},
        {"a sum", {QStringLiteral("A1"), QStringLiteral("Ulje"), QStringLiteral("1.234.567.890,00")}},
    };
    for (const auto &row : widest) {
        QList<reports::TableCells> last = rows;
        last.append({Kind::Row, row.cells});
        QList<reports::TableCells> first = rows;
        first.insert(1, {Kind::Row, row.cells});
        const QList<qreal> widths = reports::columnWidths(columns, last);
        EXPECT_NE(widths, narrower) << row.what;
        EXPECT_EQ(widths, reports::columnWidths(columns, first)) << row.what;
        EXPECT_EQ(widths, reports::columnWidths(columns, {rows.first(), last.last(), rows.last()})) << row.what;
    }
}

// Columns too narrow for a date, a unit or a total's caption take the room
// they need from a column with room to spare, so that no word, date or
// unit is split inside; a long title wraps across the page whole.
TEST(ReportPages, ColumnsTakeTheirLongestWordAndATitleIsNeverCut)
{
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "title: Kartica\nquery: SELECT 1\ncolumn: DATUM | Datum | 8 | date\ncolumn: JED | Jed. | 3\n"
        "column: NAZIV | Naziv | 140\ncolumn: IZNOS | Iznos | 10 | #,##0.00\ntotal: IZNOS\n"));
    const QString title = QStringLiteral("Kartica artikla Čokolada s lješnjacima i grožđicama 100 g, "
                                         "skladište Glavno skladište Zagreb, od 01.01.2026 do 31.12.2026");
    const auto pages = reports::layOutPages(
        layout, title,
        {{QStringLiteral("DATUM"), QStringLiteral("JED"), QStringLiteral("NAZIV"), QStringLiteral("IZNOS")},
         {{QStringLiteral("2026-12-18"), QStringLiteral("kom"), QStringLiteral("Ulje suncokretovo"), 1234567.5}}});
    ASSERT_EQ(pages.size(), 1);
    for (const reports::ReportLine &line : pages[0].lines)
        if (line.kind == Kind::Row || line.kind == Kind::GrandTotal) { // one text line each
            EXPECT_EQ(line.height, line.kind == Kind::Row ? 14 : 18) << line.cells.join(u'|').toStdString();
        }

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("kartica.pdf"));
    reports::exportPdf({layout, pages}, pdf);
    QStringList words;
    for (const test::PdfWord &word : test::pdfWords(pdf))
        words << word.text;
    for (const char *whole : {"18.12.2026", "kom", "Jed.", "Sveukupno", "1.234.567,50", "31.12.2026", "grožđicama"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(whole))) << whole << " in " << words.join(u' ').toStdString();
}

// A page too narrow for its figures: each number, date and one-word
// caption is drawn on one line in a font shrunk to its cell (narrower than
// its smallest font, cut at the cell's edges), while a description still
// wraps between its words; the PDF reads every figure whole.
TEST(ReportPages, FiguresDatesAndOneWordCaptionsShrinkOntoOneLine)
{
    QString text = QStringLiteral("title: Promet\nquery: SELECT 1\ncolumn: DATUM | Datum | 14 | date\n"
                                  "column: OPIS | Opis | 16\ncolumn: SIFRA | Šifra | 4\n");
    QStringList fields{QStringLiteral("DATUM"), QStringLiteral("OPIS"), QStringLiteral("SIFRA")};
    QVariantList row{QStringLiteral("2026-03-01"), QStringLiteral("Ulje suncokretovo rafinirano"),
                     QStringLiteral("ULJE-SUNC-1L-RAF")};
    for (int i = 0; i < 9; ++i) {
        text += QStringLiteral("column: I%1 | Osnovica | 17 | #,##0.00\ntotal: I%1\n").arg(i);
        fields << QStringLiteral("I%1").arg(i);
        row << 1294.37;
    }
    const reports::ReportLayout layout = reports::parseLayout(text);
    const auto pages = reports::layOutPages(layout, QStringLiteral("Promet"), {fields, QList<QVariantList>(70, row)});
    ASSERT_GT(pages.size(), 1);

    QSet<QString> shrunk;
    qsizetype described = 0;
    for (const reports::ReportPage &page : pages)
        for (const reports::ReportLine &line : page.lines) {
            if (line.cellSpans.isEmpty())
                continue;
            const QList<reports::CellLines> cells = reports::cellLinesOf(line);
            for (qsizetype i = 0; i < cells.size(); ++i) {
                if (line.cells[i].contains(u' ')) {
                    described += cells[i].lines.size() > 1 ? 1 : 0;
                    continue;
                }
                EXPECT_EQ(cells[i].lines.join(QStringLiteral(" / ")).toStdString(), line.cells[i].toStdString());
                if (cells[i].scale < 1)
                    shrunk << line.cells[i];
            }
            if (line.kind == Kind::Row) {
                EXPECT_EQ(line.height, reports::wrappedLineHeight(line.kind, line.cells, line.cellSpans, 14));
            }
        }
    EXPECT_EQ(described, 70) << "the description wraps on every row";
    for (const char *figure : {"01.03.2026", "90.605,90", "Osnovica", "ULJE-SUNC-1L-RAF"})
        EXPECT_TRUE(shrunk.contains(QString::fromUtf8(figure))) << figure;

    // The code in its 4 mm keeps the smallest font.
    const reports::ReportLine &first = [&]() -> const reports::ReportLine & {
        for (const reports::ReportLine &line : pages[0].lines)
            if (line.kind == Kind::Row)
                return line;
        return pages[0].lines.first();
    }();
    EXPECT_EQ(reports::cellLinesOf(first)[2].scale, reports::smallestTextScale);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("promet.pdf"));
    reports::exportPdf({layout, pages}, pdf);
    QStringList words;
    for (const test::PdfWord &word : test::pdfWords(pdf))
        words << word.text;
    for (const char *whole : {"01.03.2026", "1.294,37", "90.605,90", "Sveukupno", "Osnovica"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(whole))) << whole << " in " << words.join(u' ').toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("90.605,9")));
}

TEST(ReportPages, AnEmptyReportIsOnePageAndAMissingFieldIsRefused)
{
    const reports::ReportLayout layout = reports::parseLayout(saldaLayout);
    const auto pages = reports::layOutPages(layout, QStringLiteral("Salda"), salda({}));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(linesOf(pages, Kind::Row).isEmpty());
    EXPECT_EQ(linesOf(pages, Kind::GrandTotal), QStringList{QStringLiteral("Sveukupno|0,00")});

    EXPECT_THROW(reports::layOutPages(layout, QString(), {{QStringLiteral("DATUM")}, {}}), Error);
}

class MadeReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        ASSERT_TRUE(QDir(layouts.path()).mkpath(QStringLiteral("reports")));
        QFile file(layouts.filePath(QStringLiteral("reports/salda.report")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saldaLayout.toUtf8());
        file.close();
        setProgramFolder(layouts.path());
        company.db().exec(QStringLiteral("CREATE TABLE SALDA (PARTNER TEXT, DATUM TEXT, IZNOS REAL)"));
        for (const auto &[partner, datum, iznos] : {std::tuple{"Alfa", "2012-01-01", 1.0},
                                                    std::tuple{"Alfa", "2012-03-31", 2.0},
                                                    std::tuple{"Beta", "2012-04-01", 4.0}})
            company.db().exec(QStringLiteral("INSERT INTO SALDA VALUES (?, ?, ?)"),
                              {QString::fromUtf8(partner), QString::fromUtf8(datum), iznos});
    }
    void TearDown() override { setProgramFolder(QString()); }

    reports::Report make(const QString &selection)
    {
        return reports::makeReport(company.db(), {QStringLiteral("salda"), {QStringLiteral("NASLOV= 'prvog tromjesečja'")}, selection});
    }

    QTemporaryDir layouts;
    test::TempCompany company;
};

TEST_F(MadeReport, SelectsItsRowsWithBoundValues)
{
    const struct
    {
        QString selection;
        QStringList rows;
    } cases[] = {
        {QStringLiteral("{SALDA.DATUM}>=DATE(2012,1,1) AND {SALDA.DATUM}<=DATE(2012,3,31)"),
         {QStringLiteral("01.01.2012|1,00"), QStringLiteral("31.03.2012|2,00")}},
        {QStringLiteral("{SALDA.PARTNER}='Beta'"), {QStringLiteral("01.04.2012|4,00")}},
        {QStringLiteral("{SALDA.PARTNER}='x'' OR ''1''=''1'"), {}},
        {QString(), {QStringLiteral("01.01.2012|1,00"), QStringLiteral("31.03.2012|2,00"), QStringLiteral("01.04.2012|4,00")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection.toStdString());
        const reports::Report report = make(c.selection);
        EXPECT_EQ(linesOf(report.pages, Kind::Row), c.rows);
        EXPECT_EQ(linesOf(report.pages, Kind::Title), QStringList{QStringLiteral("Salda prvog tromjesečja")});
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SALDA")).toInt(), 3);
    EXPECT_THROW(reports::makeReport(company.db(), {QStringLiteral("nepostojeci"), {}, {}}), Error);
}

// A query the engine fails part-way through (a sum past its range on the
// thousandth row) is told as the failure it is, not printed as the rows
// read before it.
TEST_F(MadeReport, AQueryThatFailsPartWayIsToldNotCutShort)
{
    QFile file(layouts.filePath(QStringLiteral("reports/prekid.report")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3000)"
               " SELECT CASE WHEN I = 1000 THEN abs(-9223372036854775807 - 1) ELSE I END AS IZNOS FROM N\n"
               "column: IZNOS | Iznos | 40 | #,##0.00\n");
    file.close();
    EXPECT_THROW(reports::makeReport(company.db(), {QStringLiteral("prekid"), {}, {}}), db::DbError);
    EXPECT_FALSE(company.db().inTransaction());
}

// A layout's query only reads: one statement asking for rows, run where
// the engine refuses any write. Anything else is refused naming the
// layout, every row stays, and the connection writes again afterwards.
TEST_F(MadeReport, ALayoutsQueryOnlyReads)
{
    struct Case
    {
        QString query;
        const char *says; // nullptr: the report is made
    };
    QList<Case> cases{
        {QStringLiteral("DELETE FROM SALDA"), "jedna naredba SELECT"},
        {QStringLiteral("SELECT 1 AS IZNOS; DELETE FROM SALDA"), "jedna naredba SELECT"},
        {QStringLiteral("SELECT 1 AS IZNOS; COMMIT; DELETE FROM SALDA"), "jedna naredba SELECT"},
        {QStringLiteral("SELECT ';' AS IZNOS"), "jedna naredba SELECT"},
        {QStringLiteral("PRAGMA journal_mode = DELETE"), "jedna naredba SELECT"},
        {QStringLiteral("WITH S AS (SELECT 1) DELETE FROM SALDA"), "samo čitati"},
        {QStringLiteral("WITH S AS (SELECT 1) UPDATE SALDA SET IZNOS = 0"), "samo čitati"},
        {QStringLiteral("WITH S AS (SELECT 1) INSERT INTO SALDA VALUES ('Gama', '2012-05-01', 8)"), "samo čitati"},
        {QStringLiteral("SELECT IZNOS FROM SALDA WHERE {selection};"), nullptr},
        {QStringLiteral("with S as (SELECT IZNOS FROM SALDA) SELECT IZNOS FROM S"), nullptr},
    };
    // Only a server's engine writes from inside a query.
    if (test::onTestServer())
        cases << Case{QStringLiteral("WITH D AS (DELETE FROM SALDA RETURNING IZNOS) SELECT IZNOS FROM D"), "samo čitati"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        QFile file(layouts.filePath(QStringLiteral("reports/pisanje.report")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((QStringLiteral("query: ") + c.query + QStringLiteral("\ncolumn: IZNOS | Iznos | 40 | #,##0.00\n")).toUtf8());
        file.close();
        try {
            const reports::Report report = reports::makeReport(company.db(), {QStringLiteral("pisanje"), {}, {}});
            EXPECT_FALSE(c.says) << "made";
            EXPECT_EQ(linesOf(report.pages, Kind::Row).size(), 3);
        } catch (const Error &error) {
            ASSERT_TRUE(c.says) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("pisanje.report"))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
        }
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SALDA")).toInt(), 3);
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT SUM(IZNOS) FROM SALDA")).toDouble(), 7.0);
    }
    EXPECT_FALSE(company.db().inTransaction());
    company.db().exec(QStringLiteral("DELETE FROM SALDA WHERE PARTNER = ?"), {QStringLiteral("Beta")});
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SALDA")).toInt(), 2);
}

TEST_F(MadeReport, PrintsToPdfAndPreviewsAtTheReportZoom)
{
    const reports::Report report = make(QString());
    const QString pdf = layouts.filePath(QStringLiteral("salda.pdf"));
    reports::exportPdf(report, pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    QImage page(600, 850, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    reports::paintPage(painter, report.pages.first());
    painter.end();
    bool inked = false;
    for (int y = 0; y < page.height() && !inked; ++y)
        for (int x = 0; x < page.width() && !inked; ++x)
            inked = page.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(inked);

    for (const auto &[setting, zoom] : {std::pair{0, 100}, std::pair{150, 150}}) {
        state().ReportZoom = setting;
        reports::ReportPreviewWindow window;
        window.setReport(report);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Izvještaj"));
        EXPECT_EQ(window.zoomSpin->value(), zoom);
        EXPECT_EQ(window.view->zoom(), zoom);
    }
}

} // namespace
