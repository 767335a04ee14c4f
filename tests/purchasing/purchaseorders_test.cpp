/*
 * Tests the functions behind the purchase order dialogs directly against a company database,
 * without any window. Lines are entered into a temporary table under a multiuser code, and posting
 * moves that code's lines under an order number together with a new header. Most tests follow this
 * path with enter() and post() and then compare the rows of both tables as text. The rest cover
 * changes to a posted order, the checks of typed numbers and suppliers, and the quantities
 * proposed from reservations and stock.
 */
#include "core/postingerror.h"
#include "purchasing/purchaseorderfixture.h"
#include "purchasing/purchaseorders.h"
#include "support/queryplans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velto::test::purchaseorders {
namespace {

using purchasing::StavkaNarudzbenice;
using Polje = purchasing::NeispravnaStavka::Polje;

// Two codes, so that a test can prove that posting or copying under one leaves the lines entered
// under the other alone.
constexpr int multiuser = 7;
constexpr int otherInstance = 8;

// GoogleTest builds a new fixture object for each test, and with it a new company, so order
// numbers start from 1 every time and no test sees another's lines.
class PurchaseOrders : public ::testing::Test, public PurchaseOrderCompany
{
protected:
    // Writes one line being entered. The number is only the one the line waits under; posting may
    // put it under another.
    void enter(int artikal, double kolicina, int code = multiuser, int broj = 1)
    {
        purchasing::UpisiStavkuNarudzbenicePrivremeno(db(), { skladiste, godina, broj, artikal, kolicina }, code);
    }

    // The number is text, as it comes from the input field, so that tests can also pass what is
    // not a number.
    purchasing::NovaNarudzbenica order(const QString &broj, int code = multiuser) const
    {
        return { skladiste, godina, broj, QDate(2024, 3, 6), dobavljac, QStringLiteral("virman"),
            QStringLiteral("za pekaru"), QStringLiteral("Dostava do 10.3."), code };
    }

    // Returns the number the order was really posted under, which differs from the typed one when
    // that is taken.
    int post(const QString &broj, int code = multiuser)
    {
        return purchasing::KnjiziNarudzbenicu(db(), order(broj, code));
    }
};

TEST_F(PurchaseOrders, PostingWritesTheHeaderAndMovesTheInstancesLinesUnderTheNumber)
{
    enter(brasno, 12.5);
    enter(kvasac, 3);
    // Entered under the other code but the same order number: the code alone keeps these lines
    // apart.
    enter(sol, 4, otherInstance);
    EXPECT_EQ(post(QStringLiteral("1")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_NARUDZBENICE, DATUM, SIFRA_PARTNERA, "
                                    "NACIN_PLACANJA, UPOTREBA, DODATNI_TEKST FROM NARUDZBENICE")),
        QStringList { QStringLiteral("1 2024 1 2024-03-06 %1 virman za pekaru Dostava do 10.3.").arg(dobavljac) });
    EXPECT_EQ(postedLines(), (QStringList { line(1, brasno, 12.5), line(1, kvasac, 3) }));
    EXPECT_TRUE(openLines(multiuser).isEmpty());
    EXPECT_EQ(openLines(otherInstance), QStringList { line(1, sol, 4) }) << "another instance's lines stay";

    // The number taken meanwhile: the next free one, whatever was typed.
    enter(sol, 2);
    // The blanks are ignored and 1 is taken, so the order gets 2. The salt was entered under
    // number 1 and is posted under 2 with the rest of the order.
    EXPECT_EQ(post(QStringLiteral(" 1 ")), 2);
    EXPECT_EQ(purchasing::NoviBrojNarudzbenice(db(), skladiste, godina), 3);
    // Numbers run separately for each year, so the next year starts at 1 again.
    EXPECT_EQ(purchasing::NoviBrojNarudzbenice(db(), skladiste, godina + 1), 1);
    EXPECT_EQ(purchasing::brojeviNarudzbenica(db(), skladiste, godina), (QList<int> { 1, 2 }));
}

