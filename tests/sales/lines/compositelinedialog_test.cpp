/*
 * Drives the composite article dialog as a user would, from the button in an open invoice window
 * to the lines, the holds and the posted stock. The dialog is modal, so each test hands its steps
 * to slArtikli as a callback, which runs them while the dialog is open and returns the messages
 * shown. What the fields show has to be copied out inside the callback and is compared afterwards.
 * The same fixture serves average prices and FIFO, with a subclass choosing the method before
 * set-up. Some tests go on to post the invoice and run the stock check, which ties the temporary
 * holds to the final quantities.
 */
#include "db/transaction.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "sales/lines/compositelinedialog.h"
#include "sales/posting/salesstockposting.h"
#include "sales/salesfixture.h"
#include "stock/engine/stockcheck.h"
#include "support/compositecompany.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace velto;

namespace {

// Holds an invoice window open for a customer, with a small company that has tables, their parts
// and screws in stock.
class CompositeLineDialogTest : public test::SalesFixture
{
protected:
    // The stock method must be in the state before the company is made, since its stock is
    // received under that method, and before the invoice window is opened. The fatal check at the
    // end keeps the test body from running with a null window.
    void SetUp() override
    {
        SalesFixture::SetUp();
        lineDialogSettings();
        if (fifo)
            state().SkladisnaMetoda = QStringLiteral("FIFO");
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { skladiste });
        made = test::compositecompany::make(db(), skladiste, godina, state().SkladisnaMetoda);
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac', -1)")));
        w = newInvoiceOf(kupac);
        ASSERT_TRUE(w);
    }

    // "Sl. artikli" with the action run in the dialog; the messages shown.
    QStringList slArtikli(const std::function<void(sales::CompositeLineDialog &)> &action)
    {
        // The callback is registered before the click because the click does not return until the
        // dialog closes. A dialog still open after the action, for example after a refused
        // acceptance, is rejected here; otherwise the test would wait forever.
        return test::messagesDuring([&] {
            test::whenModalShown([&](QWidget *modal) {
                auto *dialog = qobject_cast<sales::CompositeLineDialog *>(modal);
                ASSERT_TRUE(dialog);
                action(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            });
            w->compositeArticleButton->click();
        });
    }

    // The table chosen and the quantity typed key by key.
    static void chooseTables(sales::CompositeLineDialog &dialog, const char *kolicina, int stol)
    {
        // The article goes first, so that every key typed into the quantity already has a
        // composite to work out. Selecting the old text makes the first key replace it. Typing 51
        // passes through 5 on the way.
        dialog.articleCombo->setBoundValue(stol);
        dialog.quantityEdit->setFocus();
        dialog.quantityEdit->selectAll();
        QTest::keyClicks(dialog.quantityEdit, QString::fromLatin1(kolicina));
    }

    static QStringList components(const sales::CompositeLineDialog &dialog)
    {
        // Reads the display text, not the stored values, so the result shows numbers as the user
        // sees them. An empty cell leaves nothing between two bars.
        const QAbstractItemModel *rows = dialog.componentGrid->model();
        QStringList shown;
        for (int row = 0; row < rows->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows->columnCount(); ++column)
                cells << rows->index(row, column).data().toString();
            shown << cells.join(u'|');
        }
        return shown;
    }

    // Lines are found by the window's own code, which keeps them apart from those of other open
    // documents.
    QStringList lines() { return test::compositecompany::lines(db(), w->MultiuserRacun); }

    double onLot(const char *column, int artikal)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the callers
        // pass literals. The query does not name a receiving note, so it suits articles with one
        // lot.
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?")
                        .arg(QLatin1String(column)),
                { skladiste, godina, artikal })
            .toDouble();
    }

    // Posted as the header dialog posts it: the stock side, the header,
    // the stock check.
    void postAsTheHeaderDoes()
    {
        // The stock side goes first because the header row stores two numbers it returns, rbrTk
        // and brojIzmjeneCijena. The check needs both in place, and the commit is reached only if
        // none of the steps throws.
        db::Transaction transaction(db());
        const int broj = w->numberEdit->text().toInt();
        const QDate datum(godina, 2, 1);
        const sales::SalesStockDocuments posted = sales::postSalesStock(db(),
            { core::SalesDocument::Racun, skladiste, godina, skladiste, w->MultiuserRacun, 1, broj, datum,
                QStringLiteral("Kupac"), state().SkladisnaMetoda });
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, RBR_TK, "
                                 "IZMJENA_CIJENA) VALUES (?, 1, ?, ?, -1, ?, ?, ?)"),
            { skladiste, godina, broj, db::isoDate(datum), posted.rbrTk, posted.brojIzmjeneCijena });
        stock::ProvjeriSkladisteIKartice(db(), true);
        transaction.commit();
    }

    // SetUp reads this, so a subclass has to set it in its constructor; a value set later would
    // come after the stock was received.
    bool fifo = false;
    test::compositecompany::Made made;
    int kupac = 0;
    sales::SalesDocumentWindow *w = nullptr;
};

