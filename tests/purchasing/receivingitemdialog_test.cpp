/*
 * Exercises the receiving-note item dialog by keys and clicks against a seeded company database,
 * then checks the shown texts, the stored numbers and the rows written. A test usually sets the
 * program state, opens a dialog on the shared host, fills fields through the typing helpers and
 * presses the accept button; the host's counters and the item tables then tell what came of it.
 * Message boxes and the calculation window run inside the click or key press that raises them, so
 * a test registers their answer before that step. Where cases share one dialog or one database,
 * they depend on their order.
 */
#include "core/numberformat.h"
#include "fakenotehost.h"
#include "kit/boundcombo.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivingnotechanges.h"
#include "receivingfixture.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "support/gui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using Dialog = purchasing::ReceivingItemDialog;

namespace {

using Host = test::FakeNoteHost;

// Adds to the base company what this dialog reads: two purchase lots of pivo, a tax group and an
// exchange rate. The helpers work through focus and key events, so the dialog's own handling of
// leaving a field runs as it does in use.
class ReceivingItemDialogTest : public test::ReceivingFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: the rows below use the article numbers it fills in, and at 0 the lots
        // would belong to no article.
        ReceivingFixture::SetUp();
        const char *lot = "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                          "\"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?)";
        // Two lots of one article with different prices: together they make the stock of 6,50, and
        // the 9.5 of note 5, not the 7.0 of note 3, is expected as the latest price.
        db().exec(QString::fromLatin1(lot), {skladiste, godina, 3, pivo, 6, 7.0});
        db().exec(QString::fromLatin1(lot), {skladiste, godina, 5, pivo, 0.5, 9.5});
        // What the price calculation starts from.
        const qlonglong porez =
            db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 25', 25)"));
        // Without a WHERE it reaches every article there is at this point. One that a test inserts
        // later has no tax group unless the test gives it one.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ?"), {porez});
        // Currency 1 at rate 1, on the very date that tests put into DATUM_VALUTE of a posted
        // note; the two have to stay equal for the rate to be found by that date.
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 1)"));
    }

    // The defaults open an entry for a new line. Promjena also needs the note's number and the
    // article of the posted line. Set the program state before the call, since the title and the
    // visible fields are checked right after it.
    std::unique_ptr<Dialog> open(Dialog::Mode mode = Dialog::Mode::Upis, int brojPrimke = 0, int sifra = 0)
    {
        auto dialog = std::make_unique<Dialog>(mode, host, brojPrimke, sifra);
        // Qt reports a focus widget only while one of the application's windows is active, and
        // type() sends its keys to that widget.
        test::activate(dialog.get());
        return dialog;
    }

    // Types into the field as the user does, over its selected text, and
    // leaves it with Tab.
    static void type(QWidget *field, const QString &text)
    {
        // Precondition: the field is visible and enabled, or it takes no focus and the keys go to
        // another widget.
        field->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
        // An editable combo keeps its text in an inner line edit, so the selection is made there.
        // Without it the keys would be added to the old text instead of replacing it.
        if (auto *combo = qobject_cast<QComboBox *>(field))
            combo->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        // The focus is looked up again instead of reusing the field, so Tab goes to whatever holds
        // the focus once the text is in. This key is what makes the dialog take the figure over.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Back in the dialog after a message box, as the user is.
    static void backIn(Dialog &d)
    {
        test::activate(&d);
    }

    // The five figures as displayed, in the fixed order quantity, purchase price, purchase value,
    // selling price, selling value. They are rounded by the number format; stored() gives the
    // numbers behind them.
    static QStringList texts(const Dialog &d)
    {
        return {d.quantityEdit->text(), d.purchasePriceEdit->text(), d.purchaseValueEdit->text(),
                d.sellingPriceEdit->text(), d.sellingValueEdit->text()};
    }

    static QStringList listed(const QComboBox *combo)
    {
        QStringList rows;
        for (int row = 0; row < combo->count(); ++row)
            rows << combo->itemText(row);
        return rows;
    }

    // The whole entry of a line, typed.
    void enter(Dialog &d, const QString &artikal, const QStringList &figures)
    {
        // The article goes first, as in the tab order; the figures follow in the order of the
        // array below.
        type(d.articleCombo, artikal);
        // At most three figures fit. A shorter list leaves the remaining fields untouched, so
        // {"10"} types the quantity alone. The two value fields are left out because the dialog
        // works them out from quantity and price.
        QLineEdit *const fields[] = {d.quantityEdit, d.purchasePriceEdit, d.sellingPriceEdit};
        for (int i = 0; i < figures.size(); ++i)
            type(fields[i], figures[i]);
    }

    // Outlives the dialogs, which are locals of the test bodies. Loops over cases assign a new
    // Host before opening the next dialog, so that the counts start again at zero.
    Host host;
};