// A number no one can post under is refused before anything is written; a
// line that cannot be moved takes the header back with it, and the lines
// wait for another attempt.
TEST_F(PurchaseOrders, AFailedPostingLeavesNothingAndKeepsTheLines)
{
    // A valid line waits, so the refusals below can only be due to the number and not to an empty
    // order.
    enter(brasno, 1);
    for (const char *typed : { "", "x", "0", "-3", "2,5" }) {
        try {
            post(QLatin1String(typed));
            // Reached only if post() did not throw. The handler for PostingError stands first, so
            // that a step failing halfway is not taken for a refusal made before anything was
            // written.
            ADD_FAILURE() << typed;
        } catch (const core::PostingError &) {
            ADD_FAILURE() << typed << " refused as a failed step";
        } catch (const Error &refused) {
            EXPECT_EQ(refused.message(), QStringLiteral("Nije ispravno upisan broj !")) << typed;
        }
    }
    // A line without an article, as no dialog writes it, cannot be posted.
    db().exec(QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE_PRIVREMENO (SKLADISTE, GODINA, BROJ_NARUDZBENICE, "
                             "SIFRA_ARTIKLA, KOLICINA, Multiuser_sifra) VALUES (1, 2024, 1, NULL, 2, ?)"),
        { multiuser });
    try {
        post(QStringLiteral("4"));
        ADD_FAILURE() << "posted";
    } catch (const core::PostingError &failed) {
        EXPECT_EQ(failed.step(), QStringLiteral("Greška kod knjiženja stavki narudžbenice"));
    }
    EXPECT_TRUE(rowsOf(QStringLiteral("SELECT * FROM NARUDZBENICE")).isEmpty());
    EXPECT_TRUE(postedLines().isEmpty());
    // The flour line and the one without an article. Had the posting kept the header or removed
    // the lines, the user could not simply try again.
    EXPECT_EQ(openLines(multiuser).size(), 2);
    EXPECT_TRUE(openLines(multiuser).contains(line(1, brasno, 1)))
        << "the lines keep the number they were entered under";
}

// The check refuses before anything is written, and the writers refuse
// what it refuses; a second line of an article is refused by the table.
TEST_F(PurchaseOrders, ALineIsRefusedWithoutAnArticleAQuantityAboveZeroOrWhenEnteredBefore)
{
    // Sets up the three situations the cases need: flour is both on posted order 1 and among the
    // lines being entered, salt is only on the posted order, and yeast is on neither.
    enter(brasno, 2);
    enter(sol, 1);
    post(QStringLiteral("1"));
    enter(brasno, 2);
    // Refused is found by the check, which names the field at fault. AlreadyEntered passes the
    // check and comes from the writer as an exception of its own. NotANumber makes the check
    // itself throw.
    enum class Outcome { Written, Refused, AlreadyEntered, NotANumber };
    struct Case
    {
        const char *name;
        QVariant artikal;
        double kolicina;
        bool posted; // the line goes into posted order 1
        Outcome outcome;
        std::optional<Polje> polje;
        const char *told;
    };
    // NaN is neither equal to zero nor below it, so it passes both of those comparisons and needs
    // a refusal of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        { "no article", QVariant(), 1, false, Outcome::Refused, Polje::Artikal, "Nije izabran artikal !" },
        { "an article gone", 999999, 1, true, Outcome::Refused, Polje::Artikal, "Nije izabran artikal !" },
        { "zero", kvasac, 0, false, Outcome::Refused, Polje::Kolicina, "Količina nesmije biti nula !" },
        { "negative", kvasac, -2, false, Outcome::Refused, Polje::Kolicina, "Količina ne može biti negativna !" },
        { "negative on a posted order", kvasac, -0.5, true, Outcome::Refused, Polje::Kolicina,
            "Količina ne može biti negativna !" },
        { "no number", kvasac, nan, false, Outcome::NotANumber, std::nullopt, nullptr },
        { "entered before", brasno, 5, false, Outcome::AlreadyEntered, std::nullopt, "Ovaj artikal je već upisan." },
        { "on the posted order", sol, 5, true, Outcome::AlreadyEntered, std::nullopt, "Ovaj artikal je već upisan." },
        { "a new line", kvasac, 0.25, false, Outcome::Written, std::nullopt, nullptr },
        { "a line added to the posted order", kvasac, 7, true, Outcome::Written, std::nullopt, nullptr },
    };
    for (const Case &c : cases) {
        // Order number 1 in every case: the posted order for the posted cases, the number of the
        // lines being entered for the others.
        const StavkaNarudzbenice stavka { skladiste, godina, 1, c.artikal, c.kolicina };
        if (c.outcome == Outcome::NotANumber) {
            EXPECT_THROW(purchasing::ProvjeriStavkuNarudzbenice(db(), stavka), Error) << c.name;
        } else {
            // The check alone comes first. An empty result means that it has no objection, which
            // is also expected for an article entered before.
            const std::optional<purchasing::NeispravnaStavka> refused
                = purchasing::ProvjeriStavkuNarudzbenice(db(), stavka);
            EXPECT_EQ(refused ? std::optional<Polje>(refused->polje) : std::nullopt, c.polje) << c.name;
            if (refused) {
                EXPECT_EQ(refused->poruka, QString::fromUtf8(c.told)) << c.name;
            }
        }
        // Stays empty when the line is written, which is what the cases without a text expect. The
        // writer is called even after the check has refused, to show that it does not rely on the
        // caller having asked.
        QString told;
        bool alreadyEntered = false;
        try {
            if (c.posted)
                purchasing::UpisiStavkuNarudzbeniceKnjizenu(db(), stavka);
            else
                purchasing::UpisiStavkuNarudzbenicePrivremeno(db(), stavka, multiuser);
        } catch (const purchasing::ArtikalVecUpisan &entered) {
            alreadyEntered = true;
            told = entered.message();
        } catch (const Error &error) {
            told = error.message();
        }
        EXPECT_EQ(alreadyEntered, c.outcome == Outcome::AlreadyEntered) << c.name;
        // For NaN the exact wording is left open; the message only has to name the quantity.
        if (c.outcome == Outcome::NotANumber)
            EXPECT_TRUE(told.contains(QStringLiteral("Količina"))) << c.name;
        else
            EXPECT_EQ(told, c.told ? QString::fromUtf8(c.told) : QString()) << c.name;
    }
    // Of the ten cases just the two Written ones left a row, and the refused duplicates did not
    // alter the quantities: flour is still 2, not 5 or 7, and salt is still 1. The order of the
    // rows relies on the fixture creating flour, yeast and salt with rising codes.
    EXPECT_EQ(openLines(multiuser), (QStringList { line(1, brasno, 2), line(1, kvasac, 0.25) }));
    EXPECT_EQ(postedLines(), (QStringList { line(1, brasno, 2), line(1, kvasac, 7), line(1, sol, 1) }));
}

