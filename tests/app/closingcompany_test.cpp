// Closing the company, changing the warehouse and leaving close the open
// document windows first, each with its own question: a document its user
// will not give up keeps the company open, its window and its lines with
// it, since a window left over a closed company could neither post nor
// close.
#include "app/companyroad.h"
#include "app/veltomain.h"
#include "db/database.h"
#include "db/values.h"
#include "production/orderopening.h"
#include "purchasing/receivingnoteopening.h"
#include "sales/salesdocumentopening.h"
#include "state/childwindows.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {

// One temporary company with two warehouses and one main window serve all combinations of a test.
// openCompany() brings the state back before each, since a road that was let through has closed
// the company or changed its warehouse.
class ClosingTheCompany : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(test::programDir());
        // The hooks outlive a window, so each test starts from empty ones and leaves empty ones
        // behind.
        mainWindowHooks() = MainWindowHooks();
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
        db::Database &db = company.db();
        // The second warehouse is there for the road that changes to another one.
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Glavno'), (?, 'Drugo')"),
                {test::skladiste, test::skladiste + 1});
        db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
                {db::isoDate(QDate::currentDate())});
        window = std::make_unique<app::VeltoMain>();
        road = new app::CompanyRoad(*window);
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the program folder it ran with are still in
        // place.
        window.reset();
        mainWindowHooks() = MainWindowHooks();
        setProgramFolder(QString());
    }

    // The company open as after the warehouse choice.
    void openCompany()
    {
        test::logOn(company.path());
        ProgramState &s = state();
        s.Korisnik = QStringLiteral("admin");
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.NazivSkladista = QStringLiteral("Glavno");
        s.GodinaKnjizenja = QDate::currentDate().year();
        s.SkladisnaMetoda = QStringLiteral("Prosječna cijena");
        window->setCompanyOpen(true);
        QComboBox *warehouses = window->warehouseCombo();
        // Emptied because this runs once per combination: without it the second call would leave
        // four entries.
        warehouses->clear();
        warehouses->addItem(QStringLiteral("Glavno"), test::skladiste);
        warehouses->addItem(QStringLiteral("Drugo"), test::skladiste + 1);
        // Goes back to the first warehouse after a road that chose the second.
        warehouses->setCurrentIndex(0);
    }

    test::TempCompany company;
    std::unique_ptr<app::VeltoMain> window;
    app::CompanyRoad *road = nullptr;
};

// An answer names the button to press by its Croatian label.
const test::Answer no = [](const QMessageBox &) { return QStringLiteral("Ne"); };
const test::Answer yes = [](const QMessageBox &) { return QStringLiteral("Da"); };

// Every document window that asks before it gives up a new document, and
// every road that closes the open windows: No keeps the company, the
// warehouse, the window and its lines; Yes goes on.
TEST_F(ClosingTheCompany, ADocumentNotGivenUpKeepsTheCompanyOpen)
{
    // Three documents by three roads make nine combinations. The form name is what
    // findChildWindow() looks for, and the question is the exact text the window must ask.
    const struct
    {
        const char *what;
        const char *form;
        std::function<void()> open;
        const char *question;
    } documents[] = {
        {"receiving note", "Form17", [] { purchasing::ZapocniPrimku(); }, "Želite li odustati od primke ?"},
        {"invoice", "Form24", [] { sales::ZapocniRacun(); }, "Želite li odustati od računa ?"},
        {"work order", "Form57", [] { production::ZapocniRadniNalog(); }, "Želite li odustati od radnog naloga ?"},
    };
    const struct
    {
        const char *what;
        std::function<void(app::VeltoMain &, app::CompanyRoad &)> close;
        // Changing the warehouse closes the document windows but leaves the company open, so the
        // checks after Yes depend on this flag.
        bool closesCompany;
    } roads[] = {
        {"Zatvori", [](app::VeltoMain &w, app::CompanyRoad &) { w.menuAction(QStringLiteral("Zatvori"))->trigger(); },
         true},
        {"the close button, with its backup",
         [](app::VeltoMain &w, app::CompanyRoad &) {
             QTest::mouseClick(w.toolbarButton(QStringLiteral("SSCommand2")), Qt::LeftButton);
         },
         true},
        {"another warehouse",
         [](app::VeltoMain &w, app::CompanyRoad &r) {
             // setCurrentIndex() does not emit activated() as a user's choice does, so the road's
             // handler is called by hand. The box already shows the new warehouse when the
             // question comes, and a No has to set it back.
             w.warehouseCombo()->setCurrentIndex(1);
             r.promjenaSkladista(1);
         },
         false},
    };
    for (const auto &d : documents) {
        for (const auto &r : roads) {
            SCOPED_TRACE(std::string(d.what) + ", " + r.what);
            openCompany();
            {
                // What the window asks as it opens is answered as Esc does.
                test::ModalWatch answers([](QWidget *asked) { QTest::keyClick(asked, Qt::Key_Escape); });
                // The watch ends with this block, so it cannot answer the question about giving up
                // the document, which is the one tested below.
                d.open();
            }
            ASSERT_NE(findChildWindow(QLatin1String(d.form)), nullptr);
            // Taken after the document has opened, so the comparison below covers only what the
            // refused closing might change.
            const int multiuser = state().MultiuserSifra;
            const int skladiste = state().SifraSkladista;

            // The whole list is compared, so a second question or a further message, such as one
            // about a backup, fails the case too.
            EXPECT_EQ(test::messagesDuring([&] { r.close(*window, *road); }, no),
                      QStringList{QString::fromUtf8(d.question)});
            EXPECT_EQ(state().PutanjaBaze.text().toStdString(), company.path().toStdString());
            EXPECT_EQ(state().MultiuserSifra, multiuser);
            EXPECT_EQ(state().SifraSkladista, skladiste);
            // The box must agree with the warehouse in the state, or the user would see Drugo
            // while still working in Glavno.
            EXPECT_EQ(window->warehouseCombo()->currentText(), QStringLiteral("Glavno"));
            EXPECT_TRUE(window->menuAction(QStringLiteral("Zatvori"))->isVisible());
            EXPECT_NE(findChildWindow(QLatin1String(d.form)), nullptr);

            // The same road again on the same window: the earlier No must not have used up the
            // question.
            EXPECT_EQ(test::messagesDuring([&] { r.close(*window, *road); }, yes),
                      QStringList{QString::fromUtf8(d.question)});
            // Closed windows may wait for a deferred deletion; it is delivered here so that the
            // search below does not still find them.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(findChildWindow(QLatin1String(d.form)), nullptr);
            EXPECT_EQ(state().PutanjaBaze.isEmpty(), r.closesCompany);
            if (!r.closesCompany) {
                // Only after Yes does the state move on to the second warehouse.
                EXPECT_EQ(state().SifraSkladista, test::skladiste + 1);
            }
        }
    }
}

} // namespace
