// "Provjera": the year's articles by their lots beside their cards, and
// the repair of their purchase prices after the question.
#include "kit/boundgrid.h"
#include "state/programstate.h"
#include "stock/engine/purchasevaluecheck.h"
#include "stock/stocktaking/purchasevaluecheckwindow.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Article 7's lot holds 60.00 of purchase value that its card never
// received; article 8's lot and card agree.
class Provjera : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window below is built without arguments, so the company's location and the year it
        // works on must stand in the shared state before it is made.
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = 2024;
        for (int artikal : {7, 8})
            company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (?, ?)"),
                {artikal, QStringLiteral("Artikal %1").arg(artikal)});
        // The same lot in two years shows that the check keeps to the year asked for: with 2023
        // taken in, the purchase value would be 120 instead of 60.
        for (int year : {2023, 2024})
            company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                             "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, ?, 1, 7, 10, 6, 10)"),
                {year});
    }

    test::TempCompany company;
};

TEST_F(Provjera, ListsTheYearsArticlesLotsBesideCardsAndAsksBeforeRepairing)
{
    // The lot is worth 10 × 6 = 60 at purchase and 10 × 10 = 100 at selling prices, while the card
    // has no entry and so counts as 0.
    const QList<stock::PurchaseValueRow> rows = stock::ProvjeraNabavnihVrijednosti(company.db(), 2024);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].artikal, 7);
    EXPECT_EQ(rows[0].naziv, QStringLiteral("Artikal 7"));
    EXPECT_DOUBLE_EQ(rows[0].nabaveNIznos, 60);
    EXPECT_DOUBLE_EQ(rows[0].karticaNIznos, 0);
    EXPECT_DOUBLE_EQ(rows[0].nabaveIznos, 100);

    stock::PurchaseValueCheckWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Provjera"));
    ASSERT_EQ(window.grid->model()->rowCount(), 1);

    QString question;
    // The answer is set up before the click, because the question is modal and the click does not
    // return until it is closed.
    test::answerMessage(QStringLiteral("Ne"), &question);
    window.repairButton->click();
    EXPECT_EQ(question, QStringLiteral("Administracija|Želite li srediti nabavne cijene artikla za aktualnu godinu ?"));

    QString closing;
    // The second run meets two dialogs, one inside the other's click. The answer to the closing
    // message is therefore set up before "yes" is pressed, since that press brings the message up.
    test::whenModalShown([&](QWidget *dialog) {
        test::answerMessage(QStringLiteral("U redu"), &closing);
        test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
    });
    window.repairButton->click();
    EXPECT_TRUE(closing.startsWith(QStringLiteral("Velto|Sređivanje nabavnih cijena je završeno."))) << closing.toStdString();
}

} // namespace