// Also in a company whose line table has no relation to the headers that
// would take the lines with them.
TEST_F(PurchaseOrders, DeletingAnOrderTakesItsLinesAndNoOthers)
{
    // The table is built again without a foreign key, so no cascade can remove the lines and the
    // deletion has to do it itself.
    db().exec(QStringLiteral("DROP TABLE STAVKE_NARUDZBENICE"));
    db().exec(QStringLiteral("CREATE TABLE STAVKE_NARUDZBENICE (SKLADISTE INTEGER NOT NULL, GODINA INTEGER NOT NULL, "
                             "BROJ_NARUDZBENICE INTEGER NOT NULL, SIFRA_ARTIKLA INTEGER NOT NULL, KOLICINA REAL, "
                             "PRIMARY KEY (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA))"));
    enter(brasno, 2);
    post(QStringLiteral("1"));
    enter(kvasac, 3);
    post(QStringLiteral("2"));
    // An order that does not exist is reported by an exception, and order 1 and 2 are not touched
    // by the attempt.
    EXPECT_THROW(purchasing::ObrisiNarudzbenicu(db(), skladiste, godina, 9), purchasing::NepostojecaNarudzbenica);
    purchasing::ObrisiNarudzbenicu(db(), skladiste, godina, 1);
    EXPECT_EQ(purchasing::brojeviNarudzbenica(db(), skladiste, godina), QList<int> { 2 });
    EXPECT_EQ(postedLines(), QStringList { line(2, kvasac, 3) });

    // A new order under the freed number shows none of the deleted lines.
    enter(sol, 1);
    // Number 1 is free again and is accepted although order 2 exists. A flour line left over from
    // the deleted order would now turn up in this one.
    EXPECT_EQ(post(QStringLiteral("1")), 1);
    EXPECT_EQ(postedLines(), (QStringList { line(1, sol, 1), line(2, kvasac, 3) }));
}

