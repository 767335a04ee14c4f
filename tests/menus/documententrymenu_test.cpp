// The items of "Knjiženje": each starts a new document of its kind in its
// window for the current warehouse and year, with the next number, today's
// date and none of the lines this instance left, and choosing it again
// starts it anew.

#include "core/numberformat.h"
#include "kit/documentwindow.h"
#include "kit/statustext.h"
#include "menuitems.h"
#include "sales/salesdocumentwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <tuple>

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int warehouse = 1;
constexpr int year = 2024;
constexpr int code = 31; // this instance's multiuser code

// The table and column names are spliced into SQL text, because names cannot be bound as
// parameters. Extra columns and their values start with a comma, as they are appended to a fixed
// list, and both must have the same number of entries. Names containing a space carry their own
// double quotes.
struct Item
{
    const char *item;
    const char *window;
    const char *status;
    const char *header; // the kind's posted documents
    const char *number; // their number's column
    const char *extraColumns; // further columns of a posted header ("" for none)
    const char *extraValues; // and their values
    const char *lines; // the temporary lines of this instance ("" for none)
    // Rows that end at the temporary table keep these empty defaults, and their leftover line is
    // inserted with warehouse, year and instance code alone.
    const char *lineColumns = ""; // what a line cannot go without
    const char *lineValues = "";
    // Decides the number of windows expected after the second choice: two when true, one when
    // false.
    bool newWindowEachTime = false;
};

// The two strings pair up by position, five columns with five values; a column added to one needs
// its value in the other.
constexpr const char *saleLine = ", IRA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE";
constexpr const char *saleValues = ", 1, 1, 'ART', 1, 0";

// clang-format off
const Item items[] = {
    {"Knjizenje_primka", "Form17", " Knjiženje primke", "PRIMKE", "\"BROJ PRIMKE\"", ", TIP_PRIMKE", ", 1",
     "STAVKE_PRIMKE_PRIVREMENO"},
    {"Knjizenje_racun", "Form24", " Knjiženje računa", "RACUNI", "\"BROJ RACUNA\"", ", IRA, \"UVJET PRODAJE\"",
     ", 1, 2", "STAVKE_RACUNA_PRIVREMENO", saleLine, saleValues, true},
    {"Knjizenje_otpremnica", "Form24", " Knjiženje otpremnice", "OTPREMNICE", "BROJ_OTPREMNICE", "", "",
     "STAVKE_RACUNA_PRIVREMENO", saleLine, saleValues, true},
    {"Knjizenje_izmjena_cijena", "Form16", " Knjiženje izmjene cijena", "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", "",
     "", "STAVKE_IZMJENA_CIJENA_PRIVREMENO"},
    {"Knjizenje_meduskladisnica", "Form13", " Knjiženje međuskladišnice", "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE",
     "", "", "STAVKE_MEDUSKLADISNICA_PRIVREMENO",
     ", BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE", ", 1, 1, 0"},
    {"Knjizenje_povratnica_dobavljacu", "Form136", " Knjiženje povratnice dobavljaču", "POVRATNICE_DOBAVLJACIMA",
     "BROJ_POVRATNICE_DOBAVLJACU", "", "", "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO"},
    {"Knjizenje_radni_nalog", "Form57", " Knjiženje radnog naloga", "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", "", "",
     "STAVKE_RADNIH_NALOGA_PRIVREMENO"},
    {"Knjizenje_radni_nalog_dorada", "Form152", " Knjiženje radnog naloga dorada", "RADNI_NALOZI_DORADA",
     "BROJ_RADNOG_NALOGA", "", "", "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO"},
    {"Knjizenje_specifikacija", "Form85", " Knjiženje specifikacije", "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", "", "",
     "STAVKE_SPECIFIKACIJA_PRIVREMENO", ", BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE", ", 1, 1, 0"},
    {"Knjizenje_rashod", "Form144", " Knjiženje rashoda", "RASHODI", "BROJ_RASHODA", "", "",
     "STAVKE_RASHODA_PRIVREMENO"},
    {"Knjizenje_odjava", "Form154", " Knjiženje odjave", "ODJAVE", "BROJ_ODJAVE", "", "", "STAVKE_ODJAVA_PRIVREMENO"},
    {"Knjizenje_izdatnica", "Form190", " Knjiženje izdatnice", "IZDATNICE", "BROJ", "", "",
     "STAVKE_IZDATNICA_PRIVREMENO"},
    {"Knjizenje_povratnica", "Form192", " Knjiženje povratnice", "POVRATNICE", "BROJ", "", "",
     "STAVKE_POVRATNICA_PRIVREMENO"},
    {"Knjizenje_ponuda", "Form24", " Izrada ponude", "PONUDE", "\"BROJ RACUNA\"", ", IRA", ", 1",
     "STAVKE_RACUNA_PRIVREMENO", saleLine, saleValues, true},
    {"Knjizenje_predracun", "Form24", " Izrada predračuna", "PREDRACUNI", "\"BROJ RACUNA\"", ", IRA", ", 1",
     "STAVKE_RACUNA_PRIVREMENO", saleLine, saleValues, true},
    {"Knjizenje_situacija", "Form188", " Knjiženje situacije", "SITUACIJE", "BROJ", "", "", ""},
    {"Knjizenje_narudzbenica", "Form42", " Izrada narudžbenice", "NARUDZBENICE", "BROJ_NARUDZBENICE", "", "",
     "STAVKE_NARUDZBENICE_PRIVREMENO"},
    {"Knjizenje_rezervacija", "Form94", " Knjiženje rezervacije", "REZERVACIJE", "\"BROJ REZERVACIJE\"", "", "",
     "STAVKE_REZERVACIJA_PRIVREMENO", ", BROJ_REZERVACIJE, SIFRA_ARTIKLA", ", 1, 1"},
    {"Knjizenje_inventura", "Form47", " Knjiženje inventure", "INVENTURE", "BROJ_INVENTURE", "", "",
     "STAVKE_INVENTURA_PRIVREMENO"},
};
// clang-format on

