#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The till of these tests sells from the shop's own lots: a sale from the
// stock warehouse needs the automatic transfer.
class ReceiptPosting : public ::testing::Test
{
protected:
    pos::TillReceipt receipt(int broj = 1) const
    {
        pos::TillReceipt r = till.receipt();
        r.skladisteZaliha = test::shop;
        r.brojRacuna = broj;
        // Priced as the lot's selling price, so that no price change is due.
        r.uvjetProdajeIzbor = test::wholesaleTerms;
        return r;
    }

    pos::ReceiptPosting posting(int broj = 1) const
    {
        const pos::TillReceipt r = receipt(broj);
        pos::ReceiptPosting p;
        p.skladiste = r.skladiste;
        p.godina = r.godina;
        p.skladisteZaliha = r.skladisteZaliha;
        p.multiuser = r.multiuser;
        p.brojRacuna = broj;
        p.datum = r.datum;
        p.kupac = test::retailCustomer;
        p.uvjetProdaje = test::retailTerms;
        p.korisnik = QStringLiteral("blagajnik");
        p.skladisnaMetoda = metoda;
        return p;
    }

    void enter(int artikal, double kolicina, double rabat = 0, int broj = 1)
    {
        pos::TillSettings s;
        s.skladisnaMetoda = metoda;
        const pos::EntryResult r
            = pos::UpisiStavkuRacuna(till.db(), receipt(broj), s, artikal, pos::anyLot, kolicina, rabat);
        ASSERT_EQ(r.outcome, pos::EntryOutcome::Added) << r.message.toStdString();
    }

    // Posts as the till does: one transaction, committed when it all went.
    int post(const pos::ReceiptPosting &p)
    {
        db::Transaction transaction(till.db());
        const int broj = pos::KnjiziRacunBlagajne(till.db(), p);
        transaction.commit();
        return broj;
    }

    void lot(int broj, int artikal, double kolicina, double veleprodajna)
    {
        till.lot(broj, artikal, kolicina, veleprodajna * 0.6, veleprodajna, test::shop);
    }

    struct Lot
    {
        double kolicina = 0;
        double slobodno = 0;
    };
    Lot lotOf(int broj, int artikal)
    {
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE WHERE "
                                                    "SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { test::shop, test::tillYear, broj, artikal });
        EXPECT_TRUE(q.next());
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }

    int count(const char *table, const QString &where = QStringLiteral("1 = 1"), const QVariantList &values = {})
    {
        return till.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(table), where), values)
            .toInt();
    }

    // Sales value and tax of the till's article lines.
    std::pair<double, double> articleSales()
    {
        double vrijednost = 0, porez = 0;
        for (const test::StoredLine &l : till.lines())
            if (l.tip == QLatin1String("ART")) {
                vrijednost += l.vrijednost;
                porez += l.porezIznos;
            }
        return { vrijednost, porez };
    }

    QString metoda = QStringLiteral("FIFO");
    test::TillCompany till;
};

