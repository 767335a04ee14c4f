/*
 * Checks how a report's formulas become SQL and printed values. Selection text turns into a
 * condition with separately collected values, while line formulas add computed columns to the
 * rows. The usual path is parseFormulas, then addLineFormulas, which appends one @ column per
 * formula, then withLineFormulaSums, which puts the totals into the texts; a sum can only be taken
 * once its column exists. Layout text is parsed into the same LineFormula descriptions that other
 * tests build by hand. The last test runs a whole print and reads the title of its preview window.
 */
#include "db/error.h"
#include "reports/engine/lineformulas.h"
#include "reports/engine/selection.h"
#include "reports/printfixture.h"
#include "reports/prints/documentprints.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(SelectionGrammar, OrAndParenthesesKeepTheirMeaningInSql)
{
    // An OR group comes out in parentheses even where the formula has none, so it keeps its
    // meaning when joined to more conditions; an AND chain needs none, as AND binds tighter in
    // SQL. The formula's own parentheses are kept too, hence the doubled pair in the first case.
    // Literals leave the text as ? and are collected left to right, so their order must match the
    // marks.
    const struct
    {
        const char *formula;
        const char *sql;
        QVariantList values;
    } cases[] = {
        {"{T.A}=1 AND ({T.B}<>0 OR {T.C}<>0)", "T.A = ? AND ((T.B <> ? OR T.C <> ?))", {1, 0, 0}},
        {"{T.A}=1 OR {T.B}=2 AND {T.C}=3", "(T.A = ? OR T.B = ? AND T.C = ?)", {1, 2, 3}},
        {"( {T.A}='x' )", "(T.A = ?)", {QStringLiteral("x")}},
    };
    for (const auto &c : cases) {
        const reports::SqlCondition condition = reports::parseSelection(QLatin1String(c.formula));
        EXPECT_EQ(condition.sql, QLatin1String(c.sql)) << c.formula;
        EXPECT_EQ(condition.values, c.values) << c.formula;
    }
    // Refused in turn: a parenthesis left open, an OR with nothing after it, parentheses that
    // balance in number but close before they open, and ORDER, which must not be read as OR with
    // something behind it.
    for (const char *refused : {"({T.A}=1", "{T.A}=1 OR", "{T.A}=1) OR ({T.B}=2", "{T.A}=1 ORDER {T.B}=2"})
        EXPECT_THROW(reports::parseSelection(QLatin1String(refused)), Error) << refused;
}

TEST(LineFormulas, RowsGetTheirValuesAndFormulasTheirSums)
{
    reports::ReportData data;
    data.fields = QStringList{QStringLiteral("UKUPNO_"), QStringLiteral("KOLICINA")};
    // The third row has no amount. A null counts as 0 in both formulas, so the row neither fails
    // nor changes the sums.
    data.rows = {{225.0, 2.0}, {56.5, 1.0}, {QVariant(), 4.0}};
    const QHash<QString, QString> formulas = reports::parseFormulas(
        {QStringLiteral("TECAJ= ToNumber ('7.45')"),
         QStringLiteral("UKUPNO_DEV_UKUPNO= ToText(Sum ({@DEV_UKUPNO}),2) + ' Švicarski franak'"),
         QStringLiteral("CIJENA= ToText(Sum ({@CIJENA}),0)"), QStringLiteral("DodatniTekst= '{DEV_UKUPNO}'")});
    // ToNumber of a constant is already reduced to its text by parsing, which lets TECAJ serve as
    // a divisor below although the rows have no such field.
    EXPECT_EQ(formulas.value(QStringLiteral("TECAJ")), QStringLiteral("7.45"));
    reports::addLineFormulas(data,
                             {{QStringLiteral("DEV_UKUPNO"), QStringLiteral("UKUPNO_"), u'/', QStringLiteral("TECAJ")},
                              {QStringLiteral("CIJENA"), QStringLiteral("UKUPNO_"), u'*', QStringLiteral("KOLICINA")}},
                             formulas);
    // New columns follow the two existing ones in the order of the list: @DEV_UKUPNO at 2, @CIJENA
    // at 3. The lines below index the rows by these numbers, so the test must stop here if they
    // are off.
    ASSERT_EQ(data.fieldIndex(QStringLiteral("@DEV_UKUPNO")), 2);
    // 225 / 7.45 is kept unrounded in the column: 30.20 would miss the tolerance. Rounding belongs
    // to ToText, after summing.
    EXPECT_NEAR(data.rows[0][2].toDouble(), 30.2013, 1e-4);
    EXPECT_DOUBLE_EQ(data.rows[2][2].toDouble(), 0);
    EXPECT_DOUBLE_EQ(data.rows[1][3].toDouble(), 56.5);

    const QHash<QString, QString> summed = reports::withLineFormulaSums(formulas, data);
    // 281,50 at 7,45.
    EXPECT_EQ(summed.value(QStringLiteral("UKUPNO_DEV_UKUPNO")), QStringLiteral("37,79 Švicarski franak"));
    // 225 * 2 + 56.5 * 1 + 0 = 506.5, which prints without decimals as 507: the half goes up.
    EXPECT_EQ(summed.value(QStringLiteral("CIJENA")), QStringLiteral("507"));
    // A text that only looks like a mark stays as it is.
    EXPECT_EQ(summed.value(QStringLiteral("DodatniTekst")), QStringLiteral("{DEV_UKUPNO}"));

    // The divisor comes from the formulas here, not from a field. A zero has to throw instead of
    // leaving an infinite amount in the rows, and so does a field that the data lack, as in the
    // next case.
    const QList<reports::LineFormula> byZero{
        {QStringLiteral("DEV"), QStringLiteral("UKUPNO_"), u'/', QStringLiteral("NEMA_TECAJA")}};
    EXPECT_THROW(reports::addLineFormulas(data, byZero, {{QStringLiteral("NEMA_TECAJA"), QStringLiteral("0")}}), Error);
    const QList<reports::LineFormula> unknown{
        {QStringLiteral("DEV"), QStringLiteral("NEMA"), u'/', QStringLiteral("TECAJ")}};
    EXPECT_THROW(reports::addLineFormulas(data, unknown, formulas), Error);
}