class DocumentEntryMenu : public ::testing::Test
{
protected:
    // The state and the status label are in place before the menu items are built, and both are in
    // place before an item is triggered.
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().SifraSkladista = warehouse;
        state().GodinaKnjizenja = year;
        // The same code is written into the leftover lines, which makes them lines of this
        // instance.
        state().MultiuserSifra = code;
        state().MaloprodajnoSkladiste = true;
        state().VidljiveNabavneCijene = true;
        state().DozvoljenaPromjenaCijene = true;
        kit::setStatusLabel(&statusPanel);
        // Warehouse 2 holds the documents that must not influence the next number of warehouse 1.
        company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (2, 'Drugo')"));
        company.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
                          {QDate::currentDate().toString(Qt::ISODate)});
        actions = test::everyItem(context);
    }

    // Also closes what is left when a failed assertion ends the test before its own closing.
    // topLevelWidgets returns a list of its own, so closing windows while walking through it does
    // not disturb the loop.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *sale = qobject_cast<sales::SalesDocumentWindow *>(w))
                sale->Knjizenje = true;
        // Questions raised by the closing are answered Da, so that no message waits for a user.
        test::messagesDuring(
            [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (qobject_cast<kit::DocumentWindow *>(w))
                        w->close();
            },
            [](const QMessageBox &) { return QStringLiteral("Da"); });
        // Posted deletions run now, while the company's database still exists; the fixture's
        // members are destroyed only after TearDown.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kit::setStatusLabel(nullptr);
        state() = ProgramState();
    }

    // Chooses the item, answering what it asks as a user who goes on: the
    // receiving note's costs dialog closed, the count in progress given up
    // and the stock-taking's question answered No.
    QStringList choose(const Item &c)
    {
        // Returns the messages shown meanwhile. The item's name must be a key of actions, since
        // value() gives a null pointer for an unknown key and trigger() is called on the result.
        return test::messagesDuring(
            [&] { actions.value(QLatin1String(c.item))->trigger(); },
            [](const QMessageBox &box) {
                // Only the question about a new stock-taking gets Da, recognised by part of its
                // text; for other messages the empty string names no button.
                return box.text().contains(QStringLiteral("Želite li započeti novu inventuru?")) ? QStringLiteral("Da")
                                                                                             : QString();
            },
            [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    }

    // The form name does not tell the sales documents apart: invoice, delivery note, offer and pro
    // forma invoice are all Form24. The windows of one item must therefore be closed before the
    // next item is counted.
    QList<kit::DocumentWindow *> windowsOf(const Item &c) const
    {
        QList<kit::DocumentWindow *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<kit::DocumentWindow *>(w);
                d && d->isVisible() && d->objectName() == QLatin1String(c.window))
                open << d;
        return open;
    }

    // Counts by instance code alone, in whatever warehouse or year the lines are. Call it only for
    // an item that names a temporary table, as an empty name would leave the SELECT without one.
    int linesOfThisInstance(const Item &c)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Multiuser_sifra = ?").arg(QLatin1String(c.lines)),
                    {code})
            .toInt();
    }

    // Members are destroyed in reverse order, so the company, declared first, outlives the label,
    // the context and the actions.
    test::TempCompany company;
    QLabel statusPanel;
    QObject context;
    QHash<QString, QAction *> actions;
};

