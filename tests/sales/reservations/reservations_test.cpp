/*
 * Posts, prints and deletes reservations through the sales functions, without a window, and
 * compares the tables afterwards. Entered lines wait in STAVKE_REZERVACIJA_PRIVREMENO under a
 * multiuser code; posting moves the lines of its code to STAVKE_REZERVACIJA, writes the header to
 * REZERVACIJE and adds the quantities to REZERVIRANO in ARTIKLI, and deleting takes all of that
 * back. A test therefore calls line() before post(). Where a call must change nothing, the four
 * tables are dumped before and after it and the dumps compared.
 */
#include "core/postingerror.h"
#include "reports/printfixture.h"
#include "reports/prints/documentprints.h"
#include "sales/reservations/reservations.h"
#include "support/pdftext.h"
#include "support/receivingnotes.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::test::reservations {
namespace {

// Lines and headers are written under this warehouse and year. Tests use warehouse 2, year 2013
// and godina + 1 as foreign ones, so these values must stay different from those.
constexpr int skladiste = 1;
constexpr int godina = 2012;
// Ties entered lines to the posting that takes them. A second instance uses multiuser + 1, which
// an expected row spells out as 8.
constexpr int multiuser = 7;
constexpr int veleprodaja = 2; // the template's condition, tax treatment 10
const QDate datum(2012, 3, 6);

// Two articles, one with an empty reserved quantity, a customer, and the
// reservation lines being entered under a multiuser code, written as the
// line dialog writes them.
class Reservations : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Pekara Klas', -1)")));
        // Starts with 2 reserved, so that a posting which overwrote the quantity instead of adding
        // to it would show.
        brasno = int(db().insert(QStringLiteral(
            "INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, REZERVIRANO) VALUES ('Brašno T-550', 'B1', 'kg', 2)")));
        // NULL matters here: in SQL NULL + 3 is NULL, so a plain addition would leave the field
        // empty after posting.
        kvasac = int(db().insert(QStringLiteral(
            "INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, REZERVIRANO) VALUES ('Kvasac', 'K1', 'kom', NULL)")));
    }

    db::Database &db() { return company.db(); }

    // The number in broj is not what decides where a line ends up: a line entered with 1 is posted
    // under 2 when 1 is taken. The code decides. Pass `on` to write through a second connection.
    void line(int artikal, double kolicina, int code = multiuser, int broj = 1, db::Database *on = nullptr)
    {
        (on ? *on : db())
            .exec(QStringLiteral("INSERT INTO STAVKE_REZERVACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_REZERVACIJE, "
                                 "SIFRA_ARTIKLA, KOLICINA, TIP_OPOREZIVANJA, Multiuser_sifra) "
                                 "VALUES (?, ?, ?, ?, ?, 10, ?)"),
                { skladiste, godina, broj, artikal, kolicina, code });
    }

    // The values fill the struct by position, so their order must follow its members. The number
    // stays text because posting itself reads and checks what was typed.
    sales::NovaRezervacija reservation(const QString &broj, int code = multiuser) const
    {
        return { skladiste, godina, broj, datum, kupac, veleprodaja, code };
    }

    // Returns the number really used, which differs from `broj` when that one is taken.
    int post(const QString &broj, db::Database *on = nullptr)
    {
        return sales::KnjiziRezervaciju(on ? *on : db(), reservation(broj));
    }

    // Returned as a QVariant, so that a test can compare the stored value itself, an empty one
    // included, and not just its reading as a number.
    QVariant reserved(int artikal)
    {
        return db().scalar(QStringLiteral("SELECT REZERVIRANO FROM ARTIKLI WHERE SIFRA = ?"), { artikal });
    }

    // Each line of a table as text, in key order.
    QStringList rowsOf(const QString &sql)
    {
        // Cells are joined by one space and an empty field becomes an empty string. The order of
        // the rows comes from the query, so one that can give several rows needs its own ORDER BY.
        QSqlQuery q = db().exec(sql);
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join(u' ');
        }
        return rows;
    }

    QStringList postedLines()
    {
        return rowsOf(QStringLiteral("SELECT BROJ_REZERVACIJE, SIFRA_ARTIKLA, KOLICINA, TIP_OPOREZIVANJA "
                                     "FROM STAVKE_REZERVACIJA ORDER BY BROJ_REZERVACIJE, SIFRA_ARTIKLA"));
    }

    // Covers the tables that posting and deleting write to. A table missing here could change
    // without the before and after comparisons noticing.
    QStringList everything()
    {
        return tableDump(db(),
            { QStringLiteral("REZERVACIJE"), QStringLiteral("STAVKE_REZERVACIJA"),
                QStringLiteral("STAVKE_REZERVACIJA_PRIVREMENO"), QStringLiteral("ARTIKLI") });
    }

    int kupac = 0;
    int brasno = 0;
    int kvasac = 0;
};

