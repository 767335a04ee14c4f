// The "..." beside a field, that adds a row to the field's list, is one Tab
// from its field in every window but the sales document window, whose tab
// order is its own; Enter walking the fields passes it by.
#include "admin/letterwindow.h"
#include "app/warehousechoicedialog.h"
#include "masterdata/newcontactdialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/pricelistwindow.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivingnotewindow.h"
#include "reports/shelf/pricelistdialog.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/lines/servicelinedialog.h"
#include "sales/posting/salesheaderdialog.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newservicearticledialog.h"
#include "stock/articles/newservicedialog.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/packaging/packagingkinddialog.h"
#include "stock/transfers/transferwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velto;

namespace {

// The control the user's keys are in, a combo standing for its line edit;
// after a message the focus comes back a moment later.
QWidget *keysIn()
{
    // Events are processed for up to 1000 ms until some widget has the focus. If none gets it, the
    // answer is null, and a comparison with the expected field then fails instead of a null widget
    // being read.
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000))
        return nullptr;
    QWidget *w = QApplication::focusWidget();
    // The edit line inside a combo carries no object name, so a nameless widget is answered by its
    // parent, one step up only. That makes the result comparable with the named field looked up in
    // the window.
    return w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget() : w;
}

// Runs through a table of windows. For each pair of field and button it puts the focus in the
// field, presses Tab and expects the button, then goes back, presses Enter and expects anything
// but the button.
TEST(FieldButtons, TabFromTheFieldReachesItsDotsAndEnterPassesThemBy)
{
    test::TempCompany company;
    test::logOn(company.path());
    // The program state is shared by the whole process. It is set before the first window is made,
    // so each window is built under these settings, and it is put back to its defaults at the end.
    state().FormatBrojeva = test::formatBrojeva;
    state().PrikazCijenaUValuti = true;
    state().SpecifikacijeUsluga = true;
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Trgovina')"), { test::skladiste });

    // Every window made, deleted at the end unless its owner took it along.
    std::vector<QPointer<QWidget>> owners;
    // QPointer turns null when its widget is destroyed, so a dialog that went with its owner is
    // not deleted a second time. The window is handed back so that keep can wrap a new expression.
    const auto keep = [&owners](auto *window) {
        owners.emplace_back(window);
        return window;
    };
    // A sales window with its document's type, warehouse, year and user key set by hand, enough to
    // stand as the owner of an article line dialog without opening a stored document.
    const auto invoice = [&keep] {
        auto *w = keep(new sales::SalesDocumentWindow);
        w->TipDokumenta = QStringLiteral("Račun");
        w->SkladisteRacuna = test::skladiste;
        w->Godina = test::godina;
        w->MultiuserRacun = test::multiuserSifra;
        return w;
    };
    // The dialog factories below capture this document and the service target by reference, so
    // both must live in the test's body for as long as the table is used.
    const sales::ProdajniDokument document { core::SalesDocument::Racun, false, test::skladiste, test::godina, 1,
        QStringLiteral("1"), QDate(2024, 3, 1), 1, 2, 0, test::multiuserSifra };
    sales::ServiceLineTarget serviceTarget;
    serviceTarget.caption = QStringLiteral("Račun");
    serviceTarget.document = { test::skladiste, 1, test::godina, 1, test::multiuserSifra };

    // Each entry holds the object name the window must have, a factory, and pairs of object names,
    // field first and button second. The factories run only when the loop reaches their entry, so
    // a window is built just before it is tried.
    const struct
    {
        const char *form;
        std::function<QWidget *()> make;
        std::vector<std::pair<const char *, const char *>> fieldAndDots;
    } cases[] = {
        { "Form11", [] { return new app::WarehouseChoiceDialog; }, { { "DBCombo1", "Command2" } } },
        { "Form64", [] { return new admin::LetterWindow; }, { { "DBCombo1", "Command3" } } },
        { "Form1", [] { return new masterdata::PartnerListWindow; }, { { "DBCombo1", "Command5" } } },
        { "Form2", [] { return new masterdata::NewPartnerDialog; }, { { "DBCombo1", "Command3" } } },
        { "Form126", [] { return new masterdata::PriceListWindow; }, { { "DBComboCjenik", "CommandCjenik" } } },
        { "Form119", [] { return new masterdata::NewContactDialog(1); }, { { "DBCombo1", "Command3" } } },
        { "Form99", [] { return new reports::PriceListDialog; },
            { { "DBCombo1", "Command2" }, { "DBCombo2", "Command3" } } },
        { "Form3", [] { return new stock::ArticleListWindow; },
            { { "DBCombo1", "Command4" }, { "DBCombo3", "Command5" }, { "DBCombo4", "Command7" } } },
        { "Form4", [] { return new stock::NewArticleDialog; },
            { { "DBCombo1", "Command4" }, { "DBCombo2", "Command3" }, { "DBCombo3", "Command5" } } },
        { "Form5", [] { return new stock::ServiceListWindow; }, { { "DBCombo1", "Command3" } } },
        { "Form6", [] { return new stock::NewServiceDialog; }, { { "DBCombo1", "Command3" } } },
        { "Form197",
            [&keep] { return new stock::NewServiceArticleDialog(*keep(new stock::ServiceListWindow)); },
            { { "DBCombo1", "Command3" } } },
        { "Form13", [] { return new stock::TransferWindow; }, { { "DBCombo1", "Command3" } } },
        { "Form17", [] { return new purchasing::ReceivingNoteWindow; }, { { "DBCombo1", "Command4" } } },
        { "Form53", [&keep] { return new purchasing::HeaderCostsDialog(*keep(new purchasing::ReceivingNoteWindow)); },
            { { "DBCombo1", "Command2" } } },
        { "Form18",
            [&keep] {
                // The owner goes through keep inside the factory and the dialog only after the
                // factory returns, so in the list an owner stands before the dialog that refers to
                // it.
                return new purchasing::ReceivingItemDialog(
                    purchasing::ReceivingItemDialog::Mode::Upis, *keep(new purchasing::ReceivingNoteWindow));
            },
            { { "DBCombo2", "Command4" }, { "DBCombo1", "Command3" } } },
        { "Form27", [&invoice] { return new sales::ArticleLineDialog(invoice()); },
            { { "DBCombo3", "Command5" }, { "DBCombo1", "Command4" }, { "DBCombo2", "Command3" } } },
        { "Form26", [&db, &document] { return new sales::SalesHeaderDialog(db, document, false); },
            { { "DBCombo4", "Command4" } } },
        { "Form29", [&db, &serviceTarget] { return new sales::ServiceLineDialog(db, serviceTarget); },
            { { "DBCombo1", "Command3" }, { "DBCombo2", "Command4" } } },
    };
    // What a window tells or asks as the keys move on is answered as Esc
    // answers it; a list or entry a key opens is closed again.
    const auto quietly = [](const std::function<void()> &keys) {
        // Only real dialogs are rejected by this handler. Another kind of widget passed to it
        // fails the cast and is left untouched.
        test::messagesDuring(keys, {}, [](QWidget *dialog) {
            if (auto *modal = qobject_cast<QDialog *>(dialog))
                modal->reject();
        });
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        QWidget *window = nullptr;
        // Construction runs under the same handler as the keys, since a window may already ask
        // something while it is built, and a modal question would otherwise stop the test.
        quietly([&] { window = keep(c.make()); });
        EXPECT_EQ(window->objectName(), QLatin1String(c.form));
        // Only the active window can hold the keyboard focus, so this must come before the first
        // setFocus.
        test::activate(window);
        for (const auto &[fieldName, dotsName] : c.fieldAndDots) {
            SCOPED_TRACE(fieldName);
            auto *field = test::child<QWidget>(window, QString::fromLatin1(fieldName));
            auto *dots = test::child<QPushButton>(window, QString::fromLatin1(dotsName));
            // Guards the table itself: a pair naming some other button of the window stops here,
            // not at a puzzling focus result.
            ASSERT_EQ(dots->text(), QStringLiteral("..."));
            // A hidden button is no tab stop and a disabled field takes no focus, so such a pair
            // is passed over.
            if (!dots->isVisible() || !field->isEnabled())
                continue;
            // Moving the focus can itself raise a message, as the field being left may check its
            // content, so this step is wrapped like a key press.
            quietly([field] { field->setFocus(); });
            ASSERT_EQ(keysIn(), field);
            quietly([] { QTest::keyClick(keysIn(), Qt::Key_Tab); });
            EXPECT_EQ(keysIn(), dots);
            // Tab has moved the focus away, so it is put back before Enter is tried from the same
            // starting point.
            quietly([field] { field->setFocus(); });
            ASSERT_EQ(keysIn(), field);
            // Enter goes to the widget that really has the focus, which for a combo is its inner
            // edit line, as it would from the keyboard.
            quietly([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
            // Where Enter leads differs between windows, so only the button is ruled out as its
            // goal.
            EXPECT_NE(keysIn(), dots);
        }
        // Hidden but not yet deleted: the next window can take the focus, while owners stay alive
        // for their dialogs.
        window->hide();
    }
    // Deleted from the last made to the first, so a dialog goes before the owner it was given by
    // reference. Entries already gone are null, and deleting null does nothing.
    for (auto w = owners.rbegin(); w != owners.rend(); ++w)
        delete w->data();
    test::closeDocumentWindows();
    // Later tests in the same process would otherwise run with the number format and switches set
    // above.
    state() = ProgramState();
}

} // namespace
