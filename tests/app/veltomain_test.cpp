/*
 * Builds the main window afresh in test after test, finds its items, buttons and menus by object
 * name, and checks what they show or which signal they send. The fixture first resets the shared
 * program state and the stored settings, since both outlive a window. A company counts as open in
 * two steps: setCompanyOpen switches the company menu, its two buttons and the warehouse box, and
 * toolbar_promjena then follows the path in state() for the main menus and other buttons. The
 * status text is shared as well, so the tests blank it or set a known text before they look for a
 * new one.
 */
#include "app/veltomain.h"
#include "kit/statustext.h"
#include "state/programstate.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QHash>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace velto;

namespace {

// The tables below keep names and captions as plain char literals, some with letters outside ASCII
// such as "Pomoćne_trake". Decoding them as UTF-8 makes them equal to the names the window gives
// its objects.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

class MainWindow : public ::testing::Test
{
protected:
    // Has to run before a window is built, because the constructor reads the stored toolbar
    // choice. A "False" left by an earlier test would otherwise start the next window with its
    // strips hidden and "Pomoćne_trake" unchecked.
    void SetUp() override
    {
        state() = ProgramState();
        // Removing a group name from QSettings removes every key below it, here
        // "Opcije/PomocneTrake", and with the next line "ZadnjeBaze/Baza1" to "Baza3".
        QSettings().remove(QStringLiteral("Opcije"));
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
    }

    // The window in the company-open state, as the openers leave it.
    static void openCompany(app::VeltoMain &window)
    {
        // Set before toolbar_promjena runs, since that call reads the path to tell whether a
        // company is open. With the path still empty it would leave the main menus hidden,
        // whatever setCompanyOpen was told.
        state().PutanjaBaze = db::CompanyLocation::fromText(QStringLiteral("/firme/trgovina.mdb"));
        window.setCompanyOpen(true);
        window.toolbar_promjena();
    }

    static QPushButton *button(const app::VeltoMain &window, const char *name) { return window.toolbarButton(s(name)); }
};

// A plain TEST, so the fixture's reset does not run before it. An expectation that depends on the
// program state or on stored settings belongs in a MainWindow test instead.
TEST(VeltoMain, ShowsFrameWithStatusStrip)
{
    app::VeltoMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velto"));
    EXPECT_NE(window.mdiArea(), nullptr);
    // Constructing the window is enough to register it as the main one. Free functions such as
    // PostaviNaslovGlavnogProzora take no window and rely on this.
    EXPECT_EQ(app::glavniProzor(), &window);

    kit::setStatusText(QStringLiteral(" Otvaranje poduzeća"));
    // The label shows the text exactly as it was set, the leading space included; the status texts
    // expected further down start with that space too.
    EXPECT_EQ(test::child<QLabel>(&window, QStringLiteral("Panel3d2"))->text(), QStringLiteral(" Otvaranje poduzeća"));
}

// Every item of a menu has a letter to choose it by keys, its own unless
// the items before it took every letter of its caption, and the letter
// typed in the open menu chooses it.
TEST_F(MainWindow, EveryMenuItemHasAnAccessLetter)
{
    app::VeltoMain window;
    // findChildren searches the whole tree, so submenus are checked as well as the menus on the
    // bar.
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QSet<QChar> taken;
        for (const QAction *item : menu->actions()) {
            // Recent companies are passed over because their captions are made from the stored
            // paths and numbered, "&1 " to "&3 ", so they are chosen by digit and not by a letter.
            if (item->isSeparator() || item->objectName().startsWith(QStringLiteral("Baza")))
                continue;
            const QString caption = item->text();
            const qsizetype marked = caption.indexOf(u'&');
            ASSERT_GE(marked, 0) << caption.toStdString();
            // The access letter is the character after the ampersand: "P&rijenos" would give r.
            // Lower case is used throughout, because typing the letter ignores case.
            const QChar letter = caption.at(marked + 1).toLower();
            // A repeated letter is accepted only when the caption has no free one left. With a and
            // b taken, a caption "Ab" may repeat a, but "Abc" fails because c is still free.
            // Spaces, digits and punctuation do not count.
            if (taken.contains(letter)) {
                const QString letters = QString(caption).remove(u'&');
                for (const QChar c : letters)
                    EXPECT_TRUE(!c.isLetter() || taken.contains(c.toLower()))
                        << caption.toStdString() << " shares a letter but has " << QString(c).toStdString() << " free";
            }
            taken.insert(letter);
        }
    }

    // "Knjizenje" is hidden while no company is open, so the state is switched before its menu is
    // popped up.
    openCompany(window);
    window.show();
    QMenu *booking = window.menu(QStringLiteral("Knjizenje"));
    QAction *priceChange = window.menuAction(QStringLiteral("Knjizenje_izmjena_cijena"));
    bool chosen = false;
    // The item only says it was chosen: opening its window needs a company.
    priceChange->disconnect();
    // Connected after the disconnect above, which drops every connection of the action's signals
    // and would have taken this one with it.
    QObject::connect(priceChange, &QAction::triggered, [&chosen] { chosen = true; });
    // popup returns at once, where exec would block inside the menu and the key below could never
    // be sent.
    booking->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(booking));
    const QKeySequence letter = QKeySequence::mnemonic(priceChange->text());
    // The mnemonic is a combination such as Alt+R. An open menu takes the bare letter, so only the
    // key part is sent, without the modifier.
    QTest::keyClick(booking, Qt::Key(letter[0].key()));
    EXPECT_TRUE(chosen) << priceChange->text().toStdString();
}

