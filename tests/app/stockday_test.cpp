// A new shop's stock walked by keys on a laptop's 1280×800 screen: goods
// received on a note with their price calculated, part of them moved to a
// second warehouse, and the shop's stock counted by scans and posted. At
// every step the control the clerk types into next has the focus, nothing
// of its window is out of sight, no grid column shows under its name in
// the database, and the step's lots are in the company.
#include "db/database.h"
#include "newshop.h"
#include "purchasing/pricecalculationdialog.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivinglinesmodel.h"
#include "purchasing/receivingnotewindow.h"
#include "stock/articles/articles.h"
#include "stock/engine/stockcheck.h"
#include "stock/stocktaking/stocktakinglinedialog.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "stock/transfers/transferwindow.h"
#include "support/onscreen.h"
#include "support/otherscreen.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace velto;

namespace {

const QSize laptop(1280, 800);

class StockDay : public test::NewShop
{
protected:
    // The control the clerk types into next has the focus (a combo's own
    // line edit counts), every control of its window is in sight, and its
    // grids show their columns under captions.
    static void expectNext(QWidget *form, QWidget *control)
    {
        QWidget *focus = test::focused(form);
        EXPECT_TRUE(focus == control || focus->parentWidget() == control)
            << "the focus is on " << focus->objectName().toStdString() << " of "
            << focus->window()->objectName().toStdString() << ", not on "
            << control->objectName().toStdString() << " in " << form->objectName().toStdString();
        EXPECT_EQ(test::outOfSight(form, QGuiApplication::primaryScreen()->availableGeometry())
                      .join(QStringLiteral(", "))
                      .toStdString(),
            "")
            << "in " << form->objectName().toStdString();
        EXPECT_EQ(test::columnNamesShown(form).join(QStringLiteral(", ")).toStdString(), "")
            << "in " << form->objectName().toStdString();
    }

    // Types into the control that has the focus, which must be this one.
    static void typeInto(QWidget *form, QWidget *control, const QString &text)
    {
        expectNext(form, control);
        QTest::keyClicks(test::focused(form), text);
    }

    static void key(QWidget *form, Qt::Key k) { QTest::keyClick(test::focused(form), k); }

    // Enter from the focused control until the control has the focus.
    static void enterTo(QWidget *form, QWidget *control)
    {
        for (int i = 0; i < 25 && test::focused(form) != control; ++i)
            key(form, Qt::Key_Return);
        expectNext(form, control);
    }

    double lots(int skladiste) const
    {
        db::Database db(state().PutanjaBaze);
        return db
            .scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND SIFRA_ARTIKLA = ?"),
                { skladiste, state().GodinaKnjizenja, cokolada })
            .toDouble();
    }

