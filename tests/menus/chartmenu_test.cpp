// The items of "Izvještaji → Grafikoni" open one more chart window each
// time, of their kind and caption, with their status text, and draw nothing
// until asked.

#include "app/mainmenus.h"
#include "kit/statustext.h"
#include "menus/menudispatch.h"
#include "reports/charts/monthlychartwindow.h"
#include "reports/charts/saleschart.h"
#include "reports/charts/toptenchartwindow.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Windows are matched by object name and visibility, so a window that was closed but not yet
// destroyed is not counted.
QList<QWidget *> shown(const QString &form)
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == form && w->isVisible())
            open << w;
    return open;
}

// The kind sits in a member of each window class, with no common base used here, so each class is
// tried in turn. A window of neither class gives an empty string, which fails the comparison with
// the table's kind instead of crashing.
QString kindOf(QWidget *window)
{
    if (auto *monthly = qobject_cast<reports::MonthlyChartWindow *>(window))
        return monthly->kind;
    if (auto *topTen = qobject_cast<reports::TopTenChartWindow *>(window))
        return topTen->kind;
    return {};
}

TEST(ChartMenu, EachItemOpensOneMoreWindowOfItsKind)
{
    test::TempCompany company;
    // The state is shared by the whole program, so it is reset first; values left by another test
    // would otherwise carry over into the fields not set below.
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().SifraSkladista = 1;
    state().GodinaKnjizenja = 2024;
    QLabel status;
    kit::setStatusLabel(&status);
    QMenuBar bar;
    const app::MainMenus tree(&bar);
    QObject context;
    // The lookup borrows tree by reference, so tree has to stay alive for as long as the lookup
    // can be called.
    menus::poveziIzbornik([&](const QString &name, int index) { return tree.action(name, index); }, &context);

    // Rows that share a form, status and caption, such as the three of Form35, differ only in
    // kind, so kind is what proves that the right chart was chosen. The status text is the caption
    // with a leading space.
    const struct
    {
        const char *item;
        const char *status;
        const char *form;
        const char *kind;
        const char *caption;
    } cases[] = {
        { "Graf_art_god_kolicina", " Grafikon prodaje po artiklima", "Form35", "GRAFIKON_MJESECI_KOLICINA",
            "Grafikon prodaje po artiklima" },
        { "Graf_art_god_zarada", " Grafikon prodaje po artiklima", "Form35", "GRAFIKON_MJESECI_ZARADA",
            "Grafikon prodaje po artiklima" },
        { "Graf_art_god_promet", " Grafikon prodaje po artiklima", "Form35", "GRAFIKON_MJESECI_PROMET",
            "Grafikon prodaje po artiklima" },
        { "Graf_kup_god_zarada", " Grafikon prodaje po kupcima", "Form36", "GRAFIKON_MJESECI_ZARADA",
            "Grafikon prodaje po kupcima" },
        { "Graf_kup_god_promet", " Grafikon prodaje po kupcima", "Form36", "GRAFIKON_MJESECI_PROMET",
            "Grafikon prodaje po kupcima" },
        { "Graf_10_naj_art_kolicina", " Grafikon prodaje 10 najboljih artikala po količini", "Form73",
            "10_ART_KOLICINA", "Grafikon prodaje 10 najboljih artikala po količini" },
        { "Graf_10_naj_art_zarada", " Grafikon prodaje 10 najboljih artikala po zaradi", "Form73", "10_ART_ZARADA",
            "Grafikon prodaje 10 najboljih artikala po zaradi" },
        { "Graf_10_naj_art_promet", " Grafikon prodaje 10 najboljih artikala po prometu", "Form73", "10_ART_PROMET",
            "Grafikon prodaje 10 najboljih artikala po prometu" },
        { "Graf_10_naj_kup_zarada", " Grafikon prodaje 10 najboljih kupaca po zaradi", "Form74", "10_KUP_ZARADA",
            "Grafikon prodaje 10 najboljih kupaca po zaradi" },
        { "Graf_10_naj_kup_promet", " Grafikon prodaje 10 najboljih kupaca po prometu", "Form74", "10_KUP_PROMET",
            "Grafikon prodaje 10 najboljih kupaca po prometu" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        const QString form = QLatin1String(c.form);
        QAction *item = tree.action(QLatin1String(c.item), 1);
        ASSERT_TRUE(item);
        // Two triggers without a close between them: an item that brought its old window back
        // would leave one window, not two.
        item->trigger();
        item->trigger();
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        const QList<QWidget *> open = shown(form);
        // The count is exact, so the windows of the previous row must be gone by now. Form35
        // serves three rows in succession, and two windows left open would make four here.
        ASSERT_EQ(open.size(), 2) << "two windows beside each other";
        for (QWidget *window : open) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(kindOf(window), QLatin1String(c.kind));
            auto *chart = window->findChild<reports::SalesChart *>(QStringLiteral("Graph1"));
            ASSERT_TRUE(chart);
            EXPECT_TRUE(chart->value(0, 0).isNull()) << "nothing drawn before it is asked";
            window->close();
        }
        // No event loop runs in the test, so deletions posted by the closing are carried out here,
        // before the next row.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The label is a local of this test, so the status text must let go of it before it is
    // destroyed.
    kit::setStatusLabel(nullptr);
}

} // namespace
