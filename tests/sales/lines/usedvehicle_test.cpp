/*
 * Checks how a used vehicle goes into the temporary invoice lines: an article line at the purchase
 * price without tax, and a service line that carries the margin and its tax. The fixture puts one
 * article into a temporary company; the tests then change the stored vehicle kind, tax groups or
 * service 1, call the sales code and read the tables back. Lines are read through line(), whose 20
 * values are addressed by position. Together the two totals must come to quantity times agreed
 * price, so 2 vehicles at 12200 give 24400.
 */
#include "db/database.h"
#include "db/error.h"
#include "sales/lines/usedvehicle.h"
#include "stock/engine/salesline.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace velto;

namespace {

// An offer being entered under multiuser code 31 and a vehicle article.
class UsedVehicleMarginScheme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key returned by the insert is the article code that kind() and vehicle() use, so it
        // must be set before either is called.
        artikal = int(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_P) VALUES ('Golf', 'kom', ?)"), { test::pdv }));
    }

    db::Database &db() { return company.db(); }

    void kind(const QVariant &vrsta)
    {
        // Clearing the table first leaves the article with one kind at a time; otherwise the loop
        // over kinds would pile up rows for the same article.
        db().exec(QStringLiteral("DELETE FROM ARTIKLI_VOZILA"));
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA, VRSTA_VOZILA) VALUES (?, ?)"), { artikal, vrsta });
    }

    // Two vehicles bought at 10000 each, lot 3.
    sales::UsedVehicle vehicle() const { return { artikal, 3, 2, 10000, 20000, QStringLiteral("bijeli") }; }

    // The line's columns, in the table's order from KOLICINA to RBR_STAVKE.
    QVariantList line(const QString &tipStavke)
    {
        QSqlQuery q
            = db().exec(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                       "\"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, "
                                       "\"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, GRUPA_POREZA, "
                                       "\"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE "
                                       "FROM STAVKE_RACUNA_PRIVREMENO WHERE TIP_STAVKE = ? AND Multiuser_sifra = 31"),
                { tipStavke });
        // Stays empty when no line of that type exists, which is why the size is asserted before
        // values are picked by position. Only the first matching row is read.
        QVariantList values;
        if (q.next())
            for (int c = 0; c < 20; ++c)
                values << q.value(c);
        return values;
    }

    test::TempCompany company;
    // In order: warehouse, IRA, year, invoice number and multiuser code. The 31 must match the
    // code fixed in the query of line().
    const stock::DocumentLines document { 1, 2, 2026, 40, 31 };
    int artikal = 0;
};

TEST_F(UsedVehicleMarginScheme, KindHoldingPolovnoInAnyCaseIsAUsedVehicle)
{
    EXPECT_FALSE(sales::jePolovnoVozilo(db(), artikal)) << "no vehicle data";
    const std::pair<QVariant, bool> kinds[] = {
        { QStringLiteral("Polovno osobno vozilo"), true },
        { QStringLiteral("POLOVNO"), true },
        { QStringLiteral("uvezeno polovno vozilo"), true },
        { QStringLiteral("Novo osobno vozilo"), false },
        { QVariant(), false },
    };
    for (const auto &[vrsta, used] : kinds) {
        kind(vrsta);
        EXPECT_EQ(sales::jePolovnoVozilo(db(), artikal), used) << vrsta.toString().toStdString();
    }
}

