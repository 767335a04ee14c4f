/*
 * Checks that taking an article over from another company's database either finds the company's
 * article of that name or copies it whole, and that a refused copy adds no rows. Each case fills
 * two temporary companies through its prepare function and states the outcome. The one test body
 * counts the company's rows, runs the copy and compares the new counts with what the case
 * promises. Preparation has to come before the counting, since its rows would otherwise pass for
 * the copy's. A copied article is also compared with its source column by column.
 */
#include "db/database.h"
#include "sales/lines/externalarticlecopy.h"
#include "sales/lines/externaldatabase.h"
#include "state/programstate.h"
#include "stock/articles/code128.h"
#include "stock/articles/vehicles.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using namespace velto;

namespace {

// Declared ahead because the two types need each other: a case's prepare takes the fixture, and
// the fixture is parameterised by the case.
class ExternalArticleCopy;

struct CopyCase
{
    const char *name;
    // What the company and the source hold beyond the template's rows;
    // returns the source's article to copy.
    std::function<int(ExternalArticleCopy &)> prepare;
    // Found means the company's article count stays as it was, Copied that it grows by one,
    // Refused that ArtikalNijePrenesen is thrown.
    enum { Found, Copied, Refused } outcome;
    int groupsAdded = 0;
    int currenciesAdded = 0;
    const char *refusal = ""; // a part of the refusal's message
    bool vehicleRowsRefused = false; // the company refuses new vehicle rows
};

// GoogleTest picks this up when it prints a parameter; without it a case would appear as raw
// bytes.
void PrintTo(const CopyCase &c, std::ostream *os)
{
    *os << c.name;
}

// Both companies are made anew for each test, so the rows of one case cannot reach another. The
// helpers are public because the cases' lambdas and expectCopyOf call them from outside the class.
class ExternalArticleCopy : public ::testing::TestWithParam<CopyCase>
{
public:
    db::Database &company() { return companyDb.db(); }
    db::Database &source() { return sourceDb.db(); }

