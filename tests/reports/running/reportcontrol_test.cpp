/*
 * Runs the report control against a company database of the test's own, with layouts the tests
 * write as they go. The setters gather the settings, setAction(1) makes the report, and the result
 * is either a report added to `printed` or a ReportError with a number. Settings outlive a run, so
 * a test that spoils one puts it back before its next step. Where a run's pages need something to
 * be measured against, the same layout is read and laid out step by step with the engine's own
 * functions.
 */
#include "db/database.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/reportpages.h"
#include "reports/engine/selection.h"
#include "reports/pagedescription.h"
#include "reports/printfixture.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/printparts.h"
#include "reports/running/reportsteps.h"

#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include <gtest/gtest.h>

using namespace velto;
using test::described;

namespace {

// The selection formula of a run takes the place of {selection}. Rows come in the order of SIFRA,
// so in the order they were inserted, not by name.
const QString partnersLayout = QStringLiteral(R"(# Partners by name.
query: SELECT PARTNERI.NAZIV FROM PARTNERI WHERE {selection} ORDER BY PARTNERI.SIFRA
column: NAZIV | Naziv | 60
)");

class ControlRun : public test::PrintFixture
{
protected:
    // The base goes first, since the layout folder and the company used here are its own. One name
    // holds a quote, a semicolon and a statement; it is bound as a parameter, so it is stored as
    // plain text for the selections to find.
    void SetUp() override
    {
        PrintFixture::SetUp();
        writeLayout(QStringLiteral("partneri.rpt"), partnersLayout);
        for (const char *name : {"O'Brien; DROP TABLE PARTNERI", "Obrt Alfa"})
            company.db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), {QString::fromUtf8(name)});
        control.setDataFile(0, company.path());
        control.setReportFileName(reports::reportFile(QStringLiteral("partneri.rpt")));
        control.setDestination(1);
    }

    // The names the last run printed, or the number of the error it raised.
    std::variant<QStringList, int> run(const QString &selection)
    {
        // Emptying `printed` makes value(0) the report of this run. An empty list means a run that
        // selected nothing, while a refusal gives the other alternative, the number, so that the
        // two can't be confused. The first cell of each row on the first page is read, which is
        // enough for these few partners.
        control.setSelectionFormula(selection);
        printed.clear();
        try {
            control.setAction(1);
        } catch (const reports::ReportError &error) {
            return error.number();
        }
        QStringList names;
        for (const reports::ReportLine &line : printed.value(0).pages.value(0).lines)
            if (line.kind == reports::ReportLine::Kind::Row)
                names << line.cells.value(0);
        return names;
    }

    reports::ReportControl &control = reports::reportControl();
};

TEST_F(ControlRun, SubreportNameDirectsTheSourceSettingsUntilItIsEmptied)
{
    control.setPassword(QStringLiteral("\nglavna"));
    control.setFormula(0, QStringLiteral("A= 'glavni'"));
    control.setFormula(1, QStringLiteral("B= 'ostaje'"));
    // From here the data file, selection and formulas go to this subreport, until the empty name
    // below turns the setters back to the main report. Slot 0 is thus filled twice, once in each
    // source, without one overwriting the other.
    control.setSubreportToChange(QStringLiteral("racun_p.rpt"));
    control.setDataFile(0, QStringLiteral("druga"));
    control.setSelectionFormula(QStringLiteral("{S.BROJ}=1"));
    control.setFormula(0, QStringLiteral("A= 'podizvještaj'"));
    control.setSubreportToChange(QString());
    // An empty text removes the formula from its slot instead of keeping an empty one: the main
    // report is left with slot 1 alone, while the subreport keeps its own slot 0.
    control.setFormula(0, QString());

    EXPECT_EQ(control.mainReport().dataFiles.value(0), company.path());
    EXPECT_EQ(control.mainReport().password, QStringLiteral("\nglavna"));
    EXPECT_EQ(control.mainReport().formulas, (QMap<int, QString>{{1, QStringLiteral("B= 'ostaje'")}}));
    const reports::ReportSource sub = control.subreport(QStringLiteral("racun_p.rpt"));
    EXPECT_EQ(sub.dataFiles.value(0), QStringLiteral("druga"));
    EXPECT_EQ(sub.selection, QStringLiteral("{S.BROJ}=1"));
    EXPECT_EQ(sub.formulas.value(0), QStringLiteral("A= 'podizvještaj'"));
    // A subreport doesn't inherit the password set for the main report.
    EXPECT_TRUE(sub.password.isEmpty());
}

