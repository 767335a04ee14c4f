/*
 * Checks how a report's selection formula becomes an SQL condition with its values bound apart,
 * and how named formulas are split into name and text. Formulas that must pass stand in one table
 * with the SQL and values expected, those that must throw in another, so a new case is one more
 * row. No database is opened.
 */
#include "db/error.h"
#include "reports/selection.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(Selection, FieldsBecomeNamesAndValuesAreBound)
{
    // Dates are bound as ISO text with zeros filled in, so DATE( 2012 , 3 , 5 ) gives 2012-03-05.
    // A name with a blank or a % is quoted, a doubled apostrophe becomes one, and what looks like
    // SQL inside a quoted text stays part of one value. An empty formula gives an empty condition
    // without values.
    const struct
    {
        QString formula;
        QString sql;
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
        {QString(), QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        const reports::SqlCondition condition = reports::parseSelection(c.formula);
        EXPECT_EQ(condition.sql, c.sql);
        EXPECT_EQ(condition.values, c.values);
    }
}

TEST(Selection, RefusesWhatItCannotBind)
{
    // Among these are a comparison without a field, text after a value, a quote or bracket within
    // a field's name, a query or bare column in a value's place, an unclosed text, a thirteenth
    // month, a dangling AND, a field without its table, and an operator or number form that is not
    // taken.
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

TEST(Selection, NamedFormulasKeepTheirTextBetweenTheOuterQuotes)
{
    // Unlike in a selection, the apostrophe of O'Neil is not doubled here: just the first and last
    // quotes are taken off. Blanks about the = are dropped, and the unquoted 12 is kept as text.
    const QHash<QString, QString> values = reports::parseFormulas(
        {QStringLiteral("NASLOV= 'Ispis kontakata sa O'Neil d.o.o. od 1.1.2012 do 31.3.2012'"),
         QStringLiteral("DodatniTekst=\"Hvala\""), QStringLiteral("Broj = 12")});
    EXPECT_EQ(values.value(QStringLiteral("NASLOV")), QStringLiteral("Ispis kontakata sa O'Neil d.o.o. od 1.1.2012 do 31.3.2012"));
    EXPECT_EQ(values.value(QStringLiteral("DodatniTekst")), QStringLiteral("Hvala"));
    EXPECT_EQ(values.value(QStringLiteral("Broj")), QStringLiteral("12"));
    // A text with no name and = before it is refused.
    EXPECT_THROW(reports::parseFormulas({QStringLiteral("'bez imena'")}), Error);
}

} // namespace
