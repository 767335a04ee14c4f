/*
 * Drives ArticleLineDialog with key events on an open invoice window and checks what accepted
 * lines write to STAVKE_RACUNA_PRIVREMENO and take from KOLICINA_PRIVREMENO in NABAVE. SetUp()
 * stocks three articles and binds customer, condition and book; open() then builds the dialog on
 * that window and hands it the article list. The long test is one sequence: later lines, free
 * quantities and totals build on the earlier ones, so a step moved or dropped changes the
 * expectations after it.
 */
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "sales/articlelinedialog.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/zapocniracun.h"
#include "salesfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTest>

using namespace velto;
using sales::ArticleLineDialog;

namespace {

constexpr int pdvGroup = 880458552; // "PDV", 25 %

class ArticleLineDialogTest : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        ProgramState &s = state();
        s.SifraSkladistaZaliha = skladiste;
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        s.PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        // The 10 % in RABAT has to agree with setDiscount(10) in open(), which gives the dialog
        // its discount by hand; the expected line values rest on it.
        kupac = int(db().insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, RABAT) VALUES ('Kupac', -1, 10)")));
        sok = article("Sok", "3850001");
        voda = article("Voda", "3850002");
        kruh = article("Kruh", "3850003");
        // The arguments are lot number, quantity, purchase price and wholesale price. Kruh has two
        // lots at different wholesale prices, 10 and 12, so the price shown tells which lot is
        // chosen.
        lot(sok, 5, 10, 80, 100);
        lot(voda, 5, 10, 40, 50);
        lot(kruh, 3, 4, 8, 10);
        lot(kruh, 6, 5, 9, 12);
        w = opened([] { sales::ZapocniRacun(); });
        ASSERT_TRUE(w);
        w->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
        w->customerCombo->setBoundValue(kupac);
        w->conditionCombo->setBoundValue(2);
        w->bookCombo->setBoundValue(1);
        w->setWindowTitle(QStringLiteral("Račun - Kupac"));
    }

    void TearDown() override
    {
        // The dialog is built on the window, so it goes before the fixture's own teardown.
        // Deleting null does nothing, so a test that never called open() ends here as well.
        delete dialog;
        SalesFixture::TearDown();
    }

    int article(const char *naziv, const char *barkod)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, BARKOD, GRUPA_P) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(barkod), pdvGroup }));
    }

    void lot(int artikal, int broj, double kolicina, double nabavna, double veleprodajna)
    {
        // The quantity goes in twice, so the whole lot starts out free. Accepted lines lower
        // KOLICINA_PRIVREMENO, the column freeQuantity() reads: 10 becomes 8 after a line of 2.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }

    // The dialog as the window's "Artikli" opens it, shown without its
    // own event loop.
    ArticleLineDialog *open()
    {
        dialog = new ArticleLineDialog(w);
        // Esc closes the dialog and the test then still asks isVisible(), so closing must not
        // destroy the object.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->setDiscount(10);
        // The SQL of the article list is built from these two members, so they are set before the
        // model is bound.
        dialog->ArtPolja = state().PrikazArtikalaPolja;
        dialog->ArtRaspored = state().PrikazArtikalaRaspored;
        // The window is the model's parent, so the model outlives a deleted dialog and goes with
        // the window.
        articles = new QSqlQueryModel(w);
        w->bind(articles, sales::articlePickListSql(dialog->ArtPolja, dialog->ArtRaspored, true),
            { skladiste, godina });
        dialog->setArticles(articles);
        dialog->show();
        dialog->activateWindow();
        // press() sends its key to the application's focus widget, which exists only while a
        // window is active. EXPECT is used because ASSERT returns without a value and can't stand
        // in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->articleCombo->setFocus();
        return dialog;
    }

    double freeQuantity(int artikal, int broj)
    {
        // The article is part of the condition because sok and voda both have a lot numbered 5.
        return db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? "
                                          "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                       { skladiste, godina, broj, artikal })
            .toDouble();
    }

    int kupac = 0, sok = 0, voda = 0, kruh = 0;
    sales::SalesDocumentWindow *w = nullptr;
    // Becomes null by itself when the dialog is destroyed elsewhere, so TearDown() can't delete it
    // twice.
    QPointer<ArticleLineDialog> dialog;
    QSqlQueryModel *articles = nullptr;
};

} // namespace

TEST_F(ArticleLineDialogTest, Opens)
{
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form27"));
    // Four lots but three entries: kruh is listed once in spite of its two lots.
    EXPECT_EQ(dialog->articleCombo->count(), 3);
}

namespace {

void typeInto(QWidget *field, const QString &text)
{
    // Selects what the field holds, so that the keys replace it instead of adding to it. The keys
    // go straight to the given field whether or not it has the focus, unlike those of press().
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    QTest::keyClicks(field, text);
}

// A key pressed where the dialog's focus is; a message box answered
// before leaves the window inactive offscreen.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        QWidget *window = QApplication::topLevelWidgets().value(0);
        // A visible article dialog takes precedence over the first top-level window, which is only
        // the fallback.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ArticleLineDialog *>(w) && w->isVisible())
                window = w;
        window->activateWindow();
        // A failed ASSERT leaves press() alone, not the test that called it: the test goes on
        // without the key having been pressed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        focus = QApplication::focusWidget();
    }
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

