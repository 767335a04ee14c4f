#include "kit/progressdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

using namespace velto;

namespace {

QProgressDialog *shownProgress(QWidget &window)
{
    QProgressDialog *dialog = window.findChild<QProgressDialog *>(QStringLiteral("Napredak"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// The dialog shows each step and how far it has come, over the window,
// for as long as the work lasts, with the hourglass.
TEST(ProgressDialog, ShowsTheStepAndTheCountWhileTheWorkLasts)
{
    QWidget window;
    window.show();
    {
        kit::ProgressDialog progress(&window, QStringLiteral("Prijenos u novu godinu"));
        EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                  Qt::WaitCursor);
        progress.step(QStringLiteral("Prijenos partnera"));
        QProgressDialog *dialog = shownProgress(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Prijenos u novu godinu"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Prijenos partnera"));
        EXPECT_EQ(dialog->maximum(), 0); // no count yet: the bar only moves

        progress.count(3, 8);
        EXPECT_EQ(dialog->maximum(), 8);
        EXPECT_EQ(dialog->value(), 3);
        // A count past the bar's range is shown in proportion.
        progress.count(6'000'000'000, 12'000'000'000);
        EXPECT_NEAR(double(dialog->value()) / dialog->maximum(), 0.5, 1e-6);

        progress.step(QStringLiteral("Prijenos zaliha"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Prijenos zaliha"));
        EXPECT_EQ(dialog->maximum(), 0);
    }
    EXPECT_EQ(shownProgress(window), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A window that counts how often it is painted.
class PaintedWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Between the reports the program paints its windows again and runs its
// timers: the window under the work does not stand blank.
TEST(ProgressDialog, KeepsTheWindowPaintedBetweenTheReports)
{
    PaintedWindow window;
    window.show();
    QCoreApplication::processEvents();
    kit::ProgressDialog progress(&window, QStringLiteral("Premještanje baze"));
    bool timerRan = false;
    QTimer::singleShot(0, &window, [&] { timerRan = true; });
    window.paints = 0;
    window.update();
    progress.step(QStringLiteral("Prva tablica"));
    EXPECT_TRUE(timerRan);
    EXPECT_GT(window.paints, 0);
}

} // namespace
