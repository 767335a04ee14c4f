#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "menus/menudispatch.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QHash>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Each item of "Osnovni podaci" opens its code list once; choosing it again
// brings the same window to the front.
TEST(MenuDispatch, CodeListItemsOpenOneWindowEach)
{
    test::TempCompany company;
    state().PutanjaBaze = company.path();
    QObject context;
    QHash<QString, QAction *> actions;
    menus::poveziIzbornik(
        [&](const QString &name) {
            auto *action = new QAction(name, &context);
            actions.insert(name, action);
            return action;
        },
        &context);

    const struct
    {
        const char *item;
        const char *window;
    } cases[] = {
        {"Skladista", "Form49"},
        {"Sifarnici_Partneri", "Form1"},
        {"Sifarnici_grupe_poreza", "Form12"},
        {"Sifarnici_uvjeti_prodaje", "Form14"},
        {"Sifarnici_nacini_isporuke", "Form157"},
        {"Sifarnici_valute", "Form132"},
        {"Sifarnici_grupe_artikala", "Form9"},
        {"Sifarnici_artikli", "Form3"},
        {"Sifarnici_usluge", "Form5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        actions.value(QLatin1String(c.item))->trigger();
        QWidget *first = findChildWindow(QLatin1String(c.window));
        ASSERT_TRUE(first);
        actions.value(QLatin1String(c.item))->trigger();
        EXPECT_EQ(findChildWindow(QLatin1String(c.window)), first);
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->objectName() == QLatin1String(c.window) && w->isVisible();
        EXPECT_EQ(open, 1);
        first->close();
    }
}

} // namespace
