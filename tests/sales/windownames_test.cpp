/*
 * Builds the sales windows listed in a table one after the other and compares the object name,
 * title and captions of each with the expected texts. The windows take no arguments, so the
 * program state is reset and pointed at a temporary company before the first is built, and reset
 * again at the end so that later tests do not inherit that path.
 */
#include "sales/itemisations/itemisationwindow.h"
#include "sales/reservations/reservationlistwindow.h"
#include "sales/reservations/reservationwindow.h"
#include "sales/salesdocumentwindow.h"
#include "sales/situations/situationwindow.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace velto;

namespace {

// The child-window registry, the rights and the line dialogs find the sales
// windows and their controls by their design names; the captions that have
// no member of their own must still be there under those names, with their
// texts.
TEST(SalesWindowNames, WindowsAndCaptionsKeepTheirNamesAndTexts)
{
    test::TempCompany company;
    state() = ProgramState {};
    state().PutanjaBaze = company.location();

    using Captions = std::vector<std::pair<const char *, const char *>>;
    const struct
    {
        // A function and not a finished window, so that each window is built only when its turn
        // comes, after the state is set.
        std::function<QWidget *()> make;
        const char *objectName;
        const char *title;
        Captions captions;
    } cases[] = {
        { [] { return new sales::SalesDocumentWindow; }, "Form24", "Račun",
            { { "Label1", "Broj :" }, { "Label2", "Datum :" }, { "Label3", "Kupac :" }, { "Label4", "Uvjet pr. :" },
                { "Label11", "Knjiga IRA :" }, { "Label5", "Vrijednost :" }, { "Label9", "Porez :" },
                { "Label7", "Ukupno :" } } },
        { [] { return new sales::ItemisationWindow; }, "Form85", "Specifikacija",
            { { "Label1", "Specifikacija br. :" }, { "Label3", "Datum :" }, { "Label2", "Knjiga IRA :" },
                { "Label4", "Veza na račun :" }, { "Label9", "Nabavna vr.:" }, { "Label7", "Prodajna vr.:" } } },
        { [] { return new sales::SituationWindow; }, "Form188", "Situacija",
            { { "Label1", "Broj :" }, { "Label2", "Datum :" }, { "Label3", "Partner :" }, { "Label4", "Opis :" } } },
        { [] { return new sales::ReservationWindow; }, "Form94", "Rezervacija",
            { { "Label1", "Rezervacija br. :" }, { "Label3", "Datum :" }, { "Label2", "Kupac :" },
                { "Label4", "Uvjet prod. :" } } },
        { [] { return new sales::ReservationListWindow; }, "Form96", "Izbor rezervacije",
            { { "Label1", "Datum :" }, { "Label2", "Kupac :" }, { "Label8", "Uvjet prodaje :" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.objectName);
        // Destroys the window at the end of each pass, also when the assertion below returns
        // early, and so before the company declared above it goes.
        const std::unique_ptr<QWidget> window(c.make());
        EXPECT_EQ(window->objectName(), QLatin1String(c.objectName));
        // Titles and captions hold letters such as "č" and are decoded as UTF-8; the object names
        // are plain ASCII, so Latin-1 is enough for them.
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        for (const auto &[name, text] : c.captions) {
            const auto *label = window->findChild<QLabel *>(QLatin1String(name));
            // Has to be an assertion, since the next line would dereference a null label.
            ASSERT_TRUE(label) << name;
            EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
        }
    }
    state() = ProgramState {};
}

} // namespace