TEST_F(ArticleLineDialogTest, AnInvoiceTakesLinesByCodeBarcodeAndListByKeysOnly)
{
    open();
    // Joins quantity, value and total into one text, so a single comparison covers all three. A
    // missing line gives an empty text that matches no expectation here. Only the first row found
    // is read, which is why the number of lines is checked apart.
    const auto row = [&](int artikal, int lot) {
        QSqlQuery q = db().select(QStringLiteral("SELECT KOLICINA, VRIJEDNOST_, UKUPNO_ FROM STAVKE_RACUNA_PRIVREMENO "
                                                 "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND SIFRA = ? "
                                                 "AND BROJ_PRIMKE = ?"),
            { w->MultiuserRacun, artikal, lot });
        return q.next() ? QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(),
                              q.value(2).toString())
                        : QString();
    };
    // Sums the stored lines anew, so comparing it with the window's label shows that the label was
    // refreshed after the last write.
    const auto total = [&] {
        return core::formatCurrency(db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_PRIVREMENO "
                                                               "WHERE Multiuser_sifra = ?"),
                                            { w->MultiuserRacun })
                                        .toDouble());
    };

    // By its code: 2 pieces at 100 less the customer's 10 %.
    typeInto(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->quantityEdit);
    EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("100,00"));
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("10,00 + 0,00 kom"));
    typeInto(dialog->quantityEdit, QStringLiteral("2"));
    press(Qt::Key_Return); // past the purchase price of a lot to the discount
    EXPECT_EQ(QApplication::focusWidget(), dialog->discountEdit);
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->acceptButton);
    // 2 x 100 = 200, less 10 % is 180, plus 25 % tax is 225.
    EXPECT_EQ(dialog->taxedValueEdit->text(), QStringLiteral("225,00"));
    press(Qt::Key_Return);
    EXPECT_EQ(row(sok, 5), QStringLiteral("2 180 225"));
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 8);
    EXPECT_EQ(w->totalLabel->text(), total());
    EXPECT_TRUE(dialog->isVisible());
    // The dialog stays open with the focus back on the article; the next Return relies on that.
    EXPECT_EQ(QApplication::focusWidget(), dialog->articleCombo);

    // By its barcode.
    typeInto(dialog->articleCombo, QStringLiteral("3850002"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->article(), voda);
    typeInto(dialog->quantityEdit, QStringLiteral("3"));
    // Quantity to discount, discount to button, and the button accepts. 3 x 50 = 150, less 10 % is
    // 135, plus 25 % tax is 168.75.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(row(voda, 5), QStringLiteral("3 135 168.75"));
    EXPECT_DOUBLE_EQ(freeQuantity(voda, 5), 7);

    // From the list, with its second lot.
    typeInto(dialog->articleCombo, QStringLiteral("Kruh"));
    // No Return this time: the typed name is left by Shift+Tab, which reaches the lots in two
    // steps of the dialog's tab order. By then the article is set, with its first lot chosen.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), dialog->lotCombo);
    EXPECT_EQ(dialog->lot(), 3);
    press(Qt::Key_Down);
    EXPECT_EQ(dialog->lot(), 6);
    EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("12,00"));
    press(Qt::Key_Return);
    typeInto(dialog->quantityEdit, QStringLiteral("4"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // 4 x 12 = 48, less 10 % is 43.2, plus 25 % tax is 54. Only lot 6 gives up goods, 5 - 4 = 1.
    EXPECT_EQ(row(kruh, 6), QStringLiteral("4 43.2 54"));
    EXPECT_DOUBLE_EQ(freeQuantity(kruh, 6), 1);
    EXPECT_DOUBLE_EQ(freeQuantity(kruh, 3), 4);
    EXPECT_EQ(w->articleLines->rowCount(), 3);
    EXPECT_EQ(w->totalLabel->text(), total());

    // The same article and lot again: added to its line on "Da".
    typeInto(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    typeInto(dialog->quantityEdit, QStringLiteral("1"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QString question;
    // Prepared before the Return, because the question comes up while that key is still being
    // handled.
    answer(QStringLiteral("Da"), &question);
    press(Qt::Key_Return);
    EXPECT_EQ(question, QStringLiteral("Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?"));
    // The quantities add up to 3 and the amounts follow: 300 less 10 % is 270, with tax 337.5. The
    // line count stays at 3.
    EXPECT_EQ(row(sok, 5), QStringLiteral("3 270 337.5"));
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 7);
    EXPECT_EQ(w->articleLines->rowCount(), 3);

    // A line begun and given up with Esc writes nothing.
    typeInto(dialog->articleCombo, QString::number(voda));
    press(Qt::Key_Return);
    typeInto(dialog->quantityEdit, QStringLiteral("5"));
    // Voda already has an accepted line of 3, so the checks below would show both a line raised to
    // 8 and a lot lowered to 2.
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(row(voda, 5), QStringLiteral("3 135 168.75"));
    EXPECT_DOUBLE_EQ(freeQuantity(voda, 5), 7);
    EXPECT_EQ(w->totalLabel->text(), total());
}
