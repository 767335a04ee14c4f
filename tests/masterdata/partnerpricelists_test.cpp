/*
 * Runs the price list functions and the price list window against the database of a temporary
 * company, then reads the tables back with plain SQL to judge the result. The fixture fills that
 * company with one tax group, two article groups holding an article apiece, a second currency and
 * one empty list, and the tests name these rows by the keys kept in its members. Three tests call
 * the masterdata functions directly and two open the window. The last test is one long session in
 * which later expectations rest on rows stored by earlier steps, so its order matters.
 */
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/partnerpricelists.h"
#include "masterdata/pricelistwindow.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// googletest builds a new fixture object for every test, so each test starts with its own company
// and rows stored by one test can't reach another.
class PriceLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // PriceListWindow is built without a database argument, so the program state has to point
        // to this company before a test opens one.
        state().PutanjaBaze = company.location();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        // The tax and article groups come first because the articles below store their keys. The
        // rate of 25 is what turns a price of 10 into 12.5 in the window test.
        porez = int(db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 25', 25)")));
        pica = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Pića')")));
        hrana = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Hrana')")));
        sok = int(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A, GRUPA_P) VALUES ('Sok', 'S1', ?, ?)"),
            { pica, porez }));
        kruh = int(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A, GRUPA_P) VALUES ('Kruh', 'K1', ?, ?)"),
            { hrana, porez }));
        pound = int(db().insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES ('GBP')")));
        veleprodaja = int(db().insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')")));
    }

    db::Database &db() { return company.db(); }

    // The list's prices (article, price, currency) and discounts (group,
    // discount, flag) in the order of their keys.
    QVariantList prices(int cjenik)
    {
        QVariantList rows;
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA_ARTIKLA, CIJENA, VALUTA FROM CJENICI_STAVKE_CIJENA "
                                               "WHERE SIFRA_CJENIKA = ? ORDER BY SIFRA_ARTIKLA"),
            { cjenik });
        // Rows are flattened into one list with three entries apiece, so two prices give a size of
        // 6 and an empty list means no rows at all.
        while (q.next())
            rows << q.value(0).toInt() << q.value(1).toDouble() << q.value(2).toInt();
        return rows;
    }
    QVariantList discounts(int cjenik)
    {
        QVariantList rows;
        QSqlQuery q
            = db().exec(QStringLiteral("SELECT SIFRA_GRUPE_ARTIKALA, RABAT, CijenaValuta FROM "
                                       "CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ? ORDER BY SIFRA_GRUPE_ARTIKALA"),
                { cjenik });
        // The flag is compared with zero, so both 1 and -1 read back as true.
        while (q.next())
            rows << q.value(0).toInt() << q.value(1).toDouble() << (q.value(2).toInt() != 0);
        return rows;
    }

    test::TempCompany company;
    int porez = 0;
    int pica = 0;
    int hrana = 0;
    int sok = 0;
    int kruh = 0;
    int pound = 0;
    int veleprodaja = 0;
};

TEST_F(PriceLists, ASecondPriceOrDiscountReplacesTheFirst)
{
    masterdata::SpremiCijenuCjenika(db(), veleprodaja, sok, 10, 1);
    // The second call has the same list and article but another price and currency. One row with
    // both new values must remain; the six decimals also show that the price isn't rounded to the
    // two places of the number format.
    masterdata::SpremiCijenuCjenika(db(), veleprodaja, sok, 12.345678, pound);
    masterdata::SpremiRabatCjenika(db(), veleprodaja, pica, 5, true);
    // A negative discount is accepted, and the flag is replaced together with the number.
    masterdata::SpremiRabatCjenika(db(), veleprodaja, pica, -2.5, false);
    EXPECT_EQ(prices(veleprodaja), (QVariantList { sok, 12.345678, pound }));
    EXPECT_EQ(discounts(veleprodaja), (QVariantList { pica, -2.5, false }));
    masterdata::ObrisiCijenuCjenika(db(), veleprodaja, sok);
    masterdata::ObrisiRabatCjenika(db(), veleprodaja, pica);
    EXPECT_TRUE(prices(veleprodaja).isEmpty());
    EXPECT_TRUE(discounts(veleprodaja).isEmpty());
}

