#include "app/endprogram.h"
#include "app/menurights.h"
#include "app/veltomain.h"
#include "db/catalog.h"
#include "state/programstate.h"
#include "state/userrights.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTest>

#include <algorithm>

using namespace velto;

namespace {

using velto::test::EndedAtOnce;

class UserRights : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // As the opener leaves the frame right before the rights.
        window.setCompanyOpen(true);
        window.toolbar_promjena();
        app::setEndProgramHook([] { throw EndedAtOnce(); });
    }
    void TearDown() override { app::setEndProgramHook({}); }

    // A user like "admin", every right included, under another name.
    void copyOfAdmin(const QString &name)
    {
        company.db().exec(
            QStringLiteral("CREATE TEMP TABLE kopija AS SELECT * FROM KORISNICI WHERE Username = 'admin'"));
        company.db().exec(QStringLiteral("UPDATE kopija SET Username = ?"), { name });
        company.db().exec(QStringLiteral("INSERT INTO KORISNICI SELECT * FROM kopija"));
        company.db().exec(QStringLiteral("DROP TABLE kopija"));
    }
    // A user with no right but those named.
    void userWith(const QString &name, const QStringList &rights)
    {
        company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES (?)"), { name });
        for (const QString &right : rights)
            company.db().exec(
                QStringLiteral("UPDATE KORISNICI SET \"%1\" = -1 WHERE Username = ?").arg(right), { name });
    }
    void apply(const QString &user)
    {
        state().Korisnik = user;
        app::PrimijeniPravaKorisnika();
    }
    bool enabled(const QString &name) const
    {
        if (QPushButton *button = window.toolbarButton(name))
            return button->isEnabled();
        return window.menuAction(name)->isEnabled();
    }
    // Every item and button that the rights govern, with its right.
    static QList<std::pair<QString, QString>> governed()
    {
        QList<std::pair<QString, QString>> all;
        for (const app::PravoIzbornika &right : app::pravaIzbornika())
            for (const QStringList &names : { right.stavke, right.gumbi })
                for (const QString &name : names)
                    all.append({ right.stupac, name });
        return all;
    }

    test::TempCompany company;
    app::VeltoMain window;
};

// The items and buttons that no right governs, each with the state the
// frame gives it, which the rights leave.
QList<std::pair<QString, bool>> ungovernedStates(const app::VeltoMain &window)
{
    QList<std::pair<QString, bool>> states;
    for (const QString &name : app::izborBezPrava().stavke)
        states.append({ name, window.menuAction(name)->isEnabled() });
    for (const QString &name : app::izborBezPrava().gumbi)
        states.append({ name, window.toolbarButton(name)->isEnabled() });
    return states;
}

// The names of what in the menu lies under the action, with the names of
// the menus it lies in, outermost first; separators are no roads.
void walkMenu(QAction *action, QStringList menus, QList<std::pair<QString, QStringList>> &roads)
{
    if (action->isSeparator())
        return;
    roads.append({ action->objectName(), menus });
    if (QMenu *menu = action->menu()) {
        menus.append(action->objectName());
        for (QAction *inner : menu->actions())
            walkMenu(inner, menus, roads);
    }
}

TEST_F(UserRights, EveryRightNamesRealItemsAndColumns)
{
    auto admin = redKorisnika(company.db(), QStringLiteral("admin"));
    ASSERT_TRUE(admin);
    for (const auto &[right, name] : governed()) {
        EXPECT_TRUE(window.toolbarButton(name) || window.menuAction(name)) << name.toStdString();
        EXPECT_TRUE(imaPravo(*admin, right)) << right.toStdString();
    }
    for (const PravoStanja &right : pravaStanja())
        EXPECT_TRUE(imaPravo(*admin, right.stupac)) << right.stupac.toStdString();
    // The columns an older company is given when opened are the design's.
    QStringList designed;
    for (const db::CatalogColumn &column : db::columnsOf(company.db(), QStringLiteral("KORISNICI")))
        designed << column.name.toLower();
    QStringList listed { QStringLiteral("username"), QStringLiteral("password") };
    for (const QString &column : stupciPrava())
        listed << column.toLower();
    EXPECT_EQ(designed, listed);
}

