/*
 * Runs Qt's own file dialogs for opening, saving and picking a folder, with modification dates in
 * a fixed format. The entry functions differ only in their settings; each ends in one helper that
 * fits the dialog, runs it modally and returns the chosen path, or an empty string when cancelled.
 */
#include "kit/filedialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

#include <algorithm>

namespace velto::kit {

namespace {

constexpr int fileDateColumn = 3; // of QFileSystemModel: name, size, type, date modified
const QString fileDateFormat = QStringLiteral("dd.MM.yyyy HH:mm");

// The files' dates as a Croatian clerk reads them, whatever the desktop's
// language.
class FileDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the displayed text is replaced; other roles go to the base class. The index is the
        // proxy's own, so it is mapped before the file model is asked.
        if (index.column() == fileDateColumn && role == Qt::DisplayRole)
            if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return files->lastModified(mapToSource(index)).toString(fileDateFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

QString chosen(QFileDialog &dialog)
{
    fitFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void fitFileDialog(QFileDialog &dialog)
{
    // Comes first: the proxy and the tree view used below belong to Qt's own dialog, not to a
    // native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A repeated call finds the proxy in place and keeps it.
    if (!dynamic_cast<FileDates *>(dialog.proxyModel()))
        dialog.setProxyModel(new FileDates(&dialog));
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const int wide = list->fontMetrics().horizontalAdvance(QStringLiteral("31.12.2026 00:00")) + 24;
        // Only ever widens: if wide is 144, a section of 100 grows to 144 and one of 200 stays.
        list->header()->resizeSection(fileDateColumn, std::max(list->header()->sectionSize(fileDateColumn), wide));
    }
}

QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

QString saveFileName(QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    QFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosen(dialog);
}

QString existingFolder(QWidget *parent, const QString &title, const QString &folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen(dialog);
}

} // namespace velto::kit