// Every item opens its window with the next number of the warehouse and
// year (another warehouse's or year's documents do not count), today's
// date and none of this instance's lines left from before; choosing it
// again starts it anew in the same window, or in one more window for the
// sales documents.
TEST_F(DocumentEntryMenu, EveryItemStartsItsDocumentAndStartsItAgain)
{
    // The display form, as the date field shows it; the database rows use ISO dates instead.
    const QString today = core::formatDate(QDate::currentDate());
    for (const Item &c : items) {
        SCOPED_TRACE(c.item);
        // The highest number here is 4, so the next must be 5. If the warehouse or the year were
        // ignored, the 9 would count and the field would show 10. For Knjizenje_racun the columns
        // become SKLADISTE, GODINA, "BROJ RACUNA", DATUM, IRA, "UVJET PRODAJE", with the values ?,
        // ?, ?, ?, 1, 2.
        for (const auto &[w, y, broj] : {std::tuple{warehouse, year, 4}, std::tuple{2, year, 9},
                                         std::tuple{warehouse, year - 1, 9}})
            company.db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, DATUM%3) VALUES (?, ?, ?, ?%4)")
                                  .arg(QLatin1String(c.header), QLatin1String(c.number),
                                       QLatin1String(c.extraColumns), QLatin1String(c.extraValues)),
                              {w, y, broj, QStringLiteral("%1-03-01").arg(y)});
        // The windows open after the previous round; empty in the first round, so there is nothing
        // yet to compare with.
        QList<kit::DocumentWindow *> before;
        // Nothing is posted between the two rounds, so the number stays 5 in both.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            // Tests the first character, which is the terminating zero for an item without
            // temporary lines. The line is put in anew each round, so the second choice has to
            // clear it too.
            if (*c.lines)
                company.db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, Multiuser_sifra%2) VALUES (?, ?, ?%3)")
                                      .arg(QLatin1String(c.lines), QLatin1String(c.lineColumns),
                                           QLatin1String(c.lineValues)),
                                  {warehouse, year, code});
            // Emptied first, so that the text of the earlier round cannot pass for a new one.
            kit::setStatusText(QString());
            const QStringList told = choose(c);
            // A failure below then also lists the messages the item showed.
            SCOPED_TRACE(told.join(u'|').toStdString());
            EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
            const QList<kit::DocumentWindow *> open = windowsOf(c);
            // A sales item has one window in round 1 and two in round 2; the others stay at one.
            // This must hold before first() is used, which needs a list that is not empty.
            ASSERT_EQ(open.size(), c.newWindowEachTime ? time : 1);
            // The window started now: the one more, or the same one again.
            kit::DocumentWindow *window = open.first();
            // Top-level widgets come in no promised order, so the new window is found by its
            // absence from the previous round. When the window is reused none is absent, and
            // first() stands.
            for (kit::DocumentWindow *w : open)
                if (!before.contains(w))
                    window = w;
            if (!c.newWindowEachTime && !before.isEmpty()) {
                EXPECT_EQ(window, before.first());
            }
            EXPECT_EQ(window->numberField()->text(), QStringLiteral("5"));
            EXPECT_EQ(window->dateField()->text(), today);
            if (*c.lines) {
                EXPECT_EQ(linesOfThisInstance(c), 0);
            }
            before = open;
        }
        // By now this holds the windows of the second round: both for a sales item, the single one
        // otherwise.
        for (kit::DocumentWindow *w : before) {
            if (auto *sale = qobject_cast<sales::SalesDocumentWindow *>(w)) {
                sale->Knjizenje = true;
                EXPECT_EQ(sale->SkladisteRacuna, warehouse);
                EXPECT_EQ(sale->Godina, year);
            }
            test::messagesDuring([w] { w->close(); }, [](const QMessageBox &) { return QStringLiteral("Da"); });
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
