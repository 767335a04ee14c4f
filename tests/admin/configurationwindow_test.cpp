#include "admin/configurationwindow.h"
#include "admin/settingswindow.h"
#include "db/database.h"
#include "kit/boundgrid.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "state/settingsreading.h"
#include "support/configurationcells.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

// The configuration over a fresh company and the run's own settings
// database, closed as the main window would have it: both settings read
// again.
class ConfigurationWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(test::programDir());
        QFile::remove(settingsDatabasePath());
        state() = ProgramState();
        state().PutanjaBaze = company.path();
        mainWindowHooks().readSettingsAgain = &ponovoUcitajPostavke;
    }
    void TearDown() override
    {
        mainWindowHooks() = MainWindowHooks();
        // The next test starts from the shipped settings again.
        QFile::remove(settingsDatabasePath());
        setProgramFolder(QString());
    }

    QVariant stored(db::Database &db, const QString &key)
    {
        return db.scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), {key});
    }

    test::TempCompany company;
};

TEST_F(ConfigurationWindowTest, ShowsTheCompanysAndTheWorkstationsSettings)
{
    admin::ConfigurationWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("Form141"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Konfiguracija"));
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    auto *lower = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid2"));
    EXPECT_GE(test::rowOf(upper, QStringLiteral("Godina koja se knjiži")), 0);
    EXPECT_GE(test::rowOf(lower, QStringLiteral("POS Printer Port")), 0);
    for (kit::BoundGrid *grid : {upper, lower}) {
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Naziv"));
        EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vrijednost"));
    }
}

// A changed value is written alone, as its cell is left, and is in force
// once the window closes: a value another user changed meanwhile stays.
TEST_F(ConfigurationWindowTest, ChangedValuesTakeEffectWhenTheWindowCloses)
{
    const int year = 2031;
    admin::ConfigurationWindow window;
    window.show();
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    auto *lower = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid2"));
    std::unique_ptr<db::Database> other = company.openAnother();
    other->exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = 'DA' WHERE Naziv = 'Ambalaža'"));

    test::typeValue(upper, QStringLiteral("Godina koja se knjiži"), QString::number(year));
    test::typeValue(lower, QStringLiteral("POS Printer Port"), QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(stored(*other, QStringLiteral("Godina koja se knjiži")).toString(), QString::number(year));
    EXPECT_EQ(stored(*other, QStringLiteral("Ambalaža")).toString(), QStringLiteral("DA"));
    EXPECT_NE(state().GodinaKnjizenja, year) << "read only when the window closes";

    window.close();
    EXPECT_EQ(state().GodinaKnjizenja, year);
    EXPECT_TRUE(state().KoristenjeAmbalaze);
    EXPECT_EQ(state().PosPrinterPort, QStringLiteral("/dev/usb/lp0"));
    db::Database settings(settingsDatabasePath(), db::Database::Kind::Standalone);
    EXPECT_EQ(stored(settings, QStringLiteral("POS Printer Port")).toString(), QStringLiteral("/dev/usb/lp0"));
}

// A value the company's stock method cannot run is refused as its cell is
// left, with the reason, and nothing is written; the user types on in the
// grid. What the method allows is written and in force once the window
// closes, the summing with the deferred deduction it needs.
TEST_F(ConfigurationWindowTest, SettingsTheStockMethodCannotRunAreRefusedWhereTheyAreTyped)
{
    const QString metoda = QStringLiteral("Vođenje skladišta");
    const QString sumiranje = QStringLiteral("Sumiranje maloprodajnih računa");
    const QString naknadno = QStringLiteral("Naknadno skidanje artikala POS");
    admin::ConfigurationWindow window;
    window.show();
    test::activate(&window);
    auto *upper = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    const auto shown
        = [&](const QString &key) { return upper->model()->index(test::rowOf(upper, key), 1).data().toString(); };
    const auto typed = [&](const QString &key, const QString &value) {
        return test::messagesDuring([&] { test::typeValue(upper, key, value); });
    };
    ASSERT_EQ(stored(company.db(), metoda).toString(), QStringLiteral("FIFO"));

    const struct
    {
        const QString &key;
        const char *value;
        QString refused; // empty: written
    } steps[] = {
        { sumiranje, "DA",
            QStringLiteral("\"Sumiranje maloprodajnih računa\" nije moguće uključiti: naknadno sumiranje "
                           "maloprodajnih računa nije podržano ako se skladište vodi po FIFO metodi.") },
        { naknadno, "DA",
            QStringLiteral("\"Naknadno skidanje artikala POS\" nije moguće uključiti: naknadno skidanje artikala "
                           "nije podržano ako se skladište vodi po FIFO metodi.") },
        { metoda, "Prosječna cijena", {} },
        { sumiranje, "DA", {} },
        { metoda, "FIFO",
            QStringLiteral("Skladište nije moguće voditi po FIFO metodi dok je uključeno \"Sumiranje maloprodajnih "
                           "računa\": naknadno sumiranje maloprodajnih računa nije podržano ako se skladište vodi "
                           "po FIFO metodi.") },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key.toStdString() + " " + step.value);
        const QString before = stored(company.db(), step.key).toString();
        const QStringList told = typed(step.key, QString::fromUtf8(step.value));
        const QString stands = step.refused.isEmpty() ? QString::fromUtf8(step.value) : before;
        EXPECT_EQ(told, step.refused.isEmpty() ? QStringList() : QStringList { step.refused });
        EXPECT_EQ(stored(company.db(), step.key).toString(), stands);
        EXPECT_EQ(shown(step.key), stands);
        EXPECT_EQ(test::focused(&window), upper);
    }

    window.close();
    EXPECT_EQ(state().SkladisnaMetoda, QStringLiteral("Prosječna cijena"));
    EXPECT_TRUE(state().SumiranjeMaloprodajnihRacuna);
    EXPECT_TRUE(state().NaknadnoSkidanjeArtikalaPos);
}

// Keys are neither changed nor deleted, nor rows added.
TEST_F(ConfigurationWindowTest, OnlyValuesCanBeChanged)
{
    admin::ConfigurationWindow window;
    window.show();
    for (const char *name : {"DBGrid1", "DBGrid2"}) {
        SCOPED_TRACE(name);
        auto *grid = test::child<kit::BoundGrid>(&window, QLatin1String(name));
        const int rows = grid->model()->rowCount();
        const QModelIndex key = grid->model()->index(0, 0);
        const QString before = key.data().toString();
        grid->setCurrentIndex(key);
        QString told;
        test::answerMessage(QStringLiteral("U redu"), &told);
        QTest::keyClicks(grid, QStringLiteral("X"));
        QTRY_COMPARE(told, QStringLiteral("Velto|Mijenjati možete samo polje vrijednosti."));
        EXPECT_EQ(grid->model()->index(0, 0).data().toString(), before);

        QTest::keyClick(grid, Qt::Key_Delete);
        QTest::keyClick(grid, Qt::Key_Insert);
        EXPECT_EQ(grid->model()->rowCount(), rows);
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Konfiguracija WHERE Naziv = ?"),
                                  {QStringLiteral("X")}).toInt(), 0);
}

// The settings window opens the configuration, as the company data window
// opens the settings window.
TEST_F(ConfigurationWindowTest, IsOpenedFromTheSettingsWindow)
{
    admin::SettingsWindow settings;
    bool opened = false;
    test::whenModalShown([&opened](QWidget *dialog) {
        opened = dialog->objectName() == u"Form141";
        dialog->close();
    });
    QTest::mouseClick(test::child<QPushButton>(&settings, QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_TRUE(opened);
}

} // namespace
