/*
 * Sells a table made of components at the till: Home opens the composite dialog, whose accepted
 * components become the open receipt's lines, and F12 posts them. Entering lines lowers
 * KOLICINA_PRIVREMENO of the lots at once, while KOLICINA is checked after posting, so the tests
 * read the first before F12 and the second after it. The fixture makes the company's articles and
 * lots under the stock method chosen by a flag, which has to be set before SetUp runs. Each dialog
 * is driven by a handler registered before the key press, because the press returns only once the
 * dialog is closed.
 */
#include "kit/boundcombo.h"
#include "sales/lines/compositelinedialog.h"
#include "support/compositecompany.h"
#include "tillfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace velto;

namespace {

// Under the average price unless a derived fixture sets fifo. The method goes both into the
// program state and into the making of the company, so that the lots and the till agree on it.
class TillCompositeSale : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        state().SkladisnaMetoda = fifo ? QStringLiteral("FIFO") : QStringLiteral("Prosječna cijena");
        state().DebugMode = true; // the stock check after the posting
        made = test::compositecompany::make(db(), skladiste, godina(), state().SkladisnaMetoda);
    }

    // Reads the posted quantity without naming a receiving note, so it suits only articles with a
    // single lot in the year; with two lots it would give just one of them. The FIFO test has its
    // own lookup by note for that reason.
    double onLot(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina(), artikal })
            .toDouble();
    }

    bool fifo = false;
    test::compositecompany::Made made;
};

class TillCompositeSaleFifo : public TillCompositeSale
{
protected:
    // The constructor is early enough, as googletest calls SetUp only after the whole object is
    // built, and SetUp is where fifo is read.
    TillCompositeSaleFifo() { fifo = true; }
};