// No two items of one menu answer the same letter, with no company and with
// one open: the letter typed in the open menu chooses its item at once,
// where a shared letter only steps between the items that have it. Only a
// menu of more items than its captions have letters must share, and no more
// than it lacks.
TEST_F(MainWindow, NoTwoItemsOfAMenuAnswerTheSameLetter)
{
    app::VeltoMain window;
    window.show();
    // Gives the mnemonic as text, such as "Alt+R", or an empty string for a caption that marks no
    // letter. Two items clash when these texts are equal.
    const auto letterOf = [](const QAction *item) { return QKeySequence::mnemonic(item->text()).toString(); };
    const auto expectOwnLetters = [&window, &letterOf](const char *state) {
        for (const QMenu *menu : window.findChildren<QMenu *>()) {
            QHash<QString, QString> owner;
            QSet<QChar> letters;
            int items = 0;
            QStringList shared;
            for (const QAction *item : menu->actions()) {
                // Hidden items answer no key, so a letter may be used twice when its two items are
                // not shown together. That is why the check runs once without a company and once
                // with one: each state shows a different set.
                if (item->isSeparator() || !item->isVisible())
                    continue;
                ++items;
                for (const QChar c : item->text())
                    if (c.isLetter())
                        letters.insert(c.toLower());
                const QString letter = letterOf(item);
                EXPECT_FALSE(letter.isEmpty()) << state << ": " << item->text().toStdString();
                // Each item after the first on a letter adds one entry: three items on the same
                // letter give two. The insert below replaces the owner, so the third is reported
                // against the second.
                if (owner.contains(letter))
                    shared << item->text() + QStringLiteral(" and ") + owner.value(letter) + QStringLiteral(" answer ")
                            + letter;
                owner.insert(letter, item->text());
            }
            // At least items minus distinct letters must share. Twelve visible items whose
            // captions hold ten different letters may have two clashes; five items with ten
            // letters give -5, which the maximum raises to 0. The sizes are signed, so the
            // subtraction can go below zero without wrapping.
            EXPECT_LE(shared.size(), std::max<qsizetype>(0, items - letters.size()))
                << state << ", " << menu->objectName().toStdString() << ": "
                << shared.join(QStringLiteral("; ")).toStdString();
        }
    };
    expectOwnLetters("no company");
    openCompany(window);
    expectOwnLetters("a company open");

    // Items that once took a letter an item above them had.
    const struct
    {
        const char *menu;
        const char *item;
    } typed[] = {
        { "Sifarnici", "Sifarnici_grupe_poreza" },
        { "Sifarnici", "Sifarnici_sastavnice" },
        { "Knjizenje", "Prijenos" },
        { "Knjizenje", "Knjizenje_rezervacija" },
        { "Knjizenje", "Knjizenje_inventura" },
        { "Knjizenje", "Dopis" },
    };
    for (const auto &c : typed) {
        SCOPED_TRACE(c.item);
        QMenu *menu = window.menu(s(c.menu));
        QAction *item = window.menuAction(s(c.item));
        ASSERT_TRUE(menu && item);
        // The item only says it was chosen: its window is no matter here.
        item->disconnect();
        // The spy listens through a connection of its own, so it has to be made after the
        // disconnect.
        QSignalSpy chosen(item, &QAction::triggered);
        menu->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key(QKeySequence::mnemonic(item->text())[0].key()));
        // Exactly one trigger is wanted. A letter shared with another visible item would only move
        // the highlight and leave the count at 0.
        EXPECT_EQ(chosen.count(), 1) << item->text().toStdString();
        // A chosen item closes its menu by itself. If the key failed to choose, this keeps the
        // open popup from taking the keys meant for the next case.
        menu->close();
    }
}

