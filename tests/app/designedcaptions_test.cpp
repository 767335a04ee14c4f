// Document windows and dialogs show the captions and tooltips they were
// designed with, each on the control of its design name.
#include "admin/employeedialog.h"
#include "production/reworkorderwindow.h"
#include "production/workorderwindow.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "sales/itemisations/itemisationwindow.h"
#include "stock/stocktaking/writeoffwindow.h"
#include "stock/transfers/transferwindow.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace velto;

namespace {

// A control's design name, its caption (labels and buttons; null for a
// field) and its tooltip (empty for none).
struct Control
{
    // Looked up as the Qt object name below the window, so it must match exactly, case included.
    const char *name;
    // Null and empty differ here: null skips the caption check, while an empty string would demand
    // a control with no text. Spaces count, as in " Ispis dokumenta" with its leading blank.
    const char *caption;
    // Compared for every control in the table, so an empty string is a claim too: the control must
    // have no tooltip.
    const char *tip;
};

// QLabel and QAbstractButton share no base class with a text() method, so the type is found by
// casting. A control that is neither gives an empty string, which fails against any caption the
// table expects of it.
QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    // QAbstractButton covers push buttons and check boxes alike, so Command1 and Check1 of Form13
    // are both read here.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// Shared by the document windows whose number field carries the same words. It has static storage,
// so the pointers the table keeps to it stay valid for the whole test.
constexpr char numberTip[] = "Broj dokumenta možete izmijeniti";

TEST(DesignedCaptions, ControlsCarryTheirCaptionsAndTooltips)
{
    // Declared first and so destroyed last: the windows made below are gone before the company is.
    test::TempCompany company;
    test::logOn(company.path());
    // Captured by reference in the Form116 case, so it has to live as long as the table and the
    // dialog made from it. It stays empty: only captions and tooltips are checked there, not a
    // choice of employee.
    QList<admin::Djelatnik> named;

    const struct
    {
        const char *form;
        // A factory rather than a finished window, so that a window is built only when its turn
        // comes, after the log-on. The caller owns what it returns.
        std::function<QWidget *()> make;
        std::vector<Control> controls;
    } cases[] = {
        {"Form85", [] { return new sales::ItemisationWindow; },
         {{"Label1", "Specifikacija br. :", ""},
          {"Text2", nullptr, numberTip},
          {"Label3", "Datum :", ""},
          {"Text1", nullptr, "Ovdje upišite datum specifikacije u formatu koji je određen u Control Panelu"},
          {"Label2", "Knjiga IRA :", ""},
          {"DBCombo2", nullptr, "Izaberite račun za vezu"},
          {"Label4", "Veza na račun :", ""},
          {"DBCombo1", nullptr, "Izaberite račun za vezu"},
          {"Label9", "Nabavna vr.:", ""},
          {"Label7", "Prodajna vr.:", ""}}},
        {"Form57", [] { return new production::WorkOrderWindow; },
         {{"Label1", "Radni nalog br. :", ""},
          {"Text3", nullptr, numberTip},
          {"Label3", "Datum :", ""},
          {"Text1", nullptr, "Ovdje upišite datum radnog naloga u formatu koji je određen u Control Panelu"},
          {"Label5", "Odredište :", ""},
          {"DBCombo1", nullptr, "Izaberite skladište na koje će biti zaprimljen gotov proizvod"}}},
        {"Form152", [] { return new production::ReworkOrderWindow; },
         {{"Label1", "R. nalog dorada br. :", ""},
          {"Text3", nullptr, numberTip},
          {"Label3", "Datum :", ""},
          {"Text1", nullptr, "Ovdje upišite datum radnog naloga dorade u formatu koji je određen u Control Panelu"},
          {"Label5", "Odredište :", ""},
          {"DBCombo1", nullptr, "Izaberite skladište na koje će biti zaprimljen gotov proizvod"}}},
        {"Form144", [] { return new stock::WriteOffWindow; },
         {{"Label1", "Rashod br. :", ""},
          {"Text2", nullptr, numberTip},
          {"Label3", "Datum :", ""},
          {"Text1", nullptr, "Ovdje upišite datum rashoda u formatu koji je određen u Control Panelu"}}},
        {"Form136", [] { return new stock::SupplierReturnWindow; },
         {{"Label1", "Povratnica dob. br. :", ""},
          {"Text2", nullptr, numberTip},
          {"Label3", "Datum :", ""},
          {"Text1", nullptr, "Ovdje upišite datum povratnice dobavljaču u formatu koji je određen u Control Panelu"},
          {"Label4", "Dobavljač :", ""},
          {"DBCombo1", nullptr, "Izaberite dobavljača"},
          {"Label2", "Opis :", ""},
          {"Text3", nullptr, "Ovdje upišite opis"}}},
        {"Form13", [] { return new stock::TransferWindow; },
         {{"Label1", "Međuskladišnica br. :", ""},
          {"Text2", nullptr, numberTip},
          {"Label3", "Datum :", ""},
          {"Text1", nullptr, "Ovdje upišite datum međuskladišnice u formatu koji je određen u Control Panelu"},
          {"Label4", "Odredišno skladište :", ""},
          {"DBCombo1", nullptr, "Izaberite odredišno skladište"},
          {"Command3", "...", "Kliknite ovdje za upis novog skladišta"},
          {"Label7", "Ukupno :", ""},
          {"Check1", " Ispis dokumenta", "Kliknite ovdje za ispis dokumenta odmah nakon proknjižavanja"},
          {"Command4", "Ispis", "Kliknite ovdje za ispis cijele međuskladišnice"},
          {"Command1", "Proknjiži", "Kliknite ovdje za knjiženje dokumenta"},
          {"Command2", "Upis", "Kliknite ovdje za upis stavki međuskladišnice"},
          {"Command5", "Uč. primku", "Kliknite ovdje za upis stavki sa primke"},
          {"Command6", "Brisanje", "Kliknite ovdje za brisanje stavke artikla"},
          {"Command7", "Uč. sklad.", "Kliknite ovdje za upis svih artikala na skladištu"}}},
        {"Form76", [] { return new reports::ReportPeriodDialog; },
         {{"Text1", nullptr, "Upišite datum od kojega želite izvještaj"},
          {"Label1", "Datumi", ""},
          {"Text2", nullptr, "Upišite datum do kojega želite izvještaj"},
          {"Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"},
          {"Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"}}},
        {"Form38", [] { return new reports::ReportLimitsDialog; },
         {{"Text1", nullptr, "Upišite redni broj od kojega želite izvještaj"},
          {"Label2", "Rbr", ""},
          {"Text2", nullptr, "Upišite redni broj do kojega želite izvještaj"},
          {"Text3", nullptr, "Upišite datum od kojega želite izvještaj"},
          {"Label1", "Datumi", ""},
          {"Text4", nullptr, "Upišite datum do kojega želite izvještaj"},
          {"Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"},
          {"Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"}}},
        {"Form116", [&] { return new admin::EmployeeDialog(company.db(), named); },
         {{"Label1", "Djelatnik :", ""},
          {"DBCombo1", nullptr, "Izaberite djelatnika"},
          {"Command1", "Prihvati", ""},
          {"Command2", "Odustani", ""}}},
    };
    // The windows are never shown: object names, captions and tooltips must be in place once the
    // constructor returns.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        // Takes ownership of the factory's raw pointer. The window is destroyed at the end of its
        // turn, before the next is built, and also when the ASSERT below leaves the test early.
        const std::unique_ptr<QWidget> window(c.make());
        // A wrong form name is reported without stopping, so the controls of that window are still
        // checked.
        EXPECT_EQ(window->objectName(), QLatin1String(c.form));
        for (const Control &control : c.controls) {
            // Nested in the trace of the form, so a failure names both, for example Form13 and
            // then Command3.
            SCOPED_TRACE(control.name);
            // The search goes through all levels of children, so a control inside a frame or other
            // container is found as well. Asking for a plain QWidget lets one lookup serve labels,
            // buttons and fields.
            const auto *w = window->findChild<QWidget *>(QLatin1String(control.name));
            // Stops the test instead of carrying on, because the checks below dereference the
            // pointer.
            ASSERT_NE(w, nullptr);
            if (control.caption) {
                // Captions hold letters outside ASCII and must be decoded as UTF-8: the last
                // letters of "Proknjiži" would come out wrong as Latin-1, where ž becomes two
                // characters. The design names are plain ASCII, so QLatin1String is enough for
                // them.
                EXPECT_EQ(captionOf(w), QString::fromUtf8(control.caption));
            }
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(control.tip));
        }
    }
    // The program state is shared by the whole process, so it goes back to its defaults for the
    // tests that run after this one.
    state() = ProgramState();
}

} // namespace