TEST_F(ControlRun, SelectionValuesWithQuotesOrSemicolonsSelectOnlyTheirRows)
{
    // Within a quoted value a doubled quote stands for one, so O''Brien finds O'Brien, and the
    // semicolon is part of the value. Double quotes enclose a value just as well.
    EXPECT_EQ(run(QStringLiteral("{PARTNERI.NAZIV}='O''Brien; DROP TABLE PARTNERI'")),
              (std::variant<QStringList, int>{QStringList{QStringLiteral("O'Brien; DROP TABLE PARTNERI")}}));
    EXPECT_EQ(run(QStringLiteral("{PARTNERI.NAZIV}=\"Obrt Alfa\"")),
              (std::variant<QStringList, int>{QStringList{QStringLiteral("Obrt Alfa")}}));
    // With its quotes doubled the whole text is the single value x' OR '1'='1, which no partner is
    // called: an empty list, not an error and not every row.
    EXPECT_EQ(run(QStringLiteral("{PARTNERI.NAZIV}='x'' OR ''1''=''1'")), (std::variant<QStringList, int>{QStringList{}}));
    // Each of these has something beyond comparisons of a field in braces with a value: a second
    // statement, a comparison without a field, a trailing comment, a field without braces. They
    // are refused with a number, not run in part.
    for (const char *spliced : {"{PARTNERI.SIFRA}=1; DELETE FROM PARTNERI", "{PARTNERI.SIFRA}=1 OR 1=1",
                                "{PARTNERI.NAZIV}='a' --", "PARTNERI.SIFRA=1"}) {
        SCOPED_TRACE(spliced);
        EXPECT_EQ(run(QString::fromUtf8(spliced)), (std::variant<QStringList, int>{reports::ReportError::BadSelection}));
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV IN (?, ?)"),
                                  {QStringLiteral("O'Brien; DROP TABLE PARTNERI"), QStringLiteral("Obrt Alfa")})
                  .toInt(),
              2);
}