TEST_F(MainWindow, MenuTreeCarriesTheDesignedNamesCaptionsAndPlaces)
{
    app::VeltoMain window;
    QStringList bar;
    for (QAction *action : window.menuBar()->actions())
        bar << action->objectName();
    // The comparison includes the order, so moving a menu on the bar fails here just as renaming
    // one does.
    EXPECT_EQ(bar, QStringList({ "Poduzeca", "Sifarnici", "Knjizenje", "Izvjestaji", "Prozori", "Pomoc" }));

    const struct
    {
        // Several items can share one object name, as "Stanje1" does, and the index tells them
        // apart, counting from 1. The caption is given without its ampersand, and an empty parent
        // means the item stands on the menu bar itself.
        const char *name;
        int index;
        const char *caption;
        const char *parent;
    } cases[] = {
        { "Otvori", 1, "Otvori", "Poduzeca" },
        { "Izlaz", 1, "Izlaz", "Poduzeca" },
        { "Sifarnici", 1, "Osnovni podaci", "" },
        { "Sifarnici_Partneri", 1, "Partneri pojedinačno", "Partneri1" },
        { "Sifarnici_Korisnici", 1, "Korisnici", "Sifarnici" },
        { "Knjizenje_zapisnik_porez", 1, "Zapisnici o promjeni grupe poreza", "Knjizenje" },
        { "Pregledi_storna", 1, "Storno dokumenti", "Pregledi" },
        { "URA_Izvještaj", 1, "Izvještaj ukupno", "Knjiga_ulaznih_racuna" },
        { "Racuni_od_do", 1, "Ispis računa od - do", "Rekapitulacija_racuna" },
        { "v_artikli_grupe", 1, "sortirano po grupama artikala", "v_artikli" },
        { "Dugovi_svi_UFA", 1, "Svi", "Dugovi_UFA" },
        { "PL_IFA", 1, "Izlazni računi", "Evidencija_placanja" },
        { "Graf_10_naj_kup_promet", 1, "po prometu", "Graf_10_naj_kup" },
        { "Stanje1", 1, "abecedno", "Stanje_na_skladistu" },
        { "Stanje1", 3, "izbor artikala po nazivu", "Stanje_na_skladistu" },
        { "Stanje1", 5, "samo prodajne cijene", "Stanje_na_skladistu" },
        { "Stanje3", 1, "sortirano po grupama proizvoda", "Stanje_na_skladistu" },
        { "Pomoćne_trake", 1, "Pomoćne trake", "Prozori" },
        { "O_programu", 1, "O programu", "Pomoc" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAction *action = window.menuAction(s(c.name), c.index);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), s(c.name));
        EXPECT_EQ(QString(action->text()).remove(u'&'), s(c.caption));
        // The index is also kept in the action's data, so a handler shared by items of one name
        // can tell which of them was chosen.
        EXPECT_EQ(action->data().toInt(), c.index);
        if (*c.parent) {
            QMenu *parent = window.menu(s(c.parent));
            ASSERT_NE(parent, nullptr);
            EXPECT_TRUE(parent->actions().contains(action));
        } else {
            EXPECT_TRUE(window.menuBar()->actions().contains(action));
        }
    }
    // A lookup that finds nothing gives a null pointer, both for an index past the last item of a
    // name and for an unknown name. Callers have to check before they use the result.
    EXPECT_EQ(window.menuAction(QStringLiteral("Stanje1"), 6), nullptr);
    EXPECT_EQ(window.menuAction(QStringLiteral("Nepostojeci")), nullptr);
    EXPECT_TRUE(window.menuAction(QStringLiteral("r45"))->isSeparator());
    EXPECT_EQ(window.menu(QStringLiteral("Knjiga_popisa"))->objectName(), QStringLiteral("Knjiga_popisa"));
    EXPECT_EQ(window.menu(QStringLiteral("Pomoc"))->actions().size(), 2);
}

// Without a mouse: every menu of the bar has a letter of its own for Alt,
// and F10 opens the first menu the user has.
TEST_F(MainWindow, MenusOpenByKeys)
{
    app::VeltoMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Hidden menus are compared too, so that the letters stay distinct once an open company brings
    // all the menus into view.
    QStringList letters;
    for (QAction *menu : window.menuBar()->actions()) {
        const QString letter = QKeySequence::mnemonic(menu->text()).toString();
        EXPECT_FALSE(letter.isEmpty()) << menu->objectName().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << letter.toStdString();
        letters << letter;
    }

    QAction *first = nullptr;
    // F10 must skip the menus that are hidden in the current state, so the expected one is the
    // first visible menu and not simply the first on the bar.
    for (QAction *menu : window.menuBar()->actions())
        if (!first && menu->isVisible())
            first = menu;
    ASSERT_NE(first, nullptr);
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), first);
    // F10 leaves the menu popped up; it is closed here so that the popup is not still open when
    // the window is destroyed.
    first->menu()->close();
}

TEST_F(MainWindow, StartsInTheNoCompanyState)
{
    app::VeltoMain window;
    const struct
    {
        const char *item;
        bool visible;
    } items[] = {
        { "Otvori", true },
        { "Upis_novog", true },
        { "Izlaz", true },
        { "Zatvori", false },
        { "r45", false },
        { "Baza1", false },
        { "Baza3", false },
        { "Odrzavanje_baze_podataka", false },
        { "Sifarnici", false },
        { "Knjizenje", false },
        { "Izvjestaji", false },
        { "Prozori", false },
        { "Poduzeca", true },
        { "Pomoc", true },
    };
    // The window is never shown in this test. An action's isVisible gives its own setting, so it
    // can still be tested here.
    for (const auto &c : items)
        EXPECT_EQ(window.menuAction(s(c.item))->isVisible(), c.visible) << c.item;
    EXPECT_FALSE(window.menuAction(QStringLiteral("Sifarnici_Korisnici"))->isEnabled());
    EXPECT_TRUE(window.menuAction(QStringLiteral("Pomoćne_trake"))->isChecked());
    // isHidden is asked because isVisible is false for any widget whose window has not been shown.
    // isHidden tells whether the widget itself is hidden, which is what the company state decides.
    EXPECT_TRUE(window.warehouseCombo()->isHidden());
    EXPECT_FALSE(window.poduzeceOtvoreno());

    for (int n = 1; n <= 16; ++n) {
        // Without a company just three of the sixteen buttons work: 1 opens a company, 14 is help
        // and 15 leaves the program.
        const bool enabled = n == 1 || n == 14 || n == 15;
        EXPECT_EQ(window.toolbarButton(QStringLiteral("SSCommand%1").arg(n))->isEnabled(), enabled) << n;
    }
}

