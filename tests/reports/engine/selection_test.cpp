/*
 * Reads selection formulas into SQL conditions with a ? for each value, and checks their text,
 * their values and what is refused. Where a condition has to run, the result of parseSelection
 * goes to readReportData with a layout whose query holds {selection}, against the database of a
 * TempCompany that the cases of one test share. Where only the reading matters, parseSelection is
 * called alone and its result or its Error is checked. Named formulas take a separate path through
 * parseFormulas.
 */
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(Selection, FieldsBecomeNamesAndValuesAreBound)
{
    // A field name with a blank or a % is put in double quotes, a plain one is not: {RACUNI.BROJ
    // RACUNA} <> 'O''Neil' gives RACUNI."BROJ RACUNA" <> ? and the value O'Neil, its doubled quote
    // made single. Dates are bound as padded text, so DATE( 2012 , 3 , 5 ) is 2012-03-05. A quoted
    // text stays one value even when it looks like SQL, and an empty formula gives no condition
    // and no values.
    const struct
    {
        QString formula;
        QString sql;
        // In the order of the question marks, since binding goes by position.
        QVariantList values;
    } cases[] = {
        {QStringLiteral("{KONTAKTI.PARTNER}=17 AND {KONTAKTI.DATUM}>=DATE(2012,1,1) AND "
                        "{KONTAKTI.DATUM}<=DATE(2012,3,31)"),
         QStringLiteral("KONTAKTI.PARTNER = ? AND KONTAKTI.DATUM >= ? AND KONTAKTI.DATUM <= ?"),
         {17, QStringLiteral("2012-01-01"), QStringLiteral("2012-03-31")}},
        {QStringLiteral(" {RACUNI.BROJ RACUNA} <> 'O''Neil' and {STAVKE.POREZ_%} < -2.5 "),
         QStringLiteral("RACUNI.\"BROJ RACUNA\" <> ? AND STAVKE.\"POREZ_%\" < ?"),
         {QStringLiteral("O'Neil"), -2.5}},
        {QStringLiteral("{PARTNERI.NAZIV}=\"x' OR '1'='1\""), QStringLiteral("PARTNERI.NAZIV = ?"),
         {QStringLiteral("x' OR '1'='1")}},
        {QStringLiteral("{A.B}>DATE( 2012 , 3 , 5 )"), QStringLiteral("A.B > ?"), {QStringLiteral("2012-03-05")}},
        {QStringLiteral("{RACUNI.PLACENO} = FALSE AND {RACUNI.STORNO}=true"),
         QStringLiteral("RACUNI.PLACENO = ? AND RACUNI.STORNO = ?"), {db::No, db::Yes}},
        {QString(), QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        const reports::SqlCondition condition = reports::parseSelection(c.formula);
        // Compared to the letter, so blanks and the capitals of AND count too.
        EXPECT_EQ(condition.sql, c.sql);
        EXPECT_EQ(condition.values, c.values);
    }
}

// The prints name their fields as the design writes them, in capitals,
// in small letters or with Croatian letters and blanks; each finds its
// column on either engine.
TEST(Selection, FieldsOfThePrintsFindTheirColumns)
{
    test::TempCompany company;
    const struct
    {
        const char *table;
        const char *formula;
    } cases[] = {
        {"NAPLATA", "{NAPLATA.Skladište}=1 AND {NAPLATA.IRA}=1 AND {NAPLATA.Godina}=2012 AND {NAPLATA.Broj računa}=5"},
        {"PLACANJA", "{PLACANJA.Sifra}=3"},
        {"STAVKE_INVENTURA_PRIVREMENO", "{STAVKE_INVENTURA_PRIVREMENO.Multiuser_sifra}=7"},
        {"STAVKE_RADNIH_NALOGA_PRIVREMENO", "{STAVKE_RADNIH_NALOGA_PRIVREMENO.Multiuser_sifra}=7"},
        {"PRIMKE_ZAVISNI_TROSKOVI", "{PRIMKE_ZAVISNI_TROSKOVI.BROJ PRIMKE}=4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        reports::ReportLayout layout;
        // A ? can stand only for a value, so the table's name is written into the text; it comes
        // from the list above.
        layout.query = QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE {selection}").arg(QLatin1String(c.table));
        reports::ReportData data;
        // A column that is not found makes the query throw, so this is the check that the name was
        // matched.
        EXPECT_NO_THROW(data = reports::readReportData(company.db(), layout,
                                                       reports::parseSelection(QString::fromUtf8(c.formula))));
        EXPECT_EQ(data.rows.value(0).value(0).toInt(), 0);
    }
}

// A like pattern finds its names in either case of the letters: * any
// text, ? one letter, and every other letter (% and _ too) itself; an
// article without a code is an empty code.
TEST(Selection, ALikeMatchesItsPatternAndNothingElse)
{
    test::TempCompany company;
    for (const auto &[opis, naziv] : {std::pair{"V1", "Vijak 10%"}, std::pair{"V2", "Vijak 100"},
                                      std::pair{"V3", "vijak_a"}, std::pair{"", "O'Neil"}})
        company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV) VALUES (?, ?)"),
                          {*opis ? QVariant(QString::fromLatin1(opis)) : QVariant(), QString::fromLatin1(naziv)});
    // In '*10%' the % is a plain character, so "Vijak 10%" is found and "Vijak 100" is not;
    // likewise '*_*' finds only the name with an underscore. In 'VIJAK?A' the ? takes the place of
    // that underscore.
    const struct
    {
        const char *formula;
        // The names found, sorted and joined by |; empty when none is.
        const char *found;
    } cases[] = {
        {"{ARTIKLI.NAZIV} like 'vijak*'", "Vijak 10%|Vijak 100|vijak_a"},
        {"{ARTIKLI.NAZIV} like '*10%'", "Vijak 10%"},
        {"{ARTIKLI.NAZIV} like 'VIJAK?A'", "vijak_a"},
        {"{ARTIKLI.NAZIV} like '*_*'", "vijak_a"},
        {"{ARTIKLI.NAZIV} like 'o''*'", "O'Neil"},
        {"{ARTIKLI.NAZIV} LIKE \"*!*\"", ""},
        {"{ARTIKLI.OPIS} like '*'", "O'Neil|Vijak 10%|Vijak 100|vijak_a"},
        {"{ARTIKLI.OPIS} like 'v*' AND {ARTIKLI.NAZIV} like '*0'", "Vijak 100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        reports::ReportLayout layout;
        layout.query = QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE {selection} AND NAZIV IS NOT NULL");
        QStringList found;
        for (const QVariantList &row :
             reports::readReportData(company.db(), layout, reports::parseSelection(QString::fromUtf8(c.formula))).rows)
            found << row.value(0).toString();
        // The order of rows is not set by the query. Sorting goes by character code: capitals
        // before small letters, and % before 0, so "Vijak 10%" precedes "Vijak 100".
        found.sort();
        EXPECT_EQ(found.join(u'|').toStdString(), c.found);
    }
}

TEST(Selection, RefusesWhatItCannotBind)
{
    // A comparison needs a {TABLE.FIELD} on its left and a plain value on its right. OR itself is
    // allowed, as the next test shows; "OR 1=1" fails because 1 is not a field. A bare column or a
    // subquery on the right, month 13, a LIKE with a number and an exponent are refused too.
    const char *hostile[] = {
        "{KONTAKTI.PARTNER}=1 OR 1=1",
        "{KONTAKTI.PARTNER}=1; DROP TABLE KONTAKTI",
        "{KONTAKTI.PARTNER}=1 --",
        "{KONTAKTI.PARTNER\"}=1",
        "{KONTAKTI.PARTNER) OR (1}=1",
        "{KONTAKTI.PARTNER}=(SELECT MAX(SIFRA) FROM PARTNERI)",
        "{KONTAKTI.PARTNER}=PARTNER",
        "{KONTAKTI.NAPOMENA}='nezatvoren",
        "{KONTAKTI.DATUM}>=DATE(2012,13,1)",
        "{KONTAKTI.PARTNER}=1 AND",
        "KONTAKTI.PARTNER=1",
        "{KONTAKTI}=1",
        "{KONTAKTI.PARTNER} LIKE 1",
        "{KONTAKTI.PARTNER}=1e5",
    };
    for (const char *formula : hostile) {
        SCOPED_TRACE(formula);
        EXPECT_THROW(reports::parseSelection(QString::fromUtf8(formula)), Error);
    }
}

// Formulas the database could not take, or would take wrongly, are refused
// in Croatian before they reach it; the deepest nesting and the most
// comparisons allowed still run on either engine.
TEST(Selection, RefusesDepthsNumbersAndCharactersTheDatabaseCannotTake)
{
    // Conditions joined by OR in parentheses, one inside the other.
    const auto nested = [](int depth) {
        // Depth 0 is this bare comparison and each turn adds one pair of parentheses: depth 2
        // gives ({PARTNERI.SIFRA}=1 OR ({PARTNERI.SIFRA}=0 OR {PARTNERI.SIFRA}=1)).
        QString formula = QStringLiteral("{PARTNERI.SIFRA}=1");
        for (int i = 0; i < depth; ++i)
            formula = QStringLiteral("({PARTNERI.SIFRA}=%1 OR %2)").arg(i).arg(formula);
        return formula;
    };
    // Comparisons joined by AND or by OR, one after the other.
    const auto joined = [](int terms, const char *join) {
        QStringList comparisons;
        for (int i = 0; i < terms; ++i)
            comparisons << QStringLiteral("{PARTNERI.SIFRA}<>%1").arg(i);
        return comparisons.join(QString::fromUtf8(join));
    };
    // Each limit is tried at its last allowed value and one past it. 9223372036854775807 is the
    // largest signed 64-bit number and is read, while twenty nines are not; 1 with 400 zeros is
    // beyond a double as well. 0xD800 is half of a surrogate pair, which has no valid UTF-8 form.
    const struct
    {
        QString formula;
        // Part of the message expected.
        const char *says; // nullptr: read and run
    } cases[] = {
        {nested(reports::maxSelectionDepth), nullptr},
        {nested(reports::maxSelectionDepth + 1), "zagrada"},
        {joined(reports::maxSelectionTerms, " AND "), nullptr},
        {joined(reports::maxSelectionTerms, " OR "), nullptr},
        {joined(reports::maxSelectionTerms + 1, " AND "), "usporedbi"},
        {joined(100000, " AND "), "usporedbi"},
        {QString(100000, u'(') + QStringLiteral("{PARTNERI.SIFRA}=1") + QString(100000, u')'), "zagrada"},
        {QStringLiteral("{PARTNERI.SIFRA}=9223372036854775807"), nullptr},
        {QStringLiteral("{PARTNERI.SIFRA}=99999999999999999999"), "izvan dopuštenog raspona"},
        {QStringLiteral("{PARTNERI.SIFRA}=-99999999999999999999"), "izvan dopuštenog raspona"},
        {QStringLiteral("{PARTNERI.SIFRA}=1") + QString(400, u'0') + QStringLiteral(".5"), "izvan dopuštenog raspona"},
        {QStringLiteral("{PARTNERI.NAZIV}='Ana") + QChar(0) + QStringLiteral("'"), "NUL"},
        {QStringLiteral("{PARTNERI.SIFRA}=1") + QChar(0), "NUL"},
        {QStringLiteral("{PARTNERI.NAZIV}='Ana") + QChar(0xD800) + QStringLiteral("'"), "nedopušteni znak"},
    };
    test::TempCompany company;
    for (const auto &c : cases) {
        // Cut short, because the longest formula here has over 200,000 characters.
        SCOPED_TRACE(c.formula.left(80).toStdString());
        if (!c.says) {
            reports::ReportLayout layout;
            layout.query = QStringLiteral("SELECT COUNT(*) AS N FROM PARTNERI WHERE {selection}");
            reports::ReportData data;
            EXPECT_NO_THROW(data = reports::readReportData(company.db(), layout, reports::parseSelection(c.formula)));
            // COUNT(*) gives one row whatever matches, so this shows that the query ran.
            EXPECT_EQ(data.rows.size(), 1);
            continue;
        }
        try {
            reports::parseSelection(c.formula);
            // Reached only when the formula was read without an Error.
            ADD_FAILURE() << "read";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().left(200).toStdString();
        }
    }
}

// Only the first and last quote are taken off, so the single quote in O'Neil need not be doubled
// as it must be in a selection. Blanks around the name and the value are dropped, and a value
// without quotes is kept as text: "Broj = 12" gives "12".
TEST(Selection, NamedFormulasKeepTheirTextBetweenTheOuterQuotes)
{
    const QHash<QString, QString> values = reports::parseFormulas(
        {QStringLiteral("NASLOV= 'Ispis kontakata sa O'Neil d.o.o. od 1.1.2012 do 31.3.2012'"),
         QStringLiteral("DodatniTekst=\"Hvala\""), QStringLiteral("Broj = 12")});
    EXPECT_EQ(values.value(QStringLiteral("NASLOV")), QStringLiteral("Ispis kontakata sa O'Neil d.o.o. od 1.1.2012 do 31.3.2012"));
    EXPECT_EQ(values.value(QStringLiteral("DodatniTekst")), QStringLiteral("Hvala"));
    EXPECT_EQ(values.value(QStringLiteral("Broj")), QStringLiteral("12"));
    // Without an equals sign there is no name to keep the text under.
    EXPECT_THROW(reports::parseFormulas({QStringLiteral("'bez imena'")}), Error);
}

} // namespace
