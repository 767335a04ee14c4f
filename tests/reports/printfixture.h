#pragma once

#include "reports/engine/report.h"
#include "reports/engine/reporterror.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto::test {

// A company and a program folder holding the system's report layouts, the
// program state pointing at both, and a report control whose printer is
// this fixture: what is printed is kept in printed.
class PrintFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = 2012;
        state().ReportZoom = 100;
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
        const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
        for (const QString &name : layouts.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(layouts.filePath(name), layoutPath(name)));
        setProgramFolder(folder.path());
        reports::reportControl() = reports::ReportControl();
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) {
            printed.append(report);
        });
    }

    void TearDown() override
    {
        closePreviews();
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
    }

    QString layoutPath(const QString &name) const { return folder.filePath(QStringLiteral("reports/") + name); }

    void writeLayout(const QString &name, const QString &text) const
    {
        QFile file(layoutPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    static QList<reports::ReportPreviewWindow *> previews()
    {
        QList<reports::ReportPreviewWindow *> open;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<reports::ReportPreviewWindow *>(widget); preview && preview->isVisible())
                open << preview;
        return open;
    }

    static void closePreviews()
    {
        for (reports::ReportPreviewWindow *preview : previews())
            preview->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Whether a reading or a build still holds a state of the company: on
    // a file a reader that keeps the log from being emptied into it (a
    // log's frames written after a reader's state cannot be written back
    // while it reads), on a server a session other than the fixture's own
    // left in its transaction.
    bool readingHeld()
    {
        db::Database &db = company.db();
        if (db.onServer())
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                                            " AND pid <> pg_backend_pid() AND state LIKE 'idle in transaction%'"))
                       .toInt()
                > 0;
        db.exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = NAZIV"));
        QSqlQuery checkpoint = db.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        return checkpoint.next() && checkpoint.value(2).toInt() < checkpoint.value(1).toInt();
    }

    // A report whose reading was stopped is refused as stopped, never
    // printed with the rows it had.
    static void expectRefusedAsStopped(const reports::Report &stopped, const QString &pdf)
    {
        try {
            reports::exportPdf(stopped, pdf);
            ADD_FAILURE() << "printed";
        } catch (const reports::ReportError &error) {
            EXPECT_EQ(error.number(), reports::ReportError::Stopped);
        }
    }

    TempCompany company;
    QTemporaryDir folder;
    QList<reports::Report> printed;
};

} // namespace velto::test