TEST_F(MainWindow, ToolbarButtonsCarryTooltipsPicturesAndStatusTexts)
{
    app::VeltoMain window;
    openCompany(window);
    const struct
    {
        const char *button;
        const char *toolTip;
        // The tooltip and the status text are separate texts and may differ in wording:
        // SSCommand10 has "Knjiga popisa robe" in one and " Knjiga popisa" in the other.
        const char *statusText;
    } cases[] = {
        { "SSCommand2", "Zatvori", " Zatvaranje poduzeća" },
        { "SSCommand3", "Partneri", " Partneri" },
        { "SSCommand8", "Izmjena cijena", " Izmjena cijena" },
        { "SSCommand10", "Knjiga popisa robe", " Knjiga popisa" },
        { "SSCommand11", "Knjige izlaznih računa", " Knjiga izlaznih računa" },
        { "SSCommand16", "Planer", " Planer" },
        { "SSCommand14", "Pomoć", " Pomoć" },
        { "SSCommand15", "Izlaz", " Izlaz" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton *b = button(window, c.button);
        EXPECT_EQ(b->toolTip(), s(c.toolTip));
        EXPECT_FALSE(b->icon().isNull());
        // Blanked first, so that a button which sets no text cannot pass on what was left before
        // it.
        kit::setStatusText(QStringLiteral(" "));
        // A move with no mouse button pressed, as when the pointer passes over. sendEvent delivers
        // it before returning, so the status text can be read straight away and no real pointer is
        // involved.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        EXPECT_EQ(kit::statusText(), s(c.statusText));
    }
    EXPECT_EQ(window.warehouseCombo()->toolTip(), QStringLiteral("Aktivno skladište"));
    EXPECT_EQ(window.warehouseCombo()->objectName(), QStringLiteral("DBComboSkladista"));
}

TEST_F(MainWindow, ToolbarSwitchFollowsTheOpenCompanyAndSparesRights)
{
    app::VeltoMain window;
    const QStringList menus = { "Sifarnici", "Knjizenje", "Izvjestaji", "Prozori" };
    // Checks the buttons that simply follow the company. Left out are 1 and 2, which
    // setCompanyOpen switches, 14 and 15, which stay enabled, and 3, which is disabled by hand
    // further down and so is checked on its own.
    auto expectState = [&](bool open) {
        for (const QString &menu : menus)
            EXPECT_EQ(window.menuAction(menu)->isVisible(), open) << menu.toStdString();
        for (int n : { 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16 })
            EXPECT_EQ(window.toolbarButton(QStringLiteral("SSCommand%1").arg(n))->isEnabled(), open) << n;
        EXPECT_EQ(window.poduzeceOtvoreno(), open);
    };

    // setCompanyOpen is left out on purpose: the path alone must be enough for toolbar_promjena,
    // and SSCommand2 staying disabled shows which part of the switch is not its work.
    state().PutanjaBaze = db::CompanyLocation::fromText(QStringLiteral("/firme/trgovina.mdb"));
    window.toolbar_promjena();
    expectState(true);
    EXPECT_TRUE(button(window, "SSCommand3")->isEnabled());
    // The switch leaves the company buttons to the openers.
    EXPECT_TRUE(button(window, "SSCommand1")->isEnabled());
    EXPECT_FALSE(button(window, "SSCommand2")->isEnabled());

    // A document window closing while the company stays open changes nothing.
    button(window, "SSCommand3")->setEnabled(false);
    // The button was disabled by hand, as a refused right would do it. If this call enabled the
    // buttons whenever a path is set, instead of only when the company state changes, each closing
    // document window would give the user back what the rights took away.
    window.toolbar_promjena();
    EXPECT_FALSE(button(window, "SSCommand3")->isEnabled());

    state().PutanjaBaze.clear();
    window.toolbar_promjena();
    expectState(false);
    EXPECT_FALSE(button(window, "SSCommand3")->isEnabled());
    EXPECT_TRUE(button(window, "SSCommand14")->isEnabled());
    EXPECT_TRUE(button(window, "SSCommand15")->isEnabled());
}

TEST_F(MainWindow, CompanySwitchSetsTheCompanyMenuAndButtons)
{
    app::VeltoMain window;
    // Opening and then closing on the same window shows that the second call undoes everything the
    // first one switched.
    for (bool open : { true, false }) {
        SCOPED_TRACE(open);
        // The path in state() stays empty here, so a main menu that appeared would have been shown
        // by setCompanyOpen itself, which leaves that to toolbar_promjena.
        window.setCompanyOpen(open);
        EXPECT_EQ(window.menuAction(QStringLiteral("Otvori"))->isVisible(), !open);
        EXPECT_EQ(window.menuAction(QStringLiteral("Upis_novog"))->isVisible(), !open);
        EXPECT_EQ(window.menuAction(QStringLiteral("Zatvori"))->isVisible(), open);
        EXPECT_EQ(window.menuAction(QStringLiteral("Odrzavanje_baze_podataka"))->isVisible(), open);
        EXPECT_EQ(window.warehouseCombo()->isHidden(), !open);
        EXPECT_EQ(button(window, "SSCommand1")->isEnabled(), !open);
        EXPECT_EQ(button(window, "SSCommand2")->isEnabled(), open);
        // The main menus wait for the toolbar switch.
        EXPECT_FALSE(window.menuAction(QStringLiteral("Knjizenje"))->isVisible());
    }
}

TEST_F(MainWindow, ButtonsRunTheirMenuItems)
{
    app::VeltoMain window;
    window.show();
    // A disabled button ignores clicks, so the company has to be open before the buttons below can
    // be tried.
    openCompany(window);
    const struct
    {
        const char *button;
        const char *item;
    } cases[] = {
        { "SSCommand3", "Sifarnici_Partneri" },
        { "SSCommand4", "Sifarnici_artikli" },
        { "SSCommand5", "Sifarnici_usluge" },
        { "SSCommand6", "Knjizenje_primka" },
        { "SSCommand7", "Knjizenje_racun" },
        { "SSCommand8", "Knjizenje_izmjena_cijena" },
        { "SSCommand9", "Knjizenje_meduskladisnica" },
    };
    for (const auto &c : cases) {
        // The spy sits on the menu item and not on the button, which proves that the click goes
        // through the item's action. Work connected to the item therefore runs the same way from
        // either place.
        QSignalSpy triggered(window.menuAction(s(c.item)), &QAction::triggered);
        QTest::mouseClick(button(window, c.button), Qt::LeftButton);
        EXPECT_EQ(triggered.count(), 1) << c.button;
    }
    QSignalSpy invoice(window.menuAction(QStringLiteral("Knjizenje_racun")), &QAction::triggered);
    window.newInvoice();
    EXPECT_EQ(invoice.count(), 1);

    const struct
    {
        const char *button;
        const char *menu;
    } popups[] = {
        { "SSCommand10", "Knjiga_popisa" },
        { "SSCommand11", "Knjiga_izlaznih_racuna" },
        { "SSCommand12", "Cjenici" },
        { "SSCommand13", "Grafikoni" },
    };
    for (const auto &c : popups) {
        QMenu *menu = window.menu(s(c.menu));
        // The click returns while the menu is still up, so it can be seen as visible on the next
        // line. It is then hidden, because an open popup would catch the click meant for the next
        // button.
        QTest::mouseClick(button(window, c.button), Qt::LeftButton);
        EXPECT_TRUE(menu->isVisible()) << c.button;
        menu->hide();
    }

    QSignalSpy closeWithBackup(&window, &app::VeltoMain::closeWithBackupRequested);
    QSignalSpy planner(&window, &app::VeltoMain::plannerRequested);
    // Watched only to show that the button does not ask for closing directly: SSCommand2 sends
    // closeWithBackupRequested, while the menu item "Zatvori" sends closeRequested.
    QSignalSpy close(&window, &app::VeltoMain::closeRequested);
    QTest::mouseClick(button(window, "SSCommand2"), Qt::LeftButton);
    QTest::mouseClick(button(window, "SSCommand16"), Qt::LeftButton);
    EXPECT_EQ(closeWithBackup.count(), 1);
    EXPECT_EQ(planner.count(), 1);
    EXPECT_EQ(close.count(), 0); // the backup comes first; the receiver closes

    // SSCommand1 is disabled while a company is open, so the state is switched back before it is
    // clicked.
    window.setCompanyOpen(false);
    QSignalSpy open(&window, &app::VeltoMain::openRequested);
    QTest::mouseClick(button(window, "SSCommand1"), Qt::LeftButton);
    EXPECT_EQ(open.count(), 1);
}

TEST_F(MainWindow, MenuItemsAnnounceTheirWork)
{
    app::VeltoMain window;
    const struct
    {
        const char *item;
        // A pointer to the signal lets one loop spy on a different signal for each row; QSignalSpy
        // accepts it directly.
        void (app::VeltoMain::*signal)();
        const char *statusText; // nullptr: left to the receiver
    } cases[] = {
        { "Otvori", &app::VeltoMain::openRequested, nullptr },
        { "Upis_novog", &app::VeltoMain::newCompanyRequested, nullptr },
        { "Zatvori", &app::VeltoMain::closeRequested, nullptr },
        { "Odrzavanje_baze_podataka", &app::VeltoMain::maintenanceRequested, " Održavanje baze podataka" },
        { "Podaci_poduzeca", &app::VeltoMain::companyDataRequested, " Podaci o poduzeću" },
        { "O_programu", &app::VeltoMain::aboutRequested, " O programu" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        // The blank matters for the rows without a text: finding it unchanged proves that the item
        // wrote nothing and left the status to whoever receives the signal.
        kit::setStatusText(QStringLiteral(" "));
        QSignalSpy spy(&window, c.signal);
        // trigger works on an item the user cannot see, so "Zatvori" and the maintenance item are
        // tested without opening a company.
        window.menuAction(s(c.item))->trigger();
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(kit::statusText(), c.statusText ? s(c.statusText) : QStringLiteral(" "));
    }

    QSignalSpy recent(&window, &app::VeltoMain::recentRequested);
    for (int n = 1; n <= 3; ++n)
        window.menuAction(QStringLiteral("Baza%1").arg(n))->trigger();
    ASSERT_EQ(recent.count(), 3);
    // The first index picks the emission and the second its argument: the second signal carries 2,
    // so recent companies are numbered from 1, like their items.
    EXPECT_EQ(recent[1][0].toInt(), 2);
    EXPECT_EQ(recent[2][0].toInt(), 3);

    QSignalSpy warehouse(&window, &app::VeltoMain::warehouseActivated);
    window.warehouseCombo()->addItems({ QStringLiteral("Centralno"), QStringLiteral("Trgovina") });
    // Adding items from code does not send activated, which is kept for a choice by the user, so
    // it is sent by hand. The position is passed on unchanged and counts from 0, unlike the recent
    // companies.
    emit window.warehouseCombo()->activated(1);
    ASSERT_EQ(warehouse.count(), 1);
    EXPECT_EQ(warehouse[0][0].toInt(), 1);

    const struct
    {
        const char *menu;
        const char *statusText;
    } menus[] = {
        { "Pomoc", " Pomoć" },
        { "Grafikoni", " Grafikoni" },
        { "Cjenici", " Cjenici" },
        { "Sifarnici", " Osnovni podaci" },
        { "Knjizenje", " Knjiženja dokumenata" },
        { "Pregledi", " Pregledi već proknjiženih dokumenata" },
        { "Rekapitulacije", " Rekapitulacije dokumenata" },
    };
    for (const auto &c : menus) {
        SCOPED_TRACE(c.menu);
        kit::setStatusText(QStringLiteral(" "));
        // Sent directly, so the text is checked without popping the menu up, and also for menus
        // that are hidden in this state.
        emit window.menu(s(c.menu))->aboutToShow();
        EXPECT_EQ(kit::statusText(), s(c.statusText));
    }
}

TEST_F(MainWindow, RecentItemsShowTheList)
{
    app::VeltoMain window;
    const struct
    {
        QStringList list;
        bool separator;
    } cases[] = {
        { { "/f/a.mdb", "/f/R&D.mdb", "" }, true },
        { { "/f/a.mdb", "", "" }, true },
        { { "", "", "" }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list.join(u',').toStdString());
        QSettings settings;
        // The stored keys count from 1 and the list from 0, hence the n - 1.
        for (int n = 1; n <= 3; ++n)
            settings.setValue(QStringLiteral("ZadnjeBaze/Baza%1").arg(n), c.list[n - 1]);
        // Reads the settings again on each call, so one window can go through all the rows, and
        // items shown for one list must be hidden again for a shorter one.
        window.PrikaziZadnjeBaze();
        EXPECT_EQ(window.menuAction(QStringLiteral("r45"))->isVisible(), c.separator);
        for (int n = 1; n <= 3; ++n) {
            QAction *item = window.menuAction(QStringLiteral("Baza%1").arg(n));
            EXPECT_EQ(item->isVisible(), !c.list[n - 1].isEmpty()) << n;
            if (item->isVisible()) {
                // The first ampersand marks the digit as the access key, and those in the path are
                // doubled so that they show as themselves. "/f/R&D.mdb" in the second place
                // becomes "&2 /f/R&&D.mdb".
                EXPECT_EQ(item->text(), QStringLiteral("&%1 ").arg(n) + QString(c.list[n - 1]).replace("&", "&&"));
            }
        }
    }
}

TEST_F(MainWindow, CaptionNamesCompanyWarehouseAndUser)
{
    app::VeltoMain window;
    // The first item added to an empty box becomes its current one, so the caption finds a
    // warehouse name without a selection being made.
    window.warehouseCombo()->addItem(QStringLiteral("Veleprodaja"), 2);
    state().PutanjaBaze = db::CompanyLocation::fromText(QStringLiteral("/firme/trgovina.mdb"));

    app::PostaviNaslovGlavnogProzora();
    // With no user set the caption still ends in "UserName: ", trailing space included.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("/firme/trgovina.mdb:Veleprodaja - Velto, UserName: "));

    state().Korisnik = QStringLiteral("admin");
    app::PostaviNaslovGlavnogProzora();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("/firme/trgovina.mdb:Veleprodaja - Velto, UserName: admin"));

    state().PutanjaBaze.clear();
    app::PostaviNaslovGlavnogProzora();
    // The empty path alone decides: the user and the warehouse are still set, yet neither shows.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velto"));
}

TEST_F(MainWindow, ToolbarChoiceIsStoredAndRestored)
{
    // True only when both the toolbar panel and the status bar are shown. isHidden is used because
    // these windows are never shown, which would make isVisible false in any case.
    auto stripsShown = [](app::VeltoMain &window) {
        return !test::child<QWidget>(&window, QStringLiteral("Panel3d1"))->isHidden()
            && !window.statusBar()->isHidden();
    };
    auto stored = [] { return QSettings().value(QStringLiteral("Opcije/PomocneTrake")).toString(); };
    {
        // Lives in a block of its own, so it is gone before the next window is built, and that one
        // can know the choice only from the settings.
        app::VeltoMain window; // no key: both shown
        QAction *item = window.menuAction(QStringLiteral("Pomoćne_trake"));
        EXPECT_TRUE(stripsShown(window));
        item->trigger();
        EXPECT_FALSE(stripsShown(window));
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(stored(), QStringLiteral("False"));
    }
    {
        app::VeltoMain window; // "False" read at the start
        QAction *item = window.menuAction(QStringLiteral("Pomoćne_trake"));
        EXPECT_FALSE(stripsShown(window));
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(stripsShown(window));
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(stored(), QStringLiteral("True"));

        // Only one strip hidden: both come back.
        window.statusBar()->hide();
        // Triggering a checked item unchecks it first, yet it must end up checked here. What
        // counts is whether both strips are shown: if either is hidden, both come back and "True"
        // is stored; only with both shown does the item hide them.
        item->trigger();
        EXPECT_TRUE(stripsShown(window));
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(stored(), QStringLiteral("True"));
    }
}

TEST_F(MainWindow, WindowMenuArrangesAndListsChildren)
{
    app::VeltoMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    openCompany(window);
    QMdiArea *area = window.mdiArea();
    QList<QMdiSubWindow *> children;
    for (const char *title : { "Primka", "Račun" }) {
        auto *child = area->addSubWindow(new QWidget);
        child->setWindowTitle(s(title));
        child->resize(200, 150);
        child->show();
        children << child;
    }
    const QRect space = area->viewport()->rect();

    window.menuAction(QStringLiteral("Poslozi_1"))->trigger();
    // Two children share the height, each across the full width: in a space 600 high the second
    // starts at 300. For the second only top and width are checked, so an odd height may leave its
    // spare pixel anywhere.
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, space.width(), space.height() / 2));
    EXPECT_EQ(children[1]->geometry().top(), space.height() / 2);
    EXPECT_EQ(children[1]->geometry().width(), space.width());

    window.menuAction(QStringLiteral("Poslozi_2"))->trigger();
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, space.width() / 2, space.height()));
    EXPECT_EQ(children[1]->geometry().left(), space.width() / 2);

    window.menuAction(QStringLiteral("Poslozi_0"))->trigger();
    // Exact places are not fixed for this arrangement. It is enough that the two no longer start
    // at the same corner and that the width left by the side by side layout has changed.
    EXPECT_NE(children[0]->geometry().topLeft(), children[1]->geometry().topLeft());
    EXPECT_NE(children[0]->geometry().width(), space.width() / 2);

    area->setActiveSubWindow(children[1]);
    QMenu *windows = window.menu(QStringLiteral("Prozori"));
    emit windows->aboutToShow();
    emit windows->aboutToShow(); // the list is rebuilt, not repeated
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Prozori"));
    QStringList listed;
    QAction *second = nullptr;
    for (QAction *action : windows->actions()) {
        // The entries for child windows are told from the fixed items by being checkable;
        // "Pomoćne_trake" is checkable too and has to be excluded by itself.
        if (action->isCheckable() && action != window.menuAction(QStringLiteral("Pomoćne_trake"))) {
            listed << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
            second = action;
        }
    }
    EXPECT_EQ(listed, QStringList({ "&1 Primka", "&2 Račun *" }));
    // The other child is made active first, since choosing the entry of a window that is already
    // active would prove nothing.
    area->setActiveSubWindow(children[0]);
    second->trigger();
    EXPECT_EQ(area->activeSubWindow(), children[1]);
}