TEST_F(Reservations, PostingReservesTheLinesAndPrintsAndDeletingGivesThemBack)
{
    line(brasno, 12.5);
    line(kvasac, 3);
    line(brasno, 99, multiuser + 1); // another instance's reservation stays its own

    EXPECT_EQ(post(QStringLiteral("1")), 1);
    // 2 + 12.5 = 14.5; had the line of code 8 been taken too, it would be 113.5.
    EXPECT_DOUBLE_EQ(reserved(brasno).toDouble(), 14.5);
    // An empty reserved quantity counts as none.
    EXPECT_DOUBLE_EQ(reserved(kvasac).toDouble(), 3);
    EXPECT_EQ(postedLines(),
        (QStringList { QStringLiteral("1 %1 12.5 10").arg(brasno), QStringLiteral("1 %1 3 10").arg(kvasac) }));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT SKLADISTE, GODINA, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\" "
                                    "FROM REZERVACIJE")),
        QStringList { QStringLiteral("1 2012 2012-03-06 %1 2").arg(kupac) });
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT Multiuser_sifra, KOLICINA FROM STAVKE_REZERVACIJA_PRIVREMENO")),
        QStringList { QStringLiteral("8 99") });

    // Printed at once, as the paper shows it.
    reports::IspisRezervacije(skladiste, 1, 1);
    // An ASSERT, because first() below needs an element.
    ASSERT_EQ(printed.size(), 1);
    const QString text = pdfText(printed.first(), folder.filePath(QStringLiteral("rezervacija.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("REZERVACIJA br. 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pekara Klas"))) << text.toStdString();
    // The paper shows a decimal comma, while the table text above has a point.
    EXPECT_TRUE(hasRow(text, { QStringLiteral("Brašno T-550"), QStringLiteral("12,5") })) << text.toStdString();
    EXPECT_TRUE(hasRow(text, { QStringLiteral("Kvasac"), QStringLiteral("3") })) << text.toStdString();

    sales::ObrisiRezervaciju(db(), skladiste, godina, 1);
    EXPECT_DOUBLE_EQ(reserved(brasno).toDouble(), 2);
    EXPECT_DOUBLE_EQ(reserved(kvasac).toDouble(), 0);
    EXPECT_TRUE(postedLines().isEmpty());
    EXPECT_FALSE(sales::zaglavljeRezervacije(db(), skladiste, godina, 1).has_value());
}

TEST_F(Reservations, ANegativeLineLowersAndALinelessReservationChangesNothing)
{
    line(brasno, -0.5);
    post(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(reserved(brasno).toDouble(), 1.5);

    const QVariant before = reserved(kvasac);
    // The first posting used up the entered line, so this one has a header and no lines, yet still
    // takes a number.
    EXPECT_EQ(post(QStringLiteral("2")), 2);
    EXPECT_EQ(reserved(kvasac), before);
    EXPECT_EQ(postedLines(), QStringList { QStringLiteral("1 %1 -0.5 10").arg(brasno) });
    EXPECT_EQ(sales::brojeviRezervacija(db(), skladiste, godina), (QList<int> { 1, 2 }));
}

// The number typed, against what is posted: a free one is taken as typed,
// a taken one gives the highest plus one.
TEST_F(Reservations, TheTypedNumberIsUsedWhenFreeAndTheNextFreeOneWhenTaken)
{
    struct Case
    {
        QList<int> posted;
        const char *typed;
        int number;
        int nextProposal;
    };
    // With 1 and 2 posted, " 1 " is read as 1 despite the spaces, is taken, and becomes 2 + 1 = 3.
    // With 3 posted, a typed 1 is free and used, and the next proposal is still 3 + 1 = 4.
    const Case cases[] = {
        { {}, "1", 1, 2 },
        { { 1, 2 }, "2", 3, 4 },
        { { 1, 2 }, " 1 ", 3, 4 },
        { { 1 }, "7", 7, 8 },
        { { 3 }, "1", 1, 4 },
    };
    for (const Case &c : cases) {
        // Empties the header table, so that the numbers of the previous case do not count in this
        // one.
        db().exec(QStringLiteral("DELETE FROM REZERVACIJE"));
        for (int broj : c.posted)
            db().exec(
                QStringLiteral("INSERT INTO REZERVACIJE (SKLADISTE, GODINA, \"BROJ REZERVACIJE\") VALUES (?, ?, ?)"),
                { skladiste, godina, broj });
        // Another warehouse's and another year's numbers count for nothing.
        db().exec(QStringLiteral("INSERT INTO REZERVACIJE (SKLADISTE, GODINA, \"BROJ REZERVACIJE\") VALUES (2, ?, 50), "
                                 "(?, 2013, 60)"),
            { godina, skladiste });
        // Entered anew for each case, because a posting uses its lines up.
        line(brasno, 1);
        EXPECT_EQ(post(QString::fromLatin1(c.typed)), c.number) << c.typed;
        EXPECT_EQ(sales::NoviBrojRezervacije(db(), skladiste, godina), c.nextProposal) << c.typed;
    }
}

TEST_F(Reservations, AnotherInstancePostingTheProposedNumberFirstMovesThisOneOn)
{
    const auto other = company.openAnother();
    line(brasno, 4);
    line(kvasac, 6, multiuser + 1, 1, other.get());
    // Both connections are offered 1, since proposing a number does not hold it. The order of the
    // two postings below then decides who gets it.
    ASSERT_EQ(sales::NoviBrojRezervacije(db(), skladiste, godina), 1);
    ASSERT_EQ(sales::NoviBrojRezervacije(*other, skladiste, godina), 1);

    EXPECT_EQ(sales::KnjiziRezervaciju(*other, reservation(QStringLiteral("1"), multiuser + 1)), 1);
    EXPECT_EQ(post(QStringLiteral("1")), 2);
    EXPECT_EQ(postedLines(),
        (QStringList { QStringLiteral("1 %1 6 10").arg(kvasac), QStringLiteral("2 %1 4 10").arg(brasno) }));
    // 2 + 4 = 6 here, and 0 + 6 = 6 for the article posted through the other connection.
    EXPECT_DOUBLE_EQ(reserved(brasno).toDouble(), 6);
    EXPECT_DOUBLE_EQ(reserved(kvasac).toDouble(), 6);
}

TEST_F(Reservations, ANumberBelowOneOrNoNumberIsRefusedAndNothingIsWritten)
{
    line(brasno, 4);
    // Taken after line(), so that the dump also proves the entered line survives. That same line
    // serves all five refusals.
    const QStringList before = everything();
    for (const char *typed : { "", "x", "0", "-3", "1,5" }) {
        try {
            post(QString::fromLatin1(typed));
            ADD_FAILURE() << "posted under " << typed;
        } catch (const Error &refusal) {
            EXPECT_EQ(refusal.message(), QStringLiteral("Nije ispravno upisan broj !")) << typed;
        }
        EXPECT_EQ(everything(), before) << typed;
    }
}

TEST_F(Reservations, AnArticleGoneFailsThePostingAndNothingOfItRemains)
{
    line(brasno, 4);
    line(kvasac, 1);
    // Deleted after its line was entered. The other line is still valid, so the dump shows whether
    // its part was undone too.
    db().exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), { kvasac });
    const QStringList before = everything();
    try {
        post(QStringLiteral("1"));
        ADD_FAILURE() << "posted";
    } catch (const core::PostingError &failure) {
        // The step says which operation failed and the message why; the two are kept apart.
        EXPECT_EQ(failure.step(), QStringLiteral("Greška kod knjiženja rezervacije"));
        EXPECT_EQ(failure.message(), QStringLiteral("Artikal šifre %1 ne postoji.").arg(kvasac));
    }
    EXPECT_EQ(everything(), before);
    // The same lines post once the article is back out of them.
    db().exec(QStringLiteral("DELETE FROM STAVKE_REZERVACIJA_PRIVREMENO WHERE SIFRA_ARTIKLA = ?"), { kvasac });
    EXPECT_EQ(post(QStringLiteral("1")), 1);
}

// A company whose line table has no relation to its header still loses a
// deleted reservation's lines with it, so that the number proposed again
// starts empty; a line whose article is gone is passed over.
TEST_F(Reservations, ADeletedReservationTakesItsLinesAlsoWithoutTheRelation)
{
    // The table made below has no foreign key, so the database does not remove lines along with
    // their header. Its primary key would also reject the second posting of the same article under
    // 1 if the old line were still there.
    db().exec(QStringLiteral("DROP TABLE STAVKE_REZERVACIJA"));
    db().exec(
        QStringLiteral("CREATE TABLE STAVKE_REZERVACIJA (SKLADISTE INTEGER NOT NULL, GODINA INTEGER NOT NULL, "
                       "BROJ_REZERVACIJE INTEGER NOT NULL, SIFRA_ARTIKLA INTEGER NOT NULL, KOLICINA REAL DEFAULT 0, "
                       "TIP_OPOREZIVANJA INTEGER DEFAULT 0, "
                       "PRIMARY KEY (SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA))"));
    line(brasno, 4);
    line(kvasac, 1);
    post(QStringLiteral("1"));
    // The posted line now points to no article, so deleting has no reserved quantity to lower for
    // it and must still go through.
    db().exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), { kvasac });

    sales::ObrisiRezervaciju(db(), skladiste, godina, 1);
    EXPECT_TRUE(postedLines().isEmpty());
    EXPECT_DOUBLE_EQ(reserved(brasno).toDouble(), 2);
    ASSERT_EQ(sales::NoviBrojRezervacije(db(), skladiste, godina), 1);
    line(brasno, 5);
    post(QStringLiteral("1"));
    EXPECT_EQ(postedLines(), QStringList { QStringLiteral("1 %1 5 10").arg(brasno) });
}