class ReceiptPostingByMethod : public ReceiptPosting, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ReceiptPostingByMethod, PostsHeaderTradeBookRowLinesAndLots)
{
    {
        metoda = QString::fromUtf8(GetParam());
        const bool fifo = metoda == QLatin1String("FIFO");
        // FIFO: the bread comes from two lots; the others keep one lot 0.
        if (fifo) {
            lot(1, till.kruh, 3, 10);
            lot(2, till.kruh, 5, 11);
            lot(1, till.sok, 4, 20);
        } else {
            lot(0, till.kruh, 8, 10);
            lot(0, till.sok, 4, 20);
        }
        enter(till.kruh, 6);
        enter(till.sok, 2);
        const QList<test::StoredLine> entered = till.lines();
        const auto [vrijednost, porez] = articleSales();
        EXPECT_DOUBLE_EQ(vrijednost, fifo ? 3 * 10 + 3 * 11 + 2 * 20 : 6 * 10 + 2 * 20);
        const int sokLot = fifo ? 1 : 0;
        const Lot sokHeld = lotOf(sokLot, till.sok);

        EXPECT_EQ(post(posting()), 1);

        QSqlQuery h = till.db().exec(
            QStringLiteral("SELECT SKIDA, NAKNADNO_SKIDANJE, PLACENO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", "
                           "\"ISPORUKA NAZIV\", \"DATUM ISPORUKE\", \"NACIN ISPORUKE\", OTPREMNICA, \"ROK PLACANJA\", "
                           "\"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", \"POZIV NA BROJ\", IZMJENA_CIJENA, RBR_TK, KORISNIK "
                           "FROM RACUNI WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND \"BROJ RACUNA\" = 1"),
            { test::shop, test::tillYear });
        ASSERT_TRUE(h.next());
        EXPECT_EQ(h.value(0).toInt(), db::Yes);
        EXPECT_EQ(h.value(1).toInt(), db::No);
        EXPECT_EQ(h.value(2).toInt(), db::Yes);
        EXPECT_EQ(h.value(3).toString(), QStringLiteral("2026-12-17"));
        EXPECT_EQ(h.value(4).toInt(), test::retailCustomer);
        EXPECT_EQ(h.value(5).toInt(), test::retailTerms);
        EXPECT_EQ(h.value(6).toString(), QStringLiteral("Kupac u maloprodaji"));
        EXPECT_EQ(h.value(7).toString(), QStringLiteral("2026-12-17"));
        EXPECT_EQ(h.value(8).toString(), QStringLiteral("osobno"));
        EXPECT_EQ(h.value(9).toString(), QStringLiteral("1"));
        EXPECT_EQ(h.value(10).toInt(), 0);
        EXPECT_EQ(h.value(11).toString(), QStringLiteral("2026-12-17"));
        EXPECT_EQ(h.value(12).toString(), QStringLiteral("gotovinom"));
        EXPECT_EQ(h.value(13).toString(), QStringLiteral("1"));
        EXPECT_EQ(h.value(14).toInt(), 0);
        EXPECT_EQ(h.value(15).toInt(), 1);
        EXPECT_EQ(h.value(16).toString(), QStringLiteral("blagajnik"));

        QSqlQuery t = till.db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, "
                                                    "PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE "
                                                    "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ?"),
            { test::shop, test::tillYear });
        ASSERT_TRUE(t.next());
        EXPECT_EQ(t.value(0).toInt(), 1);
        EXPECT_EQ(t.value(1).toString(), QStringLiteral("1RAČUN"));
        EXPECT_EQ(t.value(2).toInt(), 1);
        EXPECT_EQ(t.value(3).toString(), QStringLiteral("RAČUN 1 Maloprodaja"));
        EXPECT_DOUBLE_EQ(t.value(4).toDouble(), 0);
        EXPECT_DOUBLE_EQ(t.value(5).toDouble(), vrijednost);
        EXPECT_DOUBLE_EQ(t.value(6).toDouble(), porez);
        EXPECT_DOUBLE_EQ(t.value(7).toDouble(), vrijednost + porez);
        EXPECT_DOUBLE_EQ(t.value(8).toDouble(), -vrijednost);
        EXPECT_FALSE(t.next());

        // Every line, packaging too, moved under the number; none is left.
        EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("SKLADISTE = ? AND BROJ_RACUNA = 1"), { test::shop }),
            entered.size());
        EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("TIP_STAVKE = 'AMB'")), 1);
        EXPECT_DOUBLE_EQ(till.db()
                             .scalar(QStringLiteral("SELECT SUM(VRIJEDNOST_) FROM STAVKE_RACUNA WHERE TIP_STAVKE = 'ART'"))
                             .toDouble(),
            vrijednost);
        EXPECT_TRUE(till.lines().isEmpty());

        // The lots lost what was sold; their free quantity, lowered when
        // the lines were entered, stays where it was and now equals it.
        if (fifo) {
            EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 0);
            EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).slobodno, 0);
            EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).kolicina, 2);
            EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).slobodno, 2);
        } else {
            EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).kolicina, 2);
            EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).slobodno, 2);
        }
        EXPECT_DOUBLE_EQ(lotOf(sokLot, till.sok).kolicina, 2);
        EXPECT_DOUBLE_EQ(lotOf(sokLot, till.sok).slobodno, sokHeld.slobodno);
        EXPECT_DOUBLE_EQ(sokHeld.slobodno, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(StockMethods, ReceiptPostingByMethod,
    ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

} // namespace