TEST_F(MainWindow, EachChildWindowShowsItsOwnStatusTextOrNone)
{
    app::VeltoMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMdiArea *area = window.mdiArea();
    const auto open = [area](const char *title) {
        auto *child = area->addSubWindow(new QWidget);
        child->setWindowTitle(s(title));
        child->show();
        // Activated explicitly, so that the status text seen next belongs to this child, however
        // showing it affected the active window.
        area->setActiveSubWindow(child);
        return child;
    };
    // A window that says what it does as it opens.
    kit::setStatusText(QStringLiteral(" Podaci o partnerima"));
    QMdiSubWindow *partners = open("Partneri");
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Podaci o partnerima"));
    // A report left its text; a menu item then opens a window that says
    // nothing.
    kit::setStatusText(QStringLiteral(" Svi dužnici po izlaznim računima"));
    window.menuAction(QStringLiteral("Poslozi_0"))->trigger();
    QMdiSubWindow *cards = open("Kartice dobavljača");
    // Trimmed because either an empty text or a lone space counts as showing none.
    EXPECT_EQ(kit::statusText().trimmed(), QString());
    // Going back and forth, each shows its own again.
    area->setActiveSubWindow(partners);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Podaci o partnerima"));
    area->setActiveSubWindow(cards);
    EXPECT_EQ(kit::statusText().trimmed(), QString());
    // One opened from the active window without a text of its own shows
    // none either.
    area->setActiveSubWindow(partners);
    // The text on the strip at this moment belongs to "Partneri", which was set just before that
    // window opened. A new window may take over a text announced for it, but not one that another
    // window already owns.
    open("Kontakti");
    EXPECT_EQ(kit::statusText().trimmed(), QString());
}