// The till's price of a row is the one the print handed over for its lot,
// or the row's own price raised by its margin where the lot is gone, with
// its tax in cents; without the till's prices the layout is refused.
TEST(LineFormulas, TheTillsPriceIsTheHandedOneOrTheRowsOwn)
{
    test::TempCompany company;
    reports::ReportData data;
    data.fields = QStringList{QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("LOT"),
                              QStringLiteral("ARTIKAL"), QStringLiteral("CIJENA"), QStringLiteral("MARZA"),
                              QStringLiteral("STOPA")};
    data.rows = {{1, 2026, 3, 7, 99.0, 50.0, 25.0}, // lot 3 is there: the till's 10
                 {1, 2026, 4, 7, 8.0, 10.0, 25.0},  // gone: 8,80 with tax
                 {1, 2026, 4, 7, 3.509, 25.0, 25.0}, // 5,4828125
                 {2, 2026, 3, 7, 4.0, 0.0, 0.0}};   // another warehouse's lot 3 is gone
    // Only one combination of warehouse, year, lot and article has a price; the empty optional
    // sends the formula back to the row's own price and margin. The fourth row differs from the
    // first in its warehouse, so a lookup by lot and article alone would show up.
    const reports::CijenaNaplate naplata = [](db::Database &, int skladiste, int godina, int lot,
                                              int artikal) -> std::optional<double> {
        if (skladiste == 1 && godina == 2026 && lot == 3 && artikal == 7)
            return 10.0;
        return std::nullopt;
    };
    // A formula with a function leaves field, operator and operand empty and names its arguments
    // instead, here all seven fields in the order in which the rows hold them.
    const QList<reports::LineFormula> mpc{{QStringLiteral("MPC"), {}, {}, {}, QStringLiteral("CijenaNaplate"),
                                           data.fields}};
    // The refused call works on a copy, so nothing it may do to the rows reaches the run that
    // follows.
    reports::ReportData refused = data;
    EXPECT_THROW(reports::addLineFormulas(refused, mpc, {}), Error);
    reports::addLineFormulas(data, mpc, {}, {&company.db(), naplata});
    QList<double> prices;
    for (const QVariantList &row : std::as_const(data.rows))
        prices << row.value(data.fieldIndex(QStringLiteral("@MPC"))).toDouble();
    // 10 * 1.25 = 12.5, with the row's own 99 and its margin ignored; 8 * 1.10 * 1.25 = 11; 3.509
    // * 1.25 * 1.25 = 5.4828125, so 5.48; 4 without margin or tax stays 4. Rounding already after
    // the margin, to 4.39, would give 5.49 in the third row.
    EXPECT_EQ(prices, QList<double>({12.5, 11.0, 5.48, 4.0}));
}

