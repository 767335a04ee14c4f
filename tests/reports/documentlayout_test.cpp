/*
 * Checks the way from a layout text to printed pages: reading layouts with their includes, filling
 * the marks in their texts, and breaking a long table over pages. The first test writes small
 * layout files into a temporary folder and reads them back, because an include is looked up by
 * file name; the others work on texts and rows held in memory. The tests share no data and can run
 * in any order. Faulty layouts, unknown marks and missing data are expected to end in Error.
 */
#include "db/error.h"
#include "reports/documentpages.h"
#include "reports/layout.h"
#include "reports/placeholders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

// Returns void because ASSERT_TRUE needs it; a failed open therefore leaves this helper but not
// the test that called it. The file is closed on return, so the text is on disk before a layout is
// read.
void write(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

TEST(DocumentLayout, IncludedLayoutsTakeTheirVariantsSubreportsAndOmissions)
{
    QTemporaryDir dir;
    write(dir, QStringLiteral("doc.rpt"), QStringLiteral("query: SELECT 1\nhead: 0 | 10 | 80 | bold | Račun {BROJ|#,##0}\n"
                                                          "body: 60\nsubreport: stavke\nfoot: 100 | 80 | right | Ukupno\n"));
    write(dir, QStringLiteral("bez.rpt"), QStringLiteral("include: doc.rpt\nsubreport: stavke | stavke_bez.rpt\n"
                                                          "subreport: naplata | naplata.rpt\n"));
    write(dir, QStringLiteral("stavke.rpt"), QStringLiteral("query: SELECT 1\ncolumn: A | A | 10\ncolumn: B | B | 10\n"));
    write(dir, QStringLiteral("stavke_bez.rpt"), QStringLiteral("include: stavke.rpt\nomit: B\n"));
    // Includes itself, which has to end in an error and not in endless reading.
    write(dir, QStringLiteral("petlja.rpt"), QStringLiteral("include: petlja.rpt\n"));

    const reports::ReportLayout layout = reports::readLayout(dir.filePath(QStringLiteral("bez.rpt")));
    // bez.rpt has no heading of its own; this one and the body top of 60 come from the included
    // doc.rpt.
    ASSERT_EQ(layout.heads.size(), 1);
    EXPECT_EQ(layout.heads[0].yMm, 10);
    EXPECT_EQ(layout.heads[0].style, QStringLiteral("bold"));
    EXPECT_EQ(layout.heads[0].text, QStringLiteral("Račun {BROJ|#,##0}"));
    EXPECT_EQ(layout.bodyTopMm, 60);
    // Naming stavke again swaps its file and keeps its place, so the body is stavke, the foot text
    // "Ukupno" and then the newly added naplata: three entries, not four.
    ASSERT_EQ(layout.body.size(), 3);
    EXPECT_EQ(layout.body[0].subreportFile, QStringLiteral("stavke_bez.rpt"));
    EXPECT_FALSE(layout.body[1].isTable());
    EXPECT_EQ(layout.body[2].subreport, QStringLiteral("naplata"));
    // Two columns are included and B is omitted, which leaves A.
    EXPECT_EQ(reports::readLayout(dir.filePath(QStringLiteral("stavke_bez.rpt"))).columns.size(), 1);
    EXPECT_THROW(reports::readLayout(dir.filePath(QStringLiteral("petlja.rpt"))), Error);

    // All five start with a query line that is accepted elsewhere, so the second line is what gets
    // refused: a heading without its text, a position that is no number, a logo with a part too
    // few, a foot whose second number is 0, a subreport with a part too many.
    for (const char *broken : {"query: SELECT 1\nhead: 0 | 10 | 80 | bold", "query: SELECT 1\nhead: x | 10 | 80 | | T",
                               "query: SELECT 1\nlogo: LOGO | 0 | 0", "query: SELECT 1\nfoot: 0 | 0 | | T",
                               "query: SELECT 1\nsubreport: a | b | c"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(reports::parseLayout(QString::fromUtf8(broken)), Error);
    }
}

TEST(DocumentLayout, MarksTakeFormulasFieldsFormatsAndSums)
{
    const reports::ReportData data{{QStringLiteral("BROJ"), QStringLiteral("DATUM"), QStringLiteral("IZNOS")},
                                   {{7, QStringLiteral("2012-03-15"), 1234.5}, {7, QStringLiteral("2012-03-15"), 0.25}}};
    // BROJ is both a formula and a field of value 7, so the expected text shows which one wins:
    // the formula.
    const QHash<QString, QString> formulas{{QStringLiteral("IznosSlovima"), QStringLiteral("sto")},
                                           {QStringLiteral("BROJ"), QStringLiteral("formula")}};
    // The sum runs over both rows, 1234.5 + 0.25 = 1234.75, while a plain field takes one row's
    // value. Field names match in either case, and without a format {iznos} keeps its decimal
    // point.
    EXPECT_EQ(reports::fillPlaceholders(QStringLiteral("{DATUM|date}, {SUM(IZNOS)|#,##0.00}, {iznos}; {IznosSlovima}, {BROJ}"),
                                        formulas, data),
              QStringLiteral("15.03.2012, 1.234,75, 1234.5; sto, formula"));
    // Without rows a field fills in as empty text and a sum as 0, still formatted; a name that is
    // neither formula nor field is an error.
    EXPECT_EQ(reports::fillPlaceholders(QStringLiteral("[{DATUM}] {SUM(IZNOS)|#,##0.00}"), {}, {data.fields, {}}),
              QStringLiteral("[] 0,00"));
    EXPECT_THROW(reports::fillPlaceholders(QStringLiteral("{NEMA}"), {}, data), Error);
}

TEST(DocumentLayout, LongTablesBreakWithTheirCaptionsAndEveryPageIsNumbered)
{
    // Prazno is declared as a formula but gets no value below. Its foot line therefore comes out
    // empty and is left off the page, as the count of texts at the end shows.
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: SELECT 1\nhead: 0 | 0 | 80 | big | Račun {BROJ}\npagehead: 0 | 0 | 80 | bold | Račun {BROJ}, nastavak\n"
        "body: 40\nsubreport: stavke\n"
        "formula: Prazno\nfoot: 0 | 180 | | Slovima: {IznosSlovima}\nfoot: 0 | 180 | | {Prazno}\n"
        "pagefoot: Upisano u registar\n"));
    const reports::ReportLayout lines = reports::parseLayout(QStringLiteral(
        "query: SELECT 1\ncolumn: NAZIV | Naziv | 60\ncolumn: IZNOS | Iznos | 30 | #,##0.00\ncolumn: STOPA | PDV % | 20 | #,##0\n"
        "total: IZNOS\nrecap: STOPA | PDV % | 20 | #,##0\nrecapsum: IZNOS | Osnovica | 30 | #,##0.00\n"));
    reports::ReportData rows{{QStringLiteral("NAZIV"), QStringLiteral("IZNOS"), QStringLiteral("STOPA")}, {}};
    // Every row is worth 1.00 and the rates alternate, so 60 rows fall to each of 13 and 25 and
    // the total is 120.
    for (int i = 0; i < 120; ++i)
        rows.rows << QVariantList{QStringLiteral("Artikal %1").arg(i), 1.0, i % 2 ? 25 : 13};
    const QList<reports::ReportPage> pages = reports::layOutDocument(
        layout, {{QStringLiteral("BROJ"), QStringLiteral("5")}, {QStringLiteral("IznosSlovima"), QStringLiteral("sto")}},
        {{QStringLiteral("X")}, {{1}}}, {{QStringLiteral("stavke"), {lines, rows}}});
    // One page would leave the breaking untested, so the test stops if the 120 rows fit on it.
    ASSERT_GE(pages.size(), 2);

    QStringList texts;
    int rowCount = 0;
    for (int p = 0; p < pages.size(); ++p) {
        int captions = 0;
        bool numbered = false;
        for (const reports::ReportLine &line : pages[p].lines) {
            if (line.kind == Kind::Text)
                texts << line.cells.value(0);
            if (line.kind == Kind::Row)
                ++rowCount;
            if (line.kind == Kind::Header)
                ++captions;
            // The number of pages stands in the footer of the first page too, so it has to be
            // known before any footer text is final.
            if (line.kind == Kind::Footer)
                numbered = line.cells.value(0) == QStringLiteral("Stranica %1 od %2").arg(p + 1).arg(pages.size());
            EXPECT_LE(line.top + line.height, reports::pageSizePoints().height()) << p;
        }
        EXPECT_GE(captions, 1) << p;
        EXPECT_TRUE(numbered) << p;
        // Every further page opens with the page heading, the table's
        // captions below it.
        if (p > 0) {
            const QList<reports::ReportLine> &lines = pages[p].lines;
            // Stops before the indexing below if the page is too short to hold a heading and
            // captions.
            ASSERT_GE(lines.size(), 2);
            EXPECT_EQ(lines[0].cells.value(0), QStringLiteral("Račun 5, nastavak")) << p;
            EXPECT_EQ(lines[1].kind, Kind::Header) << p;
            EXPECT_GE(lines[1].top, lines[0].top + lines[0].height) << p;
        }
    }
    // The 120 articles and two recap rows, one for each tax rate.
    EXPECT_EQ(rowCount, 120 + 2);
    EXPECT_EQ(texts.count(QStringLiteral("Račun 5")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("Upisano u registar")), pages.size());
    EXPECT_TRUE(texts.contains(QStringLiteral("Slovima: sto")));
    EXPECT_EQ(texts.count(QStringLiteral("Račun 5, nastavak")), pages.size() - 1);
    // One heading, a page foot on each page, one "Slovima" line and a page heading on all pages
    // but the first: with 2 pages 1 + 2 + 1 + 1 = 5. Any further text, such as the empty foot,
    // would break the sum.
    EXPECT_EQ(texts.size(), 1 + pages.size() + 1 + pages.size() - 1);

    QStringList totals;
    for (const reports::ReportLine &line : pages.last().lines)
        if (line.kind == Kind::GrandTotal)
            totals << line.cells.join(u'|');
    // The total stands on the last page; its third cell is empty because STOPA is not summed.
    EXPECT_EQ(totals, QStringList{QStringLiteral("Ukupno|120,00|")});

    // With no formulas, rows or subreport given, the layout is refused and no half-filled page
    // comes out.
    EXPECT_THROW(reports::layOutDocument(layout, {}, {}, {}), Error);
}

} // namespace
