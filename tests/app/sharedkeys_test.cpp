// The keys every window shares, met in real windows: Enter on a focused
// button presses it, Esc in a dialog does what its "Odustani" does, after a
// message the focus stands where the user types next, and Ctrl+F4 closes
// the active child window as its close button does.
#include "admin/employeedialog.h"
#include "app/veltomain.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/tableeditordialog.h"
#include "masterdata/taxgrouplistwindow.h"
#include "pos/controltapedialog.h"
#include "purchasing/receivingnotelistwindow.h"
#include "purchasing/pricecalculationdialog.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesdocumentwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/newarticledialog.h"
#include "stock/notes/stocknotelinedialog.h"
#include "stock/notes/stocknoteopening.h"
#include "stock/notes/stocknotewindow.h"
#include "purchasing/purchaseorderwindow.h"
#include "stock/stocktaking/writeoffopening.h"
#include "stock/stocktaking/writeoffwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include "purchasing/fakenotehost.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {

using test::godina;
using test::skladiste;

// Where the keys go a moment after a message box closed; none when no
// control takes the focus.
QString focusAfterTheMessage()
{
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000))
        return QStringLiteral("(none)");
    QWidget *w = QApplication::focusWidget();
    // A combo's or spin box's inner line edit stands for it.
    if (w->objectName().isEmpty() && w->parentWidget())
        w = w->parentWidget();
    return w->objectName();
}

class SharedKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        state().SkladisnaMetoda = QStringLiteral("Prosječna cijena");
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { skladiste });
        const int grupa = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Pekara')")));
        kruh = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Kruh', ?, ?)"),
            { grupa, test::pdv }));
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, 3, ?, 5, 5, 8, 10)"),
            { skladiste, godina, kruh });
        ana = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
    }

    void TearDown() override
    {
        test::closeDocumentWindows();
        state() = ProgramState();
    }

    db::Database &db() { return company.db(); }

    QDialog *priceCalculation()
    {
        return new purchasing::PriceCalculationDialog(purchasing::PriceCalculationDialog::Mode::Upis, db(), host,
            { kruh, QStringLiteral("Kruh"), QStringLiteral("2"), QStringLiteral("kom"), QString() });
    }

    QDialog *controlTape() { return new pos::ControlTapeDialog(db(), &behind); }

    // The employees of a piece of work, Ana named already.
    QDialog *employees()
    {
        named = { { ana, QStringLiteral("Ana") } };
        return new admin::EmployeeDialog(db(), named);
    }

    // The line dialog of a new return note, over its window.
    QDialog *returnLine()
    {
        stock::ZapocniPovratnicu();
        auto *note = qobject_cast<stock::StockNoteWindow *>(test::documentWindow(QStringLiteral("Form192")));
        return note ? new stock::StockNoteLineDialog(*note) : nullptr;
    }

    test::TempCompany company;
    test::FakeNoteHost host;
    QWidget behind; // the till the control tape opens over
    QList<admin::Djelatnik> named;
    int kruh = 0, ana = 0;
};

