/*
 * Checks how new partners are accepted, refused and stored, and which partner names can't be
 * deleted, by calling the masterdata functions on a temporary company without opening a window.
 * Most tests start from a small valid partner, change a few fields and pass it through a helper
 * that turns the refusal exception into an optional pair of field and message. An empty result
 * therefore means that the partner was stored. Partners stored within a test stay in the table for
 * its later cases, which is why names and tax numbers there have to differ unless a duplicate is
 * intended.
 */
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/partners.h"
#include "support/croatiannames.h"
#include "support/tempcompany.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using masterdata::NoviPartner;
using masterdata::OdbijeniPartner;
using masterdata::PoljePartnera;

namespace {

class Partneri : public ::testing::Test
{
protected:
    // Fills just the three required texts. Since this partner passes while a cleared discount or
    // delay is refused, the defaults of those two fields must already be valid numbers.
    static NoviPartner dobar()
    {
        NoviPartner p;
        p.naziv = QStringLiteral("Alfa d.o.o.");
        p.adresa = QStringLiteral("Ilica 1");
        p.mjesto = QStringLiteral("Zagreb");
        return p;
    }

    int count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(); }

    // The refusal of upisiNovogPartnera, or nullopt when it stored the partner.
    std::optional<std::pair<PoljePartnera, QString>> upisi(const NoviPartner &p)
    {
        // Only a refusal is turned into a value. Any other exception passes through and fails the
        // test, so a database error can't be mistaken for a failed check.
        try {
            masterdata::upisiNovogPartnera(company.db(), p);
            return std::nullopt;
        } catch (const OdbijeniPartner &refused) {
            return std::pair(refused.polje(), refused.message());
        }
    }

    test::TempCompany company;
};

TEST_F(Partneri, OnlyTheFirstFailedCheckIsReportedAndNothingIsWritten)
{
    // Several cases break two fields at once. The expected one is whichever is checked first, so
    // the table also fixes the order of the checks: name, address, town, bank account, note,
    // discount, delay.
    const struct
    {
        const char *what;
        std::function<void(NoviPartner &)> change;
        PoljePartnera polje;
        const char *poruka;
    } cases[] = {
        { "name and address empty",
            [](NoviPartner &p) {
                p.naziv.clear();
                p.adresa.clear();
            },
            PoljePartnera::Naziv, "Naziv je duži od 80 znakova ili nije upisan" },
        { "name of 81", [](NoviPartner &p) { p.naziv = QString(81, u'n'); }, PoljePartnera::Naziv,
            "Naziv je duži od 80 znakova ili nije upisan" },
        { "address of 81 and town empty",
            [](NoviPartner &p) {
                p.adresa = QString(81, u'a');
                p.mjesto.clear();
            },
            PoljePartnera::Adresa, "Adresa je duža od 80 znakova ili nije upisana" },
        { "town empty and discount no number",
            [](NoviPartner &p) {
                p.mjesto.clear();
                p.rabat = "x";
            },
            PoljePartnera::Mjesto, "Mjesto je duže od 80 znakova ili nije upisano" },
        { "bank account of 81 and note of 256",
            [](NoviPartner &p) {
                p.ziroRacun = QString(81, u'1');
                p.ostalo = QString(256, u'o');
            },
            PoljePartnera::ZiroRacun, "Žiro račun je duži od 80 znakova" },
        { "note of 256", [](NoviPartner &p) { p.ostalo = QString(256, u'o'); }, PoljePartnera::Ostalo,
            "Ostalo je duže od 255 znakova" },
        { "empty discount and delay",
            [](NoviPartner &p) {
                p.rabat.clear();
                p.odgoda.clear();
            },
            PoljePartnera::Rabat, "Rabat nije upisan kao broj" },
        { "empty delay", [](NoviPartner &p) { p.odgoda.clear(); }, PoljePartnera::Odgoda,
            "Odgoda plaćanja nije upisana kao broj" },
        { "infinite discount", [](NoviPartner &p) { p.rabat = "inf"; }, PoljePartnera::Rabat,
            "Rabat nije upisan kao broj" },
        { "undefined delay", [](NoviPartner &p) { p.odgoda = "nan"; }, PoljePartnera::Odgoda,
            "Odgoda plaćanja nije upisana kao broj" },
        { "delay with a decimal point", [](NoviPartner &p) { p.odgoda = "7.5"; }, PoljePartnera::Odgoda,
            "Odgoda plaćanja nije upisana kao broj" },
        // The field checks come before the look-ups, the name before the OIB.
        { "known name with too long a telephone",
            [](NoviPartner &p) {
                // This partner exists in a fresh company, so the name alone would be refused. The
                // telephone of 81 characters must be reported instead.
                p.naziv = "Kupac u maloprodaji";
                p.telefon = QString(81, u'9');
            },
            PoljePartnera::Telefon, "Telefon je duži od 80 znakova" },
        { "known name and known OIB",
            [](NoviPartner &p) {
                p.naziv = "Beta";
                p.oib = "12345678901";
            },
            PoljePartnera::Naziv, "Partner sa nazivom 'Beta' je već upisan." },
        { "known name in other letter case", [](NoviPartner &p) { p.naziv = "KUPAC U MALOPRODAJI"; },
            PoljePartnera::Naziv, "Partner sa nazivom 'KUPAC U MALOPRODAJI' je već upisan." },
        { "known OIB", [](NoviPartner &p) { p.oib = "12345678901"; }, PoljePartnera::Oib,
            "Partner sa OIB-om '12345678901' je već upisan." },
    };
    // The known name and OIB must be stored before the cases run, and before the count is taken so
    // that it includes this row.
    NoviPartner beta = dobar();
    beta.naziv = QStringLiteral("Beta");
    beta.oib = QStringLiteral("12345678901");
    masterdata::upisiNovogPartnera(company.db(), beta);
    const int before = count();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case changes a fresh copy, so a broken field can't carry over into the next one.
        NoviPartner p = dobar();
        c.change(p);
        const auto refused = upisi(p);
        // Stops here when the partner was stored after all, because the lines below read the value
        // of the optional.
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->first, c.polje);
        EXPECT_EQ(refused->second, QString::fromUtf8(c.poruka));
        EXPECT_EQ(count(), before);
    }
}

