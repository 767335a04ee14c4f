// Tovrin: lists how the design of one company differs from a design
// master's. It reads both and writes to neither.
#include "db/database.h"
#include "db/error.h"
#include "db/structure.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <memory>

namespace {

// The hourglass while the work runs, restored also when an error ends it.
struct HourGlass
{
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore; tying the
    // pair to an object's life gives that on every way out of the scope.
    HourGlass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourGlass() { QGuiApplication::restoreOverrideCursor(); }
};

// The whole tool in one window: two path fields, four boxes that choose what is compared, and a
// report. The button runs compareDesigns, which opens both databases anew for each comparison and
// keeps neither open afterwards.
class CompareWindow : public QWidget
{
public:
    CompareWindow()
    {
        setObjectName(QStringLiteral("Form1"));
        setWindowTitle(QStringLiteral("Tovrin"));
        auto *masterLabel = label("LabelDB1", "Design master :");
        m_master = path("TextDB1");
        auto *pickMaster = browse("CommandDB1", "Select design master", m_master);
        auto *otherLabel = label("LabelDB2", "Database to compare :");
        m_other = path("TextDB2");
        auto *pickOther = browse("CommandDB2", "Select database to compare", m_other);
        m_report = new QPlainTextEdit(this);
        m_report->setObjectName(QStringLiteral("RichTextBox1"));
        m_report->setReadOnly(true);
        m_indexes = check("CheckIndexes", "Indexes");
        m_fields = check("CheckFields", "Fields");
        m_views = check("CheckQueryDefs", "QueryDefs");
        m_relations = check("CheckRelations", "Relations");
        auto *compare = new QPushButton(QStringLiteral("Compare database structure"), this);
        compare->setObjectName(QStringLiteral("Command1"));
        compare->setToolTip(QStringLiteral("Click here to compare the two databases' structure"));
        connect(compare, &QPushButton::clicked, this, [this] { compareDesigns(); });

        // 0.9 of the screen, centred; the controls at fractions of the inner area.
        const QRect screen = this->screen()->availableGeometry();
        // A twentieth of the screen stays free on each side: an area of 1920 x 1080 starting at 0,
        // 0 puts the window at 96, 54 with a size of 1728 x 972.
        setGeometry(screen.x() + screen.width() / 20, screen.y() + screen.height() / 20, screen.width() * 9 / 10,
                    screen.height() * 9 / 10);
        // Read after setGeometry, so these are the new sizes. The places are worked out once from
        // them and do not follow a later resize.
        const double w = width();
        const double h = height();
        const int line = m_master->sizeHint().height();
        // left, top and wide are fractions of the window, while high is in pixels, so one-line
        // controls keep the height their font needs. Fractions of a pixel are cut off: 0.35 of a
        // width of 1728 is 604.8 and becomes 604.
        const auto place = [&](QWidget *widget, double left, double top, double wide, int high) {
            widget->setGeometry(int(left * w), int(top * h), int(wide * w), high);
        };
        place(masterLabel, 0.05, 0.01, 0.40, line);
        place(m_master, 0.05, 0.05, 0.35, line);
        // Multiplied before it is divided: a line of 25 pixels gives 10, whereas 2 / 5 on its own
        // would be 0 in whole numbers.
        place(pickMaster, 0.40, 0.05, 0.05, line * 2 / 5);
        place(otherLabel, 0.55, 0.01, 0.40, line);
        place(m_other, 0.55, 0.05, 0.35, line);
        place(pickOther, 0.90, 0.05, 0.05, line * 2 / 5);
        place(m_report, 0.05, 0.15, 0.90, int(0.65 * h));
        place(m_indexes, 0.05, 0.80, 0.10, line);
        place(m_fields, 0.20, 0.80, 0.10, line);
        place(m_views, 0.35, 0.80, 0.10, line);
        place(m_relations, 0.50, 0.80, 0.10, line);
        place(compare, 0.05, 0.85, 0.90, int(0.10 * h));

        // Each call puts its second widget right behind its first, so the calls have to follow the
        // chain in order. It runs from the compare button through the report and the boxes to the
        // paths, and ends at the two browse buttons.
        setTabOrder(compare, m_report);
        setTabOrder(m_report, m_indexes);
        setTabOrder(m_indexes, m_fields);
        setTabOrder(m_fields, m_views);
        setTabOrder(m_views, m_relations);
        setTabOrder(m_relations, m_master);
        setTabOrder(m_master, m_other);
        setTabOrder(m_other, pickMaster);
        setTabOrder(pickMaster, pickOther);
        // The window is not shown yet; Qt remembers the choice and gives the button the focus when
        // the window becomes active.
        compare->setFocus();
    }

private:
    QLabel *label(const char *name, const char *text)
    {
        auto *widget = new QLabel(QString::fromUtf8(text), this);
        widget->setObjectName(QString::fromUtf8(name));
        return widget;
    }

