/*
 * Checks how codes are handed out to running instances and how the temporary lines stored under a
 * code are cleared again. The tests draw codes from a temporary company's database, write rows
 * carrying them straight into the _PRIVREMENO tables, call the clean-up routines, then count what
 * is left. Order matters: a code must be drawn through NovaMultiuserSifra before
 * VratiSifreOveInstance will give it back, whereas a code inserted by plain SQL counts as foreign.
 */
#include "core/multiuser.h"
#include "db/catalog.h"
#include "db/codeowners.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;
using core::PrivremeneStavke;

namespace {

// The fixture is built anew for each test, so the tests share neither rows nor codes nor the
// filler counter.
class Multiuser : public ::testing::Test
{
protected:
    // A line with the code; every other required column gets a number of
    // its own, so that no key of the table refuses the row.
    void addLine(const char *table, int code)
    {
        QStringList columns{QStringLiteral("Multiuser_sifra")};
        QVariantList values{code};
        for (const db::CatalogColumn &column : db::columnsOf(company.db(), QLatin1String(table))) {
            // A column that takes NULL or has a default can be left out of the INSERT; the others
            // would refuse the row.
            const bool required = column.notNull && column.defaultValue.isEmpty();
            // The code's column is already first in the list and must not be named twice; the
            // catalog may spell it in another case.
            if (required && column.name.compare(u"Multiuser_sifra", Qt::CaseInsensitive) != 0) {
                columns << u'"' + column.name + u'"';
                values << ++filler;
            }
        }
        // Values are bound, one mark for each, while table and column names can only be put into
        // the text of the statement.
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        company.db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(QLatin1String(table), columns.join(u", "), marks.join(u", ")),
                          values);
    }
    int lines(const char *table, int code)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?").arg(QLatin1String(table)),
                    {code})
            .toInt();
    }

    test::TempCompany company;
    // Keeps rising across addLine calls, so two rows put in the same table never get equal filler
    // values.
    int filler = 0;
};

TEST_F(Multiuser, CodesAreNewEachTimeAndNotReusedAfterGivingBack)
{
    const int first = core::NovaMultiuserSifra(company.db());
    const int second = core::NovaMultiuserSifra(company.db());
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // Giving back the highest code is the hard case: a counter that took the highest stored code
    // plus one would hand the same number out again.
    core::VratiMultiuserSifru(company.db(), second);
    EXPECT_GT(core::NovaMultiuserSifra(company.db()), second);
}

// An instance that closes its company gives back all it drew: the lots its
// lines held, its lines and its codes; a code it never drew stays, and the
// next instance finds nothing of it to give back.
TEST_F(Multiuser, AnInstanceThatClosesGivesBackItsCodesLinesAndHolds)
{
    db::Database &db = company.db();
    // The lot has 10 pieces with 7 left in KOLICINA_PRIVREMENO; the missing 3 are the quantity of
    // the till line inserted below for the same article and receiving note. Giving back must
    // therefore make it 7 + 3 = 10.
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO) VALUES (1, 2026, 5, 100, 10, 7)"));
    const int till = core::NovaMultiuserSifra(db);
    const int transfer = core::NovaMultiuserSifra(db);
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                           "SIFRA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) "
                           "VALUES (1, 1, 2026, 1, 'ART', 100, 5, 3, ?)"),
            {till});
    addLine("STAVKE_RACUNA_DJELATNICI_PRIVREMENO", till);
    addLine("STAVKE_PRIMKE_PRIVREMENO", transfer);
    const int notOurs = 900; // drawn by no one in this process
    db.exec(QStringLiteral("INSERT INTO Multiuser (SIFRA) VALUES (?)"), {notOurs});
    addLine("STAVKE_PRIMKE_PRIVREMENO", notOurs);

    core::VratiSifreOveInstance(db);
    // No WHERE is needed, as the test put a single lot into NABAVE.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE")).toDouble(), 10);
    // The three counts are added up, so one line left in whichever table fails the check for that
    // code.
    for (const int code : {till, transfer}) {
        EXPECT_EQ(lines("STAVKE_RACUNA_PRIVREMENO", code) + lines("STAVKE_RACUNA_DJELATNICI_PRIVREMENO", code)
                      + lines("STAVKE_PRIMKE_PRIVREMENO", code),
                  0)
            << code;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {code}).toInt(), 0);
    }
    EXPECT_EQ(lines("STAVKE_PRIMKE_PRIVREMENO", notOurs), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), {notOurs}).toInt(), 1);
    // Held codes are kept apart from the table: 900 is still a row of Multiuser, yet it is not
    // among the codes held here.
    EXPECT_TRUE(db::codesHeldHere(db).isEmpty());
}

