/*
 * Checks how a till's temporary receipt lines are listed, totalled, deleted and thrown away when
 * the till closes. The fixture stocks two articles and adds a service; lines then go in through
 * the article entry or by direct SQL, the function under test runs, and the rows left behind are
 * compared. Tills share the same temporary tables and are told apart by Multiuser_sifra, so
 * several tests keep a second till whose rows must survive. An entered article lowers the free
 * quantity of its lot before anything is posted, which is why deleting and closing are checked
 * against the lot as well.
 */
#include "db/error.h"
#include "pos/lineentry.h"
#include "pos/tilllines.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class TillLines : public ::testing::Test
{
protected:
    // Both lots start with 10 pieces, the figure from which the free-quantity checks count. Sok
    // gets a shown code and Kruh none, so the list is tested with and without one.
    TillLines()
    {
        till.lot(1, till.sok, 10, 6, 10);
        till.lot(1, till.kruh, 10, 6, 4);
        usluga = int(till.db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) "
                                                     "VALUES ('Dostava', 'h', 20, ?)"),
            { test::pdv }));
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'S-1' WHERE SIFRA = ?"), { till.sok });
    }

    // Leaves the choice of lot to the entry; lot 1 is the only one stocked here, so the tests can
    // name it when they delete. Entering Sok writes two lines, the article and its bottles, which
    // matters for the line numbers given to addService.
    pos::EntryResult enter(int artikal, double kolicina, int code = 0)
    {
        pos::TillReceipt r = till.receipt(code);
        r.uvjetProdajeIzbor = test::wholesaleTerms;
        pos::TillSettings s;
        s.skladisnaMetoda = QStringLiteral("FIFO");
        return pos::UpisiStavkuRacuna(till.db(), r, s, artikal, pos::anyLot, kolicina, 0);
    }

    // A service line, as the service entry writes it.
    void addService(int rbr, int code = 0)
    {
        // Goes past the entry, so nothing numbers the line: the caller passes the number that
        // follows the lines already there. The amounts must agree among themselves: 1 x 20 is 20,
        // 25 % tax on it is 5, together 25.
        till.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                      "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, \"POREZ_%\", VRIJEDNOST_, "
                                      "POREZ_IZNOS, UKUPNO_, RBR_STAVKE, Multiuser_sifra) "
                                      "VALUES (?, 1, ?, 1, 'USL', ?, 0, 1, 20, 25, 20, 5, 25, ?, ?)"),
            { test::shop, test::tillYear, usluga, rbr, code ? code : till.multiuser });
    }

    // The grid's rows: "kind code lot shown-code name quantity unit price amount".
    QStringList grid(int code = 0)
    {
        // The same statement serves any till; the code bound to it is what keeps other tills'
        // lines out.
        QSqlQuery q = till.db().exec(pos::lineListSql(), pos::lineListValues(code ? code : till.multiuser));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 9; ++i)
                cells << q.value(i).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    test::TillCompany till;
    int usluga = 0;
};

// The lines are entered as Sok, service, Kruh and a return, but listed by kind, so Kruh comes
// before the service although its number is higher. The bottles line is never entered by the test:
// it comes with Sok, 2 pieces at 0.5.
TEST_F(TillLines, TheListShowsArticlesServicesThenPackagingWithPricesAsNumbers)
{
    EXPECT_TRUE(grid().isEmpty());
    EXPECT_DOUBLE_EQ(pos::iznosRacuna(till.db(), till.multiuser), 0);

    enter(till.sok, 2);
    addService(3);
    enter(till.kruh, 1);
    // A packaging return as its dialog writes it.
    till.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                  "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, UKUPNO_, RBR_STAVKE, "
                                  "Multiuser_sifra) VALUES (?, 1, ?, 1, 'AMP', ?, 0, -4, 0.5, -2, -2, 5, ?)"),
        { test::shop, test::tillYear, till.boca, till.multiuser });
    // Must appear neither in the list nor in the total; without the filter on the till's code the
    // list would have two rows more.
    enter(till.sok, 1, till.multiuser + 1000); // another till's

    const QString sok = QString::number(till.sok);
    const QString kruh = QString::number(till.kruh);
    const QString boca = QString::number(till.boca);
    // The service is stored with price 20 and shown with 25, the price with tax. Its shown code is
    // a single space, while an article without a code gives an empty cell.
    const QStringList expected {
        QStringLiteral("ART|%1|1|S-1|Sok|2|kom|12.5|25").arg(sok),
        QStringLiteral("ART|%1|1||Kruh|1|kom|4|4").arg(kruh),
        QStringLiteral("USL|%1|0| |Dostava|1|h|25|25").arg(usluga),
        QStringLiteral("AMB|%1|0|AMB|Boca|2|kom|0.5|1").arg(boca),
        QStringLiteral("AMP|%1|0|AMB|Boca|-4|kom|0.5|-2").arg(boca),
    };
    EXPECT_EQ(grid(), expected);
    EXPECT_DOUBLE_EQ(pos::iznosRacuna(till.db(), till.multiuser), 25 + 4 + 25 + 1 - 2);
}