TEST_F(PurchaseOrders, NovaCopiesAnOrdersLinesInPlaceOfThoseBeingEnteredOrKeepsThem)
{
    enter(brasno, 2);
    enter(kvasac, 3);
    post(QStringLiteral("1"));
    // Two lines that differ in their fate: the first is to be replaced by the copy, the second
    // belongs to the other instance and must stay.
    enter(sol, 9);
    enter(sol, 1, otherInstance);

    // No such order: the lines being entered stay.
    EXPECT_THROW(
        purchasing::KopirajNarudzbenicu(db(), skladiste, godina, 5, multiuser), purchasing::NepostojecaNarudzbenica);
    EXPECT_EQ(openLines(multiuser), QStringList { line(1, sol, 9) });

    // The return value is the supplier of the copied order. The salt line with quantity 9 is gone
    // afterwards, as the copy replaces the lines being entered and does not add to them.
    EXPECT_EQ(purchasing::KopirajNarudzbenicu(db(), skladiste, godina, 1, multiuser).toInt(), dobavljac);
    EXPECT_EQ(openLines(multiuser), (QStringList { line(1, brasno, 2), line(1, kvasac, 3) }));
    EXPECT_EQ(openLines(otherInstance), QStringList { line(1, sol, 1) });
    EXPECT_EQ(post(QStringLiteral("2")), 2);
    // The copied order keeps its own lines; posting the copy moves only the temporary ones.
    EXPECT_EQ(postedLines(),
        (QStringList { line(1, brasno, 2), line(1, kvasac, 3), line(2, brasno, 2), line(2, kvasac, 3) }));
}

TEST_F(PurchaseOrders, ThePostedHeaderTakesEachFieldAsItIsLeft)
{
    enter(brasno, 2);
    post(QStringLiteral("1"));
    using Polje = purchasing::PoljeNarudzbenice;
    // Each call changes a single field and leaves the others. The date goes in as ISO text and is
    // read back below as a QDate.
    purchasing::promijeniZaglavljeNarudzbenice(db(), skladiste, godina, 1, Polje::Datum, QStringLiteral("2024-04-02"));
    // Any partner's code is stored here, even that of the customer; the name read back below shows
    // that it is looked up among the partners by the code.
    purchasing::promijeniZaglavljeNarudzbenice(db(), skladiste, godina, 1, Polje::Dobavljac, kupac);
    purchasing::promijeniZaglavljeNarudzbenice(
        db(), skladiste, godina, 1, Polje::NacinPlacanja, QStringLiteral("gotovina"));
    purchasing::promijeniZaglavljeNarudzbenice(db(), skladiste, godina, 1, Polje::Upotreba, QStringLiteral("prodaja"));
    purchasing::promijeniZaglavljeNarudzbenice(db(), skladiste, godina, 1, Polje::DodatniTekst, QString());
    // Order 7 does not exist. The change then does nothing and does not throw, unlike deleting or
    // copying, and the last check confirms that no header came of it.
    purchasing::promijeniZaglavljeNarudzbenice(db(), skladiste, godina, 7, Polje::Upotreba, QStringLiteral("x"));
    const std::optional<purchasing::ZaglavljeNarudzbenice> header
        = purchasing::zaglavljeNarudzbenice(db(), skladiste, godina, 1);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->datum, QDate(2024, 4, 2));
    EXPECT_EQ(header->dobavljac.toInt(), kupac);
    EXPECT_EQ(header->nazivDobavljaca, QStringLiteral("Pekara Klas"));
    EXPECT_EQ(header->nacinPlacanja, QStringLiteral("gotovina"));
    EXPECT_EQ(header->upotreba, QStringLiteral("prodaja"));
    EXPECT_TRUE(header->dodatniTekst.isEmpty());
    EXPECT_FALSE(purchasing::zaglavljeNarudzbenice(db(), skladiste, godina, 7));
}

TEST_F(PurchaseOrders, TheNumberFieldKeepsAFreeNumberAndProposesTheNextForAnyOther)
{
    enter(brasno, 2);
    // Only number 3 is taken. So 2 is free and is kept although it lies below the highest, while
    // the proposal is one above the highest, 4, and not the first gap.
    post(QStringLiteral("3"));
    struct Case
    {
        const char *typed;
        const char *kept;
        const char *told;
    };
    const Case cases[] = {
        { "2", "2", nullptr },
        { "3", "4", "Narudžbenica pod ovim brojem je već napravljena !" },
        { "1a", "4", "Nije ispravno upisan broj !" },
        { "0", "4", "Nije ispravno upisan broj !" },
    };
    for (const Case &c : cases) {
        const purchasing::ProvjeraBroja checked
            = purchasing::provjeriBrojNarudzbenice(db(), skladiste, godina, QLatin1String(c.typed));
        EXPECT_EQ(checked.broj, QLatin1String(c.kept)) << c.typed;
        // No message and an empty one compare alike here, so a case without a text means that
        // nothing was told.
        EXPECT_EQ(checked.poruka.value_or(QString()), c.told ? QString::fromUtf8(c.told) : QString()) << c.typed;
    }
    EXPECT_EQ(purchasing::ProvjeriDobavljaca(db(), QVariant()), QStringLiteral("Nije izabran dobavljač !"));
    EXPECT_EQ(purchasing::ProvjeriDobavljaca(db(), 999999), QStringLiteral("Nije izabran dobavljač !"));
    // An empty result means that the supplier is accepted; otherwise it holds the message for the
    // user.
    EXPECT_FALSE(purchasing::ProvjeriDobavljaca(db(), dobavljac));
}