// Every menu item, toolbar button and key of the main window is governed:
// by a right of its own, by the right of a menu it lies in (the document
// menu's right opens the menu, not its documents), by being the
// administrator's, or it is named as open to everyone. Nothing is both a
// right's and open to everyone.
TEST_F(UserRights, EveryMenuItemButtonAndKeyHasItsRightOrIsDeclaredOpen)
{
    QSet<QString> ofRights;
    for (const auto &[right, name] : governed())
        ofRights.insert(name);
    const app::IzborBezPrava &open = app::izborBezPrava();
    const QString documentMenu = QStringLiteral("Knjizenje");
    QList<std::pair<QString, QStringList>> roads;
    for (QAction *menu : window.menuBar()->actions())
        walkMenu(menu, {}, roads);
    ASSERT_GT(roads.size(), 100);
    QStringList left;
    for (const auto &[name, menus] : roads) {
        const bool inGovernedMenu = std::any_of(menus.cbegin(), menus.cend(), [&](const QString &menu) {
            return menu != documentMenu && ofRights.contains(menu);
        });
        if (!ofRights.contains(name) && !inGovernedMenu && !app::stavkeAdministratora().contains(name)
            && !open.stavke.contains(name))
            left << name;
    }
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton *button : buttons)
        if (!ofRights.contains(button->objectName()) && !open.gumbi.contains(button->objectName()))
            left << button->objectName();
    const QList<QShortcut *> keys = window.findChildren<QShortcut *>();
    ASSERT_FALSE(keys.isEmpty());
    for (const QShortcut *key : keys)
        if (!open.tipke.contains(key->key().toString()))
            left << key->key().toString();
    EXPECT_EQ(left.join(u' ').toStdString(), "");

    // What is declared is there, and open or governed, never both.
    for (const QString &name : open.stavke + app::stavkeAdministratora()) {
        EXPECT_TRUE(window.menuAction(name)) << name.toStdString();
        EXPECT_FALSE(ofRights.contains(name)) << name.toStdString();
    }
    for (const QString &name : open.gumbi) {
        EXPECT_TRUE(window.toolbarButton(name)) << name.toStdString();
        EXPECT_FALSE(ofRights.contains(name)) << name.toStdString();
    }
}

TEST_F(UserRights, AdminGetsEveryItemAndTheAdministration)
{
    apply(QStringLiteral("admin"));
    for (const auto &[right, name] : governed())
        EXPECT_TRUE(enabled(name)) << name.toStdString();
    EXPECT_TRUE(enabled(QStringLiteral("Odrzavanje_baze_podataka")));
    EXPECT_TRUE(window.menuAction(QStringLiteral("Sifarnici_Korisnici"))->isVisible());
    EXPECT_TRUE(enabled(QStringLiteral("Sifarnici_Korisnici")));
    EXPECT_TRUE(state().VidljiveNabavneCijene);
    EXPECT_TRUE(state().DozvoljenaPromjenaCijene);
    EXPECT_TRUE(state().DozvoljenZKase);
    EXPECT_TRUE(state().DozvoljenoKnjizenje);
}

TEST_F(UserRights, EveryRightUnderAnotherNameLacksOnlyTheAdministration)
{
    copyOfAdmin(QStringLiteral("sef"));
    apply(QStringLiteral("sef"));
    for (const auto &[right, name] : governed())
        EXPECT_TRUE(enabled(name)) << name.toStdString();
    EXPECT_FALSE(enabled(QStringLiteral("Odrzavanje_baze_podataka")));
    EXPECT_FALSE(window.menuAction(QStringLiteral("Sifarnici_Korisnici"))->isVisible());
    EXPECT_FALSE(enabled(QStringLiteral("Sifarnici_Korisnici")));
    EXPECT_TRUE(state().DozvoljenZKase);
}

TEST_F(UserRights, UserWithoutRightsSeesDisabledMenusAndKeepsTheUngoverned)
{
    state().VidljiveNabavneCijene = state().DozvoljenaPromjenaCijene = state().DozvoljenZKase = true;
    userWith(QStringLiteral("Ana"), {});
    const QList<std::pair<QString, bool>> frame = ungovernedStates(window);
    apply(QStringLiteral("Ana"));
    for (const auto &[right, name] : governed())
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    EXPECT_EQ(ungovernedStates(window), frame);
    EXPECT_TRUE(enabled(QStringLiteral("Knjizenje_izdatnica")));
    for (const char *menu : { "Sifarnici", "Knjizenje", "Izvjestaji" })
        EXPECT_TRUE(window.menuAction(QString::fromUtf8(menu))->isVisible()) << menu;
    EXPECT_FALSE(enabled(QStringLiteral("Odrzavanje_baze_podataka")));
    EXPECT_FALSE(state().VidljiveNabavneCijene);
    EXPECT_FALSE(state().DozvoljenaPromjenaCijene);
    EXPECT_FALSE(state().DozvoljenZKase);

    // A document window closing runs the switch: the rights stay.
    window.toolbar_promjena();
    for (const char *button : { "SSCommand3", "SSCommand4", "SSCommand5", "SSCommand16" })
        EXPECT_FALSE(enabled(QString::fromUtf8(button))) << button;

    // Closing the company brings the frame to its no-company state all the same.
    state().PutanjaBaze.clear();
    window.setCompanyOpen(false);
    window.toolbar_promjena();
    EXPECT_FALSE(window.menuAction(QStringLiteral("Sifarnici"))->isVisible());
    EXPECT_TRUE(enabled(QStringLiteral("SSCommand1")));
}

