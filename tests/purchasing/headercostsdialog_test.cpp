/*
 * Checks what the header-costs dialog leaves in a real ReceivingNoteWindow. A test fills the
 * dialog's boxes by typing or through fillFromWindow or fillPostedSums, clicks acceptButton, and
 * reads the amounts, percentages, currency and named costs back from the window. The window is the
 * state the dialogs share: an accepted dialog writes to it, while a refused or closed one must
 * leave it as it was. Boxes that react to being left need the dialog shown first, and the rate
 * date has to be set before a currency is chosen.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "purchasing/headercosts.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

using namespace velto;
using purchasing::HeaderCostsDialog;
using purchasing::ReceivingNoteWindow;

namespace {

// Shares its short name with core::HeaderCosts, so the tests write the amounts type with its
// namespace.
class HeaderCosts : public test::ReceivingNotes
{
protected:
    void SetUp() override
    {
        test::ReceivingNotes::SetUp();
        // Currency 2 has a rate on 5 March 2024 and on no other day: that day serves the rate
        // test, today's date the refusal for a missing rate.
        db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'GBP')"));
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (2, '2024-03-05', 7.5)"));
        window = std::make_unique<ReceivingNoteWindow>();
    }
    void TearDown() override
    {
        // The window goes first, so that it does not outlive what the base fixture takes down.
        window.reset();
        test::ReceivingNotes::TearDown();
    }

    // setText() does not count as user editing and does not leave the box, so a test that needs
    // the reaction to leaving calls test::leave() as well.
    static void type(QLineEdit *field, const char *text) { field->setText(QString::fromUtf8(text)); }

    std::unique_ptr<ReceivingNoteWindow> window;
};

// The percentages the window gets: the discount of the invoice value, the
// costs of the invoice value less the discount.
TEST_F(HeaderCosts, AcceptingHandsAmountsAndPercentagesToTheWindow)
{
    // In the first case the net is 1000 - 100 = 900, so customs of 45 are 5 %, forwarding of 18 is
    // 2 % and other costs of 9 are 1 %. In the third the discount takes all 200, the net is 0, and
    // the costs keep their amounts but get 0 % instead of a division by zero.
    const struct
    {
        const char *amounts[5]; // invoice, discount, customs, forwarding, other costs
        double rabat, carina, spedicija, zavisni;
    } cases[] = {
        {{"1000", "100", "45", "18", "9"}, 10, 5, 2, 1},
        {{"1.250,50", "0", "0", "0", "0"}, 0, 0, 0, 0},
        {{"200", "200", "10", "10", "10"}, 100, 0, 0, 0},
        // An empty box is 0 and leaves the other costs as typed.
        {{"1000", "100", "", "18", "9"}, 10, 0, 2, 1},
        {{"1000", "", " ", "", "50"}, 0, 0, 0, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amounts[0]);
        HeaderCostsDialog dialog(*window);
        QLineEdit *fields[] = {dialog.invoiceEdit, dialog.discountEdit, dialog.customsEdit, dialog.forwardingEdit,
                               dialog.otherCostsEdit};
        for (int i = 0; i < 5; ++i)
            type(fields[i], c.amounts[i]);
        dialog.customsFromArticlesCheck->setChecked(true);
        dialog.acceptButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const core::HeaderCosts &t = window->troskovi;
        // The invoice value and the other costs hold a number in each case, so they are
        // dereferenced directly; customs may be empty or a blank, hence value_or(0) below.
        EXPECT_DOUBLE_EQ(t.FAKTURNA_VRIJEDNOST, *core::readNumber(QString::fromUtf8(c.amounts[0])));
        EXPECT_DOUBLE_EQ(t.ZAVISNI_TROSAK_IZNOS, *core::readNumber(QString::fromUtf8(c.amounts[4])));
        EXPECT_DOUBLE_EQ(t.CARINA_IZNOS, core::readNumber(QString::fromUtf8(c.amounts[2])).value_or(0));
        EXPECT_NEAR(t.RABAT_POSTO, c.rabat, 1e-9);
        EXPECT_NEAR(t.CARINA_POSTO, c.carina, 1e-9);
        EXPECT_NEAR(t.SPEDICIJA_POSTO, c.spedicija, 1e-9);
        EXPECT_NEAR(t.ZAVISNI_TROSAK_POSTO, c.zavisni, 1e-9);
        EXPECT_TRUE(window->CARINA_IZ_ARTIKALA());
        // No currency was picked, so the window ends with currency 1 and today as the rate date.
        EXPECT_EQ(window->SifraValute, 1);
        EXPECT_EQ(window->DatumValute, QDate::currentDate());
    }
}

// A posted note's sums come back exactly unless typed over, though the
// boxes show no more than 15 digits of them: an amount left as it was is
// no change to spread.
TEST_F(HeaderCosts, PostedSumsLeftAsShownComeBackExactly)
{
    // 0.1 + 0.2 is stored as 0.30000000000000004, which 15 digits show as 0.3; the two
    // thirds-based sums have no finite decimal form either. Reading the boxes back would therefore
    // change them.
    core::HeaderCosts sums;
    sums.FAKTURNA_VRIJEDNOST = 1000.0 / 3;
    sums.RABAT_IZNOS = 0.1 + 0.2;
    sums.CARINA_IZNOS = 10.004;
    sums.SPEDICIJA_IZNOS = 2.0 / 3;
    sums.ZAVISNI_TROSAK_IZNOS = 7;
    HeaderCostsDialog dialog(*window);
    dialog.fillPostedSums(sums);
    // Guards the test itself: if the box could show this sum in full, the equalities below would
    // hold even for a dialog that just reads its boxes.
    ASSERT_NE(*core::readNumber(dialog.discountEdit->text()), sums.RABAT_IZNOS) << "a sum the box cannot show";
    type(dialog.customsEdit, "10,00");
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const core::HeaderCosts &t = window->troskovi;
    // EXPECT_EQ on purpose: EXPECT_DOUBLE_EQ allows a few units in the last place and would accept
    // 0.3 for 0.1 + 0.2.
    EXPECT_EQ(t.FAKTURNA_VRIJEDNOST, sums.FAKTURNA_VRIJEDNOST);
    EXPECT_EQ(t.RABAT_IZNOS, sums.RABAT_IZNOS);
    EXPECT_EQ(t.CARINA_IZNOS, 10.0);
    EXPECT_EQ(t.SPEDICIJA_IZNOS, sums.SPEDICIJA_IZNOS);
    EXPECT_EQ(t.ZAVISNI_TROSAK_IZNOS, 7);
}

TEST_F(HeaderCosts, RefusalsAndClosingWriteNothing)
{
    // Values no dialog below would produce, so any write to the window shows.
    window->troskovi.FAKTURNA_VRIJEDNOST = 500;
    window->troskovi.CARINA_POSTO = 4;
    {
        HeaderCostsDialog dialog(*window);
        type(dialog.invoiceEdit, "0");
        EXPECT_EQ(test::messageOf([&] { dialog.acceptButton->click(); }),
                  QStringLiteral("Fakturna vrijednost nesmije biti nula !"));
        EXPECT_NE(dialog.result(), QDialog::Accepted);

        // A currency without a rate on the rate date.
        type(dialog.invoiceEdit, "100");
        // With its signals blocked the combo changes currency without its handlers running, so the
        // missing rate is first met when the dialog is accepted.
        dialog.currencyCombo->blockSignals(true);
        dialog.currencyCombo->setBoundValue(2);
        dialog.currencyCombo->blockSignals(false);
        EXPECT_EQ(test::messageOf([&] { dialog.acceptButton->click(); }),
                  QStringLiteral("Nije upisan tečaj GBP za %1.").arg(core::formatDate(QDate::currentDate())));
        dialog.reject(); // closed without "Prihvati"
    }
    EXPECT_DOUBLE_EQ(window->troskovi.FAKTURNA_VRIJEDNOST, 500);
    EXPECT_DOUBLE_EQ(window->troskovi.CARINA_POSTO, 4);
    EXPECT_EQ(window->SifraValute, 1);

    // An empty invoice value is 0, refused as 0 is.
    HeaderCostsDialog dialog(*window);
    dialog.show();
    type(dialog.invoiceEdit, "");
    EXPECT_EQ(test::messageOf([&] { dialog.acceptButton->click(); }),
              QStringLiteral("Fakturna vrijednost nesmije biti nula !"));
    EXPECT_DOUBLE_EQ(window->troskovi.CARINA_POSTO, 4);
    EXPECT_DOUBLE_EQ(window->troskovi.FAKTURNA_VRIJEDNOST, 500);

    // A box that holds no number is named, and gets the focus back.
    type(dialog.invoiceEdit, "1000");
    // A lone minus sign is not a number, unlike an empty box, which counts as 0. The invoice value
    // is made valid first, so that this box is the one refused.
    type(dialog.forwardingEdit, "-");
    EXPECT_EQ(test::messageOf([&] { dialog.acceptButton->click(); }),
              QStringLiteral("Nije ispravno upisan broj u polju \"Špedicija iznos\"."));
    // focusWidget() gives the dialog's own focus child, so the check does not depend on the window
    // being active.
    EXPECT_EQ(dialog.focusWidget(), dialog.forwardingEdit);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(window->troskovi.FAKTURNA_VRIJEDNOST, 500);
    EXPECT_DOUBLE_EQ(window->troskovi.CARINA_POSTO, 4);
}

TEST_F(HeaderCosts, CurrencyRateAndAmountsInTheCurrency)
{
    HeaderCostsDialog dialog(*window);
    dialog.show(); // a field left acts only while shown
    // Typed in short form and completed on leaving. The date must come before the currency, whose
    // rate is looked up for that day.
    type(dialog.rateDateEdit, "5.3.24");
    test::leave(dialog.rateDateEdit);
    EXPECT_EQ(dialog.rateDateEdit->text(), QStringLiteral("05.03.2024"));
    dialog.currencyCombo->setBoundValue(2);
    EXPECT_EQ(dialog.rateEdit->text(), core::formatNumber(7.5, QString()));

    type(dialog.currencyInvoiceEdit, "200");
    type(dialog.currencyDiscountEdit, "20");
    // Leaving the rate box converts the currency amounts: 200 * 7.5 = 1500 and 20 * 7.5 = 150,
    // which makes the discount 10 % on accepting.
    test::leave(dialog.rateEdit);
    EXPECT_EQ(*core::readNumber(dialog.invoiceEdit->text()), 1500);
    EXPECT_EQ(*core::readNumber(dialog.discountEdit->text()), 150);

    dialog.acceptButton->click();
    EXPECT_EQ(window->SifraValute, 2);
    EXPECT_EQ(window->DatumValute, QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(window->Tecaj, 7.5);
    EXPECT_DOUBLE_EQ(window->troskovi.RABAT_POSTO, 10);
}

TEST_F(HeaderCosts, NamedCostsAddUpIntoOtherCostsAndReachTheWindow)
{
    // Set before the dialog is built, because the locked box is checked straight after
    // construction.
    state().DodatniZavisniTroskovi = true;
    HeaderCostsDialog dialog(*window);
    EXPECT_FALSE(dialog.otherCostsEdit->isEnabled());
    auto *costs = qobject_cast<QStandardItemModel *>(dialog.costGrid->model());
    ASSERT_TRUE(costs);
    // The total is 100 + 50.5 = 150.5. The row without an amount adds 0 but still reaches the
    // window as a row of its own.
    const std::pair<const char *, const char *> rows[] = {{"Prijevoz", "100"}, {"Osiguranje", "50,5"}, {"Carinik", ""}};
    for (int row = 0; row < 3; ++row) {
        costs->setData(costs->index(row, 0), QString::fromUtf8(rows[row].first));
        costs->setData(costs->index(row, 1), QString::fromUtf8(rows[row].second));
    }
    EXPECT_EQ(*core::readNumber(dialog.otherCostsEdit->text()), 150.5);
    type(dialog.invoiceEdit, "1000");
    dialog.acceptButton->click();
    ASSERT_EQ(window->ZavisniTroskoviRS.size(), 3);
    EXPECT_EQ(window->ZavisniTroskoviRS[0].opis, QStringLiteral("Prijevoz"));
    EXPECT_DOUBLE_EQ(window->ZavisniTroskoviRS[1].iznos, 50.5);
    EXPECT_DOUBLE_EQ(window->ZavisniTroskoviRS[2].iznos, 0);
    EXPECT_DOUBLE_EQ(window->troskovi.ZAVISNI_TROSAK_IZNOS, 150.5);
}

TEST_F(HeaderCosts, ZbirniPFillsTheDialogFromTheNoteAndLocksAPostedOnesInvoice)
{
    // At a rate of 2 the currency boxes show half the note's amounts: 300 / 2 = 150 and 30 / 2 =
    // 15.
    window->Tecaj = 2;
    window->troskovi.FAKTURNA_VRIJEDNOST = 300;
    window->troskovi.RABAT_IZNOS = 30;
    window->troskovi.CARINA_IZNOS = 12;
    window->setCARINA_IZ_ARTIKALA(true);
    {
        HeaderCostsDialog dialog(*window);
        dialog.fillFromWindow();
        EXPECT_EQ(*core::readNumber(dialog.currencyInvoiceEdit->text()), 150);
        EXPECT_EQ(*core::readNumber(dialog.currencyDiscountEdit->text()), 15);
        EXPECT_EQ(*core::readNumber(dialog.invoiceEdit->text()), 300);
        EXPECT_EQ(*core::readNumber(dialog.customsEdit->text()), 12);
        EXPECT_TRUE(dialog.customsFromArticlesCheck->isChecked());
    }
    // The dialog above was never accepted, so the window still holds its rate of 2 here.
    HeaderCostsDialog dialog(*window);
    core::HeaderCosts sums;
    sums.FAKTURNA_VRIJEDNOST = 800;
    sums.RABAT_IZNOS = 80;
    sums.CARINA_IZNOS = 36;
    dialog.fillPostedSums(sums);
    for (QLineEdit *locked : {dialog.rateEdit, dialog.currencyInvoiceEdit, dialog.currencyDiscountEdit,
                              dialog.invoiceEdit, dialog.discountEdit})
        EXPECT_FALSE(locked->isEnabled());
    EXPECT_TRUE(dialog.customsEdit->isEnabled());
    // The net of the posted sums is 800 - 80 = 720, so customs of 72 are 10 %.
    type(dialog.customsEdit, "72");
    dialog.acceptButton->click();
    EXPECT_DOUBLE_EQ(window->troskovi.CARINA_POSTO, 10);
    EXPECT_DOUBLE_EQ(window->Tecaj, 2) << "a posted note keeps its rate";
}

} // namespace