// What is reserved beyond the stock of the warehouse and year is proposed;
// lots elsewhere, of another year, and what open documents hold, count
// for nothing.
TEST_F(PurchaseOrders, TheQuantityProposedIsWhatIsReservedBeyondTheStock)
{
    // Flour: 10 reserved, 3 + 1 = 4 in stock here, so 6 are proposed. The two lots of 50 lie in
    // warehouse 2 and in the year before; counting either would bring the proposal down to zero.
    reserve(brasno, 10);
    lot(brasno, 3, 1);
    lot(brasno, 1, 2);
    lot(brasno, 50, 1, 2);
    lot(brasno, 50, 1, skladiste, godina - 1);
    // Clears the provisional quantity of the lots entered so far. The stock must still come to 4,
    // which shows that it is read from KOLICINA.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = 0"));
    reserve(kvasac, 3);
    lot(kvasac, 5);
    // 0.1 + 0.2 is slightly more than 0.3 in doubles, so reserved less stock is a tiny negative
    // number. The proposal must be exactly zero, as it must for yeast, where 3 - 5 is -2.
    reserve(sol, 0.3);
    lot(sol, 0.1);
    lot(sol, 0.2, 2);
    struct Case
    {
        int artikal;
        double rezervirano;
        double zaliha;
        double predlozeno;
    };
    for (const Case &c : { Case { brasno, 10, 4, 6 }, Case { kvasac, 3, 5, 0 }, Case { sol, 0.3, 0.3, 0 } }) {
        const std::optional<purchasing::ZalihaArtiklaNarudzbenice> stanje
            = purchasing::stanjeArtiklaNarudzbenice(db(), skladiste, godina, c.artikal);
        ASSERT_TRUE(stanje) << c.artikal;
        EXPECT_DOUBLE_EQ(stanje->rezervirano, c.rezervirano) << c.artikal;
        EXPECT_DOUBLE_EQ(stanje->zaliha, c.zaliha) << c.artikal;
        EXPECT_DOUBLE_EQ(stanje->predlozeno, c.predlozeno) << c.artikal;
    }
    EXPECT_EQ(
        purchasing::stanjeArtiklaNarudzbenice(db(), skladiste, godina, brasno)->jedinicaMjere, QStringLiteral("kg"));
    EXPECT_FALSE(purchasing::stanjeArtiklaNarudzbenice(db(), skladiste, godina, 999999));
    // No article chosen and an unknown article both give an empty result, not a row of zeros.
    EXPECT_FALSE(purchasing::stanjeArtiklaNarudzbenice(db(), skladiste, godina, QVariant()));

    // Only flour is short in warehouse 1; in warehouse 2 salt is too.
    const auto shortOf = [this](int naSkladistu) {
        QList<int> sifre;
        for (const purchasing::RezerviraniArtikal &a :
            purchasing::rezerviraniArtikliSNedovoljnomZalihom(db(), naSkladistu, godina))
            sifre << a.sifra;
        return sifre;
    };
    EXPECT_EQ(shortOf(skladiste), QList<int> { brasno });
    // The fixture raises one reserved quantity per article, whatever the warehouse. Flour is
    // covered in warehouse 2 by its lot of 50, while yeast and salt have no lot there at all.
    EXPECT_EQ(shortOf(2), (QList<int> { kvasac, sol }));
    EXPECT_EQ(purchasing::rezerviraniArtikliSNedovoljnomZalihom(db(), skladiste, godina).first().naziv,
        QStringLiteral("Brašno T-550"));
}

// The reserved articles are found through the reservations' lines, each
// article and its lots by their keys, however many articles there are.
TEST_F(PurchaseOrders, TheReservedArticlesAreFoundWithoutReadingTheArticles)
{
    // The expected text is SQLite's own wording of a query plan, which a database server does not
    // produce.
    if (db().onServer())
        GTEST_SKIP() << "the plans read are SQLite's";
    // The one walk is along the reservation lines' index of articles.
    EXPECT_EQ(fullScans(db(), purchasing::upitRezerviranihArtikala(), { skladiste, godina }),
        "SCAN STAVKE_REZERVACIJA USING COVERING INDEX STAVKE_REZERVACIJA_Artikal");
}

} // namespace
} // namespace velto::test::purchaseorders