// Goes through both settings of SkracenaKalkulacija, because it decides the title, the visibility
// of the price fields and with it the path that Tab takes.
TEST_F(ReceivingItemDialogTest, OpensAtZeroOnTheArticleAndTabsInTheOrderOfEntry)
{
    // Object names of the fields hidden without the short calculation. Their number also tells how
    // many steps of the walk below begin a second round.
    const QStringList prices{"Text3", "Text4", "Text5", "Text6"};
    for (const bool skracena : {true, false}) {
        SCOPED_TRACE(skracena);
        state().SkracenaKalkulacija = skracena;
        auto d = open();
        EXPECT_EQ(d->objectName(), QStringLiteral("Form18"));
        EXPECT_EQ(d->windowTitle(), skracena ? QStringLiteral("Upis (Za ulazak u kompletnu kalkulaciju izaberite "
                                                              "artikal, upišite količinu i kliknite na \"Prihvati\")")
                                             : QStringLiteral("Upis"));
        EXPECT_EQ(texts(*d), QStringList(5, QStringLiteral("0,00")));
        // The prices are typed here only in the short calculation.
        for (const char *name : {"Label7", "Text3", "Label8", "Text4", "Label9", "Text5", "Label10", "Text6"})
            EXPECT_EQ(test::child<QWidget>(d.get(), QString::fromLatin1(name))->isVisible(), skracena) << name;
        EXPECT_EQ(QApplication::focusWidget(), d->articleCombo);
        // Žica is listed although its group number matches no row of GRUPE_A, so the list must not
        // depend on the group being there.
        EXPECT_EQ(listed(d->articleCombo), (QStringList{"Kruh", "Pivo", "Sok", "Žica"}));
        EXPECT_EQ(listed(d->groupCombo), (QStringList{"Hrana", "Pića"}));

        // Each "..." comes right after its list.
        QStringList walk;
        // Eleven steps are one full round when all fields show. The name is noted before Tab is
        // pressed, so the walk begins with the widget focused at opening.
        for (int i = 0; i < 11; ++i) {
            walk << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList order{"DBCombo1", "Command3", "Text2", "Text3", "Text4", "Text5", "Text6", "Command1",
                          "Command2", "DBCombo2", "Command4"};
        if (!skracena) {
            for (const QString &price : prices)
                order.removeOne(price);
            // With four fields hidden a round has 11 - 4 = 7 stops, so the last four of the eleven
            // steps visit the first four names again.
            order += order.mid(0, prices.size()); // round again
        }
        EXPECT_EQ(walk, order);
        // Enter moves on as Tab does, and writes nothing.
        d->quantityEdit->setFocus();
        QTest::keyClick(d->quantityEdit, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), skracena ? static_cast<QWidget *>(d->purchasePriceEdit)
                                                        : d->acceptButton);
        EXPECT_TRUE(d->isVisible());
    }
}

