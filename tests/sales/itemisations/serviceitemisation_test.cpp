/*
 * Runs sales::AutomatskaSpecifikacijaUsluga against a temporary company and reads the tables back
 * to see what it wrote, took from the lots and booked. The fixture lays down the articles,
 * services, lots and an opening book row; a test then adds an invoice with invoice() and posts it
 * through itemise(), which commits only if nothing was thrown. The two steps go in that order,
 * since the call is given just the invoice's key and finds the lines in the database. Expected
 * quantities are the service's quantity times what one unit of it uses, and the book is expected
 * to fall by those quantities at the wholesale price.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/itemisations/serviceitemisation.h"
#include "stock/engine/tradebook.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A warehouse whose invoices sell services that use a shampoo and a dye,
// each in its single lot, after a book stock value of 1000.
class ServiceItemisation : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;
    static constexpr int knjiga = 2; // a book other than the till's: the link keeps it
    static constexpr int code = 41;  // the instance's second code
    static constexpr int handCode = 40; // a specifikacija being entered by hand
    const QDate datum { 2026, 12, 14 };
    const QString gathering = QStringLiteral("Greška kod upisa stavki specifikacije artikala vezanih na uslugu");

    ServiceItemisation()
    {
        // The rows are built from the bottom up: uses() and lot() need the codes that article()
        // and service() return, so those calls come first. The shampoo is created before the dye,
        // which the first test relies on when it reads lines by article code.
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Salon')"), { skladiste });
        sampon = article("Šampon");
        boja = article("Boja");
        pranje = service("Pranje");
        bojanje = service("Bojanje");
        uses(pranje, sampon, 2);
        uses(bojanje, sampon, 1);
        uses(bojanje, boja, 0.5);
        lot(sampon, 20, 4, 10);
        lot(boja, 10, 6, 15);
        // This row takes number 1 in the trade book, so the first posting of a test is row 2, and
        // a test where nothing was posted still counts one row.
        stock::TradeBookRow opening;
        opening.skladiste = skladiste;
        opening.godina = godina;
        opening.tipDokumenta = QStringLiteral("PRIMKA");
        opening.brojDokumenta = 1;
        opening.datum = datum;
        opening.nabavaVrijednost = 1000;
        stock::appendWholesaleRow(db(), opening);
    }

    db::Database &db() { return company.db(); }

    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), { QString::fromUtf8(naziv) }));
    }
    int service(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M) VALUES (?, 'kom')"),
            { QString::fromUtf8(naziv) }));
    }
    // The quantity is for one unit of the service: five of bojanje at 0.5 each need 2.5 of the
    // dye.
    void uses(int usluga, int artikal, double kolicina)
    {
        db().exec(QStringLiteral("INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA (USLUGA, ARTIKAL, KOLICINA) VALUES (?, ?, ?)"),
            { usluga, artikal, kolicina });
    }
    void lot(int artikal, double kolicina, double nabavna, double veleprodajna)
    {
        // KOLICINA and KOLICINA_PRIVREMENO start equal, meaning that no line being entered holds
        // any of the goods yet. The lot number is 0, the same that the invoice lines and onLot()
        // use.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, 0, ?, ?, ?, ?, ?)"),
            { skladiste, godina, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }
    double onLot(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                                   "AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina, artikal })
            .toDouble();
    }

    // A posted invoice and its lines: services, and an article line that
    // the specifikacija leaves alone.
    void invoice(int broj, const QList<std::pair<int, double>> &usluge)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (?, ?, ?, ?, ?)"),
            { skladiste, knjiga, godina, broj, db::isoDate(datum) });
        // This one shampoo must not be counted as a need of the services. If it were, the first
        // test would find 12 on its line instead of 11.
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, KOLICINA) VALUES (?, ?, ?, ?, 'ART', ?, 0, 1)"),
            { skladiste, knjiga, godina, broj, sampon });
        // SIFRA holds a service's code here and an article's code in the line above. The two are
        // numbered in separate tables and can coincide, so TIP_STAVKE is what tells them apart.
        for (const auto &[usluga, kolicina] : usluge)
            db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                     "SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (?, ?, ?, ?, 'USL', ?, 0, ?)"),
                { skladiste, knjiga, godina, broj, usluga, kolicina });
    }

    // Posts as an invoice's posting does: committed only when all went.
    int itemise(int broj, const QString &metoda = QStringLiteral("Prosječna cijena"))
    {
        // An exception from the call skips the commit, so the work is dropped when the transaction
        // goes out of scope. The refusal test depends on this to find the tables unchanged.
        db::Transaction transaction(db());
        // The key's first four members are all whole numbers given by position, so swapping two of
        // them would still compile and would look for another invoice.
        const int specifikacija = sales::AutomatskaSpecifikacijaUsluga(db(), { skladiste, knjiga, godina, broj, metoda, code });
        transaction.commit();
        return specifikacija;
    }

    int count(const char *table)
    {
        // A table's name cannot be bound as a parameter, so it is put into the text of the query.
        // Pass literals here, not data.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // GoogleTest builds a new fixture for every test, so each one starts with its own company, and
    // numbers of invoices and specifikacije begin again.
    test::TempCompany company;
    // Zero until the constructor's body has inserted the rows and filled in the real codes.
    int sampon = 0, boja = 0, pranje = 0, bojanje = 0;
};

TEST_F(ServiceItemisation, PostsTheArticlesOfTheServicesAsASpecifikacijaLinkedToTheInvoice)
{
    // A specifikacija entered by hand: the next number follows it, and its
    // lines being entered stay.
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) VALUES (?, ?, 4)"),
        { skladiste, godina });
    // The line carries number 5, the very number the automatic specifikacija is about to get, but
    // another Multiuser_sifra. Clearing the temporary lines by number instead of by code would
    // delete it.
    db().exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) VALUES (?, ?, 5, ?, 0, 1, ?)"),
        { skladiste, godina, sampon, handCode });
    // Three washes need 6 of the shampoo, five dyes 5 more and 2.5 of dye.
    invoice(7, { { pranje, 3 }, { bojanje, 5 } });
    // The highest number present is 4, so 5 is next. The queries below have the 5 written into
    // them, hence an assertion that stops the test.
    ASSERT_EQ(itemise(7), 5);

    QSqlQuery h = db().exec(QStringLiteral("SELECT DATUM, IRA, GODINA_RACUNA, BROJ_RACUNA, RBR_TK, SITUACIJA, "
                                           "IZMJENA_CIJENA, STORNO FROM SPECIFIKACIJE WHERE BROJ_SPECIFIKACIJE = 5"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(db::dateFromIso(h.value(0)), datum);
    EXPECT_EQ(h.value(1).toInt(), knjiga);
    EXPECT_EQ(h.value(2).toInt(), godina);
    EXPECT_EQ(h.value(3).toInt(), 7);
    // RBR_TK points to the trade book row of this posting: the opening row has 1, so this is 2.
    EXPECT_EQ(h.value(4).toInt(), 2);
    EXPECT_EQ(h.value(5).toInt(), 0);
    EXPECT_EQ(h.value(6).toInt(), 0);
    EXPECT_EQ(h.value(7).toInt(), 0);

    QSqlQuery l = db().exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                           "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, GRUPA_POREZA FROM STAVKE_SPECIFIKACIJA "
                                           "WHERE BROJ_SPECIFIKACIJE = 5 ORDER BY SIFRA_ARTIKLA"));
    // One line per article, not per service: the shampoo of both services is summed, 3 * 2 + 5 * 1
    // = 11, while the dye is 5 * 0.5 = 2.5. The order follows the article codes.
    const struct
    {
        int artikal;
        double kolicina, nabavna, cijena;
    } lines[] = { { sampon, 11, 4, 10 }, { boja, 2.5, 6, 15 } };
    for (const auto &e : lines) {
        ASSERT_TRUE(l.next());
        EXPECT_EQ(l.value(0).toInt(), e.artikal);
        EXPECT_EQ(l.value(1).toInt(), 0);
        EXPECT_DOUBLE_EQ(l.value(2).toDouble(), e.kolicina);
        EXPECT_DOUBLE_EQ(l.value(3).toDouble(), e.nabavna);
        // Purchase values come to 11 * 4 = 44 and 2.5 * 6 = 15, sales values to 11 * 10 = 110 and
        // 2.5 * 15 = 37.5.
        EXPECT_DOUBLE_EQ(l.value(4).toDouble(), e.kolicina * e.nabavna);
        EXPECT_DOUBLE_EQ(l.value(5).toDouble(), e.cijena);
        EXPECT_DOUBLE_EQ(l.value(6).toDouble(), e.kolicina * e.cijena);
        EXPECT_TRUE(l.value(7).isNull());
    }
    // A third row would mean that the shampoo was split by service or that the invoice's article
    // line got in.
    EXPECT_FALSE(l.next());

    QSqlQuery t = db().exec(QStringLiteral("SELECT TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, "
                                           "PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE "
                                           "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2"));
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value(0).toString(), QStringLiteral("SPECIFIKACIJA"));
    EXPECT_EQ(t.value(1).toInt(), 5);
    EXPECT_EQ(db::dateFromIso(t.value(2)), datum);
    EXPECT_EQ(t.value(3).toString(), QStringLiteral("SPECIFIKACIJA 5 veza na račun 7"));
    // The book is kept at wholesale prices: 110 + 37.5 = 147.5 leaves it, although the column is
    // named for the purchase value. The balance is then 1000 - 147.5 = 852.5.
    EXPECT_DOUBLE_EQ(t.value(4).toDouble(), -147.5);
    EXPECT_DOUBLE_EQ(t.value(5).toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.value(6).toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.value(7).toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.value(8).toDouble(), 852.5);

    // 20 - 11 = 9 of the shampoo and 10 - 2.5 = 7.5 of the dye stay.
    EXPECT_DOUBLE_EQ(onLot(sampon), 9);
    EXPECT_DOUBLE_EQ(onLot(boja), 7.5);
    // No open line held these goods: their free quantity leaves with them.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = ?"),
                             { sampon })
                         .toDouble(),
        9);
    // The lines gathered under the instance's own code are gone after posting, while the one
    // entered by hand under the other code remains.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                      { code })
                  .toInt(),
        0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                      { handCode })
                  .toInt(),
        1);
}

// Without a service that lists an article nothing is written, under
// "FIFO" too, and the number stays free.
TEST_F(ServiceItemisation, AnInvoiceWithoutServicesThatUseArticlesGetsNone)
{
    // No uses() call follows for this service, so it has no article to itemise.
    const int sisanje = service("Šišanje");
    const struct
    {
        const char *name;
        QList<std::pair<int, double>> usluge;
    } cases[] = {
        { "no service", {} },
        { "a service listing no article", { { sisanje, 2 } } },
    };
    // Runs on over both loops, since the invoices stay in the database and each pass needs a
    // number of its own.
    int broj = 0;
    for (const auto &c : cases)
        for (const char *metoda : { "Prosječna cijena", "FIFO" }) {
            SCOPED_TRACE(std::string(c.name) + ", " + metoda);
            invoice(++broj, c.usluge);
            // 0 stands for no specifikacija. Under FIFO this is a plain result and not the refusal
            // met further down, because there is nothing to itemise.
            EXPECT_EQ(itemise(broj, QString::fromUtf8(metoda)), 0);
            EXPECT_EQ(count("SPECIFIKACIJE"), 0);
            EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 0);
            // The single row is the fixture's opening row.
            EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 1);
            EXPECT_DOUBLE_EQ(onLot(sampon), 20);
        }
}

// What the lots hold against the needs: exactly enough, a shortfall that
// rounds away at 10 decimals, a service of quantity 0, one given back.
TEST_F(ServiceItemisation, TheLotsEndWhereTheNeedsLeaveThem)
{
    // One wash uses 2 of the shampoo, so quantity 3 needs 6. In the second case the lot is short
    // by 0.00000000001, which is nothing at 10 decimals, and the lot must end at 0. Quantity -1
    // puts 2 back: 6 + 2 = 8.
    const struct
    {
        const char *name;
        double naLotu;
        double kolicinaUsluge;
        double ostaje;
    } cases[] = {
        { "exactly the need", 6, 3, 0 },
        { "short beyond 10 decimals", 5.99999999999, 3, 0 },
        { "quantity 0", 6, 0, 6 },
        { "given back", 6, -1, 8 },
    };
    int broj = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // KOLICINA alone is set anew for each case; KOLICINA_PRIVREMENO runs on from the case
        // before, so the table's figures say nothing about it.
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SIFRA_ARTIKLA = ?"), { c.naLotu, sampon });
        // Read before posting because the balance carries over between cases: 1000, 940, 880 and
        // 880 at their starts, then 900 at the end.
        const double stanje = stock::StanjeKnjigeVeleprodaje(db(), skladiste, godina);
        invoice(++broj, { { pranje, c.kolicinaUsluge } });
        const int specifikacija = itemise(broj);
        // Both numbers start at 1 and go up together, which holds only because quantity 0 gets a
        // specifikacija too.
        ASSERT_EQ(specifikacija, broj);
        // Compared exactly, so that a tiny remainder or a lot slightly below zero does not pass
        // for empty.
        EXPECT_EQ(onLot(sampon), c.ostaje);
        EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_SPECIFIKACIJA "
                                                    "WHERE BROJ_SPECIFIKACIJE = ?"),
                                 { specifikacija })
                             .toDouble(),
            2 * c.kolicinaUsluge);
        // 20 is what one wash takes out of the book: 2 of the shampoo at the wholesale price of
        // 10. A returned wash adds the same amount.
        EXPECT_DOUBLE_EQ(stock::StanjeKnjigeVeleprodaje(db(), skladiste, godina), stanje - 20 * c.kolicinaUsluge);
    }
}

// A refusal leaves the company as it was once the caller rolls back.
TEST_F(ServiceItemisation, RefusalsNameTheirCause)
{
    // The second case needs 11 * 2 = 22 of the 20 on the lot. The third does so by summing over
    // services, 12 + 10 = 22, and its dye need of 5 would have been met.
    const struct
    {
        const char *name;
        QList<std::pair<int, double>> usluge;
        const char *metoda;
        const char *message;
    } cases[] = {
        { "FIFO", { { pranje, 1 } }, "FIFO",
            "Automatske specifikacije vezane na usluge nisu podržane ako se skladište vodi po FIFO metodi." },
        { "one need too large", { { pranje, 11 } }, "Prosječna cijena", "Nedovoljna količina artikla Šampon" },
        // 12 and 10 each fit the 20 on the lot, together they do not.
        { "the needs together", { { pranje, 6 }, { bojanje, 10 } }, "Zadnja cijena",
            "Nedovoljna količina artikla Šampon" },
    };
    int broj = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        invoice(++broj, c.usluge);
        // Written out instead of using EXPECT_THROW because the step and the message of the
        // exception are compared as well.
        try {
            itemise(broj, QString::fromUtf8(c.metoda));
            ADD_FAILURE() << "itemised";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), gathering);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // Checked after each case, so the next one starts from the same stock and book. The
        // invoices do remain, being inserted outside itemise()'s transaction.
        EXPECT_EQ(count("SPECIFIKACIJE"), 0);
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 0);
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 1);
        EXPECT_DOUBLE_EQ(onLot(sampon), 20);
        EXPECT_DOUBLE_EQ(onLot(boja), 10);
    }

    // An article the warehouse never received has no lot to leave.
    const int lak = article("Lak");
    // This changes what a wash uses for the rest of the test, so it comes after the table. The 2
    // of shampoo are available, which leaves the article without a lot as the cause.
    uses(pranje, lak, 1);
    invoice(++broj, { { pranje, 1 } });
    try {
        itemise(broj);
        ADD_FAILURE() << "itemised";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), gathering);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Lak"))) << e.message().toStdString();
    }
    EXPECT_EQ(count("SPECIFIKACIJE"), 0);
}

} // namespace
