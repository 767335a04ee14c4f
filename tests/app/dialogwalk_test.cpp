// Every dialog of the program as the keyboard meets it: it opens on its
// first field, Enter walks each editable field in the tab order, and Enter
// on a focused button presses it. The log-on, whose Enter in the password
// logs on, is walked in its own test.
#include "admin/companydatadialog.h"
#include "admin/employeelistwindow.h"
#include "admin/userswindow.h"
#include "app/endprogram.h"
#include "app/warehousechoicedialog.h"
#include "kit/servercompanydialog.h"
#include "masterdata/currencychoicedialog.h"
#include "masterdata/newcontactdialog.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/newsalesconditiondialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/newwarehousedialog.h"
#include "masterdata/tableeditordialog.h"
#include "reports/limits/reportperioddialog.h"
#include "state/programstate.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "stock/articles/newservicearticledialog.h"
#include "stock/articles/newservicedialog.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/articles/vehicledatadialog.h"
#include "stock/packaging/newarticlepackagingdialog.h"
#include "stock/packaging/packagingreturndialog.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {


// A note stops both the listing of fields and the walk, since Enter stays inside it. Null is
// allowed and gives false.
bool isNote(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) != nullptr;
}

// Decides what counts as a field both for the expected list and for the walk, so the two stay
// comparable. Null passes through every cast and gives false.
bool isEditable(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    // Date and time edits derive from QAbstractSpinBox, so they are covered here too.
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    // A check box or option button is set from the keyboard as well.
    if (const auto *box = qobject_cast<const QAbstractButton *>(w))
        return box->isCheckable() && !qobject_cast<const QPushButton *>(w);
    // A combo box counts whether or not text can be typed into it, since a value can be chosen
    // from the keyboard either way.
    return qobject_cast<const QComboBox *>(w) || isNote(w);
}

// The field lists are compared by these names, so fields without an object name are told apart
// only by their class.
QString nameOf(const QWidget *w)
{
    // Lost focus becomes readable text, so a failed comparison shows "(none)" and nothing is
    // dereferenced.
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The editable fields as Tab reaches them, up to a note (where Enter is a
// new line).
QStringList tabOrderFields(QDialog &dialog)
{
    QStringList fields;
    // The last field taken, if it was an auto-exclusive option button, otherwise null. It marks
    // the group whose further buttons are to be skipped.
    const QAbstractButton *previousOption = nullptr;
    // The focus chain is a ring, so the loop starts after the dialog and ends on coming back to
    // it.
    for (QWidget *w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
        // Focus policy, enabled state and visibility are judged on the widget in the chain, but
        // editability and the name on the field it stands for.
        QWidget *field = test::shownField(w);
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(&dialog) || !isEditable(field))
            continue;
        // A group of option buttons is one stop (arrows choose within it).
        if (const auto *option = qobject_cast<const QAbstractButton *>(field); option && option->autoExclusive()
            && previousOption && previousOption->parentWidget() == option->parentWidget())
            continue;
        // With options A, B and C in one parent, A is listed and remembered, and B and C are
        // skipped. A line edit after them makes the cast null, and a check box is cleared by the
        // test below, so a later option counts as a new stop.
        previousOption = qobject_cast<const QAbstractButton *>(field);
        if (previousOption && !previousOption->autoExclusive())
            previousOption = nullptr;
        // Different widgets of the chain can stand for the same field, which is listed once, at
        // its first place.
        if (fields.contains(nameOf(field)))
            continue;
        // Added before the test for a note, so the note itself is the last field listed.
        fields << nameOf(field);
        if (isNote(field))
            break;
    }
    return fields;
}

// Presses Enter from the focused field on until the focus rests on a
// button or a note; the editable fields passed on the way.
QStringList walkWithEnter(QWidget **restsOn)
{
    QStringList visited;
    // The limit ends a walk whose focus is stuck or goes round in circles, so the test fails
    // instead of hanging.
    for (int step = 0; step < 40; ++step) {
        QWidget *focus = QApplication::focusWidget();
        QWidget *field = test::shownField(focus);
        // Only an immediate repeat is dropped, as when focus stays in one field for two steps. A
        // return to an earlier field is recorded again and makes the comparison with the tab order
        // fail.
        if (field && isEditable(field) && (visited.isEmpty() || visited.last() != nameOf(field)))
            visited << nameOf(field);
        // Checked before the key is sent: one more Enter would press the button, perhaps closing
        // the dialog, or add a line to the note. With no focus at all the caller gets null.
        if (!focus || qobject_cast<QPushButton *>(focus) || isNote(field)) {
            *restsOn = focus;
            return visited;
        }
        // The key goes to the widget that really has the focus, not to the field it stands for.
        QTest::keyClick(focus, Qt::Key_Return);
    }
    *restsOn = QApplication::focusWidget();
    return visited;
}

class DialogWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first, since it would wipe the settings made below.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().DjelatniciITrajanjeUsluga = true;
        state().PrikazCijenaUValuti = true;
        // A dialog that ends the program runs this empty hook instead, so the test process goes on
        // to the next case.
        app::setEndProgramHook([] {});
    }
    // Runs after a failed ASSERT too, so the empty hook never reaches another test.
    void TearDown() override { app::setEndProgramHook({}); }

    // Adds a new article on each call and returns its key, for the dialog that needs an existing
    // one.
    int article()
    {
        return int(company.db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Vijak', 1, 1)")));
    }

    test::TempCompany company;
};