    static int add(db::Database &db, const QString &sql, const QVariantList &values)
    {
        return int(db.insert(sql, values));
    }
    static int group(db::Database &db, const QString &naziv, double veleprodajna, double maloprodajna)
    {
        return add(db,
            QStringLiteral("INSERT INTO GRUPE_A (NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA) "
                           "VALUES (?, ?, ?)"),
            { naziv, veleprodajna, maloprodajna });
    }
    static int currency(db::Database &db, const QString &naziv)
    {
        return add(db, QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES (?)"), { naziv });
    }
    void companyArticle(const QString &naziv, const QString &barkod)
    {
        add(company(), QStringLiteral("INSERT INTO ARTIKLI (NAZIV, BARKOD, GRUPA_P) VALUES (?, ?, ?)"),
            { naziv, barkod, test::pdv });
    }
    // An article of the source in a group and currency of its own, with
    // every copied column set.
    int sourceArticle(const QString &naziv, const QString &grupa = QStringLiteral("Čavli i vijci"),
        const QString &valuta = QStringLiteral("USD"), int grupaPoreza = test::pdv,
        const QVariant &barkod = QStringLiteral("3850123456"))
    {
        // The group and currency rows are inserted while the value list is built, so they exist by
        // the time the article's own INSERT runs. REZERVIRANO is 7 so that a copy taking it over
        // would show, as expectCopyOf wants 0 there.
        return add(source(),
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, NAPOMENA, "
                           "PAKOVANJE, CIJENA_U_VALUTI, VALUTA, BARKOD, REZERVIRANO) "
                           "VALUES (?, 'kg', ?, ?, 4.5, 'V-08', 'Pocinčano', 12, 3.75, ?, ?, 7)"),
            { naziv, group(source(), grupa, 20, 35), grupaPoreza, currency(source(), valuta), barkod });
    }

protected:
    int count(const char *table) { return company().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    test::TempCompany companyDb;
    test::TempCompany sourceDb;
};

// The copy holds the source's columns, its group's and currency's names,
// and the source's vehicle row or none.
void expectCopyOf(ExternalArticleCopy &t, int copy, int original)
{
    const char *columns = "A.NAZIV, A.JED_M, A.GRUPA_P, A.MIN_ZAL, A.OPIS, A.NAPOMENA, A.PAKOVANJE, A.CIJENA_U_VALUTI, "
                          "A.BARKOD, G.NAZIV AS GRUPA, V.NAZIV AS VALUTA";
    // The inner joins make the group and currency part of the claim: a copy whose GRUPA_A or
    // VALUTA matches no row yields no record and stops at the assertion below. Their names are
    // compared rather than their keys, since each company numbers its own rows.
    const QString sql = QStringLiteral("SELECT %1 FROM ARTIKLI A INNER JOIN GRUPE_A G ON G.SIFRA = A.GRUPA_A "
                                       "INNER JOIN VALUTE V ON V.SIFRA = A.VALUTA WHERE A.SIFRA = ?")
                            .arg(QLatin1String(columns));
    QSqlQuery copied = t.company().exec(sql, { copy });
    QSqlQuery source = t.source().exec(sql, { original });
    ASSERT_TRUE(copied.next());
    ASSERT_TRUE(source.next());
    const QSqlRecord wanted = source.record();
    // Eleven columns are compared, so indexes 9 and 10 are the group and currency names. A
    // company's 'usd' has to pass for the source's 'USD', hence the upper case for those two.
    for (int i = 0; i < wanted.count(); ++i) {
        // A group or currency found by its name (the last two) may write
        // it otherwise.
        const bool byName = i >= wanted.count() - 2;
        EXPECT_EQ(byName ? copied.value(i).toString().toUpper() : copied.value(i).toString(),
            byName ? source.value(i).toString().toUpper() : source.value(i).toString())
            << wanted.fieldName(i).toStdString();
    }
    // These two columns are not taken from the source: a new article has nothing reserved, though
    // the source reserves 7, and BarCodeString has to be the Code 128 text of the barcode.
    QSqlQuery own
        = t.company().exec(QStringLiteral("SELECT REZERVIRANO, BarCodeString FROM ARTIKLI WHERE SIFRA = ?"), { copy });
    ASSERT_TRUE(own.next());
    EXPECT_EQ(own.value(0).toDouble(), 0);
    EXPECT_EQ(own.value(1).toString(), stock::Code128Tekst(source.value(QStringLiteral("BARKOD")).toString()));
    EXPECT_EQ(stock::podaciVozila(t.company(), copy), stock::podaciVozila(t.source(), original));
}

TEST_P(ExternalArticleCopy, FindsOrCopiesTheArticleInOneTransaction)
{
    const CopyCase &c = GetParam();
    const int original = c.prepare(*this);
    const int articles = count("ARTIKLI"), groups = count("GRUPE_A"), currencies = count("VALUTE"),
              vehicles = count("ARTIKLI_VOZILA");

    ProgramState s;
    s.VanjskiIzvorArtikalaPutanja = sourceDb.path();
    const std::unique_ptr<db::Database> external = sales::openExternalArticleSource(s, {});
    // Empty unless the case asks for it; once set up, the refusal stays in force until the test
    // ends.
    std::optional<test::RefusedWrites> refused;
    if (c.vehicleRowsRefused)
        refused.emplace(company(), QStringLiteral("INSERT"), QStringLiteral("ARTIKLI_VOZILA"), QStringLiteral("1 = 1"),
            QStringLiteral("Zaključano"));
    int sifra = 0;
    QString refusal;
    // Only ArtikalNijePrenesen is caught, so an unrelated exception fails the test instead of
    // passing for a refusal.
    try {
        sifra = sales::PrenesiArtikalIzVanjskeBaze(company(), *external, original);
    } catch (const sales::ArtikalNijePrenesen &error) {
        refusal = error.message();
    }

    if (c.outcome == CopyCase::Refused) {
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal))) << refusal.toStdString();
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("Artikal nije prenesen iz vanjske baze podataka: ")));
        EXPECT_EQ(count("ARTIKLI"), articles);
        EXPECT_EQ(count("ARTIKLI_VOZILA"), vehicles);
    } else {
        // A fatal check, because sifra is still 0 after a refusal and the lookups below would have
        // no article to find.
        ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        const QVariant naziv
            = source().scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { original });
        // Upper case on both sides, because a found article keeps the company's spelling: 'ČAVAO
        // ŠIROKI' stands for 'čavao široki'.
        EXPECT_EQ(company().scalar(QStringLiteral("SELECT UPPER(NAZIV) FROM ARTIKLI WHERE SIFRA = ?"), { sifra }),
            QVariant(naziv.toString().toUpper()));
        EXPECT_EQ(count("ARTIKLI"), articles + (c.outcome == CopyCase::Copied ? 1 : 0));
        if (c.outcome == CopyCase::Copied)
            expectCopyOf(*this, sifra, original);
        // Copied again, the copy is found.
        EXPECT_EQ(sales::PrenesiArtikalIzVanjskeBaze(company(), *external, original), sifra);
    }
    // Counted after the second copy as well, so a repeat that added its group or currency again
    // would show here. For a refused case both expected additions are zero.
    EXPECT_EQ(count("GRUPE_A"), groups + c.groupsAdded);
    EXPECT_EQ(count("VALUTE"), currencies + c.currenciesAdded);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExternalArticleCopy,
    ::testing::Values(
        // The company's own article, with other columns, is taken as it is.
        CopyCase { "ExistingName",
            [](ExternalArticleCopy &t) {
                // The source's article has a group and a currency the company lacks, yet neither
                // is added: an article that is found needs no new rows.
                t.companyArticle(QStringLiteral("ČAVAO ŠIROKI"), QStringLiteral("111"));
                return t.sourceArticle(QStringLiteral("čavao široki"));
            },
            CopyCase::Found },
        CopyCase { "NewArticleWithNewGroupAndCurrency",
            [](ExternalArticleCopy &t) { return t.sourceArticle(QStringLiteral("Vijak M8")); }, CopyCase::Copied, 1,
            1 },
        // Names compare over the Croatian letters; the group keeps its margins.
        CopyCase { "GroupAndCurrencyExistingByName",
            [](ExternalArticleCopy &t) {
                ExternalArticleCopy::group(t.company(), QStringLiteral("ČAVLI I VIJCI"), 5, 5);
                ExternalArticleCopy::currency(t.company(), QStringLiteral("usd"));
                return t.sourceArticle(QStringLiteral("Vijak M10"));
            },
            CopyCase::Copied },
        CopyCase { "WithoutBarcode",
            [](ExternalArticleCopy &t) {
                // EUR adds no currency here while USD does in other cases, so the company already
                // holds one of that name and only the group is new.
                return t.sourceArticle(
                    QStringLiteral("Vijak M12"), QStringLiteral("Vijci"), QStringLiteral("EUR"), test::pdv, QVariant());
            },
            CopyCase::Copied, 1 },
        CopyCase { "VehicleRow",
            [](ExternalArticleCopy &t) {
                const int vozilo = t.sourceArticle(QStringLiteral("Škoda Octavia"), QStringLiteral("Vozila"));
                stock::oznaciVozilo(t.source(), vozilo, true);
                stock::PodaciVozila podaci;
                // Each field gets a text of its own, 'podatak 1', 'podatak 2' and so on, so a
                // swapped or dropped field would fail the comparison.
                for (std::size_t i = 0; i < podaci.size(); ++i)
                    podaci[i] = QStringLiteral("podatak %1").arg(i + 1);
                stock::upisiPodatkeVozila(t.source(), vozilo, podaci);
                return vozilo;
            },
            CopyCase::Copied, 1, 1 },
        CopyCase { "MissingTaxGroupRefused",
            [](ExternalArticleCopy &t) {
                // The tax group is added to the source alone. The copy adds a missing group or
                // currency by name, but a missing tax group refuses the article.
                const int grupa = ExternalArticleCopy::add(
                    t.source(), QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 10%', 10)"), {});
                return t.sourceArticle(
                    QStringLiteral("Vijak M14"), QStringLiteral("Vijci"), QStringLiteral("USD"), grupa);
            },
            CopyCase::Refused, 0, 0, "grupe poreza" },
        CopyCase { "MissingSourceArticleRefused", [](ExternalArticleCopy &) { return 999999; }, CopyCase::Refused, 0, 0,
            "artikla šifre 999999 nema" },
        // The group and currency added before the refused row go with it.
        CopyCase { "BarcodeTakenLeavesNothing",
            [](ExternalArticleCopy &t) {
                t.companyArticle(QStringLiteral("Drugi"), QStringLiteral("3850123456"));
                return t.sourceArticle(QStringLiteral("Vijak M16"));
            },
            CopyCase::Refused },
        CopyCase { "RefusedVehicleRowLeavesNothing",
            [](ExternalArticleCopy &t) {
                // The company refuses the ARTIKLI_VOZILA row in this case, and the unchanged
                // counts show that the article, its group and its currency do not outlive that
                // refusal.
                const int vozilo = t.sourceArticle(QStringLiteral("Kombi"), QStringLiteral("Vozila"));
                stock::oznaciVozilo(t.source(), vozilo, true);
                return vozilo;
            },
            CopyCase::Refused, 0, 0, "Zaključano", true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