TEST_F(UsedVehicleMarginScheme, TwoLinesComeToThePriceWithTaxAndTheServiceIsMadeWhenMissing)
{
    // With service 1 gone, the name read back below can only come from the call itself.
    db().exec(QStringLiteral("DELETE FROM USLUGE WHERE SIFRA = 1"));
    sales::UpisiPolovnoVozilo(db(), document, vehicle(), 12200, 13, 4);

    const QVariantList v = line(QStringLiteral("ART"));
    ASSERT_EQ(v.size(), 20);
    const QVariantList expected { artikal, 3, 2, 10000, 20000, 0, 0, 10000, 20000, 0, 0, 10000, 20000,
        QStringLiteral("Neoporezivo"), 0, 0, 20000, 13, QStringLiteral("bijeli"), 4 };
    // Compared as text, so a column read as a real number still matches the whole number expected.
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(v[c].toString(), expected[c].toString()) << "vehicle column " << c;

    // The built-in service with the PDV group: the margin with tax 2200
    // per vehicle is 1760 of base and 440 of tax, whatever the taxation.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NAZIV FROM USLUGE WHERE SIFRA = 1")).toString(),
        QStringLiteral("Porezna osnovica 22%"));
    const QVariantList s = line(QStringLiteral("USL"));
    ASSERT_EQ(s.size(), 20);
    EXPECT_EQ(s[0].toInt(), 1);
    EXPECT_EQ(s[1].toInt(), 0);
    EXPECT_DOUBLE_EQ(s[5].toDouble(), 100);
    // The whole base counts as margin, 100 %: 12200 - 10000 = 2200 with tax, 2200 / 1.25 = 1760
    // per vehicle, 3520 for two.
    EXPECT_DOUBLE_EQ(s[6].toDouble(), 3520);
    EXPECT_DOUBLE_EQ(s[11].toDouble(), 1760);
    EXPECT_DOUBLE_EQ(s[12].toDouble(), 3520);
    EXPECT_EQ(s[13].toString(), QStringLiteral("PDV"));
    EXPECT_DOUBLE_EQ(s[14].toDouble(), 25);
    EXPECT_DOUBLE_EQ(s[15].toDouble(), 880);
    EXPECT_DOUBLE_EQ(s[16].toDouble(), 4400);
    EXPECT_EQ(s[17].toInt(), 13);
    EXPECT_EQ(s[18].toString(), QString());
    // The vehicle was given position 4, so its service line takes the next one.
    EXPECT_EQ(s[19].toInt(), 5);
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_PRIVREMENO")).toDouble(), 24400);
}

TEST_F(UsedVehicleMarginScheme, ServiceAtTwentyTwoPercentAndTheUntaxedGroupAsStored)
{
    const int pdv22 = int(db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 22', 22)")));
    db().exec(QStringLiteral("DELETE FROM USLUGE WHERE SIFRA = 1"));
    db().exec(
        QStringLiteral("INSERT INTO USLUGE (SIFRA, NAZIV, JED_M, GRUPA_P) VALUES (1, 'Porezna osnovica 22%', ' ', ?)"),
        { pdv22 });
    db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET NAZIV = 'NEOPOREZIVO' WHERE NAZIV = 'Neoporezivo'"));
    sales::UpisiPolovnoVozilo(db(), document, vehicle(), 12200, 10, 1);
    EXPECT_EQ(line(QStringLiteral("ART"))[13].toString(), QStringLiteral("NEOPOREZIVO"));
    const QVariantList s = line(QStringLiteral("USL"));
    // The rate comes from the stored service's group: 2200 / 1.22 = 1803.28 per vehicle. The total
    // with tax stays 4400 whatever the rate.
    EXPECT_NEAR(s[11].toDouble(), 1803.2786885246, 1e-9);
    EXPECT_NEAR(s[12].toDouble(), 3606.5573770492, 1e-9);
    EXPECT_NEAR(s[15].toDouble(), 793.4426229508, 1e-9);
    EXPECT_DOUBLE_EQ(s[16].toDouble(), 4400);
}

TEST_F(UsedVehicleMarginScheme, PriceBelowThePurchasePriceGivesANegativeBase)
{
    sales::UpisiPolovnoVozilo(db(), document, vehicle(), 9000, 10, 1);
    // 9000 - 10000 = -1000 per vehicle, so -2000 for two, which brings the sum down to 2 x 9000.
    EXPECT_DOUBLE_EQ(line(QStringLiteral("USL"))[16].toDouble(), -2000);
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_PRIVREMENO")).toDouble(), 18000);
}

TEST_F(UsedVehicleMarginScheme, SecondUsedVehicleOfTheDocumentIsRefusedWhole)
{
    sales::UpisiPolovnoVozilo(db(), document, vehicle(), 12200, 10, 1);
    sales::UsedVehicle other = vehicle();
    other.brojPrimke = 4;
    // Another lot and a free position, so the vehicle's own line differs from the first; it is the
    // repeated service line that is refused.
    EXPECT_THROW(sales::UpisiPolovnoVozilo(db(), document, other, 15000, 10, 3), db::DbError);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 2)
        << "the second vehicle's line is taken back with its refused tax-base line";
}

TEST_F(UsedVehicleMarginScheme, NoUntaxedGroupWritesNothing)
{
    db().exec(QStringLiteral("DELETE FROM GRUPE_POREZA WHERE NAZIV = 'Neoporezivo'"));
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too.
    try {
        sales::UpisiPolovnoVozilo(db(), document, vehicle(), 12200, 10, 1);
        ADD_FAILURE() << "written";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nije upisana porezna grupa 'Neoporezivo'."));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
}

} // namespace
