// The report items of the main menu run through the report catalogue: every
// row binds an item of the menu tree, once, to a layout of the program
// folder or a registered producer; the items open what they opened before;
// a period row builds the title and selection the contacts print builds.

#include "app/mainmenus.h"
#include "db/values.h"
#include "kit/statustext.h"
#include "masterdata/contacts.h"
#include "menus/menudispatch.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/catalogue/rowcheck.h"
#include "reports/engine/layoutfolder.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/childwindows.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

QList<QWidget *> shown(const char *form)
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(form) && w->isVisible())
            open << w;
    return open;
}

// Every row of the catalogue names an item of the menu tree that no opener
// takes, and can run: its kind is known and fills its texts, its producer is
// registered, its layout lies in the program folder.
TEST(ReportCatalogue, EveryRowRunsFromAnItemOfTheMenuTreeOfItsOwn)
{
    QMenuBar bar;
    const app::MainMenus tree(&bar);
    QObject context;
    QHash<QString, int> asked;
    menus::poveziIzbornik(
        [&](const QString &name, int index) {
            ++asked[name + u'|' + QString::number(index)];
            return tree.action(name, index);
        },
        &context);
    ASSERT_FALSE(reports::menuReports().isEmpty());
    for (const reports::CatalogueRow &row : reports::menuReports()) {
        const QString item = row.item + u'|' + QString::number(row.index);
        SCOPED_TRACE(item.toStdString());
        EXPECT_TRUE(tree.action(row.item, row.index));
        EXPECT_EQ(asked.value(item), 1) << "bound once";
        EXPECT_EQ(reports::rowProblem(row).value_or(QString()).toStdString(), "");
        for (const QString &layout : { row.layout, row.subreport }) {
            if (!layout.isEmpty()) {
                // found as the program finds it, whatever the case of its name
                EXPECT_TRUE(
                    QFileInfo(reports::layoutFileIn(test::programDir() + QStringLiteral("/reports"), layout)).isFile())
                    << layout.toStdString();
            }
        }
    }
}

// The items moved onto the catalogue open the dialogs they opened, with the
// status text they set; the packaging debt opens one more window each time.
TEST(ReportCatalogue, TheReportItemsOpenTheirOwnDialogs)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().SifraSkladista = 1;
    state().GodinaKnjizenja = 2024;
    QLabel status;
    kit::setStatusLabel(&status);
    QObject context;
    QHash<QString, QAction *> items;
    menus::poveziIzbornik(
        [&](const QString &name, int) {
            auto *action = new QAction(name, &context);
            items.insert(name, action);
            return action;
        },
        &context);
    const struct
    {
        const char *item;
        const char *dialog;
        const char *status;
    } cases[] = {
        { "Rekapitulacija_povratne_ambalaze", "Form198", " Kartice povratne ambalaže" },
        { "Kartice_artikala", "Form34", " Kartice artikala" },
        { "Cjenik_artikala", "Form99", nullptr },
        { "Ispis_deklaracija1", "Form182", nullptr },
        { "Maloprodajni_racuni_od_do", "Form38", " Ispis maloprodajnih računa od - do" },
        { "Racuni_od_do", "Form88", " Ispis računa od-do" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        kit::setStatusText(QString());
        QString dialog;
        test::whenModalShown([&dialog](QWidget *shown) {
            dialog = shown->objectName();
            shown->close();
        });
        items.value(QLatin1String(c.item))->trigger();
        EXPECT_EQ(dialog, QLatin1String(c.dialog));
        if (c.status) {
            EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        }
    }

    items.value(QStringLiteral("Zaduzenost_ambalaze"))->trigger();
    items.value(QStringLiteral("Zaduzenost_ambalaze"))->trigger();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Zaduženost ambalaže"));
    EXPECT_EQ(shown("Form39").size(), 2);
    for (QWidget *w : shown("Form39"))
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kit::setStatusLabel(nullptr);
}

// A row of the period limits, as a later report is added: the period asked
// in "Form76" fills its title and selection as the contacts window fills
// those of its print from the same dialog; a cancel prints nothing.
TEST(ReportCatalogue, APeriodRowBuildsTheTitleAndSelectionOfTheContactsPrint)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().GodinaKnjizenja = 2012;
    setProgramFolder(test::programDir());
    reports::reportControl() = reports::ReportControl();
    reports::CatalogueRow row;
    row.item = QStringLiteral("Ispis_kontakata");
    row.limits = QStringLiteral("razdoblje");
    row.layout = QStringLiteral("kontakti.report");
    row.title = QStringLiteral("Ispis kontakata od [od] do [do]");
    row.selection = QStringLiteral("{KONTAKTI.DATUM}>=DATE([od]) AND {KONTAKTI.DATUM}<=DATE([do])");

    test::whenModalShown([](QWidget *dialog) { dialog->close(); });
    reports::runCatalogueRow(row);
    EXPECT_TRUE(shown("Form33").isEmpty());

    QString asked;
    test::whenModalShown([&asked](QWidget *dialog) {
        asked = dialog->objectName();
        dialog->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("5.3.2012"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("31.03.2012"));
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    });
    reports::runCatalogueRow(row);
    EXPECT_EQ(asked, QStringLiteral("Form76"));
    const masterdata::PeriodIspisa period { QStringLiteral("5.3.2012"), QStringLiteral("31.03.2012"),
        QStringLiteral("2012,3,5"), QStringLiteral("2012,3,31") };
    const reports::ReportRequest contacts
        = masterdata::zahtjevIspisaKontakata(masterdata::IspisKontakata::Popis, QString(), QString(), period);
    const reports::ReportSource &handed = reports::reportControl().mainReport();
    EXPECT_EQ(handed.formulas.values(), contacts.formulas);
    EXPECT_EQ(handed.selection, contacts.selection);
    const QList<QWidget *> previews = shown("Form33");
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first()->windowTitle(), masterdata::naslovIspisaKontakata(period));
    previews.first()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reports::reportControl() = reports::ReportControl();
    setProgramFolder(QString());
}

} // namespace
