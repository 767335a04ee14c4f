// The program's file dialogs open in the folder they are given and list
// a file's date and time as a Croatian clerk reads them, whole.
#include "kit/filedialogs.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace velto;

namespace {

TEST(FileDialogs, OpenInTheFolderGivenWithEachFilesDateWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile company(folder.filePath(QStringLiteral("trgovina.mdb")));
    ASSERT_TRUE(company.open(QIODevice::WriteOnly));
    ASSERT_TRUE(company.setFileTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0, 14)), QFileDevice::FileModificationTime));
    company.close();

    // The dialog a caller builds itself, and the one the kit asks with.
    QString asked;
    test::ModalWatch watch([&asked](QWidget *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            asked = files->directory().absolutePath();
            files->reject();
        }
    });
    EXPECT_EQ(kit::openFileName(nullptr, QStringLiteral("Otvori"), folder.path(), QStringLiteral("(*.mdb)")), QString());
    EXPECT_EQ(asked, QDir(folder.path()).absolutePath());

    QFileDialog dialog(nullptr, QStringLiteral("Otvori"), folder.path());
    kit::fitFileDialog(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QModelIndex date;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QAbstractItemModel *rows = list->model();
        for (int r = 0; r < rows->rowCount(list->rootIndex()); ++r)
            if (rows->index(r, 0, list->rootIndex()).data().toString() == QLatin1String("trgovina.mdb"))
                date = rows->index(r, 3, list->rootIndex());
        return date.isValid();
    }));
    const QString shown = date.data().toString();
    EXPECT_EQ(shown, QStringLiteral("31.12.2026 00:00"));
    EXPECT_GT(list->header()->sectionSize(3), list->fontMetrics().horizontalAdvance(shown) + 8);
}

} // namespace
