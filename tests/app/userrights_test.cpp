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
#include <QPushButton>
#include <QTest>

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

// Items that no right governs keep the state others give them.
const QStringList ungoverned = { "Poduzeca", "Izvjestaji", "Prozori", "Pomoc", "Evidencija_placanja", "Zatvori",
    "Knjizenje_izdatnica", "Knjizenje_povratnica", "Knjizenje_situacija", "Word_dokumenti", "Knjizenje_zapisnik_porez",
    "Pregledi_izdatnice", "Pregledi_povratnice", "Pregledi_situacije", "Pregledi_storna", "SSCommand2", "SSCommand14",
    "SSCommand15" };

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
    apply(QStringLiteral("Ana"));
    for (const auto &[right, name] : governed())
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    for (const QString &name : ungoverned)
        EXPECT_TRUE(enabled(name)) << name.toStdString();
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
    const QStringList told = test::messagesDuring([&] { apply(QStringLiteral("admin")); });
    EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    for (const auto &[right, name] : governed())
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    for (const QString &name : ungoverned)
        EXPECT_TRUE(enabled(name)) << name.toStdString();
    EXPECT_FALSE(enabled(QStringLiteral("Odrzavanje_baze_podataka")));
    EXPECT_FALSE(window.menuAction(QStringLiteral("Sifarnici_Korisnici"))->isVisible());
    EXPECT_FALSE(state().VidljiveNabavneCijene);
    EXPECT_FALSE(state().DozvoljenaPromjenaCijene);
    EXPECT_FALSE(state().DozvoljenZKase);
    EXPECT_FALSE(state().DozvoljenoKnjizenje);
}

} // namespace
