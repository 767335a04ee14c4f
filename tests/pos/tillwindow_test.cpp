/*
 * Opens real till windows on a test database and checks them from outside, through their controls,
 * the keys pressed and the rows left in the tables. A till takes codes in Multiuser when it opens
 * and gives them back when it closes, so many tests count those rows. Settings come from the
 * shared state(): the button states are fixed at opening or at a new log-on, while some key
 * commands look at the setting when pressed, so it matters whether a test changes it before or
 * after openTill(). Keys go to the focused control, which is why tests place the focus before
 * pressing.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "pos/articlesearchlist.h"
#include "tillfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

using namespace velto;

namespace {

using TillWindowTest = test::TillFixture;

TEST_F(TillWindowTest, OpensWithItsCodesTheDefaultHeaderAndTheSearchMode)
{
    // A stored receipt 41 under terms 1 makes the new till propose 42.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                             "VALUES (?, 1, ?, 41, 1)"),
        { skladiste, godina() });
    // What this instance left under its own code goes at the opening.
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                             "SIFRA, BROJ_PRIMKE, KOLICINA, RBR_STAVKE, Multiuser_sifra) "
                             "VALUES (?, 1, ?, '1', 'ART', 1, 0, 1, 1, ?)"),
        { skladiste, godina(), instanceCode });

    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    EXPECT_EQ(till->objectName(), QStringLiteral("Form115"));
    EXPECT_EQ(till->windowTitle(), QStringLiteral("POS Kasa 1, UserName: admin"));
    // Kept as a copy, because the codes are looked up again after the window is gone.
    const pos::TillCodes codes = till->codes();
    EXPECT_NE(codes.racun, codes.meduskladisnica);
    EXPECT_NE(codes.meduskladisnica, codes.radniNalog);
    // Each code has to stand in Multiuser exactly once while the till is open.
    for (int code : { codes.racun, codes.meduskladisnica, codes.radniNalog })
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), { code }).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);

    EXPECT_EQ(till->customerCombo->currentText(), QStringLiteral("Kupac u maloprodaji"));
    EXPECT_EQ(till->SifraPartnera(), 1);
    EXPECT_EQ(till->termsCombo->boundValue().toInt(), 1);
    EXPECT_EQ(till->UvjetProdaje(), 1);
    EXPECT_EQ(till->SkladisteZaliha(), skladiste);
    EXPECT_EQ(till->stockWarehouseCombo->boundValue().toInt(), skladiste);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("42"));
    EXPECT_EQ(till->dateEdit->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(till->discountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(till->amountLabel->text(), core::formatCurrency(0));
    EXPECT_EQ(till->Tag(), QStringLiteral("EKRAN_2"));
    EXPECT_TRUE(till->searchList->isVisible());
    EXPECT_FALSE(till->barcodeEdit->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), till->searchList->textLine());
    EXPECT_TRUE(till->printCheck->isChecked());
    EXPECT_FALSE(till->discountCheck->isChecked());
    // The discount field stays locked until the discount box is ticked, even though the search
    // mode shows it.
    EXPECT_FALSE(till->discountEdit->isEnabled());

    // Closing throws the till's rows and codes away.
    till->close();
    // Deletion by deleteLater() waits for an event loop that doesn't run here, so the pending
    // deletions are carried out by hand. The till pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int code : { codes.racun, codes.meduskladisnica, codes.radniNalog })
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser WHERE SIFRA = ?"), { code }).toInt(), 0);
}

TEST_F(TillWindowTest, RightsAndSettingsDecideButtonsKeyHelpAndTheLotList)
{
    // The key help is put together from fixed pieces: X and Z go between the two halves, the
    // packaging key behind the last one.
    const QString help = QStringLiteral("Barkod i kol.-F4  Barkod-F5  Traži-F6  Usluge-F7  Sl.proiz.-Home  Briši-F8  ");
    const QString end = QStringLiteral("Kont. traka-F2  Ispis-F3  Log off-Page Up");
    // The lot list needs IzborPrimkeUPosKasi, but that alone doesn't decide: the last case has it
    // on together with AutomatskiRadniNalozi, and the list stays hidden.
    const struct
    {
        const char *name;
        bool zKase, popust, ambalaza, izborPrimke, automatski;
        QString keyHelp;
        bool lotList;
    } cases[] = {
        { "every right", true, true, false, true, false, help + QStringLiteral("X-F9  Z-F10  ") + end, true },
        { "no rights", false, false, false, false, false, help + end, false },
        { "packaging", false, true, true, true, true, help + end + QStringLiteral("  Povrat ambalaža-Insert"), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every flag is written in every case, so nothing carries over from the one before, and
        // all are set ahead of openTill(), where the window reads them.
        ProgramState &s = state();
        s.DozvoljenZKase = c.zKase;
        s.DozvoljenaPromjenaCijene = c.popust;
        s.KoristenjeAmbalaze = c.ambalaza;
        s.IzborPrimkeUPosKasi = c.izborPrimke;
        s.AutomatskiRadniNalozi = c.automatski;
        pos::TillWindow *till = openTill();
        ASSERT_TRUE(till);
        EXPECT_EQ(till->xButton->isEnabled(), c.zKase);
        EXPECT_EQ(till->zButton->isEnabled(), c.zKase);
        EXPECT_EQ(till->discountCheck->isEnabled(), c.popust);
        EXPECT_EQ(till->keyHelpLabel->text(), c.keyHelp);
        EXPECT_EQ(till->lotCombo->isVisible(), c.lotList);
        till->close();
    }
}

TEST_F(TillWindowTest, WarehouseWithoutRetailReceiptsOpensNoTill)
{
    state().MaloprodajnoSkladiste = false;
    EXPECT_EQ(messagesOf([] { EXPECT_FALSE(pos::otvoriBlagajnu()); }),
        QStringList {
            QStringLiteral("Ovo nije maloprodajno skladište i nije dozvoljena izrada maloprodajnog računa.") });
    // The refusal leaves no code taken.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser")).toInt(), 0);
    // A warehouse open to all invoices may.
    state().DozvoljeniSviRacuni = true;
    EXPECT_TRUE(openTill());
}

// A till whose opening fails once its codes were taken gives them back:
// no row of Multiuser stays that no till holds.
TEST_F(TillWindowTest, FailedOpeningLeavesNoCodeBehind)
{
    // Without this table the opening breaks off.
    db().exec(QStringLiteral("DROP TABLE STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO"));
    // Compared with the count just before the attempt, so the check holds whatever rows the
    // fixture itself may have put there.
    const int before = db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser")).toInt();
    EXPECT_EQ(messagesOf([] { EXPECT_FALSE(pos::otvoriBlagajnu()); }).size(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser")).toInt(), before);
}

TEST_F(TillWindowTest, ModeKeysShowTheirFieldsAndPlaceTheGrid)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    // Taken from the opened window, since the positions below are shares of its real height. Held
    // as a double, so that the products are cut to whole pixels only at the end, by int().
    const double H = till->height();
    const struct
    {
        Qt::Key key;
        const char *tag;
        bool barcode, search, quantity, discount;
        // Top and height of the grid add up to 0.81 in every row: 0.26 + 0.55 and 0.45 + 0.36. The
        // modes move the upper edge and leave the lower one; at a height of 1000 the grid ends at
        // 810.
        double quantityTop, gridTop, gridHeight;
    } cases[] = {
        { Qt::Key_F5, "EKRAN_1", true, false, false, false, 0.23, 0.26, 0.55 },
        { Qt::Key_F4, "EKRAN_3", true, false, true, false, 0.19, 0.26, 0.55 },
        { Qt::Key_F6, "EKRAN_2", false, true, true, true, 0.23, 0.45, 0.36 },
        { Qt::Key_F6, "EKRAN_2", false, true, true, true, 0.23, 0.45, 0.36 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // A value no mode leaves behind, so the 0,00 expected after the key can come only from the
        // reset.
        till->quantityEdit->setText(QStringLiteral("-5"));
        press(c.key);
        EXPECT_EQ(till->Tag(), QLatin1String(c.tag));
        EXPECT_EQ(till->barcodeEdit->isVisible(), c.barcode);
        EXPECT_EQ(till->searchList->isVisible(), c.search);
        // The caption goes with the search list and not with the quantity field: under F4 the
        // field is shown without it.
        EXPECT_EQ(till->quantityCaption->isVisible(), c.search);
        EXPECT_EQ(till->quantityEdit->isVisible(), c.quantity);
        EXPECT_EQ(till->discountCheck->isVisible(), c.discount);
        EXPECT_EQ(till->discountEdit->isVisible(), c.discount);
        EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("0,00"));
        EXPECT_EQ(QApplication::focusWidget(), c.search ? till->searchList->textLine() : till->barcodeEdit);
        EXPECT_EQ(till->quantityEdit->y(), int(c.quantityTop * H));
        EXPECT_EQ(till->lineGrid->y(), int(c.gridTop * H));
        EXPECT_EQ(till->lineGrid->height(), int(c.gridHeight * H));
        // The grid ends above the amount in every mode.
        EXPECT_LT(till->lineGrid->geometry().bottom(), till->amountLabel->y());
    }
    // The shown grid columns share fourteen fifteenths of its width.
    int shown = 0;
    for (int column = 3; column < 9; ++column)
        shown += till->lineGrid->columnWidth(column);
    // Multiplied before dividing, as 14 / 15 alone is 0 in integers: a width of 900 gives 840. The
    // tolerance takes up the rounding of the six columns to whole pixels.
    EXPECT_NEAR(shown, till->lineGrid->width() * 14 / 15, 3);
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(till->lineGrid->isColumnHidden(column));
}

TEST_F(TillWindowTest, KeysWorkFromTheEntryControlsButNotFromTheNumberField)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    // From here F4 must leave the till in the search mode it opened in.
    till->numberEdit->setFocus();
    press(Qt::Key_F4);
    EXPECT_EQ(till->Tag(), QStringLiteral("EKRAN_2"));
    EXPECT_TRUE(messagesOf([] { press(Qt::Key_F12); }).isEmpty());
    // Enter in the number goes to the date, from which the keys work.
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), till->dateEdit);
    press(Qt::Key_F4);
    EXPECT_EQ(till->Tag(), QStringLiteral("EKRAN_3"));
    // Shift does not change a key.
    // Home sells a composite article, also under FIFO (the till's method
    // here).
    for (Qt::KeyboardModifiers modifiers : { Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier }) {
        // Empty at the start of each pass, so a Home that opens nothing fails the check on the
        // name.
        QString opened;
        EXPECT_EQ(messagesOf([&] {
            test::whenModalShown([&](QWidget *modal) {
                opened = modal->objectName();
                // The dialog has to be closed from within the callback, or the key press would not
                // return.
                static_cast<QDialog *>(modal)->reject();
            });
            QTest::keyClick(test::focused(), Qt::Key_Home, modifiers);
        }),
            QStringList());
        EXPECT_EQ(opened, QStringLiteral("Form200"));
    }
    // Without the right F9 and F10 do nothing; Insert needs packaging.
    state().DozvoljenZKase = false;
    for (Qt::Key key : { Qt::Key_F9, Qt::Key_F10, Qt::Key_Insert })
        EXPECT_TRUE(messagesOf([&] { press(key); }).isEmpty());
    // Esc goes back in the tab order.
    press(Qt::Key_F6);
    // The quantity field is shown under F4 and F6 but the search list, where Esc is to lead, only
    // under F6.
    till->quantityEdit->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), till->searchList->textLine());
}

// The controls without key handling: no command works from them.
TEST_F(TillWindowTest, NoKeyWorksFromTheButtonsAndCombosWithoutKeyHandling)
{
    state().IzborPrimkeUPosKasi = true; // the lot combo is shown
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    for (QWidget *w : std::initializer_list<QWidget *> { till->xButton, till->newPartnerButton, till->newTermsButton,
             till->stockWarehouseCombo, till->lotCombo }) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        // Fatal, because the key goes to whatever has the focus: if the control had not taken it,
        // the checks below would say nothing about this control.
        ASSERT_EQ(QApplication::focusWidget(), w);
        press(Qt::Key_F4);
        // F4 would have changed the tag to EKRAN_3.
        EXPECT_EQ(till->Tag(), QStringLiteral("EKRAN_2"));
        EXPECT_TRUE(messagesOf([] { press(Qt::Key_F12); }).isEmpty());
    }
}

// Enter moves the cashier on: from the date to the posting button, where a
// further Enter posts; from the customer to the search list while it is
// shown; from the quantity to the discount while " Popust" is ticked,
// whatever the quantity holds.
TEST_F(TillWindowTest, EnterLeadsFromFieldToField)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    till->dateEdit->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), till->postButton);
    // An empty receipt: the posting does nothing.
    EXPECT_TRUE(messagesOf([] { press(Qt::Key_Return); }).isEmpty());

    // F6 shows the search list and F5 hides it; with the list hidden, Enter leaves the focus on
    // the customer.
    for (Qt::Key mode : { Qt::Key_F6, Qt::Key_F5 }) {
        press(mode);
        till->customerCombo->setFocus();
        press(Qt::Key_Return);
        // The cast gives both branches of the conditional one common type, QWidget *.
        EXPECT_EQ(QApplication::focusWidget(),
            mode == Qt::Key_F6 ? static_cast<QWidget *>(till->searchList->textLine()) : till->customerCombo);
    }

    // The loop ended in the barcode mode, where the quantity and the discount are hidden and can't
    // take the focus.
    press(Qt::Key_F6);
    till->discountCheck->setChecked(true);
    // Empty text and a lone minus are no numbers, yet Enter must pass over them without a message.
    for (const QString &quantity : { QString(), QStringLiteral("-"), QStringLiteral("0,00"), QStringLiteral("-2") }) {
        SCOPED_TRACE(quantity.toStdString());
        till->quantityEdit->setFocus();
        till->quantityEdit->setText(quantity);
        EXPECT_TRUE(messagesOf([] { press(Qt::Key_Return); }).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), till->discountEdit);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 0);
}

// A message box closing gives the focus back to the field it came from:
// no new entry there, so the field resets nothing and the typed search
// stays as typed. An oversold article (its lot below zero) cuts even the
// quantity 0 to its stock once, not again after its own message.
TEST_F(TillWindowTest, FocusComingBackAfterAMessageIsNoNewEntry)
{
    const int sok = article(QStringLiteral("Sok"), QStringLiteral("S-1"), QStringLiteral("385"));
    // The stock of -2 is what the quantity is cut to: 0 is more than -2, so it becomes -2,00;
    // after that -2 is not more than -2 and nothing further is told.
    lot(sok, 1, -2, 2.0);
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    EXPECT_EQ(messagesOf([] { type(QStringLiteral("So")); }),
        QStringList { QStringLiteral(
            "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost.") });
    EXPECT_EQ(QApplication::focusWidget(), till->searchList->textLine());
    EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("-2,00"));
    // With the text selected, the next letter typed would replace the search instead of adding to
    // it.
    EXPECT_FALSE(till->searchList->textLine()->hasSelectedText());
    EXPECT_EQ(till->searchList->textLine()->text(), QStringLiteral("So"));
}

TEST_F(TillWindowTest, CashDrawerGetsItsBytesFromF11AndTheButton)
{
    QTemporaryDir dir;
    // A path in a temporary folder stands for the port, so the bytes sent can be read back as a
    // file.
    const QString port = dir.filePath(QStringLiteral("lpt1"));
    state().PosPrinterPort = port;
    state().PosPrinterCashDrawerHexCode = QStringLiteral("1B 70 0");
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    press(Qt::Key_F11);
    EXPECT_FALSE(QFile::exists(port)); // the drawer is not in use
    // Takes effect on the open till, so the setting is looked up at each press.
    state().PosPrinterCashDrawer = true;
    press(Qt::Key_F11);
    QFile written(port);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each group is read as one hex byte, a single digit too: "1B 70 0" gives 1B 70 00, followed
    // by CR LF. The length 5 is given because the zero byte would otherwise end the literal early.
    EXPECT_EQ(written.readAll(), QByteArray("\x1b\x70\x00\r\n", 5));
    state().PosPrinterCashDrawerHexCode = QStringLiteral("1B 7G");
    // G is no hex digit, so the code is refused with one message.
    EXPECT_EQ(messagesOf([&] { till->drawerButton->click(); }).size(), 1);
}

TEST_F(TillWindowTest, HeaderFieldsAreCheckedAsTheyAreLeft)
{
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                             "VALUES (?, 1, ?, 41, 1)"),
        { skladiste, godina() });
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    // Tab leaves the field and so starts the check. Nonsense and the number already stored both
    // fall back to the proposed 42; a free number stays, even with a gap after 41.
    const struct
    {
        const char *typed;
        QStringList told;
        const char *stands;
    } numbers[] = {
        { "abc", { QStringLiteral("Nije ispravno upisan broj !") }, "42" },
        { "41", { QStringLiteral("Račun pod ovim brojem je već napravljen !") }, "42" },
        { "77", {}, "77" },
    };
    for (const auto &c : numbers) {
        SCOPED_TRACE(c.typed);
        till->numberEdit->setFocus();
        till->numberEdit->selectAll();
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(messagesOf([] { press(Qt::Key_Tab); }), c.told);
        EXPECT_EQ(till->numberEdit->text(), QLatin1String(c.stands));
    }
    // The date: nonsense gives today, a Sunday is told and stays.
    QDate sunday = QDate::currentDate();
    while (sunday.dayOfWeek() != Qt::Sunday)
        sunday = sunday.addDays(1);
    const struct
    {
        QString typed;
        QStringList told;
        QString stands;
    } dates[] = {
        { QStringLiteral("x"), { QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.") },
            core::formatDate(QDate::currentDate()) },
        { core::formatDate(sunday), { QStringLiteral("Ovaj datum je nedjelja !") }, core::formatDate(sunday) },
    };
    for (const auto &c : dates) {
        SCOPED_TRACE(c.typed.toStdString());
        till->dateEdit->setFocus();
        till->dateEdit->selectAll();
        // The Sunday is typed in the form core::formatDate gives, the same one the field shows.
        type(c.typed);
        EXPECT_EQ(messagesOf([] { press(Qt::Key_Tab); }), c.told);
        EXPECT_EQ(till->dateEdit->text(), c.stands);
    }
    // Wholesale terms number the receipt in their own series and are
    // chosen once.
    till->termsCombo->setFocus();
    // The one stored receipt has terms 1, so the series of terms 2 is empty and begins at 1. The
    // new number also replaces the 77 typed above.
    till->termsCombo->setBoundValue(2);
    press(Qt::Key_Tab);
    EXPECT_EQ(till->UvjetProdaje(), 2);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("1"));
    EXPECT_FALSE(till->termsCombo->isEnabled());
}

TEST_F(TillWindowTest, TillsNumberThemselvesAndALogOnWithoutTheTillRightClosesThemAll)
{
    // The POS column decides the right to the till: -1 grants it, 0 refuses it.
    db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, Password, POS) VALUES ('kasir', 'k', -1), "
                             "('skladistar', 's', 0)"));
    pos::TillWindow *first = openTill();
    pos::TillWindow *second = openTill();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->brojBlagajne(), 1);
    EXPECT_EQ(second->brojBlagajne(), 2);
    first->close();
    pos::TillWindow *third = openTill();
    // The number set free by the first till is given out again, not 3.
    EXPECT_EQ(third->brojBlagajne(), 1);

    // A cashier with the right: the rights are applied here, the caption
    // names the new user.
    QString user = QStringLiteral("kasir");
    // Stands in for the log-on dialog. It holds user by reference, so assigning another name below
    // changes who the next Page Up logs on.
    mainWindowHooks().logOnAgain = [&user] {
        state().Korisnik = user;
        state().DozvoljenZKase = false;
    };
    // The second till must not receive the key, as the log-on applies its rights to the till it
    // was pressed in.
    test::activate(third);
    press(Qt::Key_PageUp);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("POS Kasa 1, UserName: kasir"));
    EXPECT_FALSE(third->xButton->isEnabled());
    EXPECT_TRUE(second->xButton->isEnabled()); // other tills keep theirs

    user = QStringLiteral("skladistar");
    EXPECT_EQ(messagesOf([] { press(Qt::Key_PageUp); }),
        QStringList { QStringLiteral("Korisnik skladistar nema prava na korištenje POS blagajne.") });
    // The tills are deleted later, not during the key press, so the deletions are carried out
    // before their list and codes are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tills().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser")).toInt(), 0);
}

TEST_F(TillWindowTest, InsertTakesPackagingBackOntoThisTillsReceipt)
{
    state().KoristenjeAmbalaze = true;
    const int boca
        = int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca', 'kom', 0.5)")));
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    // Enters the quantity as a positive 2; the till turns it into a line of -2.
    const auto returnTwo = [boca](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form186"));
        test::child<kit::BoundCombo>(dialog, QStringLiteral("DBCombo1"))->setBoundValue(boca);
        auto *quantity = test::child<QLineEdit>(dialog, QStringLiteral("Text2"));
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("2"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    };
    // Registered anew for each opening, as the second Insert below is answered by another handler.
    test::whenModalShown(returnTwo);
    press(Qt::Key_Insert);
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));
    ASSERT_EQ(lines->rowCount(), 1);
    EXPECT_EQ(lines->data(lines->index(0, 0)).toString(), QStringLiteral("AMP"));
    EXPECT_EQ(lines->data(lines->index(0, 5)).toDouble(), -2);
    // -2 x 0.5 = -1: the receipt may go below zero when it holds nothing but returned packaging.
    EXPECT_NEAR(till->iznos(), -1.0, 1e-9);
    EXPECT_EQ(till->amountLabel->text(), core::formatCurrency(-1.0));
    // With a line on the receipt the stock warehouse can no longer be changed.
    EXPECT_FALSE(till->stockWarehouseCombo->isEnabled());
    // Cancelled, nothing is written and the grid is read again.
    test::activate(till);
    test::clickOnModal(QStringLiteral("Odustani"));
    press(Qt::Key_Insert);
    EXPECT_EQ(lines->rowCount(), 1);
}

TEST_F(TillWindowTest, FullScreenTillIsModal)
{
    // Has to be set before the opening, which picks the kind of window: off, the till fills the
    // screen and blocks the program's other windows.
    state().PosMultiWindow = false;
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    EXPECT_EQ(till->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(till->isMaximized());
}

} // namespace
