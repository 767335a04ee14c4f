/*
 * Posts and deletes reservations against a company with known stock and reads back what a purchase
 * order would propose after each step. postReservation() writes one temporary line and posts it,
 * proposed() turns the short articles into strings such as "Kvasac 0.5", and the test runs as one
 * sequence, so each expectation depends on the steps before it.
 */
#include "purchasing/purchaseorderfixture.h"
#include "purchasing/purchaseorders.h"
#include "sales/reservations/reservations.h"

#include <gtest/gtest.h>

namespace velto::test::reservedarticlesorder {
namespace {

constexpr int veleprodaja = 2; // the template's sales condition "Veleprodaja"
constexpr int multiuser = 7;

// What a purchase order proposes of reserved articles follows the
// reservations as they are posted and deleted.
class ReservedArticlesOrder : public ::testing::Test, public PurchaseOrderCompany
{
protected:
    int postReservation(int artikal, double kolicina)
    {
        // The temporary line and the posting call below carry the same warehouse, year and
        // multiuser code.
        db().exec(QStringLiteral("INSERT INTO STAVKE_REZERVACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_REZERVACIJE, "
                                 "SIFRA_ARTIKLA, KOLICINA, TIP_OPOREZIVANJA, Multiuser_sifra) "
                                 "VALUES (?, ?, 1, ?, ?, 10, ?)"),
            { skladiste, godina, artikal, kolicina, multiuser });
        return sales::KnjiziRezervaciju(
            db(), { skladiste, godina, QStringLiteral("1"), QDate(2024, 3, 6), kupac, veleprodaja, multiuser });
    }

    // The articles short in stock, each with the quantity proposed.
    QStringList proposed()
    {
        QStringList shown;
        for (const purchasing::RezerviraniArtikal &a :
            purchasing::rezerviraniArtikliSNedovoljnomZalihom(db(), skladiste, godina))
            shown << QStringLiteral("%1 %2").arg(a.naziv).arg(
                purchasing::stanjeArtiklaNarudzbenice(db(), skladiste, godina, a.sifra)->predlozeno);
        return shown;
    }
};

TEST_F(ReservedArticlesOrder, TheOrderProposesWhatPostedReservationsHoldBeyondTheStock)
{
    lot(brasno, 4);
    lot(kvasac, 5);
    const int prva = postReservation(brasno, 10);
    postReservation(kvasac, 3);
    const int treca = postReservation(brasno, 2.5);
    // Flour has 10 + 2.5 reserved, less 4 in stock: 8.5. Yeast has 3 reserved of 5 and is not
    // listed.
    EXPECT_EQ(proposed(), QStringList { QStringLiteral("Brašno T-550 8.5") });

    sales::ObrisiRezervaciju(db(), skladiste, godina, prva);
    EXPECT_TRUE(proposed().isEmpty()) << "2,5 reserved, 4 in stock";
    // Yeast now has 3 + 2.5 reserved against 5, so 0.5 is short.
    postReservation(kvasac, 2.5);
    EXPECT_EQ(proposed(), QStringList { QStringLiteral("Kvasac 0.5") });
    // This leaves no flour reserved; the yeast shortage must not move.
    sales::ObrisiRezervaciju(db(), skladiste, godina, treca);
    EXPECT_EQ(proposed(), QStringList { QStringLiteral("Kvasac 0.5") });
}

} // namespace
} // namespace velto::test::reservedarticlesorder