    QLineEdit *path(const char *name)
    {
        auto *widget = new QLineEdit(this);
        widget->setObjectName(QString::fromUtf8(name));
        widget->setToolTip(QStringLiteral("Type the path of the database file"));
        return widget;
    }

    // The click handler keeps the target pointer, so the path field must be created before its
    // button, as the constructor does.
    QPushButton *browse(const char *name, const char *title, QLineEdit *target)
    {
        auto *button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QString::fromUtf8(name));
        button->setToolTip(QStringLiteral("Click here to pick the database file"));
        const QString caption = QString::fromUtf8(title);
        connect(button, &QPushButton::clicked, this, [this, caption, target] {
            const QString file = QFileDialog::getOpenFileName(this, caption, QCoreApplication::applicationDirPath(),
                                                              QStringLiteral("MDB files (*.mdb);;All files (*)"));
            // A cancelled dialog returns an empty string; the path already in the field then
            // stays.
            if (!file.isEmpty())
                target->setText(file);
        });
        return button;
    }

    QCheckBox *check(const char *name, const char *text)
    {
        auto *box = new QCheckBox(QString::fromUtf8(text), this);
        box->setObjectName(QString::fromUtf8(name));
        // All four kinds of difference are compared unless the user unticks some.
        box->setChecked(true);
        return box;
    }

    // Waits until the box is closed. As it returns nothing, compareDesigns can show a text and
    // leave in one statement.
    void message(const QString &text) { QMessageBox::information(this, QStringLiteral("Tovrin"), text); }

    // Both files are opened to read only, without their detail databases.
    void compareDesigns()
    {
        // A field with nothing but spaces counts as empty.
        if (m_master->text().trimmed().isEmpty())
            return message(QStringLiteral("Design master is not selected."));
        if (m_other->text().trimmed().isEmpty())
            return message(QStringLiteral("Database to compare is not selected."));
        // Cleared before the work starts, so a comparison that fails leaves an empty report and
        // not the result of the previous one.
        m_report->clear();
        // Declared outside the try block because the result is needed after both databases are
        // closed.
        QStringList lines;
        try {
            // Declared first and so destroyed last: the hourglass stays until both databases are
            // closed. On an error it is gone before the handler shows its message, as the block is
            // unwound first.
            HourGlass busy;
            velto::db::Database master(m_master->text(), velto::db::Database::Kind::Standalone,
                                       velto::db::Database::Access::ReadOnly);
            velto::db::Database other(m_other->text(), velto::db::Database::Kind::Standalone,
                                      velto::db::Database::Access::ReadOnly);
            // The four flags are passed by position: indexes, fields, views, relations. Swapping
            // two would compile and compare the wrong things.
            lines = velto::db::structureDifferences(
                master, other, {m_indexes->isChecked(), m_fields->isChecked(), m_views->isChecked(),
                             m_relations->isChecked()});
        } catch (const velto::Error &error) {
            return message(error.message());
        }
        // Every difference gets a line of its own; if there are none, the report stays empty.
        QString text;
        for (const QString &line : lines)
            text += line + u'\n';
        m_report->setPlainText(text);
    }

    QLineEdit *m_master;
    QLineEdit *m_other;
    QPlainTextEdit *m_report;
    QCheckBox *m_indexes;
    QCheckBox *m_fields;
    QCheckBox *m_views;
    QCheckBox *m_relations;
};

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before any widget exists, and as it is declared first it
    // also outlives the window.
    QApplication app(argc, argv);
    CompareWindow window;
    window.show();
    return app.exec();
}