// Under FIFO the legs of 51 tables go off the first note's lot and then the
// second's, each held at the legs' price the dialog showed, and F12 posts
// them past the stock check.
TEST_F(TillCompositeSaleFifo, HomeTakesEachComponentOffItsLotsInOrderAndF12PostsThem)
{
    const int dobavljac = db().scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'Drvo d.o.o.'")).toInt();
    // A second lot of 10 legs bought at 4, beside the first of 100 at 3.5. 51 tables need 102
    // legs, so the sale must empty the first lot and take 2 from this one.
    const int second = test::postReceivingNote(db(),
        { skladiste, godina(), QDate(godina(), 1, 20), dobavljac, QStringLiteral("Drvo d.o.o."),
            state().SkladisnaMetoda, { { made.noga, 10, 4, 6 } } });
    const auto lot = [&](const char *column, int artikal, int broj) {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                                   "AND BROJ_PRIMKE = ?")
                        .arg(QLatin1String(column)),
                { skladiste, godina(), artikal, broj })
            .toDouble();
    };
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const QStringList messages = messagesOf([&] {
        test::whenModalShown([&](QWidget *modal) {
            auto *dialog = qobject_cast<sales::CompositeLineDialog *>(modal);
            ASSERT_TRUE(dialog);
            dialog->articleCombo->setBoundValue(made.stol);
            test::retype(dialog->quantityEdit, QStringLiteral("51"));
            dialog->acceptButton->click();
        });
        press(Qt::Key_Home);
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // Each line ends with its quantity, selling price and lot price. The legs split into 100 and 2
    // with their own lot prices 3.5 and 4, but both sell at 5, although the second note set a
    // selling price of 6.
    EXPECT_EQ(test::compositecompany::lines(db(), till->MultiuserRacun()),
        (QStringList { "A noga 100 5 3.5", "A noga 2 5 4", "B ploča 51 10 6" }));
    // Notes are numbered in sequence, so the one posted by SetUp stands directly before the
    // second.
    const int first = second - 1;
    EXPECT_DOUBLE_EQ(lot("KOLICINA_PRIVREMENO", made.noga, first), 0);
    // Before posting, the entered lines already hold the goods: 10 - 2 = 8 legs remain free on the
    // second lot.
    EXPECT_DOUBLE_EQ(lot("KOLICINA_PRIVREMENO", made.noga, second), 8);

    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_DOUBLE_EQ(lot("KOLICINA", made.noga, first), 0);
    EXPECT_DOUBLE_EQ(lot("KOLICINA", made.noga, second), 8);
    // One top a table, 100 - 51 = 49.
    EXPECT_DOUBLE_EQ(lot("KOLICINA", made.ploca, first), 49);
}

// Two tables without their tops and with four screws each: the legs and
// screws go on the receipt at their lots' prices, and F12 posts them.
TEST_F(TillCompositeSale, HomeSellsACompositeChangedForTheSaleAndF12PostsItsComponents)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    int columns = 0;
    QString afterDeletion, afterAddition;
    const QStringList messages = messagesOf([&] {
        test::whenModalShown([&](QWidget *modal) {
            auto *dialog = qobject_cast<sales::CompositeLineDialog *>(modal);
            ASSERT_TRUE(dialog);
            // The values seen in the dialog are copied out to variables of the test, because the
            // dialog is finished by the time they are compared.
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form200"));
            dialog->articleCombo->setBoundValue(made.stol);
            test::retype(dialog->quantityEdit, QStringLiteral("2"));
            columns = dialog->componentGrid->model()->columnCount();
            // Esc deletes the current component, the top.
            dialog->componentGrid->setFocus();
            // Row 1 is the top, after the legs in row 0.
            dialog->componentGrid->setCurrentIndex(dialog->componentGrid->model()->index(1, 0));
            QTest::keyClick(dialog->componentGrid, Qt::Key_Escape);
            // Esc in the grid must delete the row and not close the dialog, as it usually would.
            EXPECT_TRUE(dialog->isVisible());
            afterDeletion = dialog->priceEdit->text();
            // A second handler for the component dialog that the add button opens over this one;
            // it too must be registered before the click.
            test::whenModalShown([&](QWidget *component) {
                test::child<kit::BoundCombo>(component, QStringLiteral("DBCombo1"))->setBoundValue(made.vijak);
                test::retype(test::child<QLineEdit>(component, QStringLiteral("Text1")), QStringLiteral("4"));
                test::child<QPushButton>(component, QStringLiteral("Command1"))->click();
            });
            dialog->addButton->click();
            afterAddition = dialog->priceEdit->text();
            dialog->acceptButton->click();
        });
        press(Qt::Key_Home);
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(columns, 3); // the till's list has no lot values
    // Two legs at 5 remain once the top is gone. Four screws at 1 then bring the price of one
    // table to 14.
    EXPECT_EQ(afterDeletion, QStringLiteral("10"));
    EXPECT_EQ(afterAddition, QStringLiteral("14"));
    EXPECT_EQ(test::compositecompany::lines(db(), till->MultiuserRacun()),
        (QStringList { "A noga 4 5 3.5", "C vijak 8 1 0.5" }));
    // In the till's book, whatever book the dialog's opener shows.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE IRA <> 1")).toInt(), 0);
    // The till shows what the dialog wrote.
    EXPECT_DOUBLE_EQ(till->iznos(), 28 * 1.25);

    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    // 4 legs off 100 and 8 screws off 50. The top deleted in the dialog must leave its lot
    // untouched at 100.
    EXPECT_DOUBLE_EQ(onLot(made.noga), 96);
    EXPECT_DOUBLE_EQ(onLot(made.vijak), 42);
    EXPECT_DOUBLE_EQ(onLot(made.ploca), 100);
    // 4 legs and 8 screws; the composite itself must not be posted as a line, or the sum would be
    // greater.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RACUNA")).toDouble(), 12);
}

// Cancelled, the dialog writes nothing, and the till reads its lines again.
TEST_F(TillCompositeSale, CancelledHomeWritesNothing)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    messagesOf([&] {
        test::whenModalShown([&](QWidget *modal) {
            auto *dialog = qobject_cast<sales::CompositeLineDialog *>(modal);
            ASSERT_TRUE(dialog);
            dialog->articleCombo->setBoundValue(made.stol);
            test::retype(dialog->quantityEdit, QStringLiteral("2"));
            dialog->cancelButton->click();
        });
        press(Qt::Key_Home);
    });
    EXPECT_TRUE(test::compositecompany::lines(db(), till->MultiuserRacun()).isEmpty());
    // The temporary quantity is what an entered line lowers, so the full 100 shows that the
    // cancelled dialog held no legs either.
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { made.noga })
            .toDouble(),
        100);
}

} // namespace
