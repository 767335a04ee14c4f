/*
 * Posts pro-formas straight into the test database, reopens them through
 * sales::OtvoriPredracunZaIspravak and checks the correction window that comes up. The fixture's
 * post writes a header and two lines, and open then runs the opener for the fixture's warehouse
 * and year and hands back the window, or null when none appeared. The tests cover the header and
 * totals shown, the message for a document missing from its book, and the columns and totals
 * hidden by the user's rights. Rights live in the shared program state, so they are set before the
 * window is opened.
 */
#include "core/documentrows.h"
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "sales/offers/proformacorrection.h"
#include "sales/salesfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

class ProFormaCorrection : public test::SalesFixture
{
protected:
    // The entry is picked by position. Every row these tests post goes into this kind's tables, so
    // the first test asserts that entry 2 is still the pro-forma.
    const test::PostedSales &kind = test::postedSales[2];

    int customer(const QString &name)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES (?, -1)"), { name }));
    }
    // A posted pro-forma with an article and a service line.
    void post(const core::SalesDocumentKey &key, int kupac, double value)
    {
        test::postHeader(
            db(), kind, key, { { "DATUM", "2026-03-07" }, { "SIFRA PARTNERA", kupac }, { "UVJET PRODAJE", 3 } });
        // The tax is a quarter of the value: 100 gives 25 and a total of 125. With the service
        // line added, the document comes to 110.004, 27.501 and 137.505, the sums the tests expect
        // in the labels.
        test::postLine(db(), kind, key, QStringLiteral("ART"), value, value / 4, value * 1.25);
        test::postLine(db(), kind, key, QStringLiteral("USL"), 10.004, 2.501, 12.505);
    }
    SalesDocumentWindow *open(int ira, int broj)
    {
        return opened([=] { sales::OtvoriPredracunZaIspravak(skladiste, ira, godina, broj); });
    }
};

TEST_F(ProFormaCorrection, OpensThePostedProFormaOfItsBook)
{
    ASSERT_EQ(kind.document, core::SalesDocument::Predracun);
    const int kupac = customer(QStringLiteral("Kupac d.o.o."));
    post({ skladiste, 2, godina, 5 }, kupac, 100);
    post({ skladiste, 1, godina, 5 }, customer(QStringLiteral("Drugi")), 900); // same number, another book
    // Counted before opening, so that the later comparison shows whether the correction added a
    // row of its own.
    const int codesBefore = count(QStringLiteral("SELECT COUNT(*) FROM Multiuser"));

    SalesDocumentWindow *w = open(2, 5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Tag(), QStringLiteral("ISPRAVAK"));
    EXPECT_EQ(w->TipDokumenta, QStringLiteral("Predračun"));
    EXPECT_EQ(w->SkladisteRacuna, skladiste);
    EXPECT_EQ(w->Godina, godina);
    EXPECT_EQ(w->MultiuserRacun, 0);
    EXPECT_EQ(w->Situacija(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Predračun br.5 - Kupac d.o.o."));
    EXPECT_EQ(w->numberEdit->text(), QStringLiteral("5"));
    EXPECT_FALSE(w->numberEdit->isEnabled());
    EXPECT_EQ(w->dateEdit->text(), QStringLiteral("07.03.2026"));
    EXPECT_EQ(w->customerCombo->boundText(), QString::number(kupac));
    EXPECT_EQ(w->customerCombo->currentText(), QStringLiteral("Kupac d.o.o."));
    EXPECT_TRUE(w->customerCombo->isEnabled());
    EXPECT_EQ(w->conditionCombo->boundText(), QStringLiteral("3"));
    EXPECT_TRUE(w->conditionCombo->isEnabled());
    EXPECT_EQ(w->bookCombo->boundText(), QStringLiteral("2"));
    EXPECT_FALSE(w->bookCombo->isEnabled());
    EXPECT_EQ(w->postButton->text(), QStringLiteral("Zaglavlje"));
    EXPECT_TRUE(w->postButton->isEnabled());
    EXPECT_FALSE(w->printButton->isHidden());
    EXPECT_EQ(w->valueLabel->text(), core::formatCurrency(110.004));
    EXPECT_EQ(w->taxLabel->text(), core::formatCurrency(27.501));
    EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(137.505));
    EXPECT_EQ(w->articleLines->rowCount(), 1);
    EXPECT_EQ(w->serviceLines->rowCount(), 1);
    EXPECT_EQ(w->packagingLines->rowCount(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Multiuser")), codesBefore) << "a correction takes no code";

    // Opened again: a second window on the same rows; closing asks nothing.
    SalesDocumentWindow *again = open(2, 5);
    ASSERT_TRUE(again);
    // Opening again makes a new window instead of raising the first, so both stand on the same
    // posted rows.
    EXPECT_NE(again, w);
    EXPECT_TRUE(w->close());
    // Two documents of two lines each. Opening one of them twice and closing a window neither
    // copied nor removed a line.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PREDRACUNA")), 4);
}

TEST_F(ProFormaCorrection, MissingProFormaIsOnlyAMessage)
{
    post({ skladiste, 2, godina, 7 }, customer(QStringLiteral("K")), 1);
    QString message;
    // Set up before open, because the message comes while open is running.
    readMessage(message);
    EXPECT_EQ(open(1, 7), nullptr) << "pro-forma 7 of book 2 is another document";
    EXPECT_EQ(message, QStringLiteral("Ne postoji proknjiženi predračun broj 7"));
}

TEST_F(ProFormaCorrection, RightsHidePurchaseAndPriceColumnsAndTotals)
{
    post({ skladiste, 1, godina, 3 }, customer(QStringLiteral("K")), 100);
    state().VidljiveNabavneCijene = false;
    state().DozvoljenaPromjenaCijene = false;
    SalesDocumentWindow *w = open(1, 3);
    ASSERT_TRUE(w);
    // The line's own columns; those after them only find it again.
    for (int column = 0; column < 19; ++column) {
        // With both rights off, columns 6 to 9 and 12 to 18 are hidden, which leaves 0 to 5, 10
        // and 11 visible.
        const bool purchase = column >= 6 && column <= 9;
        const bool price = column >= 12 && column <= 18;
        EXPECT_EQ(w->articleGrid->isColumnVisible(column), !purchase && !price) << column;
    }
    for (QLabel *l : { w->valueHeading, w->taxHeading, w->totalHeading, w->valueLabel, w->taxLabel, w->totalLabel })
        EXPECT_TRUE(l->isHidden()) << qPrintable(l->objectName());
    EXPECT_EQ(w->totalLabel->text(), core::formatCurrency(137.505)) << "still computed";
}

} // namespace
