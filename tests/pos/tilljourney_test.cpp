#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "pos/articlesearchlist.h"
#include "tillfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QTemporaryDir>

using namespace velto;

namespace {

// A cashier's receipt, keys only: a scan, a scan with a quantity, a search
// with a quantity and a discount, the same article scanned again, a line
// with its packaging deleted; the amount to pay and the stock the lines
// hold follow every step, and a second till keeps its lines apart.
class TillJourney : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        sok = article(QStringLiteral("Sok od jabuke"), QStringLiteral("S-1"), QStringLiteral("3850001"));
        kruh = article(QStringLiteral("Kruh"), QStringLiteral("K-1"), QStringLiteral("3850002"));
        mlijeko = article(QStringLiteral("Mlijeko"), QStringLiteral("M-1"), QStringLiteral("3850003"));
        lot(sok, 1, 10, 2.00);
        lot(kruh, 1, 10, 1.00);
        lot(mlijeko, 1, 10, 4.00);
        const int boca = int(
            db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca', 'kom', 0.5)")));
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, 1)"),
            { sok, boca });
    }

    double free(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina(), artikal })
            .toDouble();
    }

    // Runs the keys and expects no message on the way.
    static void keys(const std::function<void()> &strokes)
    {
        EXPECT_EQ(messagesOf(strokes).join(u'|').toStdString(), "");
    }

    static void expectAmount(const pos::TillWindow *till, double amount)
    {
        EXPECT_NEAR(till->iznos(), amount, 1e-9);
        EXPECT_EQ(till->amountLabel->text(), core::formatCurrency(amount));
    }

    int sok = 0, kruh = 0, mlijeko = 0;
};

TEST_F(TillJourney, ACashierBuildsAReceiptWithKeysAlone)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));

    // Barcode only: one unit per scan. Juice 2,00 + 25 % and a 0,50 bottle.
    keys([] {
        press(Qt::Key_F5);
        type(QStringLiteral("3850001"));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(till->barcodeEdit->text(), QString());
    expectAmount(till, 2.50 + 0.50);
    EXPECT_DOUBLE_EQ(free(sok), 9);
    EXPECT_FALSE(till->stockWarehouseCombo->isEnabled()); // the receipt has lines now
    EXPECT_FALSE(till->termsCombo->isEnabled());

    // Barcode and quantity: three loaves at 1,00 + 25 %.
    keys([&] {
        press(Qt::Key_F4);
        type(QStringLiteral("3850002"));
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), till->quantityEdit);
        type(QStringLiteral("3"));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(QApplication::focusWidget(), till->barcodeEdit);
    expectAmount(till, 3.00 + 3 * 1.25);
    EXPECT_DOUBLE_EQ(free(kruh), 7);

    // Search: the name typed, Enter, the discount box ticked (Tab, Space,
    // back with Esc), two litres of milk at 4,00 + 25 % less 10 %.
    keys([&] {
        press(Qt::Key_F6);
        type(QStringLiteral("Mli"));
        EXPECT_EQ(till->searchList->textLine()->text().toStdString(), "Mli");
        EXPECT_EQ(till->searchList->boundValue().toInt(), mlijeko);
        EXPECT_EQ(till->articleNameLabel->text(), QStringLiteral("Mlijeko"));
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), till->quantityEdit);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        EXPECT_TRUE(till->discountCheck->isChecked());
        EXPECT_TRUE(till->discountEdit->isEnabled());
        press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), till->quantityEdit);
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), till->discountEdit);
        type(QStringLiteral("10"));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(QApplication::focusWidget(), till->searchList->textLine());
    EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(till->discountEdit->text(), QStringLiteral("0,00"));
    const double milk = 2 * 5.00 * 0.9;
    expectAmount(till, 3.00 + 3.75 + milk);
    EXPECT_DOUBLE_EQ(free(mlijeko), 8);

    // A scanner typing into the search list: its code 2 makes the text a
    // barcode, and the juice is chosen for a quantity.
    keys([&] {
        QTest::sendKeyEvent(QTest::Click, test::focused(), Qt::Key_unknown, QString(QChar(2)), Qt::NoModifier);
        type(QStringLiteral("3850001"));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(till->searchList->boundValue().toInt(), sok);
    EXPECT_EQ(QApplication::focusWidget(), till->quantityEdit);

    // The juice scanned again joins its line, and its bottles theirs.
    keys([] {
        press(Qt::Key_F5);
        EXPECT_FALSE(test::child<QCheckBox>(QApplication::activeWindow(), QStringLiteral("Check3"))->isChecked());
        type(QStringLiteral("3850001"));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(lines->rowCount(), 4); // juice, bread, milk, bottles
    expectAmount(till, 2 * 3.00 + 3.75 + milk);
    EXPECT_DOUBLE_EQ(free(sok), 8);

    // A second till keeps its lines apart.
    pos::TillWindow *second = openTill();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->brojBlagajne(), 2);
    keys([] {
        press(Qt::Key_F5);
        type(QStringLiteral("3850002"));
        press(Qt::Key_Return);
    });
    expectAmount(second, 1.25);
    EXPECT_DOUBLE_EQ(free(kruh), 6);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(free(kruh), 7);
    test::activate(till);

    // The juice's line deleted from the grid (Tab to the grid, up to the
    // line, F8) takes its bottles with it.
    int juiceRow = -1;
    for (int row = 0; row < lines->rowCount(); ++row)
        if (lines->data(lines->index(row, 1)).toInt() == sok && lines->data(lines->index(row, 0)).toString() == u"ART")
            juiceRow = row;
    ASSERT_GE(juiceRow, 0);
    keys([&] {
        press(Qt::Key_F5);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), till->lineGrid);
        while (till->lineGrid->currentIndex().row() > juiceRow)
            press(Qt::Key_Up);
        press(Qt::Key_F8);
    });
    EXPECT_EQ(lines->rowCount(), 2);
    expectAmount(till, 3.75 + milk);
    EXPECT_DOUBLE_EQ(free(sok), 10);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                         "AND TIP_STAVKE = 'AMB'"),
                      { till->MultiuserRacun() })
                  .toInt(),
        0);

    // Closing the till gives back what its lines held.
    till->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(free(kruh), 10);
    EXPECT_DOUBLE_EQ(free(mlijeko), 10);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
}