TEST_F(DialogWalk, EveryDialogOpensOnItsFirstFieldAndEnterWalksEveryFieldThenPressesTheButton)
{
    // Declared outside the loop so that the window outlives the dialog built on it, which is
    // destroyed at the end of its own turn.
    std::unique_ptr<stock::ServiceListWindow> services; // the window NewServiceArticleDialog belongs to
    masterdata::ValutaITecaj chosen;        // the window CurrencyChoiceDialog writes into
    const struct
    {
        // Used for the failure trace only; it is not compared with the object name, and two cases
        // may share it.
        const char *dialog;
        std::function<QDialog *()> make;
        const char *firstField;
        const char *cancel; // pressed with Enter at the end; none where it ends the program
        // The fields Enter walks where some stand outside it; else every
        // field of the tab order.
        const char *walk = nullptr;
    } cases[] = {
        {"Form2", [] { return new masterdata::NewPartnerDialog; }, "Text2", "Command2"},
        {"Form15", [] { return new masterdata::NewSalesConditionDialog; }, "Text1", "Command2"},
        {"Form28", [] { return new masterdata::NewTaxGroupDialog; }, "Text1", "Command2"},
        {"Form51", [] { return new masterdata::NewWarehouseDialog; }, "Text2", "Command2"},
        {"Form119", [] { return new masterdata::NewContactDialog(1); }, "Text1", "Command2"},
        {"Form133", [] { return new masterdata::NewCurrencyDialog; }, "Text1", "Command2"},
        {"Form158", [] { return new masterdata::NewDeliveryMethodDialog; }, "Text1", "Command2"},
        {"Form167", [] { return new admin::NewEmployeeDialog; }, "Text1", "Command2"},
        {"Form4", [] { return new stock::NewArticleDialog; }, "Text2", "Command2"},
        {"Form6", [] { return new stock::NewServiceDialog; }, "Text2", "Command2"},
        {"Form10", [] { return new stock::NewArticleGroupDialog; }, "Text2", "Command2"},
        {"Form165", [this] { return new stock::VehicleDataDialog(article()); }, "Combo1", "Command2"},
        {"Form185", [] { return new stock::NewArticlePackagingDialog; }, "DBCombo1", "Command2"},
        {"Form186", [] { return new stock::PackagingReturnDialog({1, 1, 2026, 1, 1}); }, "DBCombo1", "Command2"},
        {"Form197",
         [&services] {
             // The window has to exist first, because the dialog is given a reference to it.
             services = std::make_unique<stock::ServiceListWindow>();
             return new stock::NewServiceArticleDialog(*services);
         },
         "DBCombo1", "Command2"},
        {"Form11", [] { return new app::WarehouseChoiceDialog; }, "DBCombo1", nullptr},
        {"ServerCompanyDialog", [] { return new kit::ServerCompanyDialog(QStringLiteral("Novo poduzeće"), {}); }, "txtHost", "cmdCancel"},
        {"ServerCompanyDialog",
         [] {
             auto *passwordOnly = new kit::ServerCompanyDialog(QStringLiteral("Otvaranje baze podataka"), {});
             // The address brings user, host, port and database but no password, so the focus is
             // expected on txtPassword, where the blank dialog of the case before starts on
             // txtHost.
             passwordOnly->setAddress(*db::CompanyLocation::fromText(QStringLiteral("postgresql://prodaja@server:5432/firma")).serverAddress(), true);
             return passwordOnly;
         },
         "txtPassword", "cmdCancel"},
        {"Form46", [] { return new admin::CompanyDataDialog; }, "Text1", nullptr,
         "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text12 Text10 Text11 Combo1 Text13"},
        {"Form76", [] { return new reports::ReportPeriodDialog; }, "Text1", "Command2"},
        // Lists and grids, with no field to walk.
        {"Form83", [&chosen] { return new masterdata::CurrencyChoiceDialog(QDate::currentDate(), chosen); }, "List1", "Command2"},
        {"Form84", [] { return new masterdata::TableEditorDialog(QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Tipovi upisa")); }, "DBGrid1", nullptr},
        {"Form137", [this] { return new admin::UsersWindow(nullptr, company.location()); }, "DBGrid1", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QDialog> dialog(c.make());
        // Comes before any look at the focus: QApplication::focusWidget() is null while no window
        // of the program is active.
        test::activate(dialog.get());

        const QStringList fields =
            c.walk ? QString::fromLatin1(c.walk).split(u' ') : tabOrderFields(*dialog);
        // Guards fields.first() below, which must not be called on an empty list.
        ASSERT_TRUE(c.firstField || !fields.isEmpty());
        const QString first = c.firstField ? QString::fromLatin1(c.firstField) : fields.first();
        // Has to be read before the walk, which moves the focus.
        EXPECT_EQ(nameOf(test::shownField(QApplication::focusWidget())).toStdString(), first.toStdString());

        // A dialog with only a list or grid yields no fields, so just its first focus and its
        // cancel button are checked.
        if (!fields.isEmpty()) {
            QWidget *restsOn = nullptr;
            // Joined into one text, so a mismatch prints both whole sequences and the skipped or
            // misplaced field can be seen.
            EXPECT_EQ(walkWithEnter(&restsOn).join(u' ').toStdString(), fields.join(u' ').toStdString());
            // Fails when the walk ran into its step limit on some other field, or when the focus
            // was lost and the pointer is null.
            EXPECT_TRUE(qobject_cast<QPushButton *>(restsOn) || isNote(restsOn)) << qPrintable(nameOf(restsOn));
        }

        if (c.cancel) {
            auto *cancel = dialog->findChild<QPushButton *>(QLatin1String(c.cancel));
            ASSERT_TRUE(cancel);
            // The walk may have ended on another button or in a note, so the focus is put on the
            // cancel button explicitly.
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible()) << "Enter on the focused cancel button closes the dialog";
        }
    }
}

} // namespace
