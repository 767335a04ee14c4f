/*
 * Drives the article line dialog with keys and clicks and checks what it shows, what it writes to
 * the line tables and what it takes off the lots. The fixture seeds a customer, three articles
 * with their lots and a document window; a test then calls open(), types through retype and press,
 * and compares widgets, table rows and freeQuantity. The amounts follow one chain: quantity times
 * price, less the 10 % discount, plus 25 % tax. Settings, window state and table rows that the
 * dialog should open with are changed before open(). A reply to a message box is set up before the
 * key or click that raises it.
 */
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/salesdocumentbuttons.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesfixture.h"
#include "state/companydata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

using namespace velto;
using sales::ArticleLineDialog;

namespace {

// The article helper puts its articles in this group, so the taxed amounts expected below are the
// net ones times 1.25.
constexpr int pdvGroup = 880458552; // "PDV", 25 %

// Holds the seeded keys, the document window and the dialog under test. The expected figures in
// the tests are worked out from the lots made in SetUp, so a changed quantity or price there
// changes them too.
class ArticleLineDialogTest : public test::SalesFixture
{
protected:
    // Seeds on top of the base fixture, which has to be set up first because the inserts go
    // through its database. Sok and Voda get one lot each, both numbered 5, which shows that a lot
    // number is unique only together with its article. Kruh gets lots 3 and 6 at different prices,
    // so a test can tell which one was taken.
    void SetUp() override
    {
        SalesFixture::SetUp();
        lineDialogSettings();
        // The customer's RABAT of 10 is the same figure that open() hands to the dialog as its
        // discount.
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, RABAT) VALUES ('Kupac', -1, 10)")));
        sok = article("Sok", "3850001");
        voda = article("Voda", "3850002");
        kruh = article("Kruh", "3850003");
        lot(sok, 5, 10, 80, 100);
        lot(voda, 5, 10, 40, 50);
        lot(kruh, 3, 4, 8, 10);
        lot(kruh, 6, 5, 9, 12);
        w = newInvoiceOf(kupac);
        // A fatal failure here keeps the test body from running, so the tests use w without
        // checking it again.
        ASSERT_TRUE(w);
    }

    // The dialog goes before the base class tears down, as it was constructed on w. A test that
    // has already deleted it leaves the QPointer null, and deleting null does nothing.
    void TearDown() override
    {
        delete dialog;
        SalesFixture::TearDown();
    }

    // Returns the key of the new row. The tests use it both to look up rows and as the code typed
    // into the article field.
    int article(const char *naziv, const char *barkod)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, BARKOD, GRUPA_P) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(barkod), pdvGroup }));
    }

    // Writes the same amount to KOLICINA and KOLICINA_PRIVREMENO, so a lot starts with nothing set
    // aside. A line on an unposted invoice lowers the second column, which freeQuantity reads; a
    // line on a corrected posted invoice is checked against the first.
    void lot(int artikal, int broj, double kolicina, double nabavna, double veleprodajna)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }

    // The dialog as the window's "Artikli" opens it, shown without its
    // own event loop.
    ArticleLineDialog *open()
    {
        // Overwrites the pointer without deleting an earlier dialog, so a test that opens one per
        // loop pass deletes it at the end of the pass.
        dialog = new ArticleLineDialog(w);
        // With this attribute set Qt would delete the dialog once it closes, and a test could no
        // longer ask it whether Esc has hidden it.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // Shown without its own modality, so that only message boxes are
        // the modal windows the test answers.
        dialog->setModal(false);
        dialog->setDiscount(10);
        // The naming of the list is taken from the state at this moment, so a test that wants
        // another one sets it before calling open().
        dialog->ArtPolja = state().PrikazArtikalaPolja;
        dialog->ArtRaspored = state().PrikazArtikalaRaspored;
        dialog->setArticles(
            sales::articlePickList(dialog->ArtPolja, dialog->ArtRaspored, true, { skladiste, godina }));
        dialog->show();
        dialog->activateWindow();
        // Until the window is active there is no application focus widget and keys would have no
        // target. This is an EXPECT because the ASSERT macros return without a value, which a
        // function returning a pointer does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->articleCombo->setFocus();
        return dialog;
    }

    // Reads what is still free in one lot of the fixture's warehouse and year. A line of 2 pieces
    // on an unposted invoice takes a lot of 10 to 8 here.
    double freeQuantity(int artikal, int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? "
                                   "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina, broj, artikal })
            .toDouble();
    }

    int kupac = 0, sok = 0, voda = 0, kruh = 0;
    sales::SalesDocumentWindow *w = nullptr;
    // A QPointer turns null when the dialog is deleted, which lets a test delete it early and
    // TearDown delete it again.
    QPointer<ArticleLineDialog> dialog;
};