// A quantity above the stock is cut to it, unless what the lots cannot
// cover may be sold without stock: its goods leave the lots at the day's
// end. While receipts are summed, one under other terms than retail takes
// its goods at once, the deferred deduction on or not.
TEST_F(TillJourney, QuantityAboveTheStockIsCutUnlessSoldWithoutStock)
{
    const QString cut
        = QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.");
    const struct
    {
        const char *name;
        bool naknadno;
        bool sumiranje;
        int uvjet;
        QStringList told;
        const char *stands;
    } cases[] = {
        { "stock caps", false, false, 1, { cut }, "10,00" },
        { "deferred deduction", true, false, 1, {}, "12" },
        { "summed", true, true, 1, {}, "12" },
        { "other terms while summing", true, true, 2, { cut }, "10,00" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        state().NaknadnoSkidanjeArtikalaPos = c.naknadno;
        state().SumiranjeMaloprodajnihRacuna = c.sumiranje;
        pos::TillWindow *till = openTill();
        ASSERT_TRUE(till);
        if (c.uvjet != 1) {
            till->termsCombo->setFocus();
            till->termsCombo->setBoundValue(c.uvjet);
            press(Qt::Key_Tab);
            ASSERT_EQ(till->UvjetProdaje(), c.uvjet);
            till->searchList->setFocus(Qt::MouseFocusReason);
        }
        keys([] {
            type(QStringLiteral("Kru"));
            press(Qt::Key_Return);
        });
        EXPECT_EQ(till->stockLabel->text(), QStringLiteral("10,00 kom"));
        EXPECT_EQ(messagesOf([] { type(QStringLiteral("12")); }), c.told);
        EXPECT_EQ(till->quantityEdit->text(), QLatin1String(c.stands));
        till->close();
    }
}

// What the receipt already holds counts against the stock: the cap sets
// the quantity the entry then takes, with no second message refusing it.
TEST_F(TillJourney, TheCapLeavesWhatTheReceiptDoesNotHoldYetAndTheEntryTakesIt)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));
    const auto sold = [&] {
        return db()
            .scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RACUNA_PRIVREMENO WHERE SIFRA = ?"), { kruh })
            .toDouble();
    };
    keys([] {
        type(QStringLiteral("Kru"));
        press(Qt::Key_Return);
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        type(QStringLiteral("Kru"));
        press(Qt::Key_Return);
    });
    EXPECT_DOUBLE_EQ(sold(), 4);
    EXPECT_EQ(messagesOf([] { type(QStringLiteral("12")); }),
        QStringList { QStringLiteral(
            "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.") });
    EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("6,00"));
    keys([] { press(Qt::Key_Return); });
    EXPECT_DOUBLE_EQ(sold(), 10);
    EXPECT_EQ(lines->rowCount(), 1);

    // A line deleted gives its quantity back to the cap.
    till->lineGrid->setFocus(Qt::MouseFocusReason);
    keys([] { press(Qt::Key_F8); });
    keys([&] {
        till->searchList->setFocus(Qt::MouseFocusReason);
        type(QStringLiteral("Kru"));
        press(Qt::Key_Return);
        type(QStringLiteral("10"));
    });
    EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("10"));
}