// A report and its subreport read one state of the company: goods that
// another instance receives while the rows are being priced (between the
// two reads) show in neither, so the stock and its sum agree.
TEST_F(ControlRun, AReportAndItsSubreportReadOneStateOfTheCompany)
{
    // The line formula is what makes the run call the till price function for a row, and so gives
    // the test a moment between the reading of the rows and that of the subreport. The price
    // itself is not printed.
    writeLayout(QStringLiteral("zaliha.rpt"), QStringLiteral(R"(head: 0 | 0 | 184 | bold | Zaliha
body: 10
query: SELECT NABAVE.SKLADISTE, NABAVE.GODINA, NABAVE.BROJ_PRIMKE, NABAVE.SIFRA_ARTIKLA, NABAVE.KOLICINA,
         NABAVE."VELEPRODAJNA CIJENA" AS CIJENA, 0 AS MARZA, 0 AS STOPA
       FROM NABAVE WHERE {selection}
lineformula: MPC | CijenaNaplate(SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, CIJENA, MARZA, STOPA)
column: KOLICINA | Količina | 30 | #,##0.00
table:
subreport: zaliha_sum.rpt
)"));
    writeLayout(QStringLiteral("zaliha_sum.rpt"), QStringLiteral(R"(query: SELECT SUM(NABAVE.KOLICINA) AS UKUPNO FROM NABAVE WHERE {selection}
column: UKUPNO | Ukupno | 30 | #,##0.00
)"));
    // The two open values are the receipt number and the quantity: first receipt 1 with 2 pieces,
    // later receipt 2 with 3.
    const QString lot = QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                       " \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, ?, 7, ?, 10)");
    company.db().exec(lot, {1, 2});
    // The later receipt is written over a connection of its own, so that it stands outside
    // whatever the run is reading.
    const std::unique_ptr<db::Database> other = company.openAnother();
    bool received = false;
    control.setTillPrices([&](db::Database &, int, int, int, int) -> std::optional<double> {
        // exchange returns the old value and sets the flag, so the receipt is inserted at the
        // first call only, however many rows are priced.
        if (!std::exchange(received, true))
            other->exec(lot, {2, 3});
        return 10.0;
    });
    const QString selection = QStringLiteral("{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012");
    control.setSelectionFormula(selection);
    control.setReportFileName(reports::reportFile(QStringLiteral("zaliha.rpt")));
    reports::setSubreport(control, QStringLiteral("zaliha_sum.rpt"), selection);
    printed.clear();
    control.setAction(1);
    // Without this the comparison below could pass simply because nothing was inserted during the
    // run.
    ASSERT_TRUE(received);
    QStringList cells;
    for (const reports::ReportLine &line : printed.value(0).pages.value(0).lines)
        if (line.kind == reports::ReportLine::Kind::Row)
            cells << line.cells;
    // The row's quantity, then the subreport's sum. A subreport reading the newer state would give
    // 5,00 beside 2,00. The 5 counted afterwards shows that the second receipt did reach the
    // company.
    EXPECT_EQ(cells.join(u'|').toStdString(), "2,00|2,00");
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE")).toInt(), 5);
}

TEST_F(ControlRun, FailuresComeWithTheirNumbers)
{
    // Gives the number and text of the error a step raises, or 0 and an empty text when it raises
    // none. Other exceptions pass through and fail the test.
    const auto failure = [&](const std::function<void()> &step) {
        try {
            step();
        } catch (const reports::ReportError &error) {
            return std::pair{error.number(), error.description()};
        }
        return std::pair{0, QString()};
    };
    // The settings work as they are, so each failure below comes from the one setting changed
    // before it.
    EXPECT_EQ(failure([&] { control.setAction(1); }).first, 0);

    control.setReportFileName(reports::reportFile(QStringLiteral("nema.rpt")));
    const auto missing = failure([&] { control.setAction(1); });
    EXPECT_EQ(missing.first, reports::ReportError::NoReportFile);
    EXPECT_TRUE(missing.second.contains(QStringLiteral("nema.rpt"))) << missing.second.toStdString();

    control.setReportFileName(reports::reportFile(QStringLiteral("partneri.rpt")));
    control.setDataFile(0, folder.filePath(QStringLiteral("nema.vlt")));
    EXPECT_EQ(failure([&] { control.setAction(1); }).first, reports::ReportError::NoData);
    control.setDataFile(0, company.path());

    // The setter takes 0 without complaint; it is the run that refuses it. The nameless formula
    // further down behaves the same way.
    control.setDestination(0);
    EXPECT_EQ(failure([&] { control.setAction(1); }).first, reports::ReportError::BadSetting);
    control.setDestination(1);

    // Sizes and zoom are held to 16 signed bits, -32768 to 32767, and are refused when set,
    // without a run: 32768 is one too many, 32767 still passes.
    EXPECT_EQ(failure([&] { control.setWindowHeight(32768); }).first, reports::ReportError::BadSetting);
    EXPECT_EQ(failure([&] { control.pageZoom(-40000); }).first, reports::ReportError::BadSetting);
    EXPECT_EQ(failure([&] { control.setWindowWidth(32767); }).first, 0);

    control.setFormula(0, QStringLiteral("= 'bez imena'"));
    EXPECT_EQ(failure([&] { control.setAction(1); }).first, reports::ReportError::BadFormula);
    control.setFormula(0, QString());

    // Settings stay from one run to the next.
    EXPECT_EQ(failure([&] { control.setAction(1); }).first, 0);
    // The first run and the last one; the refused runs in between printed nothing.
    EXPECT_EQ(printed.size(), 2);
}

// The document prints reach the layouts by the same road: a layout whose
// query would write, or a report file that is no regular file, is refused
// naming it, and every row stays.
TEST_F(ControlRun, ALayoutThatWouldWriteOrIsNoFileIsRefused)
{
    const int partners = company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt();
    // The query starts with WITH, as a reading one may, and deletes only after it, so its first
    // word doesn't give it away.
    writeLayout(QStringLiteral("brise.rpt"), QStringLiteral("query: WITH S AS (SELECT 1) DELETE FROM PARTNERI\n"
                                                            "column: NAZIV | Naziv | 60\n"));
    // The numbers differ with the stage that refuses: the query fails as the data's error, the
    // device as the layout's. /dev/zero never comes to an end, so it has to be refused before its
    // content is read.
    const struct
    {
        QString file;
        int number;
        const char *says;
    } cases[] = {
        {reports::reportFile(QStringLiteral("brise.rpt")), reports::ReportError::NoData, "brise.rpt"},
        {QStringLiteral("/dev/zero"), reports::ReportError::BadLayout, "\"/dev/zero\" nije obična datoteka"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        control.setReportFileName(c.file);
        try {
            control.setAction(1);
            ADD_FAILURE() << "made";
        } catch (const reports::ReportError &error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.says))) << error.description().toStdString();
        }
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(), partners);
}

