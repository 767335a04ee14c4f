#pragma once

#include "kit/documentwindow.h"
#include "state/programstate.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSqlQueryModel>
#include <QTest>

#include <functional>

// Driving the document windows in tests: the program state of a logged-on
// user in warehouse 1 of 2024, the windows the opening routines leave
// open, and the message an action shows.
namespace velto::test {

inline constexpr int skladiste = 1;
inline constexpr int godina = 2024;
inline constexpr int multiuserSifra = 7;
inline constexpr int multiuserSifraProizvodnje = 70;

inline void logOn(const QString &path)
{
    state() = ProgramState();
    state().PutanjaBaze = db::CompanyLocation::fromText(path);
    state().SifraSkladista = skladiste;
    state().GodinaKnjizenja = godina;
    state().MultiuserSifra = multiuserSifra;
    state().MultiuserSifraProizvodnje = multiuserSifraProizvodnje;
}

// The open document window of this object name, or null; with several
// open, any one of them.
inline kit::DocumentWindow *documentWindow(const QString &objectName)
{
    kit::DocumentWindow *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            found = qobject_cast<kit::DocumentWindow *>(w);
    return found;
}

inline int documentWindowCount(const QString &objectName)
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->objectName() == objectName && w->isVisible() ? 1 : 0;
    return count;
}

// Deleted at once, before the company they read goes.
inline void closeDocumentWindows()
{
    // A window takes its own popups (top-level too) with it.
    QList<QPointer<kit::DocumentWindow>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<kit::DocumentWindow *>(w))
            windows << window;
    for (const QPointer<kit::DocumentWindow> &window : windows)
        delete window.data();
}

// The text of the message box that the action must show, answered with
// Enter.
inline QString messageOf(const std::function<void()> &action)
{
    QString told;
    whenModalShown([&told](QWidget *box) {
        if (auto *message = qobject_cast<QMessageBox *>(box))
            told = message->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    action();
    return told;
}

// Answers the message boxes the action shows with these buttons in turn
// and returns their texts. A box beyond the buttons given is told too and
// closed, so that a test expecting fewer boxes fails instead of waiting.
inline QStringList answeredMessages(const QStringList &buttons, const std::function<void()> &action)
{
    qsizetype next = 0;
    return messagesDuring(action, [&buttons, &next](const QMessageBox &) { return buttons.value(next++); });
}

// The texts of a list's rows, in order.
inline QStringList listedTexts(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

inline int rows(const QWidget *window, const char *model)
{
    return child<QSqlQueryModel>(window, QLatin1String(model))->rowCount();
}

} // namespace velto::test