// Esc steps back along the entry line and never out of it: from the field
// a scan goes into it stays there, and the next scan is taken.
TEST_F(TillJourney, EscLeavesTheFocusInTheEntryLine)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const struct
    {
        const char *mode;
        Qt::Key key;
        int escapes;
        QWidget *stays;
    } cases[] = {
        { "barcode only", Qt::Key_F5, 1, till->barcodeEdit },
        { "barcode and quantity, from the quantity", Qt::Key_F4, 2, till->barcodeEdit },
        { "search", Qt::Key_F6, 1, till->searchList->textLine() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        keys([&] {
            press(c.key);
            if (c.key == Qt::Key_F4) {
                type(QStringLiteral("3850002"));
                press(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), till->quantityEdit);
            }
            for (int i = 0; i < c.escapes; ++i)
                press(Qt::Key_Escape);
        });
        EXPECT_EQ(QApplication::focusWidget(), c.stays);
    }
    // Barcode only again: the scan after Esc makes its line.
    keys([] {
        press(Qt::Key_F5);
        press(Qt::Key_Escape);
        type(QStringLiteral("3850002"));
        press(Qt::Key_Return);
    });
    expectAmount(till, 1.25);
}

// A customer display that cannot be reached is told once, as the till
// opens; after that the status line says it, and no box stands in the way
// of the scans, each of which makes its line.
TEST_F(TillJourney, AnUnreachableDisplayIsToldOnceAndStopsNoScan)
{
    QTemporaryDir dir;
    QLabel status;
    kit::setStatusLabel(&status);
    state().CustomerDisplay = true;
    state().CustomerDisplayPort = dir.filePath(QStringLiteral("no-such-tty"));
    pos::TillWindow *till = nullptr;
    const QStringList atOpening = messagesOf([&] { till = openTill(); });
    ASSERT_TRUE(till);
    ASSERT_EQ(atOpening.size(), 1);
    EXPECT_TRUE(atOpening.first().contains(state().CustomerDisplayPort)) << atOpening.first().toStdString();
    keys([] {
        press(Qt::Key_F5);
        for (int scan = 0; scan < 3; ++scan) {
            type(QStringLiteral("3850002"));
            press(Qt::Key_Return);
        }
    });
    expectAmount(till, 3 * 1.25);
    EXPECT_EQ(status.text(), QStringLiteral(" Na displej kupca nije moguće pisati (%1)").arg(state().CustomerDisplayPort));
    kit::setStatusLabel(nullptr);
}

// A line whose packaging cannot be taken back stays, with its bottle and
// what it holds of the lot; the cashier reads what went wrong, then the
// step that failed.
TEST_F(TillJourney, ALineWhosePackagingCannotBeTakenBackStays)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));
    keys([] {
        press(Qt::Key_F5);
        type(QStringLiteral("3850001"));
        press(Qt::Key_Return);
    });
    ASSERT_EQ(lines->rowCount(), 2);
    ASSERT_EQ(lines->data(lines->index(0, 0)).toString(), QStringLiteral("ART"));
    db().exec(QStringLiteral("ALTER TABLE ARTIKLI_AMBALAZA RENAME TO ARTIKLI_AMBALAZA_STARA"));

    till->lineGrid->setFocus(Qt::MouseFocusReason);
    till->lineGrid->setCurrentIndex(till->lineGrid->model()->index(0, 0));
    const QStringList told = test::messagesDuring([] { press(Qt::Key_F8); });
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_EQ(told[1], QStringLiteral("Greška kod upisa ambalaže."));
    EXPECT_EQ(lines->rowCount(), 2);
    expectAmount(till, 2.50 + 0.50);
    EXPECT_DOUBLE_EQ(free(sok), 9);
}

} // namespace
