#pragma once

// A new shop's company walked by keys from the main window.
#include "app/companyroad.h"
#include "app/endprogram.h"
#include "app/installation.h"
#include "app/startup.h"
#include "app/veltomain.h"
#include "newcompanysteps.h"
#include "pos/messageserver.h"
#include "pos/tillwindow.h"
#include "reports/running/reportcontrol.h"
#include "reports/shelf/pricechangelabelpicker.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// The main window with no company open yet, the workstation's settings as
// shipped and the office printer kept by the test. The shop's company is a
// file on the server's run too: the walk chooses "Datoteka" where the new
// company's road offers both.
class NewShop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(programDir());
        // The workstation's settings start as shipped and go with the test.
        QFile::remove(settingsDatabasePath());
        state() = ProgramState();
        mainWindowHooks() = MainWindowHooks();
        QSettings().remove(QStringLiteral("ZadnjeBaze"));
        app::postaviLozinkuPrograma(QString());
        app::setEndProgramHook([] { throw EndedAtOnce(); });
        // The office printer: what is printed on it is kept.
        reports::reportControl() = reports::ReportControl();
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed << report; });
        window = std::make_unique<app::VeltoMain>();
        new app::CompanyRoad(*window); // the window's child
        app::UcitajGlavniProzor(*window);
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<pos::TillWindow *>(w) || qobject_cast<reports::PriceChangeLabelPicker *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pos::ZaustaviPrijemPoruka();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindowHooks() = MainWindowHooks();
        app::setEndProgramHook({});
        reports::reportControl() = reports::ReportControl();
        state() = ProgramState();
        QFile::remove(settingsDatabasePath());
        setProgramFolder(QString());
    }

    // "Upis_novog": the administrator's password, a company file, its data,
    // the administrator's log-on, and a retail warehouse, the shop.
    void makeCompany()
    {
        const QString path = dir.filePath(QStringLiteral("Trgovina.mdb"));
        whenModalShown([path](QWidget *kind) {
            whenAdminPasswordAsked([path] {
                whenModalShown([path](QWidget *dialog) {
                    whenNewCompanyDataAsked(QStringLiteral("Prodavaonica"), WarehouseKind::Retail);
                    auto *files = static_cast<QFileDialog *>(dialog);
                    files->selectFile(path);
                    QMetaObject::invokeMethod(files, "accept");
                });
            });
            answer(static_cast<QMessageBox *>(kind), QStringLiteral("Datoteka"));
        });
        window->menuAction(QStringLiteral("Upis_novog"))->trigger();
        ASSERT_EQ(state().PutanjaBaze.text(), path);
    }

    // The main window's child window of this object name.
    template <typename Window> Window *childWindow(const QString &objectName) const
    {
        for (auto *w : window->mdiArea()->findChildren<Window *>())
            if (w->objectName() == objectName && w->isVisible())
                return w;
        ADD_FAILURE() << "no window " << objectName.toStdString();
        return nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<app::VeltoMain> window;
    QList<reports::Report> printed;
};

} // namespace velto::test