class CompositeLineDialogFifo : public CompositeLineDialogTest
{
protected:
    CompositeLineDialogFifo() { fifo = true; }
};

TEST_F(CompositeLineDialogTest, SlArtikliSellsATableAsItsComponentsHeldPostedAndChecked)
{
    // Filled in while the dialog is open and compared once it has closed.
    QStringList shown;
    QString purchase, price, condition;
    const QStringList messages = slArtikli([&](sales::CompositeLineDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Form102"));
        condition = dialog.conditionCombo->currentText();
        chooseTables(dialog, "3", made.stol);
        shown = components(dialog);
        // Both prices are for one table, whatever the quantity: purchase 2 × 3.5 + 6 = 13 and sale
        // 10 + 10 = 20. The list is also per table, so it shows 2 legs although 3 tables are sold.
        purchase = dialog.purchasePriceEdit->text();
        price = dialog.priceEdit->text();
        // Three tables at 30 each: half again the components' price.
        test::retype(dialog.priceEdit, QStringLiteral("30"));
        dialog.acceptButton->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(condition, QStringLiteral("Veleprodaja"));
    // Under the average price the list shows each part's values at its lot.
    EXPECT_EQ(shown, (QStringList { "A noga|A-1|2,00|7,00|10,00", "B ploča|B-1|1,00|6,00|10,00" }));
    EXPECT_EQ(purchase, QStringLiteral("13"));
    EXPECT_EQ(price, QStringLiteral("20"));
    // The price typed is 1.5 times the components' 20, so legs go at 7.5 and tops at 15, in
    // quantities for three tables.
    EXPECT_EQ(lines(), (QStringList { "A noga 6 7.5 3.5", "B ploča 3 15 6" }));
    EXPECT_DOUBLE_EQ(onLot("KOLICINA_PRIVREMENO", made.noga), 94);
    EXPECT_DOUBLE_EQ(onLot("KOLICINA_PRIVREMENO", made.ploca), 97);
    // The window shows what was written, and may post it.
    EXPECT_EQ(w->articleLines->rowCount(), 2);
    EXPECT_TRUE(w->postButton->isEnabled());
    // 6 × 7.5 + 3 × 15 = 90, and 25 % tax brings it to 112.50.
    EXPECT_EQ(w->totalLabel->text(), QStringLiteral("112,50"));

    postAsTheHeaderDoes();
    // Up to here the sale had only lowered the free quantity. Posting takes the goods off the
    // stock itself, which ends at the same figures.
    EXPECT_DOUBLE_EQ(onLot("KOLICINA", made.noga), 94);
    EXPECT_DOUBLE_EQ(onLot("KOLICINA", made.ploca), 97);
}

// Under FIFO the legs of 51 tables go off the first note's lot and then
// the second's, a line and a hold on each, all at the legs' price the
// dialog showed (51 tables at 20 come to 1 020, whatever the second lot's
// price), and the posting leaves both lots as the stock check finds them.
TEST_F(CompositeLineDialogFifo, SlArtikliTakesEachComponentOffItsLotsInOrder)
{
    const int dobavljac = db().scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'Drvo d.o.o.'")).toInt();
    // A second lot of 10 legs, bought at 4 and priced at 6, both different from the first lot. A
    // line that took its prices from the wrong lot would show it.
    const int second = test::postReceivingNote(db(),
        { skladiste, godina, QDate(godina, 1, 20), dobavljac, QStringLiteral("Drvo d.o.o."), state().SkladisnaMetoda,
            { { made.noga, 10, 4, 6 } } });
    EXPECT_FALSE(w->compositeArticleButton->isHidden());
    const QStringList messages = slArtikli([&](sales::CompositeLineDialog &dialog) {
        chooseTables(dialog, "51", made.stol);
        dialog.acceptButton->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // 51 tables need 102 legs: 100 empty the first lot and 2 come from the second. Each line has
    // the purchase price of its own lot, 3.5 and 4, but the sale price is 5 on both.
    EXPECT_EQ(lines(), (QStringList { "A noga 100 5 3.5", "A noga 2 5 4", "B ploča 51 10 6" }));
    const auto lot = [&](const char *column, int artikal, int broj) {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                                   "AND BROJ_PRIMKE = ?")
                        .arg(QLatin1String(column)),
                { skladiste, godina, artikal, broj })
            .toDouble();
    };
    // The two notes are taken to have consecutive numbers, so no other note may be posted between
    // them.
    const int first = second - 1;
    EXPECT_DOUBLE_EQ(lot("KOLICINA_PRIVREMENO", made.noga, first), 0);
    EXPECT_DOUBLE_EQ(lot("KOLICINA_PRIVREMENO", made.noga, second), 8);
    EXPECT_DOUBLE_EQ(lot("KOLICINA_PRIVREMENO", made.ploca, first), 49);
    // What is held is taken: the 9 legs left cannot make 5 tables.
    EXPECT_EQ(slArtikli([&](sales::CompositeLineDialog &dialog) {
        // Five tables need 10 legs, while the first lot has none free and the second has 8. The
        // dialog stays open after the refusal and is closed by slArtikli.
        chooseTables(dialog, "5", made.stol);
        dialog.acceptButton->click();
    }),
        QStringList { QStringLiteral("Nedovoljna količina artikla A noga") });
    // The three lines of the first sale remain, with nothing added by the refused one.
    EXPECT_EQ(lines().size(), 3);

    postAsTheHeaderDoes();
    // After posting, the stock on each lot equals what the holds had left free, lot by lot.
    EXPECT_DOUBLE_EQ(lot("KOLICINA", made.noga, first), 0);
    EXPECT_DOUBLE_EQ(lot("KOLICINA", made.noga, second), 8);
    EXPECT_DOUBLE_EQ(lot("KOLICINA", made.ploca, first), 49);
}

TEST_F(CompositeLineDialogTest, AComponentRemovedAndOneAddedGoInForTheOneSale)
{
    QString afterDeletion, afterAddition;
    QStringList shown;
    slArtikli([&](sales::CompositeLineDialog &dialog) {
        chooseTables(dialog, "1", made.stol);
        // Row 1 is the top, as the parts are listed with the legs first. Deleting it leaves the
        // legs' value, so the price drops from 20 to 10.
        dialog.componentGrid->setCurrentIndex(dialog.componentGrid->model()->index(1, 0));
        dialog.deleteButton->click();
        afterDeletion = dialog.priceEdit->text();
        // The handler for the inner dialog must be in place before the add button is clicked,
        // since that click opens a second modal dialog on top of the first.
        test::whenModalShown([&](QWidget *modal) {
            EXPECT_EQ(modal->objectName(), QStringLiteral("Form121"));
            test::child<kit::BoundCombo>(modal, QStringLiteral("DBCombo1"))->setBoundValue(made.vijak);
            test::retype(test::child<QLineEdit>(modal, QStringLiteral("Text1")), QStringLiteral("4"));
            test::child<QPushButton>(modal, QStringLiteral("Command1"))->click();
        });
        dialog.addButton->click();
        afterAddition = dialog.priceEdit->text();
        shown = components(dialog);
        dialog.acceptButton->click();
    });
    EXPECT_EQ(afterDeletion, QStringLiteral("10"));
    // Four screws at 1 add 4 to the legs' 10. Their price is found in their lot even though the
    // list shows no values for them.
    EXPECT_EQ(afterAddition, QStringLiteral("14"));
    // A component added by hand has no lot values of its own.
    EXPECT_EQ(shown, (QStringList { "A noga|A-1|2,00|7,00|10,00", "C vijak|C-1|4,00||" }));
    // The price was left as worked out, so the components go at their own prices. The screw's
    // purchase price of 0.5 also comes from its lot.
    EXPECT_EQ(lines(), (QStringList { "A noga 2 5 3.5", "C vijak 4 1 0.5" }));
    // The deleted top is not held, while 4 screws are.
    EXPECT_DOUBLE_EQ(onLot("KOLICINA_PRIVREMENO", made.ploca), 100);
    EXPECT_DOUBLE_EQ(onLot("KOLICINA_PRIVREMENO", made.vijak), 46);
}

TEST_F(CompositeLineDialogTest, AShortComponentIsRefusedAndNothingIsWritten)
{
    QStringList shown;
    const QStringList messages = slArtikli([&](sales::CompositeLineDialog &dialog) {
        // The quantity is typed while there is still enough stock, so the shortage can only come
        // up at acceptance. This is why acceptance has to check the stock again.
        chooseTables(dialog, "3", made.stol);
        // Another document holds all but two of the tops meanwhile.
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = 2 WHERE SIFRA_ARTIKLA = ?"), { made.ploca });
        dialog.acceptButton->click();
        // A refusal leaves the dialog open, so the user can change the entry.
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(messages, QStringList { QStringLiteral("Nedovoljna količina artikla B ploča") });
    EXPECT_TRUE(lines().isEmpty());
    // The legs come before the tops and there are plenty of them, yet their hold must not remain
    // when the tops fall short.
    EXPECT_DOUBLE_EQ(onLot("KOLICINA_PRIVREMENO", made.noga), 100);
}

// The purchase price of a composite whose part is to come from a lot that
// is not there names the part as short, and the fields go back to 0.
TEST_F(CompositeLineDialogTest, APartWithoutItsLotIsShortInThePurchasePrice)
{
    // A row of the bill can name the lot its part comes from. No lot has this number, so the legs
    // count as short although 100 are in stock.
    db().exec(QStringLiteral("UPDATE STAVKE_SASTAVNICA SET BROJ_PRIMKE = 999 WHERE SIFRA_DIJELA = ?"), { made.noga });
    QStringList shown;
    const QStringList messages = slArtikli([&](sales::CompositeLineDialog &dialog) {
        chooseTables(dialog, "3", made.stol);
        shown << dialog.quantityEdit->text() << dialog.purchasePriceEdit->text() << dialog.priceEdit->text();
    });
    EXPECT_EQ(messages, QStringList { QStringLiteral("Nedovoljna količina artikla A noga") });
    // The quantity typed is cleared along with both prices, so no figure is left from a composite
    // that could not be priced.
    EXPECT_EQ(shown, (QStringList { "0,00", "0,00", "0,00" }));
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(CompositeLineDialogTest, TheFieldsAreCheckedAsTypedAndTheAcceptanceRefusesWhatIsMissing)
{
    QStringList during;
    QString quantity, purchase;
    const QStringList messages = slArtikli([&](sales::CompositeLineDialog &dialog) {
        dialog.acceptButton->click(); // no article
        chooseTables(dialog, "12", made.stol);
        // The letter makes the text no number: a message follows and the quantity is set to 0, but
        // the prices are not worked out again, so the purchase price is still the one for 12.
        QTest::keyClicks(dialog.quantityEdit, QStringLiteral("x"));
        quantity = dialog.quantityEdit->text();
        purchase = dialog.purchasePriceEdit->text();
        // No number yet, and no quantity, recompute nothing and say nothing.
        for (const char *typed : { "", "-", "0" })
            test::retype(dialog.quantityEdit, QString::fromLatin1(typed));
        dialog.acceptButton->click(); // no quantity
        test::retype(dialog.quantityEdit, QStringLiteral("1"));
        // Typed after the quantity on purpose: a new quantity works the purchase price out again
        // and would overwrite the 0.
        test::retype(dialog.purchasePriceEdit, QStringLiteral("0"));
        dialog.acceptButton->click(); // no purchase price
        // The price field is checked in the same way as the quantity, with the same message and a
        // return to 0.
        test::retype(dialog.priceEdit, QStringLiteral("a"));
        EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("0,00"));
    });
    const QString notANumber = QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");
    // The order matters as much as the texts. The three silent entries would add messages between
    // the second and the third if they were reported.
    EXPECT_EQ(messages,
        (QStringList { QStringLiteral("Nije izabran artikal !"), notANumber,
            QStringLiteral("Količina ne može biti nula !"), QStringLiteral("Nabavna cijena ne može biti nula !"),
            notANumber }));
    // The refused quantity goes to 0; what 12 worked out stays.
    EXPECT_EQ(quantity, QStringLiteral("0,00"));
    EXPECT_EQ(purchase, QStringLiteral("13"));
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(CompositeLineDialogTest, AGroupChosenNarrowsTheCompositeArticlesToItsOwn)
{
    const int vrt = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Vrt')")));
    const int klupa = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Klupa', ?, ?)"),
        { vrt, test::pdv }));
    // A bill without any rows is enough for an article to be offered, so the bench needs no parts.
    db().exec(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { klupa });
    QStringList before, after;
    slArtikli([&](sales::CompositeLineDialog &dialog) {
        // Read before a group is chosen, so this is the list without a filter.
        for (int row = 0; row < dialog.articleCombo->count(); ++row)
            before << dialog.articleCombo->itemText(row);
        dialog.groupCombo->setFocus();
        QTest::keyClick(dialog.groupCombo, Qt::Key_Down); // "Namještaj", the first by name
        for (int row = 0; row < dialog.articleCombo->count(); ++row)
            after << dialog.articleCombo->itemText(row);
    });
    // Only articles with a bill are offered.
    EXPECT_EQ(before, (QStringList { "Klupa", "Stol" }));
    // The bench belongs to the other group and drops out, while the table stays.
    EXPECT_EQ(after, QStringList { "Stol" });
}

} // namespace
