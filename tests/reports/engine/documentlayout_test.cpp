#include "db/error.h"
#include "reports/engine/documentpages.h"
#include "reports/engine/layout.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/placeholders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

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
    write(dir, QStringLiteral("petlja.rpt"), QStringLiteral("include: petlja.rpt\n"));

    const reports::ReportLayout layout = reports::readLayout(dir.filePath(QStringLiteral("bez.rpt")));
    ASSERT_EQ(layout.heads.size(), 1);
    EXPECT_EQ(layout.heads[0].yMm, 10);
    EXPECT_EQ(layout.heads[0].style, QStringLiteral("bold"));
    EXPECT_EQ(layout.heads[0].text, QStringLiteral("Račun {BROJ|#,##0}"));
    EXPECT_EQ(layout.bodyTopMm, 60);
    ASSERT_EQ(layout.body.size(), 3);
    EXPECT_EQ(layout.body[0].subreportFile, QStringLiteral("stavke_bez.rpt"));
    EXPECT_FALSE(layout.body[1].isTable());
    EXPECT_EQ(layout.body[2].subreport, QStringLiteral("naplata"));
    EXPECT_EQ(reports::readLayout(dir.filePath(QStringLiteral("stavke_bez.rpt"))).columns.size(), 1);
    EXPECT_THROW(reports::readLayout(dir.filePath(QStringLiteral("petlja.rpt"))), Error);

    for (const char *broken : {"query: SELECT 1\nhead: 0 | 10 | 80 | bold", "query: SELECT 1\nhead: x | 10 | 80 | | T",
                               "query: SELECT 1\nlogo: LOGO | 0 | 0", "query: SELECT 1\nfoot: 0 | 0 | | T",
                               "query: SELECT 1\nsubreport: a | b | c"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(reports::parseLayout(QString::fromUtf8(broken)), Error);
    }
}

