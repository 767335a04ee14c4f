#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velto {

// What windows of every area ask of the main window, which they cannot
// reach directly (it sits above them). The main window fills these in when
// it is made; unset ones do nothing, as when no main window exists.
struct MainWindowHooks
{
    // Reloads the toolbar's warehouse list (text NAZIV, data SIFRA).
    std::function<void()> refillWarehouses;
    // Sets the shown text of the toolbar's warehouse list.
    std::function<void(const QString &name)> showWarehouse;
    // Shows or hides a menu item given by its name.
    std::function<void(const QString &item, bool visible)> setMenuItemVisible;
    // Sets the caption from the program state.
    std::function<void()> setCaption;
    // A new log-on without leaving the company (the till's Page Up): the
    // log-on dialog, the end of the program when nobody logs on, then the
    // new user's rights.
    std::function<void()> logOnAgain;
    // Ends the program through its ordinary exit without the exit
    // question, as when the logged-on user is no longer a user: document
    // windows still ask their own, then the exit steps run.
    std::function<void()> leaveProgram;
    // Reads the workstation's and the company's settings again into the
    // program state and the menus, telling errors over the given window.
    std::function<void(QWidget *parent)> readSettingsAgain;
};

MainWindowHooks &mainWindowHooks();

// Shows or hides menu items of the main window.
void setMenuItemsVisible(const QStringList &items, bool visible);

// Calls a hook when it is set.
template<typename Hook, typename... Args>
void callHook(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace velto
