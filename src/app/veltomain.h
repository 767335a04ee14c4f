#pragma once

#include "app/logoanimation.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;

namespace velto::app {

class MainMenus;
class MainToolbar;

// The main window: the frame inside which every document window, list and
// report preview opens, with its menu bar, the toolbar strip "Panel3d1" above
// and the status strip "Panel3d2" beneath.
//
// It has two states, no company open and company open. The openers and the
// closing of a company switch the company menu and the two company buttons
// (setCompanyOpen), then the four main menus and the switched buttons
// (toolbar_promjena), then apply the user's rights. The commands whose work
// belongs elsewhere are announced by signals.
class VeltoMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit VeltoMain(QWidget *parent = nullptr);
    ~VeltoMain() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }

    // A menu item, or the action of a menu, by name; the items of an
    // indexed group by index from 1. nullptr when there is none.
    QAction *menuAction(const QString &name, int index = 1) const;
    QMenu *menu(const QString &name) const;
    QPushButton *toolbarButton(const QString &name) const;
    QComboBox *warehouseCombo() const;

    // Brings the four main menus and the switched buttons into the state of
    // the program state: shown and enabled while a company is open, hidden
    // and disabled while none is. Changes nothing when they are in it already,
    // so the buttons that the user's rights disabled stay disabled.
    void toolbar_promjena();
    bool poduzeceOtvoreno() const { return PoduzeceOtvoreno; }

    // The company menu's items, the warehouse combo and the open and close
    // buttons of a company open, or of none.
    void setCompanyOpen(bool open);

    // The recent-database items of the company menu show the list.
    void PrikaziZadnjeBaze();

    // The invoice button's action: a new wholesale invoice.
    void newInvoice();

    // Run when the user has agreed to leave and every child window has
    // closed, before the window closes.
    void setExitSteps(std::function<void()> steps);

    // Leaves the program as "Izlaz" does but without its question: each
    // document window still asks its own, then the exit steps run.
    void leaveWithoutQuestion();

    // Closes every window of the program but this one, each with its own
    // question and closing steps, as leaving and closing the company do.
    // False as soon as one stays open (its user answered No): the windows
    // not yet closed stay open too, and the caller goes no further.
    bool closeOtherWindows();

    const LogoAnimation &logoAnimation() const { return m_logoAnimation; }

signals:
    void openRequested();
    void newCompanyRequested();
    void closeRequested();
    void closeWithBackupRequested();
    void recentRequested(int n);
    void warehouseActivated(int index);
    void maintenanceRequested();
    void companyDataRequested();
    void aboutRequested();
    void administrationRequested();
    void plannerRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    // F10 that no window took opens the first menu of the bar.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectMenus();
    void connectToolbar();
    void showCompanyMenus(bool open);
    void showStrips(bool shown);
    void toggleStrips();
    void listWindows();
    void animateLogo();
    void openAdministration();

    QMdiArea *m_mdiArea;
    QLabel *m_status; // "Panel3d2"
    MainToolbar *m_toolbar;
    std::unique_ptr<MainMenus> m_menus;
    QTimer *m_logoTimer; // "Timer1"
    QList<QAction *> m_windowList;
    std::function<void()> m_exitSteps;
    bool m_leavingUnasked = false;
    bool PoduzeceOtvoreno = false;
    LogoAnimation m_logoAnimation;
};

// The one main window of the program; nullptr before it is made.
VeltoMain *glavniProzor();

// The main window's caption: the company database, ":", the warehouse,
// " - Velto", ", UserName: " and the user; "Velto" while no company is open.
void PostaviNaslovGlavnogProzora();

} // namespace velto::app