TEST_F(PriceLists, ACopyTakesEveryPriceAndDiscountAndLeavesTheSource)
{
    masterdata::SpremiCijenuCjenika(db(), veleprodaja, sok, 10, pound);
    masterdata::SpremiCijenuCjenika(db(), veleprodaja, kruh, 2.5, 1);
    masterdata::SpremiRabatCjenika(db(), veleprodaja, pica, 5, true);
    masterdata::SpremiRabatCjenika(db(), veleprodaja, hrana, 3, false);
    // The expected rows are read before copying, so the later comparison with the source can
    // reveal a row that was moved or changed by the copy.
    const QVariantList sourcePrices = prices(veleprodaja);
    const QVariantList sourceDiscounts = discounts(veleprodaja);

    // Two blanks count as a name and are stored untrimmed. Only the null string further down is
    // refused.
    const int kopija = masterdata::KopirajCjenik(db(), veleprodaja, QStringLiteral("  "));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NAZIV FROM CJENICI WHERE SIFRA = ?"), { kopija }).toString(),
        QStringLiteral("  "));
    EXPECT_EQ(prices(kopija), sourcePrices);
    EXPECT_EQ(discounts(kopija), sourceDiscounts);
    EXPECT_EQ(prices(veleprodaja), sourcePrices);

    // Copying a list without rows must still create the new list, just with nothing in it.
    const int prazna = int(db().insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Prazna')")));
    const int kopijaPrazne = masterdata::KopirajCjenik(db(), prazna, QStringLiteral("Prazna 2"));
    EXPECT_TRUE(prices(kopijaPrazne).isEmpty());
    EXPECT_TRUE(discounts(kopijaPrazne).isEmpty());

    const int lists = db().scalar(QStringLiteral("SELECT COUNT(*) FROM CJENICI")).toInt();
    try {
        // Control must leave this call through the exception; if it returns, the next line records
        // a failure.
        masterdata::KopirajCjenik(db(), veleprodaja, QString());
        ADD_FAILURE();
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Naziv cjenika nije ispravno upisan. Pokušajte ponovno."));
    }
    // The refusal must come without a new CJENICI row being left behind.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM CJENICI")).toInt(), lists);
}

TEST_F(PriceLists, TheGridsShowOnlyRowsWhoseArticleGroupAndCurrencyExist)
{
    masterdata::SpremiCijenuCjenika(db(), veleprodaja, sok, 10, 1);
    masterdata::SpremiCijenuCjenika(db(), veleprodaja, kruh, 4, pound);
    masterdata::SpremiRabatCjenika(db(), veleprodaja, pica, 5, true);
    masterdata::SpremiRabatCjenika(db(), veleprodaja, hrana, 3, false);
    // The price of Kruh is still in its table but now names a missing currency, so the query has
    // to drop it and return Sok alone.
    db().exec(QStringLiteral("DELETE FROM VALUTE WHERE SIFRA = ?"), { pound });
    // The tax rate is changed after the prices were stored. The price with tax is worked out when
    // the query runs: 10 at 13 percent gives 11.3, not the 12.5 of the old rate.
    db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET STOPA = 13"));
    QSqlQuery p = db().select(masterdata::cijeneCjenikaSql(), { veleprodaja });
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toString(), QStringLiteral("Sok"));
    EXPECT_EQ(p.value(1).toString(), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(p.value(3).toDouble(), 11.3); // at the rate of today
    EXPECT_FALSE(p.next());
    QSqlQuery r = db().select(masterdata::rabatiCjenikaSql(), { veleprodaja });
    QStringList shown;
    while (r.next())
        shown << r.value(1).toString() + u' ' + r.value(3).toString();
    // Pića was inserted first and has the lower key, yet Hrana is expected first, so the rows
    // don't come in key order. The stored flag appears as the text DA or NE.
    EXPECT_EQ(shown, (QStringList { QStringLiteral("Hrana NE"), QStringLiteral("Pića DA") }));
}

TEST_F(PriceLists, EachGridIsCaptionedJustAboveIt)
{
    masterdata::PriceListWindow window;
    window.resize(900, 600);
    window.show();
    for (const auto &[grid, caption] : { std::pair{ window.pricesGrid, "Cijene artikala" },
                                         std::pair{ window.discountsGrid, "Rabati po grupama artikala" } }) {
        SCOPED_TRACE(caption);
        const QLabel *shown = nullptr;
        // The loop doesn't stop at a match, so with several labels of the same text the last one
        // found would be measured.
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->text() == QString::fromUtf8(caption))
                shown = label;
        ASSERT_TRUE(shown);
        // QWidget::geometry is relative to the parent, so the two rectangles compare directly as
        // long as label and grid have the same parent.
        const QRect labelRect = shown->geometry();
        const QRect gridRect = grid->geometry();
        EXPECT_LE(labelRect.bottom(), gridRect.top());
        // QRect::bottom is top plus height minus one. A label at 100 with height 20 has its bottom
        // at 119, so a grid starting at 120 gives a distance of 1.
        EXPECT_LT(gridRect.top() - labelRect.bottom(), 30);
        EXPECT_EQ(labelRect.left(), gridRect.left());
    }
}