// Dialogs whose buttons take no Enter of their own and windows with no
// Enter navigation: Enter on the focused button presses it, as Space does.
TEST_F(SharedKeys, EnterPressesTheFocusedButtonInEveryWindow)
{
    const struct
    {
        const char *window;
        std::function<QWidget *()> make;
        const char *button;
    } cases[] = {
        { "Form20", [this] { return priceCalculation(); }, "Command2" }, // "Odustani"
        { "Form32", [this] { return controlTape(); }, "Command2" }, // "Ekran"
        { "Form116", [this] { return employees(); }, "Command1" }, // "Prihvati"
        { "Form12", [] { return new masterdata::TaxGroupListWindow; }, "Command1" }, // "Dodaj", a child window
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> window(c.make());
        test::activate(window.get());
        auto *button = test::child<QPushButton>(window.get(), QLatin1String(c.button));
        button->setFocus();
        QSignalSpy pressed(button, &QPushButton::clicked);
        // What the button opens (a message, an entry dialog) is closed.
        test::MessageLog log({}, [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(pressed.count(), 1);
    }
}

// Esc in a dialog is its "Odustani": what Odustani does, Esc does, or what
// the dialog named for it. A cell being edited keeps its own Esc.
TEST_F(SharedKeys, EscInADialogDoesWhatItsOdustaniDoes)
{
    const struct
    {
        const char *dialog;
        std::function<QDialog *()> make;
        std::function<QWidget *(QDialog &)> escFrom;
        bool closes;
        std::function<void(QDialog &)> then;
    } cases[] = {
        { "Form20 writes no line", [this] { return priceCalculation(); }, [](QDialog &) { return test::focused(); },
            true, [this](QDialog &) { EXPECT_EQ(host.written, 0); } },
        // "Prihvati" keeps the employees named, "Odustani" empties the list.
        { "Form116 keeps the named", [this] { return employees(); }, [](QDialog &) { return test::focused(); },
            true,
            [this](QDialog &d) {
                EXPECT_EQ(d.result(), QDialog::Accepted);
                EXPECT_EQ(named.size(), 1);
            } },
        { "Form84 in a cell",
            [] {
                return new masterdata::TableEditorDialog(
                    QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Tipovi upisa"));
            },
            [](QDialog &d) -> QWidget * {
                auto *grid = test::child<kit::BoundGrid>(&d, QStringLiteral("DBGrid1"));
                grid->setFocus();
                grid->edit(grid->model()->index(0, grid->model()->columnCount() - 1));
                return test::focused();
            },
            false, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QDialog> dialog(c.make());
        test::activate(dialog.get());
        QWidget *field = c.escFrom(*dialog);
        const QStringList told = test::messagesDuring([&] { QTest::keyClick(field, Qt::Key_Escape); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
        EXPECT_EQ(!dialog->isVisible(), c.closes);
        if (c.then)
            c.then(*dialog);
    }
}

// After a message the focus is in the field it is about, or where the
// user was moving when it stopped him, whether the window names the field
// again or not.
TEST_F(SharedKeys, AfterAMessageTheFocusIsWhereTheUserTypesNext)
{
    const struct
    {
        const char *dialog;
        std::function<QDialog *()> make;
        std::function<void(QDialog &)> keys;
        const char *message; // how it begins
        const char *focus;
    } cases[] = {
        { "Form4", [] { return new stock::NewArticleDialog; },
            [](QDialog &d) {
                auto *accept = test::child<QPushButton>(&d, QStringLiteral("Command1"));
                accept->setFocus();
                QTest::keyClick(accept, Qt::Key_Space);
            },
            "Naziv je duži od", "Text2" },
        // Told as the date is left: the focus is where Tab took it.
        { "Form32", [this] { return controlTape(); },
            [](QDialog &) {
                QTest::keyClicks(test::focused(), QStringLiteral("x"));
                QTest::keyClick(test::focused(), Qt::Key_Tab);
            },
            "Nije ispravno upisan datum.", "Command1" },
        { "Form193", [this] { return returnLine(); },
            [](QDialog &d) {
                auto *quantity = test::child<QLineEdit>(&d, QStringLiteral("Text1"));
                quantity->setFocus();
                quantity->selectAll();
                QTest::keyClicks(quantity, QStringLiteral("-9"));
            },
            "Količina artikla bi pala ispod nule.", "Text1" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QDialog> dialog(c.make());
        ASSERT_TRUE(dialog);
        test::activate(dialog.get());
        const QStringList told = test::messagesDuring([&] { c.keys(*dialog); });
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told.first().startsWith(QString::fromUtf8(c.message))) << told.first().toStdString();
        EXPECT_EQ(focusAfterTheMessage().toStdString(), c.focus);
    }
}

// Ctrl+F4 closes the active child window as its close button does: an
// invoice being written asks first, and "Ne" keeps it with the focus where
// it was; a list closes at once. On a Linux desktop Qt binds no Ctrl+F4 to
// a child window (Windows does, and so does the offscreen platform): the
// test takes that binding away.
TEST_F(SharedKeys, CtrlF4ClosesTheActiveChildWindowAsItsCloseButtonDoes)
{
    app::VeltoMain main;
    test::activate(&main);
    auto *list = new masterdata::TaxGroupListWindow;
    showChildWindow(list);
    sales::ZapocniRacun();
    auto *invoice = qobject_cast<sales::SalesDocumentWindow *>(findChildWindow(QStringLiteral("Form24")));
    ASSERT_TRUE(invoice);
    for (QMdiSubWindow *child : main.mdiArea()->subWindowList())
        for (QAction *action : child->systemMenu()->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4));
            action->setShortcuts(keys);
        }
    ASSERT_EQ(main.mdiArea()->activeSubWindow(), invoice->parentWidget());
    QWidget *field = test::focused();
    ASSERT_TRUE(invoice->isAncestorOf(field));

    const auto ctrlF4 = [](const char *answer) {
        return test::messagesDuring([] { QTest::keyClick(test::focused(), Qt::Key_F4, Qt::ControlModifier); },
            [answer](const QMessageBox &) { return QString::fromUtf8(answer); });
    };
    const QStringList asked { QStringLiteral("Želite li odustati od računa ?") };
    EXPECT_EQ(ctrlF4("Ne"), asked);
    EXPECT_EQ(findChildWindow(QStringLiteral("Form24")), invoice);
    EXPECT_EQ(test::focused(), field);

    EXPECT_EQ(ctrlF4("Da"), asked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findChildWindow(QStringLiteral("Form24")), nullptr);

    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(list->parentWidget()));
    list->nameEdit->setFocus();
    EXPECT_TRUE(ctrlF4("").isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
}

// Esc closes a list and a child window of the main window as their close
// buttons do, also from a field that lets only digits through; an invoice
// being written asks first, and "Ne" keeps it.
TEST_F(SharedKeys, EscClosesListsAndChildWindowsAsTheirCloseButtonsDo)
{
    app::VeltoMain main;
    test::activate(&main);
    // The child window made the active one of the area, the focus in it.
    const auto inArea = [&main](QWidget *window) {
        test::activate(&main);
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        return window;
    };
    const QStringList asked { QStringLiteral("Želite li odustati od računa ?") };
    const struct
    {
        const char *window;
        std::function<QWidget *()> open;
        const char *field; // where Esc is pressed; empty: where the window put the focus
        const char *answer;
        QStringList told;
        bool closes;
    } cases[] = {
        { "Izbor primke", [&main] { return new purchasing::ReceivingNoteListWindow(&main); }, "DBList1Broj", "", {},
            true },
        { "Grupe poreza",
            [&] {
                auto *list = new masterdata::TaxGroupListWindow;
                showChildWindow(list);
                return inArea(list);
            },
            "Text1", "", {}, true },
        { "Račun, Ne",
            [&] {
                sales::ZapocniRacun();
                return inArea(main.mdiArea()->activeSubWindow()->widget());
            },
            "", "Ne", asked, false },
        { "Račun, Da",
            [&] {
                sales::ZapocniRacun();
                return inArea(main.mdiArea()->activeSubWindow()->widget());
            },
            "", "Da", asked, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        QPointer<QWidget> window = c.open();
        ASSERT_TRUE(window);
        if (window->isWindow())
            test::activate(window);
        if (*c.field)
            test::child<QWidget>(window, QLatin1String(c.field))->setFocus();
        QWidget *field = test::focused();
        ASSERT_TRUE(window->isAncestorOf(field)) << (field ? field->objectName().toStdString() : "none");
        const QStringList told = test::messagesDuring([&] { QTest::keyClick(field, Qt::Key_Escape); },
            [&c](const QMessageBox &) { return QString::fromUtf8(c.answer); });
        EXPECT_EQ(told, c.told);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!window || !window->isVisible(), c.closes);
        if (window && window->isWindow())
            delete window;
    }
}

// A child window opens with the focus on the first field of its tab order,
// where the clerk types at once, as a dialog does; so does the line dialog
// it opens.
TEST_F(SharedKeys, AChildWindowOpensOnTheFirstFieldOfItsTabOrder)
{
    db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Kraš d.d.', -1)"));
    app::VeltoMain main;
    const struct
    {
        const char *window;
        void (*open)();
        const char *field;
        const char *lineDialogField; // empty: not opened here
    } cases[] = {
        { "Form136", &stock::ZapocniPovratnicuDobavljacu, "Text1", "DBCombo2" },
        { "Form144", [] { stock::ZapocniRashod({}); }, "Text1", "DBCombo2" },
        { "Form42", &purchasing::ZapocniNarudzbenicu, "Text2", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        test::activate(&main);
        c.open();
        QWidget *window = findChildWindow(QLatin1String(c.window));
        ASSERT_TRUE(window);
        QWidget *field = test::focused();
        EXPECT_EQ(field ? field->objectName().toStdString() : "none", c.field);
        if (*c.lineDialogField) {
            auto *lots = qobject_cast<stock::LotRemovalWindow *>(window);
            if (lots->supplierCombo)
                lots->supplierCombo->setCurrentIndex(lots->supplierCombo->findText(QStringLiteral("Kraš d.d.")));
            QString opened;
            test::whenModalShown([&opened](QWidget *dialog) {
                // Offscreen the focus follows the activation a moment later.
                const bool inside
                    = QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }, 1000);
                opened = inside ? QApplication::focusWidget()->objectName() : QStringLiteral("none");
                static_cast<QDialog *>(dialog)->reject();
            });
            QTest::keyClick(lots->entryButton, Qt::Key_Space);
            EXPECT_EQ(opened.toStdString(), c.lineDialogField);
        }
        window->close();
    }
}

} // namespace