TEST_F(Multiuser, TwoInstancesDrawDifferentCodes)
{
    // The second instance stays open while both draw, so neither code has been given back when
    // they are compared.
    auto other = company.openAnother();
    const int mine = core::NovaMultiuserSifra(company.db());
    const int theirs = core::NovaMultiuserSifra(*other);
    EXPECT_NE(mine, theirs);
}

TEST_F(Multiuser, ClearingTakesOnlyTheLinesOfTheCode)
{
    // Inventure and RadniNalozi stand here twice because each of them owns two tables. One call
    // clears both, and the second call for the same kind must cope with finding nothing left.
    const struct
    {
        PrivremeneStavke kind;
        const char *table;
    } kinds[] = {
        {PrivremeneStavke::Meduskladisnice, "STAVKE_MEDUSKLADISNICA_PRIVREMENO"},
        {PrivremeneStavke::IzmjeneCijena, "STAVKE_IZMJENA_CIJENA_PRIVREMENO"},
        {PrivremeneStavke::Narudzbenice, "STAVKE_NARUDZBENICE_PRIVREMENO"},
        {PrivremeneStavke::Inventure, "STAVKE_INVENTURA_PRIVREMENO"},
        {PrivremeneStavke::Inventure, "INVENTURE_PRIVREMENO"},
        {PrivremeneStavke::Specifikacije, "STAVKE_SPECIFIKACIJA_PRIVREMENO"},
        {PrivremeneStavke::Rezervacije, "STAVKE_REZERVACIJA_PRIVREMENO"},
        {PrivremeneStavke::RadniNalozi, "STAVKE_RADNIH_NALOGA_PRIVREMENO"},
        {PrivremeneStavke::RadniNalozi, "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"},
        {PrivremeneStavke::Racuni, "STAVKE_RACUNA_PRIVREMENO"},
        {PrivremeneStavke::Primke, "STAVKE_PRIMKE_PRIVREMENO"},
        {PrivremeneStavke::PovratniceDobavljacima, "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO"},
        {PrivremeneStavke::Rashodi, "STAVKE_RASHODA_PRIVREMENO"},
        {PrivremeneStavke::Izdatnice, "STAVKE_IZDATNICA_PRIVREMENO"},
        {PrivremeneStavke::Povratnice, "STAVKE_POVRATNICA_PRIVREMENO"},
        {PrivremeneStavke::Odjave, "STAVKE_ODJAVA_PRIVREMENO"},
    };
    // Each table gets one line for code 7, one for another user and one for code 0, so clearing
    // too much shows as well as clearing too little.
    for (const auto &k : kinds) {
        addLine(k.table, 7);
        addLine(k.table, 8);
        addLine(k.table, 0);
    }
    for (const auto &k : kinds)
        core::ObrisiPrivremene(company.db(), k.kind, 7);
    for (const auto &k : kinds) {
        EXPECT_EQ(lines(k.table, 7), 0) << k.table;
        EXPECT_EQ(lines(k.table, 8), 1) << k.table << ": another user's lines stay";
        EXPECT_EQ(lines(k.table, 0), 1) << k.table;
    }
    // Zero is cleared like another code when asked for, and does not mean "all codes": the line of
    // code 8 stays.
    core::ObrisiPrivremene(company.db(), PrivremeneStavke::Racuni, 0);
    EXPECT_EQ(lines("STAVKE_RACUNA_PRIVREMENO", 0), 0);
    EXPECT_EQ(lines("STAVKE_RACUNA_PRIVREMENO", 8), 1);
}

} // namespace