TEST_F(Reservations, DeletingANumberThatIsNoReservationChangesNothing)
{
    line(brasno, 4);
    post(QStringLiteral("1"));
    const QStringList before = everything();
    // First a number not posted in this year, then a posted number in the wrong year: both parts
    // have to match.
    EXPECT_THROW(sales::ObrisiRezervaciju(db(), skladiste, godina, 2), sales::NepostojecaRezervacija);
    EXPECT_THROW(sales::ObrisiRezervaciju(db(), skladiste, godina + 1, 1), sales::NepostojecaRezervacija);
    EXPECT_EQ(everything(), before);
}

TEST_F(Reservations, TheDateIsCorrectedAndTheHeaderShowsTheNames)
{
    line(brasno, 4);
    post(QStringLiteral("1"));
    sales::promijeniDatumRezervacije(db(), skladiste, godina, 1, QDate(2012, 4, 2));
    sales::promijeniDatumRezervacije(db(), skladiste, godina, 9, QDate(2012, 5, 2)); // none: nothing
    const std::optional<sales::ZaglavljeRezervacije> h = sales::zaglavljeRezervacije(db(), skladiste, godina, 1);
    // An ASSERT, because h is dereferenced below.
    ASSERT_TRUE(h);
    EXPECT_EQ(h->datum, QDate(2012, 4, 2));
    EXPECT_EQ(h->kupac, QStringLiteral("Pekara Klas"));
    EXPECT_EQ(h->uvjetProdaje, QStringLiteral("Veleprodaja"));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT DATUM FROM REZERVACIJE")), QStringList { QStringLiteral("2012-04-02") });
}

TEST_F(Reservations, LinesAreTakenOnlyForAnExistingCustomerAndCondition)
{
    struct Case
    {
        QVariant kupac;
        QVariant uvjet;
        std::optional<QString> refusal;
    };
    // An empty, zero or unknown key is refused, and a key given as text is accepted like a number.
    // std::nullopt means no refusal.
    const Case cases[] = {
        { QVariant(), veleprodaja, QStringLiteral("Nije izabran kupac !") },
        { 0, veleprodaja, QStringLiteral("Nije izabran kupac !") },
        { 9999, veleprodaja, QStringLiteral("Nije izabran kupac !") },
        { kupac, QVariant(), QStringLiteral("Nije izabran uvjet prodaje !") },
        { QString::number(kupac), 9999, QStringLiteral("Nije izabran uvjet prodaje !") },
        { QString::number(kupac), QStringLiteral("2"), std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(sales::ProvjeriRezervaciju(db(), c.kupac, c.uvjet), c.refusal) << c.kupac.toString().toStdString();
}

} // namespace
} // namespace velto::test::reservations