// A document's own text (an article's name in the additional data, the
// company's additional text, a currency's name) is printed as it stands,
// whatever characters it holds: it never becomes a sum of the rows.
TEST(LineFormulas, TextsFromDocumentsNeverBecomeSums)
{
    reports::ReportData data;
    data.fields = QStringList{QStringLiteral("@DEV_UKUPNO")};
    data.rows = {{10.0}, {5.0}};
    // Both texts are framed by private use characters, U+E000 and U+E001, around a column name and
    // a number of decimals. The first names a column that exists, so mistaking it for a sum would
    // print 15,00; the second names one that the data lack. In the results the two framing
    // characters are gone and the rest is intact.
    const QString lookalike = QChar(0xE000) + QStringLiteral("@DEV_UKUPNO|2") + QChar(0xE001);
    const QString missing = QChar(0xE000) + QStringLiteral("@NEMA|2") + QChar(0xE001);
    const QStringList written{
        reports::quotedFormula(QStringLiteral("DodatniTekst"), QStringLiteral("Cijena ") + lookalike),
        QStringLiteral("DodatniPodaci= 'Sok: ") + missing + QStringLiteral("' + Chr(10) + 'Voda'"),
        QStringLiteral("Bez= \"") + missing + QStringLiteral("\" kraj"),
        QStringLiteral("UKUPNO= ToText(Sum ({@DEV_UKUPNO}),2) + ") + reports::quotedText(lookalike)};
    const QHash<QString, QString> summed = reports::withLineFormulaSums(reports::parseFormulas(written), data);
    EXPECT_EQ(summed.value(QStringLiteral("DodatniTekst")), QStringLiteral("Cijena @DEV_UKUPNO|2"));
    EXPECT_EQ(summed.value(QStringLiteral("DodatniPodaci")), QStringLiteral("Sok: @NEMA|2\nVoda"));
    // What follows the closing quote, here kraj, does not get into the text.
    EXPECT_EQ(summed.value(QStringLiteral("Bez")), QStringLiteral("@NEMA|2"));
    // A real sum, 10 + 5, and a lookalike stand in the same formula: only the first is calculated.
    EXPECT_EQ(summed.value(QStringLiteral("UKUPNO")), QStringLiteral("15,00@DEV_UKUPNO|2"));
}

TEST(LineFormulas, LayoutsDeclareThem)
{
    const reports::ReportLayout layout = reports::parseLayout(
        QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 10 | | x\nlineformula: DEV_UKUPNO | UKUPNO_ / TECAJ\n"));
    ASSERT_EQ(layout.lineFormulas.size(), 1);
    EXPECT_EQ(layout.lineFormulas.first().field, QStringLiteral("UKUPNO_"));
    EXPECT_EQ(layout.lineFormulas.first().op, u'/');
    EXPECT_EQ(layout.lineFormulas.first().operand, QStringLiteral("TECAJ"));
    EXPECT_THROW(reports::parseLayout(QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 10 | | x\n"
                                                     "lineformula: DEV | UKUPNO_ - TECAJ\n")),
                 Error);

    // The till's price routines, by name and with as many fields as they
    // take.
    const reports::ReportLayout priced = reports::parseLayout(QStringLiteral(
        "query: SELECT 1\nhead: 0 | 0 | 10 | | x\nlineformula: MPC | MaloprodajnaCijena(CIJENA, Maloprodajna marža, STOPA)\n"));
    ASSERT_EQ(priced.lineFormulas.size(), 1);
    EXPECT_EQ(priced.lineFormulas.first().function, QStringLiteral("MaloprodajnaCijena"));
    // Arguments are split at commas and trimmed, so a field name with a space inside stays whole.
    EXPECT_EQ(priced.lineFormulas.first().arguments,
              QStringList({QStringLiteral("CIJENA"), QStringLiteral("Maloprodajna marža"), QStringLiteral("STOPA")}));
    // Refused in turn: an unknown function name, two arguments where three are needed, a blank
    // argument between commas, and a single argument.
    for (const char *refused : {"MPC | Cijena(CIJENA, STOPA)", "MPC | MaloprodajnaCijena(CIJENA, STOPA)",
                                "MPC | CijenaZaNaplatu(CIJENA, , STOPA)", "MPC | CijenaZaNaplatu(CIJENA)"})
        EXPECT_THROW(reports::parseLayout(QStringLiteral("query: SELECT 1\nhead: 0 | 0 | 10 | | x\nlineformula: ")
                                          + QString::fromUtf8(refused)),
                     Error)
            << refused;
}

using DocumentCaptions = test::PrintFixture;

TEST_F(DocumentCaptions, CaptionsKeepTheirCroatianLetters)
{
    writeLayout(QStringLiteral("meduskl.rpt"), QStringLiteral("title: M\nquery: SELECT STAVKE_MEDUSKLADISNICA.KOLICINA"
                                                              " FROM STAVKE_MEDUSKLADISNICA WHERE {selection}\n"
                                                              "column: KOLICINA | Količina | 20 | #,##0.00\n"));
    reports::IspisMeduskladisnice(1, 3, 0);
    ASSERT_EQ(previews().size(), 1);
    // The layout's own title is M, so this caption is made by the print itself, with its second
    // argument, 3, as the number.
    EXPECT_EQ(previews().first()->windowTitle(), QStringLiteral("Ispis međuskladišnice br. 3"));
}

} // namespace