// A layout that includes another gives its conditions anew: every
// statement takes the last one given, in parentheses, so that an OR in it
// stays within; a statement naming a condition no layout gives is refused.
TEST(DocumentLayout, IncludedStatementsTakeTheConditionsGivenLast)
{
    QTemporaryDir dir;
    write(dir, QStringLiteral("veleprodaja.rpt"),
          QStringLiteral("condition: VRSTA | K.MALOPRODAJA = 0\n"
                         "query: SELECT A FROM T K WHERE {condition:VRSTA} AND {selection}\n"
                         "serverquery: SELECT A FROM T K WHERE {condition: VRSTA}\n"
                         "firstkeys: 5 | A | SELECT A FROM T K WHERE {condition:VRSTA} AND B = 1\n"
                         "column: A | A | 10\n"));
    write(dir, QStringLiteral("maloprodaja.rpt"),
          QStringLiteral("include: veleprodaja.rpt\ncondition: VRSTA | K.MALOPRODAJA <> 0 OR K.SIFRA = 3\n"));

    const reports::ReportLayout wholesale = reports::readLayout(dir.filePath(QStringLiteral("veleprodaja.rpt")));
    EXPECT_EQ(wholesale.query, QStringLiteral("SELECT A FROM T K WHERE (K.MALOPRODAJA = 0) AND {selection}"));
    const reports::ReportLayout retail = reports::readLayout(dir.filePath(QStringLiteral("maloprodaja.rpt")));
    const QString condition = QStringLiteral("(K.MALOPRODAJA <> 0 OR K.SIFRA = 3)");
    EXPECT_EQ(retail.query, QStringLiteral("SELECT A FROM T K WHERE %1 AND {selection}").arg(condition));
    EXPECT_EQ(retail.serverQuery, QStringLiteral("SELECT A FROM T K WHERE %1").arg(condition));
    EXPECT_EQ(retail.firstKeys.query, QStringLiteral("SELECT A FROM T K WHERE %1 AND B = 1").arg(condition));

    for (const char *broken : {"query: SELECT 1 WHERE {condition:VRSTA}\ncolumn: A | A | 10",
                               "condition: VRSTA | 1=1\nquery: SELECT 1 WHERE {condition:VRSTA\ncolumn: A | A | 10",
                               "condition: VRSTA\nquery: SELECT 1\ncolumn: A | A | 10",
                               "condition: | 1=1\nquery: SELECT 1\ncolumn: A | A | 10"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(reports::parseLayout(QString::fromUtf8(broken)), Error);
    }
}

// Layouts come from outside the program: only regular files within their
// bound are read, and includes go only so deep and read only so many files
// and so much text; each refusal names the file and reads nothing of a
// file too large. What stays within the bounds is read.
TEST(DocumentLayout, ReadsOnlyRegularFilesWithinTheirBounds)
{
    QTemporaryDir dir;
    const QString plain = QStringLiteral("query: SELECT 1\ncolumn: A | A | 10\n");
    const auto sized = [&](const QString &name, qint64 size) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size)); // sparse: nothing written
    };
    // A layout of exactly the bound, its padding a comment.
    write(dir, QStringLiteral("najveci.rpt"),
          plain + u'#' + QString(reports::maxLayoutFileBytes - plain.size() - 2, u'x') + u'\n');
    sized(QStringLiteral("preveliki.rpt"), reports::maxLayoutFileBytes + 1);
    sized(QStringLiteral("golemi.rpt"), 100 * reports::megabyte);
    write(dir, QStringLiteral("nula.rpt"), QStringLiteral("include: /dev/zero\n") + plain);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("veza.inc"))));
    write(dir, QStringLiteral("veza.rpt"), QStringLiteral("include: veza.inc\n") + plain);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("cijev.inc"))).constData(), 0600), 0);
    write(dir, QStringLiteral("cijev.rpt"), QStringLiteral("include: cijev.inc\n") + plain);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mapa.inc")));
    write(dir, QStringLiteral("mapa.rpt"), QStringLiteral("include: mapa.inc\n") + plain);
    // Chains of includes: the deepest allowed, and one deeper.
    for (int i = 0; i < reports::maxLayoutIncludeDepth; ++i)
        write(dir, QStringLiteral("lanac%1.inc").arg(i), QStringLiteral("include: lanac%1.inc\n").arg(i + 1));
    write(dir, QStringLiteral("lanac%1.inc").arg(reports::maxLayoutIncludeDepth), plain);
    write(dir, QStringLiteral("dublji.rpt"), QStringLiteral("include: lanac0.inc\n"));
    write(dir, QStringLiteral("lanac.rpt"), QStringLiteral("include: lanac1.inc\n"));
    // Twenty-six levels, each including the next twice.
    for (int i = 0; i < 26; ++i)
        write(dir, QStringLiteral("dvaput%1.inc").arg(i), QStringLiteral("include: dvaput%1.inc\ninclude: dvaput%1.inc\n").arg(i + 1));
    write(dir, QStringLiteral("dvaput26.inc"), QStringLiteral("# prazno\n"));
    write(dir, QStringLiteral("dvaput.rpt"), QStringLiteral("include: dvaput0.inc\n") + plain);
    // As many files as allowed, and one more.
    write(dir, QStringLiteral("prazno.inc"), QString());
    const QString includes = QStringLiteral("include: prazno.inc\n").repeated(reports::maxLayoutFiles - 1);
    write(dir, QStringLiteral("mnogo.rpt"), includes + plain);
    write(dir, QStringLiteral("premnogo.rpt"), includes + QStringLiteral("include: prazno.inc\n") + plain);
    // A file within its bound included again and again, past the total.
    write(dir, QStringLiteral("pola.inc"), u'#' + QString(reports::maxLayoutFileBytes / 2, u'x') + u'\n');
    write(dir, QStringLiteral("ponavlja.rpt"), QStringLiteral("include: pola.inc\n").repeated(5) + plain);

    const struct
    {
        const char *file;
        const char *says;  // nullptr: read
        const char *names; // the file the refusal names
    } cases[] = {
        {"najveci.rpt", nullptr, nullptr},
        {"lanac.rpt", nullptr, nullptr},
        {"mnogo.rpt", nullptr, nullptr},
        {"preveliki.rpt", "veća od 1 MB", "preveliki.rpt"},
        {"golemi.rpt", "veća od 1 MB", "golemi.rpt"},
        {"nula.rpt", "nije obična datoteka", "/dev/zero"},
        {"veza.rpt", "nije obična datoteka", "veza.inc"},
        {"cijev.rpt", "nije obična datoteka", "cijev.inc"},
        {"mapa.rpt", "nije obična datoteka", "mapa.inc"},
        {"dublji.rpt", "preduboko (najviše 8 razina)", "dublji.rpt"},
        {"dvaput.rpt", "preduboko", "dvaput.rpt"},
        {"premnogo.rpt", "previše datoteka (najviše 64)", "premnogo.rpt"},
        {"ponavlja.rpt", "veći je od 2 MB", "ponavlja.rpt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        try {
            const reports::ReportLayout layout = reports::readLayout(dir.filePath(QString::fromUtf8(c.file)));
            EXPECT_FALSE(c.says) << "read";
            EXPECT_EQ(layout.columns.size(), 1);
            EXPECT_EQ(layout.file, QString::fromUtf8(c.file));
        } catch (const Error &error) {
            ASSERT_TRUE(c.says) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.names))) << error.message().toStdString();
        }
    }
}