TEST_F(UserRights, EachRightGovernsItsOwnItems)
{
    const struct
    {
        QStringList rights;
        QStringList enabledItems;
        QStringList disabledItems;
    } cases[] = {
        // The document lists need "Promjene" besides the kind's own right.
        { { "Primka", "Racun" },
            { "Knjizenje_primka", "Pregledi_primke", "SSCommand6", "Knjizenje_racun", "Pregledi_racuni", "SSCommand7" },
            { "Pregledi", "Knjizenje", "Knjizenje_kasa", "SSCommand8" } },
        { { "Promjene", "Knjizenje" }, { "Pregledi", "Knjizenje" }, { "Pregledi_primke", "Knjizenje_primka" } },
        { { "URA IRA", "Cjenici" },
            { "Knjiga_izlaznih_racuna", "Knjiga_ulaznih_racuna", "PDV_obrasci", "SSCommand11", "Cjenici",
                "SSCommand12" },
            { "SSCommand10", "SSCommand13", "KPI" } },
        { { "Sifarnici", "Saldakonti dobavljaca" }, { "Sifarnici", "SSCommand3", "SSCommand16", "PL_UFA" },
            { "PL_IFA", "Sifarnici_Korisnici" } },
        { { "Dozvoljen Z kase" }, {}, { "Sifarnici" } },
        // A till's user reaches the document menu for the till alone; the
        // invoices of delivery notes are the delivery notes' right.
        { { "Knjizenje", "POS" }, { "Knjizenje", "Knjizenje_kasa" },
            { "Racuni_iz_otpremnica", "Knjizenje_otpremnica", "Knjizenje_racun", "SSCommand7" } },
        { { "Otpremnica" }, { "Racuni_iz_otpremnica", "Knjizenje_otpremnica", "Pregledi_otpremnice" },
            { "Knjizenje_racun" } },
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString user = QStringLiteral("korisnik%1").arg(++n);
        SCOPED_TRACE(c.rights.join(u',').toStdString());
        userWith(user, c.rights);
        apply(user);
        for (const QString &name : c.enabledItems)
            EXPECT_TRUE(enabled(name)) << name.toStdString();
        for (const QString &name : c.disabledItems)
            EXPECT_FALSE(enabled(name)) << name.toStdString();
        EXPECT_EQ(state().DozvoljenZKase, c.rights.contains(QStringLiteral("Dozvoljen Z kase")));
        EXPECT_EQ(state().DozvoljenoKnjizenje, c.rights.contains(QStringLiteral("Knjizenje")));
        EXPECT_FALSE(state().VidljiveNabavneCijene);
    }
}

TEST_F(UserRights, UserMissingByExactNameEndsTheProgram)
{
    for (const char *user : { "Admin", "nitko" }) {
        QString message;
        test::whenModalShown([&](QWidget *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                message += label->text();
            QTest::mouseClick(test::child<QPushButton>(box, QStringLiteral("ok")), Qt::LeftButton);
        });
        EXPECT_THROW(apply(QString::fromUtf8(user)), EndedAtOnce) << user;
        EXPECT_EQ(message, QStringLiteral("Neispravan username ili password.")) << user;
    }
}

// A right that cannot be read is a right not given: a column the company
// lacks closes its own items and no other, without a word; users that
// cannot be read at all close every governed item, after the message.
TEST_F(UserRights, MissingRightColumnIsNotGiven)
{
    copyOfAdmin(QStringLiteral("sef"));
    company.db().exec(QStringLiteral("ALTER TABLE KORISNICI DROP COLUMN \"Knjiga popisa\""));
    company.db().exec(QStringLiteral("ALTER TABLE KORISNICI DROP COLUMN \"Dozvoljen Z kase\""));
    state().DozvoljenZKase = true;
    EXPECT_EQ(test::messagesDuring([&] { apply(QStringLiteral("sef")); }), QStringList());
    for (const auto &[right, name] : governed())
        EXPECT_EQ(enabled(name), right != QLatin1String("Knjiga popisa")) << name.toStdString();
    EXPECT_FALSE(state().DozvoljenZKase);
    EXPECT_TRUE(state().VidljiveNabavneCijene);
}

TEST_F(UserRights, UsersThatCannotBeReadCloseEveryGovernedItem)
{
    state().VidljiveNabavneCijene = state().DozvoljenaPromjenaCijene = state().DozvoljenZKase = true;
    state().DozvoljenoKnjizenje = true;
    company.db().exec(QStringLiteral("DROP TABLE KORISNICI"));
    const QList<std::pair<QString, bool>> frame = ungovernedStates(window);
    const QStringList told = test::messagesDuring([&] { apply(QStringLiteral("admin")); });
    EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    for (const auto &[right, name] : governed())
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    EXPECT_EQ(ungovernedStates(window), frame);
    EXPECT_FALSE(enabled(QStringLiteral("Odrzavanje_baze_podataka")));
    EXPECT_FALSE(window.menuAction(QStringLiteral("Sifarnici_Korisnici"))->isVisible());
    EXPECT_FALSE(state().VidljiveNabavneCijene);
    EXPECT_FALSE(state().DozvoljenaPromjenaCijene);
    EXPECT_FALSE(state().DozvoljenZKase);
    EXPECT_FALSE(state().DozvoljenoKnjizenje);
}

} // namespace