// Kruh has two lots but counts once, so four lots make three entries.
TEST_F(ArticleLineDialogTest, Opens)
{
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form27"));
    EXPECT_EQ(dialog->articleCombo->count(), 3);
}

using test::retype;

// A key pressed where the dialog's focus is; a message box answered
// before leaves the window inactive offscreen.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Looked up anew for each key, because Return and Tab move the focus and the next key has to
    // go where a clerk's would.
    QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        QWidget *window = QApplication::topLevelWidgets().value(0);
        // Prefers a visible article line dialog over the first top-level widget, as the document
        // window is a top-level widget too and must not get the key.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ArticleLineDialog *>(w) && w->isVisible())
                window = w;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        focus = QApplication::focusWidget();
    }
    // A failed ASSERT leaves only this function; the calling test runs on and fails at its next
    // check.
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, key, modifiers);
}


// Takes four lines in one dialog without reopening it, so the later counts and totals build on the
// earlier lines. The order of the blocks matters: the repeated Sok line needs the first one to
// exist.
TEST_F(ArticleLineDialogTest, AnInvoiceTakesLinesByCodeBarcodeAndListByKeysOnly)
{
    open();
    // Gives quantity, net value and total of one unposted line as a single string, or an empty
    // string when there is no such line. The numbers come straight from the query, so they read
    // "168.75", while the dialog's fields show "225,00".
    const auto row = [&](int artikal, int lot) {
        QSqlQuery q = db().select(QStringLiteral("SELECT KOLICINA, VRIJEDNOST_, UKUPNO_ FROM STAVKE_RACUNA_PRIVREMENO "
                                                 "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND SIFRA = ? "
                                                 "AND BROJ_PRIMKE = ?"),
            { w->MultiuserRacun, artikal, lot });
        return q.next()
            ? QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
            : QString();
    };
    // Sums the lines in the database and formats the sum, so the window's label is compared with
    // what was really written and not with the dialog's own figures.
    const auto total = [&] {
        return core::formatCurrency(db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_PRIVREMENO "
                                                               "WHERE Multiuser_sifra = ?"),
                                            { w->MultiuserRacun })
                                        .toDouble());
    };

    // By its code: 2 pieces at 100 less the customer's 10 %.
    retype(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->quantityEdit);
    EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("100,00"));
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("10,00 + 0,00 kom"));
    retype(dialog->quantityEdit, QStringLiteral("2"));
    press(Qt::Key_Return); // past the purchase price of a lot to the discount
    EXPECT_EQ(QApplication::focusWidget(), dialog->discountEdit);
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->acceptButton);
    // 2 × 100 = 200, less 10 % is 180, plus 25 % tax is 225.
    EXPECT_EQ(dialog->taxedValueEdit->text(), QStringLiteral("225,00"));
    press(Qt::Key_Return);
    EXPECT_EQ(row(sok, 5), QStringLiteral("2 180 225"));
    // The goods are set aside as soon as the line is taken, before the invoice is posted: 10 − 2 =
    // 8.
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 8);
    EXPECT_EQ(w->totalLabel->text(), total());
    EXPECT_TRUE(dialog->isVisible());
    // The dialog stays open with the focus back on the article, ready for the next line, which is
    // why the blocks below start typing at once.
    EXPECT_EQ(QApplication::focusWidget(), dialog->articleCombo);

    // By its barcode.
    retype(dialog->articleCombo, QStringLiteral("3850002"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->article(), voda);
    retype(dialog->quantityEdit, QStringLiteral("3"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // 3 × 50 = 150, less 10 % is 135, plus 25 % is 168.75.
    EXPECT_EQ(row(voda, 5), QStringLiteral("3 135 168.75"));
    EXPECT_DOUBLE_EQ(freeQuantity(voda, 5), 7);

    // From the list, with its second lot.
    retype(dialog->articleCombo, QStringLiteral("Kruh"));
    // Going back past the article field also leaves it, which loads Kruh; its lots are there to
    // choose from when the focus arrives.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), dialog->lotCombo);
    EXPECT_EQ(dialog->lot(), 3);
    press(Qt::Key_Down);
    EXPECT_EQ(dialog->lot(), 6);
    // The price follows the lot: lot 3 sells at 10 and lot 6 at 12.
    EXPECT_EQ(dialog->priceEdit->text(), QStringLiteral("12,00"));
    press(Qt::Key_Return);
    retype(dialog->quantityEdit, QStringLiteral("4"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // 4 × 12 = 48, less 10 % is 43.2, plus 25 % is 54.
    EXPECT_EQ(row(kruh, 6), QStringLiteral("4 43.2 54"));
    EXPECT_DOUBLE_EQ(freeQuantity(kruh, 6), 1);
    // The lot first offered keeps all its 4 pieces; only the one chosen in the end is drawn on.
    EXPECT_DOUBLE_EQ(freeQuantity(kruh, 3), 4);
    EXPECT_EQ(w->articleLines->rowCount(), 3);
    EXPECT_EQ(w->totalLabel->text(), total());

    // The same article and lot again: added to its line on "Da".
    retype(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    retype(dialog->quantityEdit, QStringLiteral("1"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QString question;
    // Set up before the key, because the question appears while that key is being handled.
    answer(QStringLiteral("Da"), &question);
    press(Qt::Key_Return);
    EXPECT_EQ(question, QStringLiteral("Ovaj artikal je već upisan. Želite li dodati na postojeću stavku?"));
    // The quantities are added and the amounts worked out for the sum: 3 × 100 less 10 % is 270,
    // with tax 337.5. The row count stays at 3 and the lot gives up one more piece, from 8 to 7.
    EXPECT_EQ(row(sok, 5), QStringLiteral("3 270 337.5"));
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 7);
    EXPECT_EQ(w->articleLines->rowCount(), 3);

    // A line begun and given up with Esc writes nothing.
    retype(dialog->articleCombo, QString::number(voda));
    press(Qt::Key_Return);
    retype(dialog->quantityEdit, QStringLiteral("5"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(row(voda, 5), QStringLiteral("3 135 168.75"));
    // The 5 typed pieces were never set aside, so the lot still stands at the 7 left by the
    // earlier line.
    EXPECT_DOUBLE_EQ(freeQuantity(voda, 5), 7);
    EXPECT_EQ(w->totalLabel->text(), total());
}

// A barcode scanned, a code typed and a name's first letters typed, as fast
// as a scanner types or with a typist's pauses, then the list left with
// Enter: the line is filled with the article they name, shown by its name.
// A scanned barcode is its article even where another article's name
// begins with its digits; digits that are no code or barcode still
// complete a name.
TEST_F(ArticleLineDialogTest, ScannedOrTypedArticlesFillTheLine)
{
    // Its name begins with the barcode of Voda, so a search by name alone would pick the wrong
    // article for the scan of 3850002.
    const int rinfuza = article("3850002 rinfuza", "3859999");
    lot(rinfuza, 5, 10, 20, 30);
    // Its first lot emptied: the next holding goods is the one taken.
    const int mlijeko = article("Mlijeko", "3850004");
    lot(mlijeko, 2, 0, 5, 7);
    lot(mlijeko, 4, 3, 6, 9);
    // The list in the company's naming, as its Croatian key orders it.
    postaviPrikazArtikala(QStringLiteral("po nazivu"), state());
    open();
    // One row per way of naming an article: the input first, then what the dialog has to show. For
    // example, "38500" is no whole code or barcode and completes to "3850002 rinfuza", whereas
    // "3850002" in full is Voda at 50,00.
    const struct
    {
        QString typed;
        bool pauses; // after every key
        int artikal;
        const char *shown;
        const char *price;
        // Ticks the box that lists emptied lots as well. For Mlijeko it turns the list from 4 into
        // 2 and 4, yet lot 4 is still the one taken, since lot 2 holds nothing.
        bool svi = false;
        // The defaults fit an article whose only lot is number 5; Kruh and Mlijeko state their
        // own.
        int lot = 5;
        QStringList lots { QStringLiteral("5") };
    } cases[] = {
        { QStringLiteral("3850002"), false, voda, "Voda", "50,00" },
        { QStringLiteral("3850003"), true, kruh, "Kruh", "10,00", false, 3, { "3", "6" } },
        { QString::number(sok), false, sok, "Sok", "100,00" },
        { QStringLiteral("So"), false, sok, "Sok", "100,00" },
        { QStringLiteral("Kr"), true, kruh, "Kruh", "10,00", false, 3, { "3", "6" } },
        { QStringLiteral("38500"), false, rinfuza, "3850002 rinfuza", "30,00" },
        { QStringLiteral("3850004"), false, mlijeko, "Mlijeko", "9,00", false, 4, { "4" } },
        { QStringLiteral("3850004"), false, mlijeko, "Mlijeko", "9,00", true, 4, { "2", "4" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Set before typing, so that the lots are loaded for the article with the box already in
        // its new state.
        dialog->allCheck->setChecked(c.svi);
        dialog->articleCombo->setFocus();
        // The same dialog serves all cases, so the text of the previous article has to be selected
        // for the first key to replace it.
        dialog->articleCombo->lineEdit()->selectAll();
        for (const QChar key : c.typed) {
            QTest::keyClicks(dialog->articleCombo, QString(key));
            if (c.pauses) {
                // Waits until the search started by this key has run, as it would for a slow
                // typist. Without pauses the keys and the Return follow one another at once, and
                // the article must still be found from the whole text.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->articleCombo->seekPending(); }));
            }
        }
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dialog->quantityEdit);
        EXPECT_EQ(dialog->article(), c.artikal);
        EXPECT_EQ(dialog->articleCombo->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog->priceEdit->text(), QString::fromUtf8(c.price));
        EXPECT_EQ(dialog->lot(), c.lot);
        EXPECT_EQ(dialog->lotCombo->currentText(), QString::number(c.lot));
        QStringList lots;
        for (int i = 0; i < dialog->lotCombo->count(); ++i)
            lots << dialog->lotCombo->itemText(i);
        EXPECT_EQ(lots, c.lots);
    }
}

// Opens the dialog once per row, with one condition changed at a time against the plain invoice,
// and checks which fields are shown, which can be edited and what the captions say.
TEST_F(ArticleLineDialogTest, OpensLaidOutForTheKindModeAndRights)
{
    // Two posted invoices that differ in IZMJENA_CIJENA: 41 has 0 and opens with the price locked
    // and marked, 42 has a value other than 0 and opens like a new invoice.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", IZMJENA_CIJENA) "
                             "VALUES (?, 1, ?, 41, 0), (?, 1, ?, 42, 7)"),
        { skladiste, godina, skladiste, godina });
    const struct
    {
        const char *what;
        const char *kind;
        const char *caption;
        int broj; // a posted invoice under correction; 0 for a new document
        // Condition 1 captions the discount "Popust %", condition 2 "Rabat % :".
        int uvjet;
        bool purchasePrices, priceChanges;
        // From here on the fields are expectations. One flag can cover two widgets: priceEnabled
        // is checked on price and value, discountShown on the discount and the taxed price.
        bool svi, purchaseShown, priceEnabled, discountShown;
        const char *discountCaption;
        const char *mark;
    } cases[] = {
        { "invoice", "Račun", "Račun - Kupac", 0, 2, true, true, true, true, true, true, "Rabat % :", "" },
        { "delivery note", "Otpremnica", "Otpremnica - Kupac", 0, 2, true, true, true, true, true, true,
            "Rabat % :", "" },
        { "pro-forma is no invoice", "Predračun", "Predračun - Kupac", 0, 2, true, true, false, true, true, true,
            "Rabat % :", "" },
        { "offer", "Ponuda", "Ponuda - Kupac", 0, 2, true, true, false, true, true, true, "Rabat % :", "" },
        { "retail terms", "Račun", "Račun - Kupac", 0, 1, true, true, true, true, true, true, "Popust %", "" },
        { "no purchase prices", "Račun", "Račun - Kupac", 0, 2, false, true, true, false, true, true, "Rabat % :", "" },
        { "no price changes", "Račun", "Račun - Kupac", 0, 2, true, false, true, true, false, false, "Rabat % :", "" },
        { "correction without a price change", "Račun", "Račun br. 41 - Kupac", 41, 2, true, true, true, true, false,
            true, "Rabat % :", "NEMA IZMJENE" },
        { "correction with a price change", "Račun", "Račun br. 42 - Kupac", 42, 2, true, true, true, true, true, true,
            "Rabat % :", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The rights and the window's kind, tag and number are all set before open(), and set anew
        // in each pass so that no row inherits them from the one before.
        state().VidljiveNabavneCijene = c.purchasePrices;
        state().DozvoljenaPromjenaCijene = c.priceChanges;
        w->TipDokumenta = QString::fromUtf8(c.kind);
        w->setWindowTitle(QString::fromUtf8(c.caption));
        w->conditionCombo->setBoundValue(c.uvjet);
        w->setTag(c.broj ? QStringLiteral("ISPRAVAK") : QString());
        w->numberEdit->setText(QString::number(c.broj));
        open();
        // Asks whether the widget would show together with the dialog, so the answer does not
        // depend on the dialog itself being on screen.
        EXPECT_EQ(dialog->allCheck->isVisibleTo(dialog), c.svi);
        EXPECT_EQ(dialog->purchasePriceEdit->isVisibleTo(dialog), c.purchaseShown);
        EXPECT_EQ(dialog->purchaseValueLabel->isVisibleTo(dialog), c.purchaseShown);
        EXPECT_EQ(dialog->priceEdit->isEnabled(), c.priceEnabled);
        EXPECT_EQ(dialog->valueEdit->isEnabled(), c.priceEnabled);
        EXPECT_EQ(dialog->discountEdit->isVisibleTo(dialog), c.discountShown);
        EXPECT_EQ(dialog->taxedPriceEdit->isVisibleTo(dialog), c.discountShown);
        EXPECT_EQ(dialog->discountCaption->text(), QString::fromUtf8(c.discountCaption));
        EXPECT_EQ(dialog->mark(), QString::fromUtf8(c.mark));
        EXPECT_EQ(dialog->conditionCombo->boundValue().toInt(), c.uvjet);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upis artikla"));
        delete dialog;
    }
}

// Goes through the warnings in the order a clerk could meet them on one line, so later steps rely
// on the article, quantity and price entered earlier.
TEST_F(ArticleLineDialogTest, WarnsInTheSystemsWords)
{
    // A minimum of 9 against a stock of 10 lets one piece go without a warning; the 2 pieces typed
    // below leave 8 and raise it.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET MIN_ZAL = 9 WHERE SIFRA = ?"), { sok });
    open();
    QString message;

    readMessage(message);
    dialog->acceptButton->click();
    EXPECT_EQ(message, QStringLiteral("Nije izabran artikal !"));

    retype(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    readMessage(message);
    dialog->acceptButton->click();
    EXPECT_EQ(message, QStringLiteral("Količina ne može biti nula !"));
    // Asks the dialog for its own focus child, which it remembers even when the answered message
    // box has left the window inactive.
    EXPECT_EQ(dialog->focusWidget(), dialog->quantityEdit);

    // More than the lot holds is lowered while it is typed.
    readMessage(message);
    // The reply is waiting before the typing starts, because 12 against a lot of 10 is caught
    // during the typing and not on leaving the field.
    retype(dialog->quantityEdit, QStringLiteral("12"));
    EXPECT_EQ(message,
        QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    EXPECT_EQ(dialog->quantityEdit->text(), QStringLiteral("10,00"));
    EXPECT_DOUBLE_EQ(dialog->figures().kolicina, 10);

    // Leaving it warns of the minimum stock it goes below.
    retype(dialog->quantityEdit, QStringLiteral("2"));
    readMessage(message);
    press(Qt::Key_Return);
    EXPECT_EQ(
        message, QStringLiteral("Količina artikla Sok će pasti na 8 kom šta je ispod minimalne zalihe od 9 kom."));

    // A price below the purchase price of 80 after the discount.
    dialog->priceEdit->setFocus();
    // 85 less 10 % is 76.50, below the purchase price of 80, although the typed price itself is
    // above it.
    retype(dialog->priceEdit, QStringLiteral("85"));
    readMessage(message);
    press(Qt::Key_Tab);
    EXPECT_EQ(message, QStringLiteral("Prodajna cijena je manja od nabavne"));
    // 2 × 85 = 170: this figure is the value before the discount.
    EXPECT_DOUBLE_EQ(dialog->figures().vrijednost, 170);

    // Not a number at all.
    dialog->discountEdit->setFocus();
    readMessage(message);
    // Text that is no number is reported while it is typed, and the field is set to zero without
    // being left.
    retype(dialog->discountEdit, QStringLiteral("x"));
    EXPECT_EQ(message, QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    EXPECT_EQ(dialog->discountEdit->text(), QStringLiteral("0,00"));
}

// The warning of a price below the purchase price stops the clerk on his
// way out of the price: once it is answered he types on in the field Tab
// took him to.
TEST_F(ArticleLineDialogTest, AfterThePurchasePriceWarningTheFocusIsWhereTheClerkMoved)
{
    open();
    retype(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    retype(dialog->quantityEdit, QStringLiteral("2"));
    dialog->priceEdit->setFocus();
    retype(dialog->priceEdit, QStringLiteral("85"));
    QString message;
    readMessage(message);
    press(Qt::Key_Tab);
    EXPECT_EQ(message, QStringLiteral("Prodajna cijena je manja od nabavne"));
    // Tab leads from the price to the value. The message box takes the focus in between, so this
    // checks that it comes back to the new field and not to the price.
    EXPECT_EQ(test::focused(), dialog->valueEdit);
}

// Changes the condition for the line only, first to an untaxed one and then back to the
// document's, and checks the tax rate, the written line and the clash between the two.
TEST_F(ArticleLineDialogTest, ALineUnderAnUntaxedConditionCarriesNoTax)
{
    open();
    retype(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(dialog->stopaPoreza(), 25);
    // "Oslobođeno poreza" (9) picked for the line: loaded again, untaxed.
    dialog->conditionCombo->setBoundValue(4);
    // Setting a combo box's value from code does not emit activated, which Qt keeps for a user's
    // choice, so the test emits it to make the dialog load the line again.
    emit dialog->conditionCombo->activated(dialog->conditionCombo->currentIndex());
    EXPECT_DOUBLE_EQ(dialog->stopaPoreza(), 0);
    EXPECT_EQ(dialog->conditionCombo->boundValue().toInt(), 4);
    dialog->quantityEdit->setFocus();
    retype(dialog->quantityEdit, QStringLiteral("2"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QSqlQuery line = db().select(QStringLiteral("SELECT UKUPNO_, POREZ_IZNOS, TIP_OPOREZIVANJA "
                                                "FROM STAVKE_RACUNA_PRIVREMENO WHERE SIFRA = ?"),
        { sok });
    ASSERT_TRUE(line.next());
    // 2 × 100 less 10 % is 180, and with no tax the total stays at 180.
    EXPECT_DOUBLE_EQ(line.value(0).toDouble(), 180);
    EXPECT_DOUBLE_EQ(line.value(1).toDouble(), 0);
    EXPECT_EQ(line.value(2).toInt(), 9);
    // Ends the read before the dialog works on the same table again.
    line.finish();

    // The same article and lot under the document's taxed terms is
    // another line of the same key: refused.
    dialog->conditionCombo->setBoundValue(2);
    emit dialog->conditionCombo->activated(dialog->conditionCombo->currentIndex());
    dialog->quantityEdit->setFocus();
    retype(dialog->quantityEdit, QStringLiteral("1"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QString message;
    readMessage(message);
    press(Qt::Key_Return);
    EXPECT_EQ(message, QStringLiteral("Ova stavka je već upisana."));
    // Only the first line's 2 pieces are off the lot; the refused one has set nothing aside. Under
    // equal terms the dialog would have asked whether to add to the line instead.
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 8);
}

TEST_F(ArticleLineDialogTest, ListsNarrowByGroupAndStockAndTheirNamingSwitches)
{
    db().exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (7, 'Pića')"));
    // Kruh stays outside the group, so it must vanish from the list once the group is chosen, even
    // though it holds goods.
    db().exec(
        QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = 7, OPIS = 'S' || SIFRA WHERE SIFRA IN (?, ?)"), { sok, voda });
    const QString sifraSoka = QStringLiteral("S") + QString::number(sok);
    // Only KOLICINA is emptied and KOLICINA_PRIVREMENO keeps its 10, which is enough to take Voda
    // off the list of articles holding goods.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0 WHERE SIFRA_ARTIKLA = ?"), { voda });
    open();
    // Reads the list in its shown order, so the comparisons check the sorting as well as the
    // contents.
    const auto listed = [&] {
        QStringList names;
        for (int row = 0; row < dialog->articleCombo->count(); ++row)
            names << dialog->articleCombo->itemText(row);
        return names;
    };
    // The window's list: the articles holding goods.
    EXPECT_EQ(listed(), (QStringList { QStringLiteral("Kruh"), QStringLiteral("Sok") }));

    dialog->groupCombo->setBoundValue(7);
    emit dialog->groupCombo->activated(dialog->groupCombo->currentIndex());
    EXPECT_EQ(listed(), QStringList { QStringLiteral("Sok") });

    // Widens the list by stock but not by group: the empty Voda comes in, Kruh stays out.
    QTest::mouseClick(dialog->allCheck, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList { QStringLiteral("Sok"), QStringLiteral("Voda") }));

    // Pause lists the group's articles holding goods, name first, then
    // code first; "svi" no longer counts.
    QTest::keyClick(dialog->articleCombo, Qt::Key_Pause);
    EXPECT_EQ(listed(), QStringList { QStringLiteral("Sok - ") + sifraSoka });
    QTest::keyClick(dialog->articleCombo, Qt::Key_Pause);
    EXPECT_EQ(listed(), QStringList { sifraSoka + QStringLiteral(" - Sok") });

    // An empty article takes its lots with "svi": the first one listed.
    dialog->articleCombo->setFocus();
    retype(dialog->articleCombo, QString::number(voda));
    // Voda is not in the list at this point, yet its typed code is still accepted.
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->lot(), 5);
    EXPECT_EQ(dialog->lotCombo->count(), 1);
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("0,00 + 0,00 kom"));
}

// A posted invoice under correction takes the line at once: into its lines,
// its goods off the lot, and the window shows the posted lines again.
TEST_F(ArticleLineDialogTest, ACorrectedInvoiceTakesTheLineIntoItsPostedLinesAndLot)
{
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, IZMJENA_CIJENA, "
                             "\"SIFRA PARTNERA\", \"UVJET PRODAJE\") VALUES (?, 1, ?, 41, -1, 0, ?, 2)"),
        { skladiste, godina, kupac });
    // The tag and the number together point the dialog at posted invoice 41, so both have to be in
    // place before it opens.
    w->setTag(QStringLiteral("ISPRAVAK"));
    w->numberEdit->setText(QStringLiteral("41"));
    w->setWindowTitle(QStringLiteral("Račun br. 41 - Kupac"));
    open();
    retype(dialog->articleCombo, QString::number(sok));
    press(Qt::Key_Return);
    retype(dialog->quantityEdit, QStringLiteral("2"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);

    QSqlQuery line = db().select(QStringLiteral("SELECT KOLICINA, BROJ_PRIMKE FROM STAVKE_RACUNA WHERE SKLADISTE = ? "
                                                "AND IRA = 1 AND GODINA = ? AND BROJ_RACUNA = 41 AND SIFRA = ?"),
        { skladiste, godina, sok });
    ASSERT_TRUE(line.next());
    EXPECT_DOUBLE_EQ(line.value(0).toDouble(), 2);
    EXPECT_EQ(line.value(1).toInt(), 5);
    // KOLICINA itself drops from 10 to 8 here, as the goods of a posted invoice leave the stock
    // and are not just set aside.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                "AND BROJ_PRIMKE = 5 AND SIFRA_ARTIKLA = ?"),
                             { skladiste, godina, sok })
                         .toDouble(),
        8);
    EXPECT_EQ(w->articleLines->rowCount(), 1);
    // The line went straight to STAVKE_RACUNA, so nothing may be left in the table of unposted
    // lines.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
}

} // namespace

namespace {

// Two barcodes scanned into the quantity of an offer or a pro-forma (whose
// lots are not capped as an invoice's are while it is typed) make no
// quantity: the number is refused whole when the field is left, the
// quantity is nought and the line is not written, and the lot holds
// nothing more.
TEST_F(ArticleLineDialogTest, AQuantityBeyondAnyTypedNumberIsRefusedWhole)
{
    for (const char *kind : { "Ponuda", "Predračun" }) {
        SCOPED_TRACE(kind);
        w->TipDokumenta = QString::fromUtf8(kind);
        w->setWindowTitle(QString::fromUtf8(kind) + QStringLiteral(" - Kupac"));
        open();
        retype(dialog->articleCombo, QString::number(sok));
        press(Qt::Key_Return);
        // An empty list means that no message came up during the typing; on an invoice, a quantity
        // above the lot is reported at this point.
        EXPECT_EQ(
            test::messagesDuring([&] { retype(dialog->quantityEdit, QStringLiteral("38500010000113850002000018")); }),
            QStringList());
        // Two steps, two messages: Return leaves the field, which refuses the number and sets
        // zero, and the click then refuses a line with no quantity.
        const QStringList told = test::messagesDuring([&] {
            press(Qt::Key_Return);
            dialog->acceptButton->click();
        });
        // Fatal, because first() and last() must not be called on an empty list.
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.first(), QStringLiteral("Nije ispravno upisana količina. Vrijednost će biti postavljena na nulu."));
        EXPECT_EQ(told.last(), QStringLiteral("Količina ne može biti nula !"));
        EXPECT_EQ(dialog->figures().kolicina, 0);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
        EXPECT_EQ(freeQuantity(sok, 5), 10);
        // The next kind opens a dialog of its own; deleting this one also clears the QPointer for
        // TearDown.
        delete dialog;
    }
}

} // namespace