    // An article with its barcode in a group with a retail margin of 20 %,
    // a supplier, and a second warehouse.
    void addGoods()
    {
        db::Database db(state().PutanjaBaze);
        db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Kraš d.d.', -1)"));
        const int grupa = int(
            db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Namirnice', 20)")));
        stock::NoviArtikal artikal;
        artikal.naziv = QStringLiteral("Čokolada");
        artikal.barkod = QString::fromLatin1(barkod);
        artikal.grupaArtikla = grupa;
        artikal.grupaPoreza = test::pdv;
        artikal.valuta = *stock::zadanaValuta(db);
        cokolada = stock::upisiNoviArtikal(db, artikal);
        skladiste = state().SifraSkladista;
        drugo = db.scalar(QStringLiteral("SELECT MAX(SIFRA) FROM SKLADISTA")).toInt() + 1;
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan Centar')"), { drugo });
    }

    // "Knjiženje → Primka": the header costs, the supplier and his
    // invoice, 20 bars by barcode with the price calculated in its window,
    // and the posting.
    void receive()
    {
        test::whenModalShown([](QWidget *costs) {
            auto *value = test::child<QLineEdit>(costs, QStringLiteral("Text1"));
            test::tabTo(costs, value);
            typeInto(costs, value, QStringLiteral("40"));
            test::keyOn(costs, test::child<QPushButton>(costs, QStringLiteral("Command1")), Qt::Key_Return);
        });
        window->menuAction(QStringLiteral("Knjizenje_primka"))->trigger();
        auto *note = childWindow<purchasing::ReceivingNoteWindow>(QStringLiteral("Form17"));
        ASSERT_TRUE(note);
        expectNext(note, note->dateEdit);
        test::tabTo(note, note->supplierCombo);
        typeInto(note, note->supplierCombo, QStringLiteral("Kra"));
        test::tabTo(note, note->documentEdit);
        typeInto(note, note->documentEdit, QStringLiteral("R-1/2026"));
        EXPECT_EQ(note->supplierCombo->currentText(), QStringLiteral("Kraš d.d."));
        test::tabTo(note, note->articlesButton);

        test::whenModalShown([this](QWidget *dialog) {
            auto *item = qobject_cast<purchasing::ReceivingItemDialog *>(dialog);
            ASSERT_TRUE(item);
            typeInto(item, item->articleCombo, QString::fromLatin1(barkod));
            enterTo(item, item->quantityEdit);
            QTest::keyClicks(item->quantityEdit, QStringLiteral("20"));
            // No price typed: "Prihvati" opens the price calculation.
            test::whenModalShown([](QWidget *shown) {
                auto *calculation = qobject_cast<purchasing::PriceCalculationDialog *>(shown);
                ASSERT_TRUE(calculation) << shown->metaObject()->className();
                QLineEdit *price = calculation->field(purchasing::Polje::CijenaUValuti);
                typeInto(calculation, price, QStringLiteral("2"));
                key(calculation, Qt::Key_Return);
                enterTo(calculation, calculation->acceptButton);
                EXPECT_EQ(calculation->acceptButton->text(), QStringLiteral("Prihvati"));
                key(calculation, Qt::Key_Return);
                EXPECT_FALSE(calculation->isVisible()) << "Enter on \"Prihvati\" accepts";
            });
            enterTo(item, item->acceptButton);
            key(item, Qt::Key_Return);
        });
        key(note, Qt::Key_Return);
        EXPECT_EQ(note->articleLines->rowCount(), 1);

        test::tabTo(note, note->postButton);
        const QStringList told = test::messagesDuring([&] { key(note, Qt::Key_Return); }, {},
            [](QWidget *other) { QTest::keyClick(test::focused(other), Qt::Key_Escape); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        EXPECT_FALSE(note->isVisible()) << "a posted note closes its window";
    }

    // "Knjiženje → Međuskladišnica": the date, the second warehouse, 5
    // bars of the lot by barcode at the lot's price, and the posting.
    void transfer()
    {
        window->menuAction(QStringLiteral("Knjizenje_meduskladisnica"))->trigger();
        auto *transfer = childWindow<stock::TransferWindow>(QStringLiteral("Form13"));
        ASSERT_TRUE(transfer);
        expectNext(transfer, test::child<QLineEdit>(transfer, QStringLiteral("Text1")));
        key(transfer, Qt::Key_Return);
        typeInto(transfer, test::child<QComboBox>(transfer, QStringLiteral("DBCombo1")), QStringLiteral("Du"));
        EXPECT_EQ(test::child<QComboBox>(transfer, QStringLiteral("DBCombo1"))->currentText(), QStringLiteral("Dućan Centar"));
        key(transfer, Qt::Key_Return);
        expectNext(transfer, test::child<QPushButton>(transfer, QStringLiteral("Command2")));
        test::whenModalShown([this](QWidget *dialog) {
            QWidget *line = dialog;
            ASSERT_EQ(line->objectName(), QStringLiteral("Form21"));
            const QStringList told = test::messagesDuring([&] {
                typeInto(line, test::child<QComboBox>(line, QStringLiteral("DBCombo2")), QString::fromLatin1(barkod));
                key(line, Qt::Key_Return);
                expectNext(line, test::child<QWidget>(line, QStringLiteral("DBList2")));
                key(line, Qt::Key_Return);
                typeInto(line, test::child<QLineEdit>(line, QStringLiteral("Text1")), QStringLiteral("5"));
                enterTo(line, test::child<QPushButton>(line, QStringLiteral("Command1")));
                key(line, Qt::Key_Return); // the template closes the dialog after a line
            });
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            EXPECT_FALSE(line->isVisible());
        });
        key(transfer, Qt::Key_Return);
        test::tabTo(transfer, test::child<QPushButton>(transfer, QStringLiteral("Command1")));
        const QStringList told = test::messagesDuring([&] { key(transfer, Qt::Key_Return); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        EXPECT_FALSE(transfer->isVisible()) << "a posted transfer closes its window";
    }

    // "Knjiženje → Inventura": the counts start from the lots, two bars
    // scanned short of the 15 left, and the posting.
    void countStock()
    {
        test::whenModalShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); }); // not from zero
        window->menuAction(QStringLiteral("Knjizenje_inventura"))->trigger();
        auto *count = childWindow<stock::StocktakingWindow>(QStringLiteral("Form47"));
        ASSERT_TRUE(count);
        test::tabTo(count, count->entryButton());
        test::whenModalShown([this](QWidget *dialog) {
            auto *line = qobject_cast<stock::StocktakingLineDialog *>(dialog);
            ASSERT_TRUE(line);
            const QStringList told = test::messagesDuring([&] {
                typeInto(line, line->articleCombo, QString::fromLatin1(barkod));
                key(line, Qt::Key_Return);
                expectNext(line, line->lotList);
                key(line, Qt::Key_Return);
                typeInto(line, line->quantityEdit, QStringLiteral("13"));
                key(line, Qt::Key_Return);
                expectNext(line, line->acceptButton);
                key(line, Qt::Key_Return); // the template closes the dialog after a line
            });
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            EXPECT_FALSE(line->isVisible());
        });
        key(count, Qt::Key_Space);
        test::tabTo(count, count->postButton());
        const QStringList told = test::messagesDuring([&] { key(count, Qt::Key_Return); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    }

    const char *barkod = "3850001000011";
    int cokolada = 0;
    int skladiste = 0;
    int drugo = 0;
};

TEST_F(StockDay, ReceivingATransferAndAStocktakingByKeysOnTheScreen)
{
    if (!test::screenOfTheRun().isValid())
        GTEST_SKIP() << "runs on the laptop's screen the test below sets up";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), laptop) << "the screen was not set up";
    window->show();
    makeCompany();
    ASSERT_TRUE(state().MaloprodajnoSkladiste);
    addGoods();

    receive();
    EXPECT_DOUBLE_EQ(lots(skladiste), 20);
    transfer();
    EXPECT_DOUBLE_EQ(lots(skladiste), 15);
    EXPECT_DOUBLE_EQ(lots(drugo), 5);
    countStock();
    EXPECT_DOUBLE_EQ(lots(skladiste), 13);
    EXPECT_DOUBLE_EQ(lots(drugo), 5);

    db::Database db(state().PutanjaBaze);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
}

TEST(StockDayOnALaptop, TheWalkFindsEveryControlInSightAndEveryKeyDoingItsWork)
{
    if (test::screenOfTheRun().isValid())
        GTEST_SKIP() << "this is the run on the laptop's screen";
    const test::ScreenRun run
        = test::runOnScreen(laptop, QStringLiteral("StockDay.ReceivingATransferAndAStocktakingByKeysOnTheScreen"));
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

} // namespace