// A layout, a subreport or an included layout is found by its name
// whatever the case of its letters: the file of exactly that name first,
// else the first of its case twins by their characters' codes. What is
// found is read as any layout is, a pipe refused.
TEST(DocumentLayout, LayoutsAreFoundWhateverTheCaseOfTheirNames)
{
    QTemporaryDir dir;
    const QString plain = QStringLiteral("query: SELECT 1\ncolumn: A | A | 10\n");
    for (const char *name : {"Stanje.rpt", "stanje.rpt", "STANJE.RPT", "Glava.INC"})
        write(dir, QString::fromUtf8(name), plain);
    write(dir, QStringLiteral("dokument.rpt"), QStringLiteral("include: glava.inc\n"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Cijev.inc"))).constData(), 0600), 0);
    write(dir, QStringLiteral("cijev.rpt"), QStringLiteral("include: CIJEV.INC\n") + plain);

    const struct
    {
        const char *name;
        const char *found;
    } cases[] = {
        {"stanje.rpt", "stanje.rpt"},
        {"Stanje.rpt", "Stanje.rpt"},
        {"STANJE.RPT", "STANJE.RPT"},
        {"stanje.Rpt", "STANJE.RPT"},
        {"GLAVA.inc", "Glava.INC"},
        {"nema.rpt", "nema.rpt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reports::layoutFileIn(dir.path(), QString::fromUtf8(c.name)), dir.filePath(QString::fromUtf8(c.found)))
            << c.name;
    EXPECT_EQ(reports::readLayout(dir.filePath(QStringLiteral("dokument.rpt"))).columns.size(), 1);
    try {
        reports::readLayout(dir.filePath(QStringLiteral("cijev.rpt")));
        ADD_FAILURE() << "a pipe was read";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("nije obična datoteka"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("Cijev.inc"))) << error.message().toStdString();
    }
}

// A layout as large as the bounds allow, of lines that change earlier
// ones (omitted columns, subreports named again), is read at once.
TEST(DocumentLayout, ALayoutAsLargeAsAllowedIsReadAtOnce)
{
    QTemporaryDir dir;
    // Two files, together just within the bound: many columns, then more
    // omissions of a column that is not there; many subreports, the first
    // named again at the end.
    const qint64 half = reports::maxLayoutTotalBytes / 2 - 1024;
    const QString column = QStringLiteral("column: K | K | 1\n");
    const QString omission = QStringLiteral("omit: Z\n");
    write(dir, QStringLiteral("sirina.inc"),
          column.repeated(half / 2 / column.size()) + omission.repeated(half / 2 / omission.size() - 2)
              + QStringLiteral("omit: K\n"));
    QString tables;
    int subreports = 0;
    while (tables.size() < half - 64)
        tables += QStringLiteral("subreport: s%1\n").arg(subreports++);
    tables += QStringLiteral("subreport: s0 | zadnji.rpt\n");
    write(dir, QStringLiteral("tablice.inc"), tables);
    write(dir, QStringLiteral("veliki.rpt"),
          QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 10 | | x\ninclude: sirina.inc\ncolumn: K0 | K | 1\n"
                         "include: tablice.inc\n"));
    for (const char *name : {"sirina.inc", "tablice.inc"})
        ASSERT_LE(QFileInfo(dir.filePath(QString::fromUtf8(name))).size(), reports::maxLayoutFileBytes) << name;

    QElapsedTimer clock;
    clock.start();
    const reports::ReportLayout layout = reports::readLayout(dir.filePath(QStringLiteral("veliki.rpt")));
    // Far more than it takes (a tenth of a second), far less than a search
    // of the whole layout at each of its lines took.
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_EQ(layout.columns.size(), 1);
    EXPECT_EQ(layout.columns[0].field, QStringLiteral("K0"));
    ASSERT_EQ(layout.body.size(), subreports);
    EXPECT_EQ(layout.body.first().subreportFile, QStringLiteral("zadnji.rpt"));
    EXPECT_EQ(layout.body.last().subreport, QStringLiteral("s%1").arg(subreports - 1));
}

TEST(DocumentLayout, MarksTakeFormulasFieldsFormatsAndSums)
{
    const reports::ReportData data{{QStringLiteral("BROJ"), QStringLiteral("DATUM"), QStringLiteral("IZNOS")},
                                   {{7, QStringLiteral("2012-03-15"), 1234.5}, {7, QStringLiteral("2012-03-15"), 0.25}}};
    const QHash<QString, QString> formulas{{QStringLiteral("IznosSlovima"), QStringLiteral("sto")},
                                           {QStringLiteral("BROJ"), QStringLiteral("formula")}};
    EXPECT_EQ(reports::fillPlaceholders(QStringLiteral("{DATUM|date}, {SUM(IZNOS)|#,##0.00}, {iznos}; {IznosSlovima}, {BROJ}"),
                                        formulas, data),
              QStringLiteral("15.03.2012, 1.234,75, 1234.5; sto, formula"));
    EXPECT_EQ(reports::fillPlaceholders(QStringLiteral("[{DATUM}] {SUM(IZNOS)|#,##0.00}"), {}, {data.fields, {}}),
              QStringLiteral("[] 0,00"));
    EXPECT_THROW(reports::fillPlaceholders(QStringLiteral("{NEMA}"), {}, data), Error);
}

TEST(DocumentLayout, LongTablesBreakWithTheirCaptionsAndEveryPageIsNumbered)
{
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "query: SELECT 1\nhead: 0 | 0 | 80 | big | Račun {BROJ}\npagehead: 0 | 0 | 80 | bold | Račun {BROJ}, nastavak\n"
        "body: 40\nsubreport: stavke\n"
        "formula: Prazno\nfoot: 0 | 180 | | Slovima: {IznosSlovima}\nfoot: 0 | 180 | | {Prazno}\n"
        "pagefoot: Upisano u registar\n"));
    const reports::ReportLayout lines = reports::parseLayout(QStringLiteral(
        "query: SELECT 1\ncolumn: NAZIV | Naziv | 60\ncolumn: IZNOS | Iznos | 30 | #,##0.00\ncolumn: STOPA | PDV % | 20 | #,##0\n"
        "total: IZNOS\nrecap: STOPA | PDV % | 20 | #,##0\nrecapsum: IZNOS | Osnovica | 30 | #,##0.00\n"));
    reports::ReportData rows{{QStringLiteral("NAZIV"), QStringLiteral("IZNOS"), QStringLiteral("STOPA")}, {}};
    for (int i = 0; i < 120; ++i)
        rows.rows << QVariantList{QStringLiteral("Artikal %1").arg(i), 1.0, i % 2 ? 25 : 13};
    const reports::ReportPages pages = reports::layOutDocument(
        layout, {{QStringLiteral("BROJ"), QStringLiteral("5")}, {QStringLiteral("IznosSlovima"), QStringLiteral("sto")}},
        {{QStringLiteral("X")}, {{1}}}, {{QStringLiteral("stavke"), {lines, rows}}});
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
            ASSERT_GE(lines.size(), 2);
            EXPECT_EQ(lines[0].cells.value(0), QStringLiteral("Račun 5, nastavak")) << p;
            EXPECT_EQ(lines[1].kind, Kind::Header) << p;
            EXPECT_GE(lines[1].top, lines[0].top + lines[0].height) << p;
        }
    }
    EXPECT_EQ(rowCount, 120 + 2);
    EXPECT_EQ(texts.count(QStringLiteral("Račun 5")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("Upisano u registar")), pages.size());
    EXPECT_TRUE(texts.contains(QStringLiteral("Slovima: sto")));
    EXPECT_EQ(texts.count(QStringLiteral("Račun 5, nastavak")), pages.size() - 1);
    EXPECT_EQ(texts.size(), 1 + pages.size() + 1 + pages.size() - 1);

    QStringList totals;
    for (const reports::ReportLine &line : pages.last().lines)
        if (line.kind == Kind::GrandTotal)
            totals << line.cells.join(u'|');
    EXPECT_EQ(totals, QStringList{QStringLiteral("Ukupno|120,00|")});

    EXPECT_THROW(reports::layOutDocument(layout, {}, {}, {}), Error);
}

