// "Upis": labels collected article by article from the lots in stock.

#include "reports/salesprintfixture.h"

#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/pagedrows.h"
#include "reports/shelf/labelentrydialog.h"
#include "support/gui.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The stock is three lots: the jacket has 12 pieces at 10 on note 5 and 2 pieces at 8 on note 3,
// the book a single piece at 7 on note 4. Note 5 is inserted before note 3, so a list that begins
// with note 3 is not merely in the order of insertion.
class LabelEntry : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Trgovina', 1)"));
        // Without a WHERE this reaches both articles of the base fixture, but not those a test
        // adds later.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458552"));
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                 " \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, 5, ?, 12, 10), (1, 2012, 3, ?, 2, 8),"
                                 " (1, 2012, 4, ?, 1, 7)"),
                  {jakna, jakna, knjiga});
        // A label left from before, so that the count of 0 after opening shows the table was
        // emptied.
        db().exec(QStringLiteral("INSERT INTO Deklaracije1 (\"Naziv robe\") VALUES ('earlier')"));
    }

    int labels() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Deklaracije1")).toInt(); }
};

TEST_F(LabelEntry, AChosenLotGivesItsLabelsAtMostItsQuantity)
{
    // The constructor alone empties the labels and fills the lists; the dialog is never shown.
    reports::LabelEntryDialog dialog;
    EXPECT_EQ(labels(), 0) << "opening empties the collected labels";
    EXPECT_EQ(dialog.lotList->count(), 3);
    ASSERT_EQ(dialog.articleCombo->count(), 2);

    dialog.articleCombo->setCurrentIndex(0);
    // The test calls the handler itself after setting the index. The list then narrows from three
    // lots to the jacket's two, with note 3 the current one.
    dialog.chooseArticle();
    ASSERT_EQ(dialog.lotList->count(), 2);
    EXPECT_EQ(dialog.lotList->currentItem()->text(), QStringLiteral("3"));
    // The second row is note 5, with 12 pieces at 10; the retail price of 12,5 is that price with
    // 2,5 of tax.
    dialog.lotList->setCurrentRow(1);
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.retailPriceEdit->text(), QStringLiteral("12,5"));

    // The quantity is checked as soon as the text changes, so the message comes during setText. As
    // 15 is more than the lot's 12, the field goes back to the whole lot, now written with two
    // decimals.
    const QStringList messages = test::messagesDuring([&] { dialog.quantityEdit->setText(QStringLiteral("15")); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("Nedovoljna zaliha artikla.")));
    EXPECT_EQ(dialog.quantityEdit->text(), QStringLiteral("12,00"));

    // Labels are made for whole pieces: 2,5 gives two.
    dialog.quantityEdit->setText(QStringLiteral("2,5"));
    const QStringList added = test::messagesDuring([&] { dialog.addLabels(); });
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added.first().endsWith(QStringLiteral("Artikal je dodan za ispis deklaracija")));
    QSqlQuery rows = db().select(QStringLiteral("SELECT \"Naziv robe\", Cijena, Porez, Ukupno FROM Deklaracije1"));
    // The rows are counted because the checks within the loop would all pass on an empty result.
    // Porez holds the tax amount, 2.5 on a price of 10, and Ukupno their sum.
    int count = 0;
    while (rows.next()) {
        ++count;
        EXPECT_EQ(rows.value(0).toString(), QStringLiteral("Jakna zimska"));
        EXPECT_EQ(rows.value(1).toDouble(), 10);
        EXPECT_EQ(rows.value(2).toDouble(), 2.5);
        EXPECT_EQ(rows.value(3).toDouble(), 12.5);
    }
    EXPECT_EQ(count, 2);
}

// A shop of many articles in stock opens on the first page of them, and a
// group chosen narrows the list to its own.
TEST_F(LabelEntry, ManyArticlesInStockOpenOnTheirFirstPage)
{
    // One transaction about some five hundred inserts spares a commit for each of them; it is
    // committed before the dialog reads the stock.
    db::Transaction transaction(db());
    // With the two articles of the set-up there are 252 in stock, which must be no fewer than a
    // page holds for the count below to be met.
    for (int i = 0; i < 250; ++i) {
        const int sifra = article(QStringLiteral("M-%1").arg(i), QStringLiteral("Majica %1").arg(i));
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA)"
                                 " VALUES (1, 2012, 5, ?, 1)"),
                  {sifra});
    }
    db().exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (77, 'Knjige')"));
    // The book alone is put into group 77, so choosing that group must leave one article of the
    // 252, whether or not it was on the first page.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = 77 WHERE SIFRA = ?"), {knjiga});
    transaction.commit();
    reports::LabelEntryDialog dialog;
    EXPECT_EQ(dialog.articleCombo->count(), kit::PagedRows::pageSize);
    // The group is chosen by its key and not by its place in the list, and the handler is again
    // called by the test.
    dialog.groupCombo->setBoundValue(77);
    dialog.chooseGroup();
    ASSERT_EQ(dialog.articleCombo->count(), 1);
    EXPECT_EQ(dialog.articleCombo->itemText(0), QStringLiteral("Knjiga o vrtu"));
}

} // namespace
