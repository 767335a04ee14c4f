// Zazaruzar: brings every company file of its own folder into line with
// the template velto.emp beside it, keeping every row.
#include "db/error.h"
#include "db/structure.h"
#include "kit/progressdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Shows the files of the program's folder and starts the work on them. The list is for
// information: alignAll passes on the folder, not the rows or the selection, so picking a file
// does not narrow the work.
class StructureWindow : public QDialog
{
public:
    StructureWindow()
    {
        setObjectName(QStringLiteral("Form1"));
        setWindowTitle(QStringLiteral("Zazaruzar"));
        // Setting the flags replaces the whole default set, so the title bar and close button have
        // to be named again.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        // 8430 x 7050 twips and the places below, at 15 twips a pixel
        setFixedSize(562, 470);

        m_files = new QListWidget(this);
        m_files->setObjectName(QStringLiteral("File1"));
        m_files->setGeometry(8, 8, 369, 448);
        m_files->setToolTip(QStringLiteral("Izaberite bazu podataka: popis baza mape programa"));
        m_hideErrors = new QCheckBox(QStringLiteral("ne prikazuj greške"), this);
        m_hideErrors->setObjectName(QStringLiteral("Check1"));
        m_hideErrors->setGeometry(400, 344, 137, 21);
        m_hideErrors->setChecked(true);
        auto *run = new QPushButton(QStringLiteral("Sredi strukturu baza"), this);
        run->setObjectName(QStringLiteral("Command1"));
        run->setGeometry(400, 384, 145, 73);
        run->setToolTip(QStringLiteral("Kliknite ovdje za sređivanje strukture svih baza mape programa"));
        setTabOrder(run, m_files);
        setTabOrder(m_files, m_hideErrors);
        run->setFocus();
        connect(run, &QPushButton::clicked, this, [this] { alignAll(); });

        // Read once, when the window is built: plain files with either ending, sorted by name.
        m_files->addItems(QDir(folder()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.det")}, QDir::Files,
                                                   QDir::Name));
    }

private:
    // The folder of the executable, not the current directory; Qt can tell it once the application
    // object exists.
    static QString folder() { return QCoreApplication::applicationDirPath(); }

    // The files in line are named with what changed unless the errors are
    // hidden; every file that could not be brought into line is named with
    // its failure.
    void alignAll()
    {
        QList<velto::db::AlignedFile> files;
        try {
            // Lives inside the try block, so the progress window is gone before the warning or the
            // report appears.
            velto::kit::ProgressDialog progress(this, windowTitle());
            files = velto::db::alignCompanyFiles(folder(), progress);
        } catch (const velto::Error &error) {
            // An error that gets here ends the run with this one warning and no report; the
            // trouble of a single file comes back in its failure text instead.
            QMessageBox::warning(this, windowTitle(), error.message());
            return;
        }
        if (files.isEmpty())
            return;
        QStringList report;
        bool failed = false;
        for (const velto::db::AlignedFile &file : files) {
            // Failure is tested first, so a file that has both a failure and changes is reported
            // as failed, without its changes.
            if (!file.failure.isEmpty()) {
                failed = true;
                // Both texts go into one arg call, so a %2 inside a file name is not taken for a
                // place to fill.
                report << QStringLiteral("%1: nije sređena - %2").arg(file.fileName, file.failure);
            } else if (file.changes.isEmpty()) {
                report << QStringLiteral("%1: struktura je već bila u redu").arg(file.fileName);
            } else {
                report << QStringLiteral("%1: struktura je sređena").arg(file.fileName);
                // The box hides just the details of what changed; the failures above are reported
                // either way.
                if (!m_hideErrors->isChecked())
                    for (const QString &change : file.changes)
                        report << QStringLiteral("    ") + change;
            }
        }
        // Moves to the last file; with an empty list the row is -1, which means no current row.
        m_files->setCurrentRow(m_files->count() - 1);
        // A single failed file is enough to turn the report into a warning.
        QMessageBox box(failed ? QMessageBox::Warning : QMessageBox::Information, windowTitle(), report.join(u'\n'),
                        QMessageBox::Ok, this);
        box.exec();
    }

    QListWidget *m_files;
    QCheckBox *m_hideErrors;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StructureWindow window;
    window.show();
    return app.exec();
}
