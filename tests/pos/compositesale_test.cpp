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

class TillCompositeSale : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        state().SkladisnaMetoda = QStringLiteral("Prosječna cijena");
        state().DebugMode = true; // the stock check after the posting
        made = test::compositecompany::make(db(), skladiste, godina(), state().SkladisnaMetoda);
    }

    double onLot(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina(), artikal })
            .toDouble();
    }

    test::compositecompany::Made made;
};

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
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form200"));
            dialog->articleCombo->setBoundValue(made.stol);
            test::retype(dialog->quantityEdit, QStringLiteral("2"));
            columns = dialog->componentGrid->model()->columnCount();
            // Esc deletes the current component, the top.
            dialog->componentGrid->setFocus();
            dialog->componentGrid->setCurrentIndex(dialog->componentGrid->model()->index(1, 0));
            QTest::keyClick(dialog->componentGrid, Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible());
            afterDeletion = dialog->priceEdit->text();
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
    EXPECT_EQ(afterDeletion, QStringLiteral("10"));
    EXPECT_EQ(afterAddition, QStringLiteral("14"));
    EXPECT_EQ(test::compositecompany::lines(db(), till->MultiuserRacun()),
        (QStringList { "A noga 4 5 3.5", "C vijak 8 1 0.5" }));
    // In the till's book, whatever book the dialog's opener shows.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE IRA <> 1")).toInt(), 0);
    // The till shows what the dialog wrote.
    EXPECT_DOUBLE_EQ(till->iznos(), 28 * 1.25);

    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_DOUBLE_EQ(onLot(made.noga), 96);
    EXPECT_DOUBLE_EQ(onLot(made.vijak), 42);
    EXPECT_DOUBLE_EQ(onLot(made.ploca), 100);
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
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { made.noga })
            .toDouble(),
        100);
}

} // namespace