// Names and tax numbers are one when they differ only in letter case,
// Croatian letters included.
TEST_F(Partneri, NameOrOibDifferingOnlyInCroatianLetterCaseIsRefused)
{
    // Each pair says in its flag same whether the two texts count as equal, so pairs that must
    // stay distinct are tested along with those that must clash.
    for (const auto &pair : test::croatianNamePairs) {
        SCOPED_TRACE(std::string(pair.stored) + " / " + pair.typed);
        NoviPartner stored = dobar();
        stored.naziv = pair.storedText();
        // An empty result is success here, hence ASSERT_FALSE. Without the stored partner the
        // second entry would have nothing to clash with.
        ASSERT_FALSE(upisi(stored));
        NoviPartner typed = dobar();
        typed.naziv = pair.typedText();
        const auto refused = upisi(typed);
        EXPECT_EQ(refused.has_value(), pair.same);
        if (refused) {
            EXPECT_EQ(refused->second, QStringLiteral("Partner sa nazivom '%1' je već upisan.").arg(pair.typedText()));
        }

        // The same texts as tax numbers of partners with other names.
        stored.naziv = QStringLiteral("Prvi");
        stored.oib = pair.storedText();
        typed.naziv = QStringLiteral("Drugi");
        typed.oib = pair.typedText();
        ASSERT_FALSE(upisi(stored));
        const auto oib = upisi(typed);
        EXPECT_EQ(oib.has_value(), pair.same);
        if (oib) {
            EXPECT_EQ(oib->first, PoljePartnera::Oib);
        }
        // Clears the rows of this pair for the next one, which again uses the names Prvi and
        // Drugi. Codes 1 and 2 stay.
        company.db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA > 2"));
    }
}