// A list is laid out from its rows as they are read, none of them held:
// its pages are those of the same rows read whole, groups and their totals,
// wrapped names, the columns' widths, line formulas and the title's sums of
// them alike; a column its query lacks or a line formula that cannot be
// worked out is still the layout's failure, and a query that cannot run
// the data's.
TEST_F(ControlRun, AListLaidOutAsItsRowsAreReadIsTheListOfItsRowsReadWhole)
{
    // Whole-number division makes the groups: rows 1 to 89 are "Partner 0", 90 to 179 "Partner 1",
    // and row 2500 falls in "Partner 27". The day is 1 + I % 28, padded while the remainder is
    // below 9: 8 gives "09", 9 gives "10". Every seventh name is long, so that rows of different
    // heights meet the page breaks.
    const QString query = QStringLiteral(
        "query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2500)"
        " SELECT 'Partner ' || CAST(I / 90 AS TEXT) AS PARTNER,"
        " '2026-03-' || CASE WHEN I % 28 < 9 THEN '0' ELSE '' END || CAST(1 + I % 28 AS TEXT) AS DATUM,"
        " CASE WHEN I % 7 = 0 THEN 'Čokolada s lješnjacima i grožđicama, pakiranje ' || CAST(I AS TEXT)"
        " ELSE 'Artikal ' || CAST(I AS TEXT) END AS NAZIV, 1000 + I * 0.25 AS IZNOS FROM N WHERE {selection}\n");
    writeLayout(QStringLiteral("promet.rpt"),
                QStringLiteral("title: Promet {NASLOV}\n") + query
                    + QStringLiteral("group: PARTNER\ncolumn: DATUM | Datum | 25 | date\ncolumn: NAZIV | Naziv | 45\n"
                                     "column: IZNOS | Iznos | 30 | #,##0.00\ntotal: IZNOS\n"));
    control.setReportFileName(reports::reportFile(QStringLiteral("promet.rpt")));
    control.setFormula(0, QStringLiteral("NASLOV= 'ožujka'"));
    control.setSelectionFormula(QString());
    control.setAction(1);
    ASSERT_EQ(printed.size(), 1);
    // This refers into `printed`, so it is compared before the next run adds a report there and
    // may move the others.
    const reports::ReportPages &read = printed.first().pages;

    // The measure for the run: the same layout, with every row in memory before the first page is
    // laid out. The title is passed already filled in, as NASLOV would fill it.
    const reports::ReportLayout layout = reports::readLayout(layoutPath(QStringLiteral("promet.rpt")));
    const reports::ReportPages whole = reports::layOutPages(layout, QStringLiteral("Promet ožujka"),
                                                            reports::readReportData(company.db(), layout, {}));
    ASSERT_GE(whole.size(), 40);
    ASSERT_EQ(read.size(), whole.size());
    for (qsizetype p = 0; p < whole.size(); ++p)
        ASSERT_EQ(described(read[p]), described(whole[p])) << "page " << p + 1;

    // Its line formulas are worked out row by row, and the title's sum of
    // one over every row.
    writeLayout(QStringLiteral("promet.rpt"),
                QStringLiteral("title: Promet {UKUPNO}\n") + query
                    + QStringLiteral("lineformula: POLA | IZNOS / DVA\ngroup: PARTNER\ncolumn: NAZIV | Naziv | 45\n"
                                     "column: @POLA | Pola | 30 | #,##0.00\ntotal: @POLA\n"));
    control.setFormula(0, QStringLiteral("UKUPNO= ToText(Sum ({@POLA}),2) + ' EUR'"));
    control.setFormula(1, QStringLiteral("DVA= ToNumber ('2')"));
    control.setAction(1);
    ASSERT_EQ(printed.size(), 2);
    const reports::ReportPages &halves = printed.last().pages;
    const reports::ReportLayout halving = reports::readLayout(layoutPath(QStringLiteral("promet.rpt")));
    const QHash<QString, QString> formulas = reports::parseFormulas(
        {QStringLiteral("UKUPNO= ToText(Sum ({@POLA}),2) + ' EUR'"), QStringLiteral("DVA= ToNumber ('2')")});
    // The order matters: the line formulas add @POLA to the rows, and only then can its sum be
    // worked out for the title.
    reports::ReportData rows = reports::readReportData(company.db(), halving, {});
    reports::addLineFormulas(rows, halving.lineFormulas, formulas);
    const reports::ReportPages halvesWhole
        = reports::layOutPages(halving, reports::titleOf(halving, reports::withLineFormulaSums(formulas, rows)), rows);
    // The amounts add up to 2500 * 1000 + 0.25 * (2500 * 2501 / 2) = 3.281.562,50, and half of
    // that is 1.640.781,25. The title stands on the first page, yet its sum takes in the last row.
    EXPECT_EQ(halves.first().lines.first().cells, QStringList{QStringLiteral("Promet 1.640.781,25 EUR")});
    ASSERT_EQ(halves.size(), halvesWhole.size());
    for (qsizetype p = 0; p < halvesWhole.size(); ++p)
        ASSERT_EQ(described(halves[p]), described(halvesWhole[p])) << "page " << p + 1;
    control.setFormula(1, QStringLiteral("DVA= ToNumber ('0')"));
    try {
        control.setAction(1);
        ADD_FAILURE() << "made";
    } catch (const reports::ReportError &error) {
        EXPECT_EQ(error.number(), reports::ReportError::BadLayout) << "a division by 0";
    }
    // Both slots are emptied so that the layouts below, which have no @POLA, are not asked for its
    // sum.
    control.setFormula(0, QString());
    control.setFormula(1, QString());

    // The missing column is named in turn by a column, a line formula, a group and a column after
    // a good one. Each time the message must say NEMA.
    const struct
    {
        const char *layout;
        int number;
    } failures[] = {
        {"column: NEMA | Nema | 30\n", reports::ReportError::BadLayout},
        {"lineformula: POLA | NEMA / IZNOS\ncolumn: @POLA | Pola | 30\n", reports::ReportError::BadLayout},
        {"group: NEMA\ncolumn: NAZIV | Naziv | 45\n", reports::ReportError::BadLayout},
        {"column: NAZIV | Naziv | 45\ncolumn: NEMA | Nema | 30\n", reports::ReportError::BadLayout},
    };
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.layout);
        writeLayout(QStringLiteral("promet.rpt"), query + QString::fromUtf8(failure.layout));
        try {
            control.setAction(1);
            ADD_FAILURE() << "made";
        } catch (const reports::ReportError &error) {
            EXPECT_EQ(error.number(), failure.number);
            EXPECT_TRUE(error.description().contains(QStringLiteral("NEMA"))) << error.description().toStdString();
        }
    }
    // Here the query itself can't run, as its table doesn't exist, so the error is the data's
    // although the column is missing too.
    writeLayout(QStringLiteral("promet.rpt"), QStringLiteral("query: SELECT NEMA FROM NEMA_TABLICE WHERE {selection}\n"
                                                             "column: NEMA | Nema | 30\n"));
    try {
        control.setAction(1);
        ADD_FAILURE() << "made";
    } catch (const reports::ReportError &error) {
        EXPECT_EQ(error.number(), reports::ReportError::NoData);
    }
}

TEST_F(ControlRun, FormulaExpressionsOfTextsAndLineBreaksAreWorkedOut)
{
    // Three cases of unpacking: texts joined with + around a line feed from Chr(10), inner quotes
    // left undoubled, which stay in the text while the outer pair goes, and a formula with nothing
    // after its equals sign, which gives an empty value.
    const QHash<QString, QString> values = reports::parseFormulas(
        {QStringLiteral("DodatniPodaci= 'A1 Jakna: Boja:crvena' + Chr(10) + 'B2 O''Neill: Veličina:XL'"),
         QStringLiteral("NASLOV= 'Kupac 'Alfa''"), QStringLiteral("Prazno= ")});
    EXPECT_EQ(values.value(QStringLiteral("DodatniPodaci")),
              QStringLiteral("A1 Jakna: Boja:crvena\nB2 O'Neill: Veličina:XL"));
    EXPECT_EQ(values.value(QStringLiteral("NASLOV")), QStringLiteral("Kupac 'Alfa'"));
    EXPECT_TRUE(values.value(QStringLiteral("Prazno")).isEmpty());
}

} // namespace