// One dialog goes through all the ways of choosing an article. Each step starts from the choice
// before it, so labels left over from the previous article would show up as failures.
TEST_F(ReceivingItemDialogTest, AnArticleIsTakenFromTheListOrByItsBarcodeWithItsUnitStockAndPrice)
{
    auto d = open();
    type(d->articleCombo, QStringLiteral("Kruh"));
    EXPECT_EQ(d->articleCombo->boundValue().toInt(), kruh);
    EXPECT_EQ(d->unitLabel->text(), QStringLiteral("kom"));
    EXPECT_EQ(d->stockLabel->text(), QStringLiteral("Zaliha : 0,00 kom"));
    EXPECT_EQ(d->priceLabel->text(), QString()); // no lot
    // Tab after the article stops at the "..." button beside the list, not yet at the quantity.
    EXPECT_EQ(QApplication::focusWidget(), d->newArticleButton);

    type(d->articleCombo, QStringLiteral("3850001"));
    EXPECT_EQ(d->articleCombo->boundValue().toInt(), pivo);
    // The typed barcode is replaced by the article's name, so the field does not go on showing the
    // digits.
    EXPECT_EQ(d->articleCombo->currentText(), QStringLiteral("Pivo"));
    EXPECT_EQ(d->stockLabel->text(), QStringLiteral("Zaliha : 6,50 kom"));
    EXPECT_EQ(d->latestPrice(), core::formatCurrency(9.5));
    EXPECT_EQ(d->priceLabel->text(), QStringLiteral("Cijena : ") + core::formatCurrency(9.5));

    // The list, by the keyboard.
    d->articleCombo->setFocus();
    // From Pivo, Down moves to the next row of Kruh, Pivo, Sok, Žica. Sok has no lot, so the stock
    // has to fall back from 6,50 to zero.
    QTest::keyClick(d->articleCombo, Qt::Key_Down);
    EXPECT_EQ(d->articleCombo->boundValue().toInt(), sok);
    EXPECT_EQ(d->stockLabel->text(), QStringLiteral("Zaliha : 0,00 kom"));

    // A barcode of another group's article clears the group filter.
    d->groupCombo->setBoundValue(hrana);
    // QComboBox emits activated only for a choice made by the user. A value set in code has to
    // send it by hand, or the article list would stay unfiltered.
    emit d->groupCombo->activated(d->groupCombo->currentIndex());
    EXPECT_EQ(listed(d->articleCombo), QStringList{"Kruh"});
    type(d->articleCombo, QStringLiteral("3850001"));
    EXPECT_EQ(d->articleCombo->boundValue().toInt(), pivo);
    EXPECT_FALSE(d->groupCombo->boundValue().isValid());

    // Text that is neither is told nothing, and "Prihvati" refuses it.
    type(d->articleCombo, QStringLiteral("Nepoznato"));
    // No choice is an invalid QVariant; read with toInt() it would be 0, so tests for emptiness
    // ask isValid().
    EXPECT_FALSE(d->articleCombo->boundValue().isValid());
    type(d->quantityEdit, QStringLiteral("1"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    d->acceptButton->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Nije izabran artikal !"));
    // Asks the dialog, not the application: QWidget::focusWidget() names the child that has or
    // last had the focus, even if the window is not active again after the message box.
    EXPECT_EQ(d->focusWidget(), d->articleCombo);
    EXPECT_TRUE(d->isVisible());
}

// A changed quantity or price works out the value, and a changed value works out the price, with
// the full stored numbers and not the rounded texts.
TEST_F(ReceivingItemDialogTest, LeavingANumberFieldWorksTheLineOutFromTheStoredNumbers)
{
    auto d = open();
    // The steps share one dialog, so reordering them changes the results. Value 5 over quantity 2
    // gives price 2,50, and quantity 4 then gives 10,00. Quantity 3 times the stored 1,3333333
    // shows 4,00, where the displayed 1,33 would give 3,99. In "1.000" the dot separates
    // thousands, so it is one thousand.
    const struct
    {
        const char *field;
        const char *typed;
        QStringList shown; // quantity, purchase price and value, selling price and value
    } steps[] = {
        {"Text4", "5", {"0,00", "0,00", "5,00", "0,00", "0,00"}}, // no quantity: the price stays
        {"Text2", "2", {"2,00", "0,00", "0,00", "0,00", "0,00"}},
        {"Text4", "5", {"2,00", "2,50", "5,00", "0,00", "0,00"}},
        {"Text2", "4", {"4,00", "2,50", "10,00", "0,00", "0,00"}},
        {"Text6", "1", {"4,00", "2,50", "10,00", "0,25", "1,00"}},
        {"Text5", "1,3333333", {"4,00", "2,50", "10,00", "1,33", "5,33"}},
        {"Text2", "3", {"3,00", "2,50", "7,50", "1,33", "4,00"}},
        {"Text6", "1.000", {"3,00", "2,50", "7,50", "333,33", "1.000,00"}},
        {"Text3", "-1,5", {"3,00", "-1,50", "-4,50", "333,33", "1.000,00"}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(std::string(s.field) + " " + s.typed);
        type(test::child<QLineEdit>(d.get(), QString::fromLatin1(s.field)), QString::fromUtf8(s.typed));
        EXPECT_EQ(texts(*d), s.shown);
    }
    // Figures passed over as shown keep what they hold behind the format.
    d->sellingPriceEdit->setFocus();
    // Leaving with nothing typed must not read the text back, or 1000 / 3 would shrink to the
    // displayed 333,33.
    QTest::keyClick(d->sellingPriceEdit, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(d->stored(Dialog::ProdajnaCijena), 1000.0 / 3);
    EXPECT_DOUBLE_EQ(d->stored(Dialog::ProdajnaVrijednost), 1000);
    // Shows that the unrounded price is used: 6 × 1000 / 3 is 2000, while 6 × 333,33 would be
    // 1999,98. The purchase side follows with 6 × -1,5 = -9.
    type(d->quantityEdit, QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(d->stored(Dialog::ProdajnaVrijednost), 2000);
    EXPECT_DOUBLE_EQ(d->stored(Dialog::NabavnaVrijednost), -9);
}

TEST_F(ReceivingItemDialogTest, ATextThatIsNoNumberBecomesZero)
{
    auto d = open();
    type(d->quantityEdit, QStringLiteral("2"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    d->quantityEdit->setFocus();
    // The message comes while the text is being typed, and the field is set to zero at once,
    // before Tab is pressed.
    QTest::keyClicks(d->quantityEdit, QStringLiteral("12a"));
    EXPECT_EQ(message, QStringLiteral("Velto|Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    EXPECT_EQ(d->quantityEdit->text(), QStringLiteral("0,00"));
    backIn(*d);
    QTest::keyClick(d->quantityEdit, Qt::Key_Tab);
    EXPECT_EQ(d->stored(Dialog::Kolicina), 0);

    // An empty field or a lone minus is a number on its way: nothing is
    // told while typing, only when it is left so.
    message.clear();
    d->purchasePriceEdit->setFocus();
    d->purchasePriceEdit->clear();
    QTest::keyClicks(d->purchasePriceEdit, QStringLiteral("-"));
    EXPECT_EQ(message, QString());
    backIn(*d);
    // Registered only after the check that typing the minus raised nothing, so this answer belongs
    // to the message on leaving the field.
    test::answerMessage(QStringLiteral("U redu"), &message);
    QTest::keyClick(d->purchasePriceEdit, Qt::Key_Tab);
    EXPECT_EQ(message, QStringLiteral("Velto|Upisana vrijednost \"-\" nije broj."));
    // Unlike "12a", the text stays as typed while the stored number is 0. Here text and number
    // differ, and calculations go by the number.
    EXPECT_EQ(d->purchasePriceEdit->text(), QStringLiteral("-"));
    EXPECT_EQ(d->stored(Dialog::NabavnaCijena), 0);
}

TEST_F(ReceivingItemDialogTest, PauseListsNamesFirstThenCodesFirstWithinTheChosenGroup)
{
    // Ajvar comes first by name but last by its code Z-0, so the two namings give different
    // orders. It has to be there before the dialog opens and fills its list.
    db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A) VALUES ('Ajvar', 'Z-0', ?)"), {pica});
    auto d = open();
    d->groupCombo->setBoundValue(pica);
    emit d->groupCombo->activated(d->groupCombo->currentIndex());
    EXPECT_EQ(listed(d->articleCombo), (QStringList{"Ajvar", "Pivo", "Sok"}));
    // The choice is held by article number, not by row: Sok is the third row when names come first
    // and the second when codes do.
    d->articleCombo->setBoundValue(sok);

    // Presses in a row on one dialog: the second press turns the naming round and the third
    // returns to the first, so the key toggles between two states.
    const struct
    {
        QString naming;
        QStringList listed;
    } presses[] = {
        {"Naziv", {"Ajvar - Z-0", "Pivo - P-1", "Sok - S-2"}},
        {"Sifra", {"P-1 - Pivo", "S-2 - Sok", "Z-0 - Ajvar"}},
        {"Naziv", {"Ajvar - Z-0", "Pivo - P-1", "Sok - S-2"}},
    };
    for (const auto &p : presses) {
        QTest::keyClick(d->articleCombo, Qt::Key_Pause);
        EXPECT_EQ(d->naming(), p.naming);
        EXPECT_EQ(listed(d->articleCombo), p.listed);
        EXPECT_EQ(d->articleCombo->boundValue().toInt(), sok); // the choice stays
    }
    // The group cleared, every article in the naming chosen.
    d->groupCombo->setCurrentIndex(-1);
    emit d->groupCombo->activated(-1);
    // The four articles of the fixture and Ajvar. Clearing the group lifts the filter but keeps
    // the naming last chosen with Pause.
    EXPECT_EQ(listed(d->articleCombo).size(), 5);
    EXPECT_EQ(listed(d->articleCombo).first(), QStringLiteral("Ajvar - Z-0"));
}

TEST_F(ReceivingItemDialogTest, UpisWritesALineWithBothPricesOrSaysWhatIsWrong)
{
    // Puts Sok on the note beforehand, as quantity 1, purchase 1 and 1, selling 2 and 2. With the
    // packaging tied to it this makes the two lines that the refused cases must leave unchanged.
    purchasing::UpisiStavkuPrivremeno(db(), skladiste, godina, multiuser, 7, {sok, 1, 1, 1, 2, 2});
    // The database carries over from case to case, so the line counts are totals. Pivo brings
    // itself and two kinds of packaging, but boca already has a line from Sok: 2 lines become 4,
    // not 5.
    const struct
    {
        const char *why;
        QString artikal;
        QStringList figures; // quantity, purchase price, selling price
        QString message; // empty: none
        bool closed;
        int lines; // the code's temporary lines after it, packaging included
    } cases[] = {
        {"no quantity", "Pivo", {"0", "4", "5"}, "Količina nesmije biti nula !", false, 2},
        {"already on the note", "Sok", {"2", "4", "5"}, "Ova stavka je već upisana.", true, 2},
        {"written", "Pivo", {"10", "4", "-5"}, "", true, 4}, // with two kinds of packaging
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        host = Host();
        auto d = open();
        enter(*d, c.artikal, c.figures);
        QString message;
        if (!c.message.isEmpty())
            test::answerMessage(QStringLiteral("U redu"), &message);
        d->acceptButton->click();
        EXPECT_EQ(message, c.message.isEmpty() ? QString() : QStringLiteral("Velto|") + c.message);
        EXPECT_EQ(!d->isVisible(), c.closed);
        EXPECT_EQ(temporaryLines().size(), c.lines);
        EXPECT_EQ(host.written, c.message.isEmpty() ? 1 : 0);
        // Only the duplicate both reports a message and closes the dialog. The host is then told
        // to show the line already there, so the clerk ends up at it.
        EXPECT_EQ(host.shownLines, c.closed && !c.message.isEmpty() ? QList<int>{sok} : QList<int>{});
    }
    // 10 × -5: a negative selling price is accepted and written. It is a price of zero that counts
    // as missing and leads to the calculation.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT VRIJEDNOST FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ? "
                                                "AND TIP_STAVKE = 'ART'"),
                                 {pivo})
                         .toDouble(),
                     -50);
}

// Each case leaves the calculation through Command2, so nothing may be written, and the entry
// closes all the same instead of coming back.
TEST_F(ReceivingItemDialogTest, WithoutBothPricesTheCalculationOpensAndTheEntryClosesAfterIt)
{
    const struct
    {
        const char *why;
        Dialog::Mode mode;
        QStringList figures; // quantity, purchase price, selling price
        bool skracena;
    } cases[] = {
        {"no purchase price", Dialog::Mode::Upis, {"10", "0", "5"}, true},
        {"no selling price", Dialog::Mode::Upis, {"10", "4", "0"}, true},
        {"no prices", Dialog::Mode::Upis, {"10"}, true},
        {"no short calculation", Dialog::Mode::Upis, {"10"}, false},
        {"posted note without the short calculation", Dialog::Mode::Ispravak, {"10"}, false},
        {"posted note without prices", Dialog::Mode::Ispravak, {"10"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        host = Host();
        state().SkracenaKalkulacija = c.skracena;
        auto d = open(c.mode);
        enter(*d, QStringLiteral("Pivo"), c.figures);
        QString opened;
        // Click returns only after the calculation has closed, so its contents are read and its
        // button pressed from inside this callback. The captured string outlives that call.
        test::whenModalShown([&opened](QWidget *modal) {
            opened = modal->objectName() + u'|' + modal->findChild<QLabel *>(QStringLiteral("Label16"))->text();
            modal->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        d->acceptButton->click();
        // The quantity typed in the entry and the article's unit have to arrive in the
        // calculation's label.
        EXPECT_EQ(opened, QStringLiteral("Form20|10,00 ") + d->unitLabel->text());
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(temporaryLines().isEmpty());
        EXPECT_EQ(host.written, 0);
    }
}

TEST_F(ReceivingItemDialogTest, ThePricesTypedHereAreWhereTheCalculationStarts)
{
    postedNote(12, 0);
    // A discount on the line: its prices start at 0 here.
    postedLine(12, "ART", kruh, 1, 10, 4, 5, 10.0);
    // Reaches the one posted note without a WHERE. Currency and date match the rate row of SetUp,
    // which the calculation on a posted note starts from.
    db().exec(QStringLiteral("UPDATE PRIMKE SET VALUTA = 1, DATUM_VALUTE = '2026-03-02'"));
    // Zero as the calculation would print it. Figures worked out through margins are only compared
    // with this, so the test does not fix their exact amount.
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    // A null expectation means the figure must be worked out, hence not zero; a text means it must
    // be exactly that. For the Promjena case 10 × 4,5 gives 45,00, and the posted selling price 5
    // is kept although the dialog itself shows 0.
    const struct
    {
        const char *why;
        Dialog::Mode mode;
        int sifra; // of the posted line a Promjena changes
        QStringList figures; // quantity, purchase price, selling price
        const char *invoicePrice, *invoiceValue, *priceWithoutTax;
    } cases[] = {
        {"the purchase price only", Dialog::Mode::Upis, 0, {"10", "4"}, "4,00", "40,00", nullptr},
        {"the selling price only", Dialog::Mode::Upis, 0, {"10", "0", "6"}, nullptr, nullptr, "6,00"},
        {"the purchase price, on a posted note", Dialog::Mode::Ispravak, 0, {"10", "4"}, "4,00", "40,00", nullptr},
        // Its selling side stays as posted.
        {"the posted line's new purchase price", Dialog::Mode::Promjena, kruh, {"", "4,5"}, "4,50", "45,00", "5,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        auto d = open(c.mode, 12, c.sifra);
        // Article and quantity are locked in a Promjena, so only the purchase price is typed. The
        // empty first figure just keeps the positions in the list.
        if (c.mode == Dialog::Mode::Promjena)
            type(d->purchasePriceEdit, c.figures[1]);
        else
            enter(*d, QStringLiteral("Pivo"), c.figures);
        QStringList shown;
        test::whenModalShown([&shown](QWidget *modal) {
            for (const char *name : {"Text1", "Text2", "Text15"})
                shown << modal->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
            modal->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        d->acceptButton->click();
        // Stops here if the calculation never opened: the list would be empty, and the indexing
        // below would read past its end.
        ASSERT_EQ(shown.size(), 3);
        if (c.invoicePrice) {
            EXPECT_EQ(shown[0], QString::fromLatin1(c.invoicePrice));
            EXPECT_EQ(shown[1], QString::fromLatin1(c.invoiceValue));
        } else {
            EXPECT_NE(shown[0], nula) << "worked back from the selling price";
        }
        if (c.priceWithoutTax)
            EXPECT_EQ(shown[2], QString::fromLatin1(c.priceWithoutTax));
        else
            EXPECT_NE(shown[2], nula) << "worked forward from the purchase price";
        EXPECT_FALSE(d->isVisible());
    }
}

// The clerk's road to a line of 10 × 1,00 whose shelf shows 1,95, by keys:
// typed in this dialog in the short calculation, where the selling price
// is the one without tax in either warehouse, as its field says; else
// through the full calculation, where a retail warehouse types the price
// with tax.
TEST_F(ReceivingItemDialogTest, TheLinesPricesAreTypedHereOnlyInTheShortCalculation)
{
    // An empty list of fields means that the calculation must not open. The last case types a
    // shelf price that includes the 25 percent tax, so 1,95 / 1,25 = 1,56 is stored; the other
    // three store 1,95 as typed.
    const struct
    {
        const char *why;
        bool skracena, retail;
        QList<std::pair<const char *, const char *>> calculation; // fields typed there, none: not opened
        double cijena; // stored, without tax
    } cases[] = {
        {"short, wholesale", true, false, {}, 1.95},
        {"short, retail", true, true, {}, 1.95},
        {"full, wholesale", false, false, {{"Text1", "1"}, {"Text15", "1,95"}}, 1.95},
        {"full, retail", false, true, {{"Text1", "1"}, {"Text18", "1,95"}}, 1.56},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // All cases enter the same article under the same multiuser code. Without this the second
        // one would be refused as already written.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO"));
        host = Host();
        state().SkracenaKalkulacija = c.skracena;
        state().MaloprodajnoSkladiste = c.retail;
        auto d = open();
        type(d->articleCombo, QStringLiteral("Kruh"));
        type(d->quantityEdit, QStringLiteral("10"));
        // Past the quantity lie the prices, or else "Prihvati".
        if (c.skracena) {
            EXPECT_EQ(test::focused(d.get()), d->purchasePriceEdit);
            type(d->purchasePriceEdit, QStringLiteral("1"));
            type(d->sellingPriceEdit, QStringLiteral("1,95"));
            // Between the selling price and "Prihvati" lies the selling value, which is passed
            // over without typing so that it keeps the amount worked out.
            test::tabTo(d.get(), d->acceptButton);
        } else {
            EXPECT_EQ(test::focused(d.get()), d->acceptButton);
        }
        bool opened = false;
        if (!c.calculation.isEmpty())
            test::whenModalShown([&](QWidget *calculation) {
                opened = calculation->objectName() == QStringLiteral("Form20");
                test::activate(calculation);
                // Each figure typed over the field's text, then Enter on.
                for (const auto &[name, typed] : c.calculation) {
                    auto *const field = test::child<QLineEdit>(calculation, QString::fromLatin1(name));
                    // A QLineEdit selects its whole text when the focus comes by Tab, so with this
                    // reason the keys below replace the old figure and are not added to it.
                    field->setFocus(Qt::TabFocusReason);
                    QTest::keyClicks(field, QString::fromUtf8(typed));
                    QTest::keyClick(field, Qt::Key_Return);
                }
                QWidget *const accept = test::child<QPushButton>(calculation, QStringLiteral("Command1"));
                // Enter on the last figure has already moved to the accept button, so the next
                // Enter confirms. In the number fields Enter only moves on.
                EXPECT_EQ(test::focused(), accept);
                QTest::keyClick(accept, Qt::Key_Return);
            });
        QTest::keyClick(d->acceptButton, Qt::Key_Return);
        EXPECT_EQ(opened, !c.calculation.isEmpty());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(host.written, 1);
        QSqlQuery line = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, CIJENA FROM "
                                                  "STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ? AND TIP_STAVKE = 'ART'"),
                                   {kruh});
        // Without a row the values below would be read from no record, so the case ends here.
        ASSERT_TRUE(line.next());
        EXPECT_DOUBLE_EQ(line.value(0).toDouble(), 10);
        // The prices may have gone through tax and value divisions, so they are compared within a
        // tolerance; the quantity is taken as typed.
        EXPECT_NEAR(line.value(1).toDouble(), 1, 1e-9);
        EXPECT_NEAR(line.value(2).toDouble(), c.cijena, 1e-9);
    }
}

TEST_F(ReceivingItemDialogTest, ANewArticleIsChosenAndANewGroupListed)
{
    auto d = open();
    test::whenModalShown([this](QWidget *modal) {
        auto *form10 = qobject_cast<stock::NewArticleGroupDialog *>(modal);
        ASSERT_TRUE(form10);
        form10->nameEdit->setText(QStringLiteral("Alati"));
        form10->wholesaleMarginEdit->setText(QStringLiteral("20"));
        form10->acceptButton->click();
    });
    d->newGroupButton->click();
    // The list is read again after the group form closes, and the new name stands in its sorted
    // place.
    EXPECT_EQ(listed(d->groupCombo), (QStringList{"Alati", "Hrana", "Pića"}));
    EXPECT_FALSE(d->groupCombo->boundValue().isValid()); // listed, not chosen

    test::whenModalShown([this](QWidget *modal) {
        auto *form4 = qobject_cast<stock::NewArticleDialog *>(modal);
        ASSERT_TRUE(form4);
        form4->nameEdit->setText(QStringLiteral("Čekić"));
        form4->groupCombo->setBoundValue(hrana);
        form4->acceptButton->click();
    });
    d->newArticleButton->click();
    EXPECT_EQ(d->articleCombo->currentText(), QStringLiteral("Čekić"));
    // The test never sees the number given to the new article, so it compares the choice with the
    // one left in the program state. Focus has moved on to the quantity, ready for the figures.
    EXPECT_EQ(d->articleCombo->boundValue().toInt(), state().NoviArtikalSifra);
    EXPECT_EQ(d->focusWidget(), d->quantityEdit);
}

TEST_F(ReceivingItemDialogTest, EscapeClosesAndWritesNothing)
{
    auto d = open();
    // A complete entry that "Prihvati" would write at once, so the empty table afterwards is due
    // to Escape and not to a missing figure.
    enter(*d, QStringLiteral("Pivo"), {"10", "4", "5"});
    d->quantityEdit->setFocus();
    QTest::keyClick(d->quantityEdit, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(temporaryLines().isEmpty());
    EXPECT_EQ(host.written, 0);
}

TEST_F(ReceivingItemDialogTest, PromjenaOpensThePostedLineWithOnlyThePurchaseFiguresToChange)
{
    postedNote(12, 100);
    postedLine(12, "ART", sok, 1, 3, 2.5, 4);
    postedLine(12, "ART", kruh, 2, 2, 1, 2, 10.0);
    // Sok has no discount and brings all its figures: 3 × 2,5 = 7,5 and 3 × 4 = 12. Kruh, with 10
    // percent, brings only its quantity. The loaded texts are not padded to two decimals as typed
    // ones are.
    const struct
    {
        int sifra;
        QStringList shown;
    } cases[] = {
        {sok, {"3", "2,5", "7,5", "4", "12"}},
        {kruh, {"2", "0", "0", "0", "0"}}, // a discount: the full calculation
    };
    for (const auto &c : cases) {
        auto d = open(Dialog::Mode::Promjena, 12, c.sifra);
        EXPECT_EQ(texts(*d), c.shown);
        EXPECT_EQ(d->articleCombo->boundValue().toInt(), c.sifra);
        EXPECT_EQ(QApplication::focusWidget(), d->purchasePriceEdit);
        // The widgets are of different classes, so the list names QWidget * itself; bare braces
        // would give the loop no common type.
        for (QWidget *w : std::initializer_list<QWidget *>{d->groupCombo, d->newGroupButton, d->articleCombo,
                                                           d->newArticleButton, d->quantityEdit,
                                                           d->sellingPriceEdit, d->sellingValueEdit})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // The purchase value stays open beside the price, since typing it works the price out as
        // well.
        EXPECT_TRUE(d->purchaseValueEdit->isEnabled());
    }
}

TEST_F(ReceivingItemDialogTest, IspravakPostsTheLineAtOnceOrStaysOpenAfterTheRollback)
{
    postedNote(12, 100);
    postedLine(12, "ART", sok, 1, 10, 5, 10);
    host.number = 12;
    host.correction = true;
    {
        // The inner block destroys the first dialog before the second one opens. The database and
        // the host carry over, so the second part also shows that the failed attempt left nothing
        // behind.
        auto d = open(Dialog::Mode::Ispravak);
        enter(*d, QStringLiteral("Sok"), {"2", "4", "5"});
        // The cause first, then that nothing was changed.
        QString cause;
        QString rolledBack;
        // Two boxes follow each other within one click. The answer to the second is registered
        // while the first is still open, because there is no chance to do so between them.
        test::whenModalShown([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_TRUE(box);
            cause = box->text();
            test::answerMessage(QStringLiteral("U redu"), &rolledBack);
            box->buttons().first()->click();
        });
        d->acceptButton->click();
        EXPECT_EQ(cause, QStringLiteral("Ova stavka je već upisana."));
        EXPECT_EQ(rolledBack, QStringLiteral("Velto|Neuspjela transakcija - promjene su vraćene na staro"));
        EXPECT_TRUE(d->isVisible());
        // The entry is kept after the rollback, with 2 × 4 = 8 and 2 × 5 = 10, so the clerk can
        // correct it without typing it all again.
        EXPECT_EQ(texts(*d), (QStringList{"2,00", "4,00", "8,00", "5,00", "10,00"}));
        EXPECT_EQ(host.written, 0);
    }
    auto d = open(Dialog::Mode::Ispravak);
    enter(*d, QStringLiteral("Kruh"), {"10", "4", "5"});
    d->acceptButton->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host.written, 1);
    // Sok still has its 10, untouched by the refused 2, and the new line takes the next number, 2.
    EXPECT_EQ(postedLines(12),
              (QStringList{QStringLiteral("ART %1 1 10").arg(sok), QStringLiteral("ART %1 2 10").arg(kruh)}));
    // The book row had 100 and grows by the new line at its selling price, 10 × 5, to 150. At the
    // purchase price, 10 × 4, it would be 140.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                                "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = 1"),
                                 {skladiste, godina})
                         .toDouble(),
                     150);
}

TEST_F(ReceivingItemDialogTest, PromjenaChangesThePurchasePriceAtOnceWhenBothPricesAreThere)
{
    postedNote(12, 0);
    // The figures are quantity 10, purchase 4 and 40, selling 5 and 50. This line is posted
    // through the program's own routine as the note's first, so the row inserted directly below
    // takes number 2.
    purchasing::addLineToPostedNote(db(), skladiste, godina, 12, {kruh, 10, 4, 40, 5, 50}, QDate(2026, 3, 2),
                                    QStringLiteral("FIFO"), false);
    postedLine(12, "ART", sok, 2, 3, 2.5, 4, 10.0);
    db().exec(QStringLiteral("UPDATE PRIMKE SET VALUTA = 1, DATUM_VALUTE = '2026-03-02'"));
    // Reads the database anew at each call. The article number is enough to find the line, since
    // each article stands only once on this note.
    const auto purchasePrice = [this](int sifra) {
        return db().scalar(QStringLiteral("SELECT NABAVNA_CIJENA FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 12 "
                                          "AND SIFRA = ?"),
                           {sifra})
            .toDouble();
    };

    // A discount on the line: the prices start at 0, and the line goes
    // through the calculation.
    auto d = open(Dialog::Mode::Promjena, 12, sok);
    type(d->purchasePriceEdit, QStringLiteral("3"));
    QString opened;
    test::whenModalShown([&opened](QWidget *modal) {
        opened = modal->objectName();
        modal->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    });
    d->acceptButton->click();
    EXPECT_EQ(opened, QStringLiteral("Form20"));
    EXPECT_FALSE(d->isVisible());
    // The 3 typed in the dialog is dropped when the calculation is left through Command2; the
    // posted price stays.
    EXPECT_DOUBLE_EQ(purchasePrice(sok), 2.5);

    d = open(Dialog::Mode::Promjena, 12, kruh);
    // 45 over the line's quantity 10 gives 4,50. With the selling price 5 loaded from the line
    // both prices are there, so accepting posts at once and no calculation opens.
    type(d->purchaseValueEdit, QStringLiteral("45"));
    EXPECT_EQ(d->purchasePriceEdit->text(), QStringLiteral("4,50"));
    d->acceptButton->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host.written, 1);
    EXPECT_DOUBLE_EQ(purchasePrice(kruh), 4.5);

    // Without the short calculation its prices are not shown, and
    // "Prihvati", where the entry starts, leads to the calculation.
    state().SkracenaKalkulacija = false;
    d = open(Dialog::Mode::Promjena, 12, kruh);
    EXPECT_FALSE(d->purchasePriceEdit->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d->acceptButton);
    // Still holds the name from the first part. Left as it is, the check below would pass even if
    // no window opened.
    opened.clear();
    test::whenModalShown([&opened](QWidget *modal) {
        opened = modal->objectName();
        modal->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    });
    QTest::keyClick(d->acceptButton, Qt::Key_Return);
    EXPECT_EQ(opened, QStringLiteral("Form20"));
    EXPECT_FALSE(d->isVisible());
    // The count is still the one from the direct change above, so leaving the calculation wrote
    // nothing more.
    EXPECT_EQ(host.written, 1);
    EXPECT_DOUBLE_EQ(purchasePrice(kruh), 4.5);
}

} // namespace