// A table whose layout breaks pages by a field begins a printed page at
// each new value, as its own rows and as a subreport's: a value's rows
// longer than a page run on over further pages of their own, and the
// first row opens no empty page. A value's 40 rows whose descriptions wrap
// onto two lines stay on one sheet, as a book's page of 40 entries with
// its carry rows does, each row then kept to one text line; rows that fit
// a sheet as they wrap keep wrapping.
TEST(DocumentLayout, ANewValueOfThePageBreakFieldBeginsAPrintedPage)
{
    const QString columns = QStringLiteral("column: STR | Str. | 10 | #,##0\ncolumn: OPIS | Opis | 60\n"
                                           "pagebreak: STR\n");
    const reports::ReportLayout own = reports::parseLayout(
        QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 80 | big | Knjiga\nbody: 18\n") + columns
        + QStringLiteral("table:\nfoot: 0 | 180 | | Kraj\n"));
    const reports::ReportLayout document = reports::parseLayout(
        QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 80 | big | Knjiga\nbody: 18\nsubreport: stavke\n"));
    const reports::ReportLayout lines = reports::parseLayout(QStringLiteral("query: SELECT 1\n") + columns);
    const QString wordy = QStringLiteral(" uplata gotovine od kupca Ivana Horvata po računu");
    const struct
    {
        QList<std::pair<int, int>> runs; // value, rows of it
        QList<int> pages; // the value on each printed page
        bool wraps = false; // every description wraps onto two lines
        QList<int> oneLine = {}; // the values whose rows are kept to one text line
    } cases[] = {
        {{{1, 3}, {2, 2}, {3, 1}}, {1, 2, 3}},
        {{{1, 3}, {2, 90}, {3, 1}}, {1, 2, 2, 3}},
        {{{5, 4}}, {5}},
        {{{1, 40}, {2, 40}, {3, 2}}, {1, 2, 3}, true, {1, 2}},
        {{{1, 3}, {2, 2}}, {1, 2}, true},
    };
    for (const auto &c : cases) {
        reports::ReportData rows{{QStringLiteral("STR"), QStringLiteral("OPIS")}, {}};
        QStringList expected;
        for (const auto &[value, count] : c.runs)
            for (int i = 0; i < count; ++i) {
                rows.rows << QVariantList{value, QStringLiteral("Stavka %1").arg(rows.rows.size() + 1)
                                                     + (c.wraps ? wordy : QString())};
                expected << QString::number(value) + u'|' + rows.rows.last()[1].toString();
            }
        for (const bool subreport : {false, true}) {
            SCOPED_TRACE(std::to_string(rows.rows.size()) + (subreport ? " rows of a subreport" : " own rows")
                         + (c.wraps ? ", wrapping" : ""));
            const reports::ReportPages pages
                = subreport ? reports::layOutDocument(document, {}, {{QStringLiteral("X")}, {{1}}},
                                                      {{QStringLiteral("stavke"), {lines, rows}}})
                            : reports::layOutDocument(own, {}, rows, {});
            QStringList printed;
            QList<int> values;
            for (qsizetype p = 0; p < pages.size(); ++p) {
                QSet<QString> onPage;
                for (const reports::ReportLine &line : pages[p].lines)
                    if (line.kind == Kind::Row) {
                        printed << line.cells.join(u'|');
                        onPage << line.cells.value(0);
                        const qsizetype textLines = reports::cellLinesOf(line).value(1).lines.size();
                        const bool kept = c.oneLine.contains(line.cells.value(0).toInt());
                        EXPECT_EQ(textLines, c.wraps && !kept ? 2 : 1) << line.cells.join(u'|').toStdString();
                        EXPECT_LE(line.top + line.height, reports::pageSizePoints().height()) << p;
                    }
                EXPECT_EQ(onPage.size(), 1) << p;
                values << onPage.values().value(0).toInt();
            }
            EXPECT_EQ(printed, expected);
            EXPECT_EQ(values, c.pages);
        }
    }
}

} // namespace