// Follows the line numbers through two deletions. The free quantity of Kruh is read at the end to
// show that neither deletion touched the lot of a line that stayed.
TEST_F(TillLines, DeletingALineClosesTheGapTakesItsPackagingAndGivesBackWhatItHeld)
{
    enter(till.kruh, 2);  // 1
    enter(till.sok, 3);   // 2, its bottles 3
    addService(4);        // 4
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 7);

    pos::ObrisiStavku(till.db(), till.receipt(), QStringLiteral("ART"), till.sok, 1);
    QList<test::StoredLine> rows = till.lines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].sifra, till.kruh);
    EXPECT_EQ(rows[0].rbr, 1);
    EXPECT_EQ(rows[1].tip, QStringLiteral("USL"));
    EXPECT_EQ(rows[1].rbr, 3);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 10);

    // A service takes nothing else with it; the lines after it move down.
    enter(till.sok, 1); // 4, its bottle 5
    // Services are stored with lot 0, so that is the lot to ask for. Sok and its bottle move from
    // 4 and 5 to 3 and 4.
    pos::ObrisiStavku(till.db(), till.receipt(), QStringLiteral("USL"), usluga, 0);
    rows = till.lines();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].sifra, till.sok);
    EXPECT_EQ(rows[1].rbr, 3);
    EXPECT_EQ(rows[2].tip, QStringLiteral("AMB"));
    EXPECT_EQ(rows[2].rbr, 4);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 8);
}

// A line is found by its till, kind, article and lot. The receipt number is left out of the
// search, so a number changed after the lines were entered does not strand them.
TEST_F(TillLines, DeletingFindsTheLineWhateverItsReceiptNumberAndOnlyInItsTill)
{
    enter(till.sok, 2);
    const int other = core::NovaMultiuserSifra(till.db());
    enter(till.sok, 1, other);
    pos::TillReceipt renumbered = till.receipt();
    // The stored line still has the old number. Both tills hold 3 of the 10 pieces; deleting this
    // till's 2 leaves 9 free, the other's 1 being still held.
    renumbered.brojRacuna = 77;
    pos::ObrisiStavku(till.db(), renumbered, QStringLiteral("ART"), till.sok, 1);
    EXPECT_TRUE(till.lines().isEmpty());
    EXPECT_EQ(till.lines(other).size(), 2);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 9);

    // No such line: refused, nothing changes.
    EXPECT_THROW(pos::ObrisiStavku(till.db(), till.receipt(other), QStringLiteral("ART"), till.kruh, 1), Error);
    EXPECT_EQ(till.lines(other).size(), 2);
}

// A till works under three codes, and the program has one of its own; rows are written under all
// four and must be gone after closing. The other till's Sok with its bottle, two rows, has to
// stay.
TEST_F(TillLines, ClosingThrowsTheTillsRowsAwayAndGivesBackWhatTheyHeld)
{
    pos::TillCodes codes { till.multiuser, core::NovaMultiuserSifra(till.db()), core::NovaMultiuserSifra(till.db()) };
    const int program = core::NovaMultiuserSifra(till.db());
    const int other = core::NovaMultiuserSifra(till.db());
    enter(till.sok, 2);
    enter(till.kruh, 3);
    addService(4);
    enter(till.sok, 1, other);
    addService(1, program);
    db::Database &db = till.db();
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                           "TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) VALUES (1, 1, 2026, 1, 'USL', "
                           "1, 0, 1, ?)"),
        { codes.racun });
    // Both codes may own rows in this table, so one is written for each; clearing by a single code
    // would leave the other behind.
    for (const int code : { codes.meduskladisnica, codes.radniNalog })
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                               "Multiuser_sifra) VALUES (1, 2026, 1, 'ART', 1, ?)"),
            { code });
    db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                           "SIFRA_ARTIKLA, BROJ_PRIMKE, Multiuser_sifra) VALUES (1, 2026, 1, 1, 1, ?)"),
        { codes.meduskladisnica });
    db.exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_PRIVREMENO (Multiuser_sifra) VALUES (?)"), { codes.radniNalog });
    db.exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO (Multiuser_sifra) VALUES (?)"),
        { codes.radniNalog });

    pos::zatvoriBlagajnu(db, codes, till.receipt(), program);

    // A table name cannot be bound as a value, so it is put into the text; the code is bound as
    // usual.
    const auto count = [&](const char *table, int code) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?").arg(QLatin1String(table)),
                     { code })
            .toInt();
    };
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO", codes.racun), 0);
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO", program), 0);
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO", other), 2);
    EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI_PRIVREMENO", codes.racun), 0);
    EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO", codes.meduskladisnica), 0);
    EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO", codes.radniNalog), 0);
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA_PRIVREMENO", codes.meduskladisnica), 0);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_PRIVREMENO", codes.radniNalog), 0);
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO", codes.radniNalog), 0);
    // Closing also removes the till's three codes from Multiuser, after their rows. The other
    // till's code must remain, since its rows still refer to it.
    for (const int code : { codes.racun, codes.meduskladisnica, codes.radniNalog })
        EXPECT_FALSE(db.scalar(QStringLiteral("SELECT 1 FROM Multiuser WHERE SIFRA = ?"), { code }).isValid());
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT 1 FROM Multiuser WHERE SIFRA = ?"), { other }).isValid());
    // Only the other till's line still holds.
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 9);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 10);
}

} // namespace