// A document window that refuses to close, as an unfinished one may.
class Stubborn : public QWidget
{
protected:
    // QMdiSubWindow asks the widget inside it to close and stays open when that refuses, so
    // ignoring the event here holds the whole child window.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

TEST_F(MainWindow, LeavingAsksAndClosesEveryChildFirst)
{
    app::VeltoMain window;
    window.show();
    int exitSteps = 0;
    // A counter is all the exit steps do here, so the test can tell a refused leave, which must
    // run none, from a completed one, which must run them once.
    window.setExitSteps([&] { ++exitSteps; });

    // The answer has to be arranged before the item is triggered, because the question is modal
    // and trigger does not return until it is closed.
    test::clickOnModal(QStringLiteral("Ne"));
    window.menuAction(QStringLiteral("Izlaz"))->trigger();
    EXPECT_TRUE(window.isVisible());

    auto *stubborn = window.mdiArea()->addSubWindow(new Stubborn);
    stubborn->show();
    test::clickOnModal(QStringLiteral("Da"));
    QTest::mouseClick(window.toolbarButton(QStringLiteral("SSCommand15")), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(exitSteps, 0);

    // Removed from the area and then deleted here, as removeSubWindow does not delete the window.
    // Left in place, it would refuse again and block the leave tested next.
    window.mdiArea()->removeSubWindow(stubborn);
    delete stubborn;
    // QPointer turns null when its object is deleted. Together with WA_DeleteOnClose this shows
    // that the child was really closed and not just hidden along with the main window.
    QPointer<QMdiSubWindow> child = window.mdiArea()->addSubWindow(new QWidget);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    test::whenModalShown([](QWidget *box) {
        EXPECT_NE(box->findChild<QLabel *>(), nullptr);
        bool asked = false;
        for (QLabel *label : box->findChildren<QLabel *>())
            asked |= label->text() == QStringLiteral("Želite li napustiti program ?");
        EXPECT_TRUE(asked);
        QTest::mouseClick(test::child<QPushButton>(box, QStringLiteral("yes")), Qt::LeftButton);
    });
    EXPECT_TRUE(window.close());
    // WA_DeleteOnClose deletes through deleteLater, which waits for the event loop. No loop runs
    // at this point, so the pending deletions are carried out by hand before the pointer is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(exitSteps, 1);
}

// Leaving without the question (a user no longer known) still closes
// every child first, and runs the exit steps; a child that stays keeps the
// program, and the next "Izlaz" asks again.
TEST_F(MainWindow, LeavingWithoutTheQuestionStillClosesEveryChildFirst)
{
    app::VeltoMain window;
    window.show();
    int exitSteps = 0;
    window.setExitSteps([&] { ++exitSteps; });

    auto *stubborn = window.mdiArea()->addSubWindow(new Stubborn);
    stubborn->show();
    // An empty list means that no message box came up. The stubborn child still keeps the window
    // open, so skipping the question does not skip the closing of the children.
    EXPECT_TRUE(test::messagesDuring([&] { window.leaveWithoutQuestion(); }).isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(exitSteps, 0);
    EXPECT_EQ(test::messagesDuring([&] { window.menuAction(QStringLiteral("Izlaz"))->trigger(); }),
              QStringList{"Želite li napustiti program ?"});

    window.mdiArea()->removeSubWindow(stubborn);
    delete stubborn;
    QPointer<QMdiSubWindow> child = window.mdiArea()->addSubWindow(new QWidget);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    EXPECT_TRUE(test::messagesDuring([&] { window.leaveWithoutQuestion(); }).isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(exitSteps, 1);
}

TEST_F(MainWindow, LogoAnimatesAndOpensAdministrationOnlyWithACompany)
{
    app::VeltoMain window;
    auto *timer = test::child<QTimer>(&window, QStringLiteral("Timer1"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 150);

    auto *logo = test::child<QLabel>(&window, QStringLiteral("Picture1"));
    EXPECT_FALSE(logo->pixmap().isNull());
    QSignalSpy administration(&window, &app::VeltoMain::administrationRequested);
    // The same double click is made before and after opening a company: the count stays 0 and then
    // becomes 1, so the company state is what lets it through.
    QTest::mouseDClick(logo, Qt::LeftButton);
    EXPECT_EQ(administration.count(), 0);
    openCompany(window);
    QTest::mouseDClick(logo, Qt::LeftButton);
    EXPECT_EQ(administration.count(), 1);

    // The wait keeps handling events so that the timer can fire, and looks at the picture number
    // again and again. At 150 ms a tick, 2000 ms leave room for thirteen ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.logoAnimation().Slika == 2; }, 2000));
}

} // namespace
