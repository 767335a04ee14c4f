/*
 * Binds the menu to plain actions kept in a hash, triggers three partner card items by name and
 * looks up the windows they open through findChildWindow. The program state is global, so it is
 * reset and pointed at a temporary company before the binding, and reset again at the end.
 */
#include "menus/menudispatch.h"
#include "pos/partnercardswindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QHash>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// "Saldakonti": the two items of the customer cards open the one customer
// cards window, the supplier item the supplier cards window.
TEST(PartnerCardsMenu, CardItemsOpenTheirOneWindow)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.path();
    state().SifraSkladista = 1;
    QObject context;
    QHash<QString, QAction *> actions;
    menus::poveziIzbornik(
        [&](const QString &name, int) {
            // Owned by the context, so the hash holds bare pointers that stay valid for the whole
            // test.
            auto *action = new QAction(name, &context);
            actions.insert(name, action);
            return action;
        },
        &context);

    actions.value(QStringLiteral("Izlazni_racuni_kartice"))->trigger();
    auto *customers = qobject_cast<pos::PartnerCardsWindow *>(findChildWindow(QStringLiteral("Form176")));
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->windowTitle(), QStringLiteral("Kartice kupaca"));
    actions.value(QStringLiteral("Izlazni_racuni_kartice_za_izabrano_skladiste"))->trigger();
    EXPECT_EQ(findChildWindow(QStringLiteral("Form176")), customers);

    actions.value(QStringLiteral("Ulazni_racuni_kartice"))->trigger();
    QWidget *suppliers = findChildWindow(QStringLiteral("Form177"));
    ASSERT_TRUE(suppliers);
    EXPECT_EQ(suppliers->windowTitle(), QStringLiteral("Kartice dobavljača"));

    customers->close();
    suppliers->close();
    // No event loop runs here, so deletions put off by close() are carried out by hand while the
    // company still exists.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state() = ProgramState();
}

} // namespace