TEST_F(Partneri, LimitsBlanksSignsAndEmptyOibsPass)
{
    const struct
    {
        const char *what;
        std::function<void(NoviPartner &)> change;
    } cases[] = {
        { "name of 80, note of 255",
            [](NoviPartner &p) {
                // Exactly at the limits; one character more is refused in the table of failed
                // checks.
                p.naziv = QString(80, u'n');
                p.ostalo = QString(255, u'o');
            } },
        { "blanks as address and town",
            [](NoviPartner &p) {
                p.naziv = "Gama";
                // A blank is enough to count as entered, so the check for an empty text doesn't
                // trim.
                p.adresa = " ";
                p.mjesto = "  ";
            } },
        { "negative, fractional numbers",
            [](NoviPartner &p) {
                p.naziv = "Delta";
                // Sign and decimal comma are both allowed, for the delay in days as well as for
                // the discount.
                p.rabat = "-2,5";
                p.odgoda = "7,5";
            } },
        { "second partner without OIB", [](NoviPartner &p) { p.naziv = "Epsilon"; } },
        { "OIB with an apostrophe",
            [](NoviPartner &p) {
                p.naziv = "Zeta";
                // The quote would end a text literal if the OIB were pasted into the SQL, both in
                // the look-up and in the insert.
                p.oib = "12'34";
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        NoviPartner p = dobar();
        c.change(p);
        EXPECT_EQ(upisi(p), std::nullopt);
    }
    // The apostrophe OIB is found as any other.
    NoviPartner again = dobar();
    again.naziv = QStringLiteral("Eta");
    again.oib = QStringLiteral("12'34");
    // A refusal proves that the text was stored and found again unchanged, quote included.
    EXPECT_EQ(upisi(again)->second, QStringLiteral("Partner sa OIB-om '12'34' je već upisan."));
}

TEST_F(Partneri, StoresEveryColumnAsTyped)
{
    // Creates a delivery method first, as the first case needs the key of an existing one.
    const int nacin = masterdata::upisiNacinIsporuke(company.db(), QStringLiteral("Dostava"));
    const struct
    {
        const char *what;
        QVariant nacinIsporuke;
        bool kupac, dobavljac;
        QVariant storedNacin;
    } cases[] = {
        { "method chosen, customer only", nacin, true, false, nacin },
        { "no method, neither", QVariant(), false, false, QVariant() },
        { "a text is no method, supplier only", QStringLiteral("Dostava"), false, true, QVariant() },
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        NoviPartner p;
        // The outer blanks are deliberate: the comparison below fails if the name is trimmed. The
        // counter keeps the names apart, and likewise the OIBs, since a duplicate of either would
        // be refused.
        p.naziv = QStringLiteral(" Omega %1 ").arg(++n);
        p.adresa = QStringLiteral("Trg 2 ");
        p.mjesto = QStringLiteral("Split");
        p.telefon = QStringLiteral("021/123-456");
        p.oib = QStringLiteral("9876543210%1").arg(n);
        p.mbJmbg = QStringLiteral("0101990");
        p.ziroRacun = QStringLiteral("HR12 3456");
        p.ostalo = QStringLiteral("napomena");
        p.rabat = QStringLiteral("12,5");
        p.odgoda = QStringLiteral("30");
        p.nacinIsporuke = c.nacinIsporuke;
        p.kupac = c.kupac;
        p.dobavljac = c.dobavljac;
        const int sifra = masterdata::upisiNovogPartnera(company.db(), p);

        QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM PARTNERI WHERE SIFRA = ?"), { sifra });
        ASSERT_TRUE(q.next());
        const QSqlRecord r = q.record();
        EXPECT_EQ(r.value("NAZIV").toString(), p.naziv);
        EXPECT_EQ(r.value("ADRESA").toString(), p.adresa);
        EXPECT_EQ(r.value("MJESTO").toString(), p.mjesto);
        EXPECT_EQ(r.value("TELEFON").toString(), p.telefon);
        EXPECT_EQ(r.value("OIB").toString(), p.oib);
        EXPECT_EQ(r.value("MB/JMBG").toString(), p.mbJmbg);
        EXPECT_EQ(r.value("ZIRO_RACUN").toString(), p.ziroRacun);
        EXPECT_EQ(r.value("OSTALO").toString(), p.ostalo);
        // The text "12,5" arrives in the column as the number 12.5.
        EXPECT_DOUBLE_EQ(r.value("RABAT").toDouble(), 12.5);
        EXPECT_EQ(r.value("ODGODA").toInt(), 30);
        // Null and value are compared separately, because toInt gives 0 for a null as well and
        // would hide a stored zero.
        EXPECT_EQ(r.value("NacinIsporuke").isNull(), c.storedNacin.isNull());
        EXPECT_EQ(r.value("NacinIsporuke").toInt(), c.storedNacin.toInt());
        // A set flag is stored as -1, so code that compares the column with 1 would miss it.
        EXPECT_EQ(r.value("Kupac").toInt(), c.kupac ? -1 : 0);
        EXPECT_EQ(r.value("Dobavljac").toInt(), c.dobavljac ? -1 : 0);
        EXPECT_TRUE(r.value("Cjenik").isNull());
        EXPECT_EQ(r.value("IZABRAN").toInt(), 0);
    }
}

TEST_F(Partneri, OnlyTheTwoBuiltInNamesAreProtectedExactly)
{
    EXPECT_EQ(masterdata::zabranaBrisanjaPartnera(QStringLiteral("Prijenos iz prošle godine")),
        QStringLiteral("Prijenos iz prošle godine ne možete izbrisati"));
    EXPECT_EQ(masterdata::zabranaBrisanjaPartnera(QStringLiteral("Kupac u maloprodaji")),
        QStringLiteral("Kupca u maloprodaji ne možete izbrisati"));
    // Unlike the duplicate check, which ignores letter case, this comparison is exact: a small
    // first letter or a trailing blank is enough to lift the protection.
    for (const char *other : { "kupac u maloprodaji", "Prijenos iz prošle godine ", "Alfa" }) {
        EXPECT_EQ(masterdata::zabranaBrisanjaPartnera(QString::fromUtf8(other)), std::nullopt) << other;
        EXPECT_FALSE(masterdata::ugradeniPartner(QString::fromUtf8(other))) << other;
    }
    EXPECT_TRUE(masterdata::ugradeniPartner(QStringLiteral("Kupac u maloprodaji")));
}

} // namespace