TEST_F(PriceLists, TheWindowKeepsAListByKeysAndCopiesIt)
{
    masterdata::PriceListWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(window.priceListCombo->count(), 1);
    EXPECT_EQ(window.priceWithTaxEdit->text(), QStringLiteral("0,00"));

    // Nothing chosen: the first missing choice is told.
    QString told;
    // The answer has to be arranged before the click, because the message is shown and closed
    // within it and told is read straight afterwards.
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.addPriceButton->click();
    EXPECT_EQ(told, QStringLiteral("Velto|Nije izabran cjenik"));

    window.priceListCombo->setCurrentIndex(0);
    // QComboBox emits activated for a choice by the user but not for setCurrentIndex, so the test
    // emits it itself.
    Q_EMIT window.priceListCombo->activated(0);
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.addPriceButton->click();
    EXPECT_EQ(told, QStringLiteral("Velto|Nije izabran artikal"));

    window.articleCombo->setBoundValue(sok);
    // The message box took the activation away. The focus changes below need an active window
    // again, since leaving a field is what triggers the calculation.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.priceEdit->setFocus();
    window.priceEdit->setText(QStringLiteral("10"));
    // Moving the focus out of the price field fills in the other one: 10 plus 25 percent is 12.5,
    // shown with a decimal comma.
    window.priceWithTaxEdit->setFocus();
    EXPECT_EQ(window.priceWithTaxEdit->text(), QStringLiteral("12,5"));
    window.priceWithTaxEdit->setText(QStringLiteral("15"));
    // The same works backwards: 15 divided by 1.25 gives 12, and this is the price that gets
    // stored.
    window.priceEdit->setFocus();
    EXPECT_EQ(window.priceEdit->text(), QStringLiteral("12"));
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.addPriceButton->click();
    EXPECT_EQ(told, QStringLiteral("Velto|Nije izabrana valuta"));
    window.currencyCombo->setBoundValue(pound);
    window.addPriceButton->click();
    EXPECT_EQ(prices(veleprodaja), (QVariantList { sok, 12.0, pound }));
    ASSERT_EQ(window.pricesGrid->model()->rowCount(), 1);
    EXPECT_EQ(window.pricesGrid->model()->index(0, 4).data().toString(), QStringLiteral("GBP"));

    window.groupCombo->setBoundValue(pica);
    window.discountEdit->setText(QStringLiteral("7,5"));
    window.currencyPricesCheck->setChecked(true);
    window.addDiscountButton->click();
    EXPECT_EQ(discounts(veleprodaja), (QVariantList { pica, 7.5, true }));
    EXPECT_EQ(window.discountsGrid->model()->index(0, 3).data().toString(), QStringLiteral("DA"));

    // The Delete key asks, and No keeps the row.
    window.pricesGrid->setFocus();
    test::answerMessage(QStringLiteral("Ne"), &told);
    // The answer No is arranged first; the row count below then proves that the key alone deletes
    // nothing.
    QTest::keyClick(window.pricesGrid, Qt::Key_Delete);
    EXPECT_EQ(told, QStringLiteral("Velto|Želite li izbrisati stavku ?"));
    EXPECT_EQ(window.pricesGrid->model()->rowCount(), 1);

    // The handler is registered before the copy button is clicked, as the input dialog is answered
    // while that click is still running. A failed ASSERT in here leaves the lambda but not the
    // test.
    test::whenModalShown([](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->labelText(), QStringLiteral("Upišite naziv novog cjenika."));
        input->setTextValue(QStringLiteral("Akcija"));
        input->accept();
    });
    window.copyButton->click();
    ASSERT_EQ(window.priceListCombo->count(), 2);
    // The window doesn't hand back the key of the copy, so it is looked up by the name typed in
    // the dialog.
    const int akcija = db().scalar(QStringLiteral("SELECT SIFRA FROM CJENICI WHERE NAZIV = 'Akcija'")).toInt();
    EXPECT_EQ(prices(akcija), prices(veleprodaja));
    EXPECT_EQ(discounts(akcija), discounts(veleprodaja));

    // After copying, the window still works on the source list: its rows go while the copy keeps
    // its one price, three entries in the flattened form.
    window.deletePriceButton->click();
    window.deleteDiscountButton->click();
    EXPECT_TRUE(prices(veleprodaja).isEmpty());
    EXPECT_TRUE(discounts(veleprodaja).isEmpty());
    EXPECT_EQ(prices(akcija).size(), 3);
    test::answerMessage(QStringLiteral("U redu"), &told);
    // With the grid now empty there is no row to delete, and the click must answer with a message.
    window.deletePriceButton->click();
    EXPECT_EQ(told, QStringLiteral("Velto|Nema označene stavke za brisanje."));
}

} // namespace
