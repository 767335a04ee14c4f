/*
 * Builds the main window and turns its menu items and toolbar buttons into signals, or acts itself
 * where the work concerns only the window. Tables tie names to signals and items, and many toolbar
 * buttons trigger a menu item, so both ways run the same code. What depends on an open company is
 * switched in two parts, setCompanyOpen() and toolbar_promjena(). Leaving passes through
 * closeEvent(), which asks, closes the other windows and then runs the exit steps.
 */
#include "app/veltomain.h"

#include "app/help.h"
#include "app/mainmenus.h"
#include "app/maintoolbar.h"
#include "app/mdiarrange.h"
#include "app/recentdatabases.h"
#include "db/companylocation.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace velto::app {

namespace {

// Set by the constructor and cleared by the destructor, so glavniProzor() does not hand out a
// destroyed window.
VeltoMain *mainWindow = nullptr;

const QString toolbarKey = QStringLiteral("Opcije/PomocneTrake");

// The menus that only a company shows, and the buttons switched with them.
const char *const companyMenus[] = { "Sifarnici", "Knjizenje", "Izvjestaji", "Prozori" };
// SSCommand1 and SSCommand2 are absent because setCompanyOpen() switches them; SSCommand14 and
// SSCommand15, help and leaving, do not depend on a company.
const char *const switchedButtons[] = { "SSCommand3", "SSCommand4", "SSCommand5", "SSCommand6", "SSCommand7",
    "SSCommand8", "SSCommand9", "SSCommand10", "SSCommand11", "SSCommand12", "SSCommand13", "SSCommand16" };

// Toolbar buttons that run a menu item, or show a submenu as a popup.
struct ButtonItem
{
    const char *button;
    const char *item;
    // Decides where the item name is looked up: false among the actions, true among the menus.
    bool popup;
};
const ButtonItem buttonItems[] = {
    { "SSCommand1", "Otvori", false },
    { "SSCommand3", "Sifarnici_Partneri", false },
    { "SSCommand4", "Sifarnici_artikli", false },
    { "SSCommand5", "Sifarnici_usluge", false },
    { "SSCommand6", "Knjizenje_primka", false },
    { "SSCommand7", "Knjizenje_racun", false },
    { "SSCommand8", "Knjizenje_izmjena_cijena", false },
    { "SSCommand9", "Knjizenje_meduskladisnica", false },
    { "SSCommand10", "Knjiga_popisa", true },
    { "SSCommand11", "Knjiga_izlaznih_racuna", true },
    { "SSCommand12", "Cjenici", true },
    { "SSCommand13", "Grafikoni", true },
};

// Menu items whose work another window does: the status text they set
// (none when empty) and the signal that asks for the work.
struct ItemSignal
{
    const char *item;
    const char *statusText;
    // A pointer to member, so that one loop in connectMenus() can emit a different signal for each
    // entry.
    void (VeltoMain::*signal)();
};
const ItemSignal itemSignals[] = {
    { "Otvori", "", &VeltoMain::openRequested },
    { "Upis_novog", "", &VeltoMain::newCompanyRequested },
    { "Zatvori", "", &VeltoMain::closeRequested },
    { "Odrzavanje_baze_podataka", " Održavanje baze podataka", &VeltoMain::maintenanceRequested },
    { "Podaci_poduzeca", " Podaci o poduzeću", &VeltoMain::companyDataRequested },
    { "O_programu", " O programu", &VeltoMain::aboutRequested },
};

// The tables hold letters such as "ž" in plain char texts, which would be garbled if read as
// Latin-1.
QString name(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

VeltoMain::VeltoMain(QWidget *parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
    , m_status(new QLabel(this))
    , m_toolbar(new MainToolbar(this))
    , m_menus(std::make_unique<MainMenus>(menuBar()))
    , m_logoTimer(new QTimer(this))
{
    mainWindow = this;
    setObjectName(QStringLiteral("VeltoMain"));
    setWindowTitle(QStringLiteral("Velto"));

    auto *frame = new QWidget(this);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    // A child window that needs more room than the area has is scrolled to.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setChildArea(m_mdiArea);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(frame);

    m_status->setObjectName(QStringLiteral("Panel3d2"));
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(false);
    kit::setStatusLabel(m_status);
    // A child window shows the status text it opened with, or none; what a
    // menu item sets before it opens one is that window's.
    kit::followActiveWindows(m_mdiArea);
    // The lambda captures itself by reference to go down into submenus. That works because it is
    // called only while the constructor runs; the connected slots keep no reference to it.
    const std::function<void(const QList<QAction *> &)> markItems = [&markItems](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            if (QMenu *submenu = action->menu())
                markItems(submenu->actions());
            else
                connect(action, &QAction::triggered, action, [] { kit::startOpening(); });
        }
    };
    // Must come before connectMenus(): Qt calls slots in the order they were connected, so
    // startOpening() runs ahead of the item's own status text and signal. Entries that
    // listWindows() adds later are not marked.
    markItems(menuBar()->actions());

    // As designed: the recent-database items wait for their list, and the
    // toolbar item carries its check mark.
    for (const char *item : { "r45", "Baza1", "Baza2", "Baza3" })
        menuAction(name(item))->setVisible(false);
    QAction *strips = menuAction(QStringLiteral("Pomoćne_trake"));
    strips->setCheckable(true);
    strips->setChecked(true);

    connectMenus();
    connectToolbar();

    // No company open: the company's menus and buttons wait for one, and
    // only the rights give the users window.
    menuAction(QStringLiteral("Sifarnici_Korisnici"))->setEnabled(false);
    setCompanyOpen(false);
    // Called directly, because toolbar_promjena() would find PoduzeceOtvoreno already false, see
    // no change and leave the menus showing.
    showCompanyMenus(false);
    // A missing setting counts as shown. toggleStrips() stores the texts "True" and "False", which
    // QVariant::toBool() reads regardless of letter case.
    showStrips(QSettings().value(toolbarKey, true).toBool());

    m_toolbar->logo()->setPixmap(logoFrame(m_logoAnimation.Slika));
    m_logoTimer->setObjectName(QStringLiteral("Timer1"));
    m_logoTimer->setInterval(150);
    connect(m_logoTimer, &QTimer::timeout, this, &VeltoMain::animateLogo);
    m_logoTimer->start();

    // Restored it keeps this size, within the screen; it opens maximised,
    // so that the child windows get the whole screen.
    resize(1024, 720);
    kit::fitOnScreen(this);
    setWindowState(windowState() | Qt::WindowMaximized);
}

VeltoMain::~VeltoMain()
{
    if (mainWindow == this)
        mainWindow = nullptr;
}

QAction *VeltoMain::menuAction(const QString &name, int index) const
{
    return m_menus->action(name, index);
}

QMenu *VeltoMain::menu(const QString &name) const
{
    return m_menus->menu(name);
}

QPushButton *VeltoMain::toolbarButton(const QString &name) const
{
    return m_toolbar->button(name);
}

QComboBox *VeltoMain::warehouseCombo() const
{
    return m_toolbar->warehouseCombo();
}

void VeltoMain::connectMenus()
{
    for (const ItemSignal &entry : itemSignals) {
        const QString statusText = name(entry.statusText);
        const auto signal = entry.signal;
        connect(menuAction(name(entry.item)), &QAction::triggered, this, [this, statusText, signal] {
            if (!statusText.isEmpty()) {
                kit::setStatusText(statusText);
            }
            emit(this->*signal)();
        });
    }
    // The number is captured by value, so each item announces its own place: "Baza2" emits
    // recentRequested(2).
    for (int n = 1; n <= 3; ++n)
        connect(menuAction(QStringLiteral("Baza%1").arg(n)), &QAction::triggered, this,
            [this, n] { emit recentRequested(n); });
    // Ends in closeEvent(), as SSCommand15 and the window's own close button do, so each of them
    // asks the same question.
    connect(menuAction(QStringLiteral("Izlaz")), &QAction::triggered, this, &QWidget::close);

    connect(menuAction(QStringLiteral("Pomoćne_trake")), &QAction::triggered, this, &VeltoMain::toggleStrips);
    connect(menuAction(QStringLiteral("Poslozi_0")), &QAction::triggered, m_mdiArea, &QMdiArea::cascadeSubWindows);
    connect(menuAction(QStringLiteral("Poslozi_1")), &QAction::triggered, this,
        [this] { posloziProzore(m_mdiArea, Qt::Horizontal); });
    connect(menuAction(QStringLiteral("Poslozi_2")), &QAction::triggered, this,
        [this] { posloziProzore(m_mdiArea, Qt::Vertical); });
    // The window entries are rebuilt whenever the menu is about to show, so nothing has to follow
    // windows that open, close or change their title in between.
    connect(menu(QStringLiteral("Prozori")), &QMenu::aboutToShow, this, [this] {
        kit::setStatusText(QStringLiteral(" Prozori"));
        listWindows();
    });

    // Opening a menu says what it holds.
    for (const auto &[opened, text] : { std::pair{ "Sifarnici", " Osnovni podaci" },
             std::pair{ "Knjizenje", " Knjiženja dokumenata" },
             std::pair{ "Pregledi", " Pregledi već proknjiženih dokumenata" },
             std::pair{ "Rekapitulacije", " Rekapitulacije dokumenata" }, std::pair{ "Grafikoni", " Grafikoni" },
             std::pair{ "Pomoc", " Pomoć" },
             // opened from the menu or as the popup of its toolbar button
             std::pair{ "Cjenici", " Cjenici" } })
        connect(menu(name(opened)), &QMenu::aboutToShow, this,
            [statusText = name(text)] { kit::setStatusText(statusText); });
    connect(menuAction(QStringLiteral("Pomoc_pomoc")), &QAction::triggered, this, [this] {
        kit::setStatusText(QStringLiteral(" Pomoć"));
        OtvoriPomoc(this);
    });
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 then answers in the program's other windows too, not just while the main one is active.
    // Qt still holds it back while a modal dialog blocks the main window.
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, [this] { OtvoriPomoc(this); });
}

void VeltoMain::connectToolbar()
{
    for (const ButtonItem &entry : buttonItems) {
        const QString item = name(entry.item);
        const bool popup = entry.popup;
        // Triggering the menu item, instead of emitting its signal here, also runs whatever else
        // is connected to it, startOpening() included.
        connect(toolbarButton(name(entry.button)), &QPushButton::clicked, this, [this, item, popup] {
            if (popup)
                menu(item)->popup(QCursor::pos());
            else
                menuAction(item)->trigger();
        });
    }
    // Kept out of the table because it has no matching item: this button asks for a close with
    // backup, while "Zatvori" emits closeRequested.
    connect(
        toolbarButton(QStringLiteral("SSCommand2")), &QPushButton::clicked, this, &VeltoMain::closeWithBackupRequested);
    connect(toolbarButton(QStringLiteral("SSCommand14")), &QPushButton::clicked, this, [this] { OtvoriPomoc(this); });
    connect(toolbarButton(QStringLiteral("SSCommand15")), &QPushButton::clicked, this, &QWidget::close);
    connect(toolbarButton(QStringLiteral("SSCommand16")), &QPushButton::clicked, this, &VeltoMain::plannerRequested);
    // activated comes only from a choice the user makes, so filling the combo or setting its index
    // in code announces nothing.
    connect(warehouseCombo(), &QComboBox::activated, this, &VeltoMain::warehouseActivated);
    connect(m_toolbar, &MainToolbar::logoDoubleClicked, this, &VeltoMain::openAdministration);
}

// Takes the same path as a click on SSCommand7.
void VeltoMain::newInvoice()
{
    menuAction(QStringLiteral("Knjizenje_racun"))->trigger();
}

// Compares the path in the program state with what showCompanyMenus() last applied, so the path
// must be set or cleared before this call. After opening, a filled path against false switches
// everything on; a second call finds both true and does nothing.
void VeltoMain::toolbar_promjena()
{
    const bool open = !state().PutanjaBaze.isEmpty();
    if (open != PoduzeceOtvoreno)
        showCompanyMenus(open);
}

// Applies the state without asking whether it changes anything, and so would enable buttons that
// the rights had disabled. After construction it is reached only through toolbar_promjena(), which
// guards against that.
void VeltoMain::showCompanyMenus(bool open)
{
    for (const char *item : companyMenus)
        menuAction(name(item))->setVisible(open);
    for (const char *button : switchedButtons)
        toolbarButton(name(button))->setEnabled(open);
    PoduzeceOtvoreno = open;
}

// Leaves PoduzeceOtvoreno and the four company menus alone; those follow with toolbar_promjena().
// The visibility of "Otvori" set here is also what openAdministration() takes as the sign that a
// company is open.
void VeltoMain::setCompanyOpen(bool open)
{
    menuAction(QStringLiteral("Otvori"))->setVisible(!open);
    menuAction(QStringLiteral("Upis_novog"))->setVisible(!open);
    menuAction(QStringLiteral("Zatvori"))->setVisible(open);
    menuAction(QStringLiteral("Odrzavanje_baze_podataka"))->setVisible(open);
    warehouseCombo()->setVisible(open);
    toolbarButton(QStringLiteral("SSCommand1"))->setEnabled(!open);
    toolbarButton(QStringLiteral("SSCommand2"))->setEnabled(open);
}

void VeltoMain::PrikaziZadnjeBaze()
{
    // Must hold at least three entries, with empty ones for unused places, because indexes 0 to 2
    // are read without a check.
    const QList<db::CompanyLocation> list = zadnjeBaze();
    // Follows the first entry alone, so the list has to be filled from the front.
    menuAction(QStringLiteral("r45"))->setVisible(!list[0].isEmpty());
    for (int n = 1; n <= 3; ++n) {
        QAction *item = menuAction(QStringLiteral("Baza%1").arg(n));
        // A second company named "A&B" gets the text "&2 A&&B", which the menu draws as "2 A&B"
        // with the 2 as its key.
        const db::CompanyLocation &company = list[n - 1];
        // The digit is the access key; an "&" of the name is shown as it is.
        item->setText(QStringLiteral("&%1 ").arg(n)
                      + company.displayName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setVisible(!company.isEmpty());
    }
}

void VeltoMain::showStrips(bool shown)
{
    m_toolbar->setVisible(shown);
    statusBar()->setVisible(shown);
    menuAction(QStringLiteral("Pomoćne_trake"))->setChecked(shown);
}

// When either strip is hidden both are shown, otherwise both are hidden. isHidden() tells whether
// the strip itself was hidden, whereas isVisible() would also depend on the main window being
// shown. The choice is saved first and the strips change only if that worked.
void VeltoMain::toggleStrips()
{
    const bool shown = m_toolbar->isHidden() || statusBar()->isHidden();
    QSettings settings;
    settings.setValue(toolbarKey, shown ? QStringLiteral("True") : QStringLiteral("False"));
    // Forces the write now, so that status() can report its failure before the strips are
    // switched.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // Clicking the checkable item has already flipped its mark, so the mark is turned back to
        // match the unchanged strips.
        menuAction(QStringLiteral("Pomoćne_trake"))->setChecked(!shown);
        kit::inform(this, QStringLiteral("Postavka pomoćnih traka se ne može spremiti."), QMessageBox::Critical);
        return;
    }
    showStrips(shown);
}

void VeltoMain::listWindows()
{
    QMenu *windows = menu(QStringLiteral("Prozori"));
    // Deleting an action also takes it out of its menu, so the previous entries and their
    // separator disappear while the menu's fixed items stay.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    const QList<QMdiSubWindow *> children = m_mdiArea->subWindowList();
    if (children.isEmpty())
        return;
    m_windowList.append(windows->addSeparator());
    int n = 0;
    for (QMdiSubWindow *child : children) {
        QAction *entry = windows->addAction(QStringLiteral("&%1 %2").arg(++n).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == m_mdiArea->activeSubWindow());
        // The window may be gone by the time its entry is triggered; the QPointer is then null and
        // the click does nothing.
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            if (child)
                m_mdiArea->setActiveSubWindow(child);
        });
        m_windowList.append(entry);
    }
}

void VeltoMain::animateLogo()
{
    m_logoAnimation.tick();
    m_toolbar->logo()->setPixmap(logoFrame(m_logoAnimation.Slika));
}

void VeltoMain::openAdministration()
{
    // Only while a company is open, which hides "Otvori".
    if (!menuAction(QStringLiteral("Otvori"))->isVisible())
        emit administrationRequested();
}

// A second call replaces the earlier steps, and an empty function means that none are run.
void VeltoMain::setExitSteps(std::function<void()> steps)
{
    m_exitSteps = std::move(steps);
}

// Hidden and disabled menus are passed over, so the first one that can really be opened is taken.
// F10 with a modifier, or with no menu to open, goes on to the base class like any other key.
void VeltoMain::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        for (QAction *menu : menuBar()->actions()) {
            if (menu->isVisible() && menu->isEnabled()) {
                menuBar()->setActiveAction(menu);
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

// close() runs closeEvent() before it returns, so the flag covers just this one attempt. It is
// reset even when a document window refuses, and a later "Izlaz" asks its question again.
void VeltoMain::leaveWithoutQuestion()
{
    m_leavingUnasked = true;
    close();
    m_leavingUnasked = false;
}

void VeltoMain::closeEvent(QCloseEvent *event)
{
    if (!m_leavingUnasked && !kit::ask(this, QStringLiteral("Želite li napustiti program ?"))) {
        event->ignore();
        return;
    }
    // Each document window asks its own question; one No keeps the program.
    if (!closeOtherWindows()) {
        event->ignore();
        return;
    }
    // Placed last because a No from any window before this point keeps the program running, and
    // the steps must not have run by then.
    if (m_exitSteps)
        m_exitSteps();
    event->accept();
}

// Windows inside the area go first, then the other visible top-level windows. close() gives false
// when a window ignores its close event: if the second of three refuses, the first is already
// closed and the third is not asked.
bool VeltoMain::closeOtherWindows()
{
    for (QMdiSubWindow *child : m_mdiArea->subWindowList())
        if (!child->close())
            return false;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && !window->close())
            return false;
    return true;
}

VeltoMain *glavniProzor()
{
    return mainWindow;
}

// The caption is put together from the present path, user and combo text and does not follow them,
// so this has to be called after they change. A company "Firma", warehouse "Centrala" and user
// "admin" give "Firma:Centrala - Velto, UserName: admin". The main window must exist.
void PostaviNaslovGlavnogProzora()
{
    VeltoMain *window = glavniProzor();
    Q_ASSERT(window);
    const ProgramState &s = state();
    window->setWindowTitle(s.PutanjaBaze.isEmpty() ? QStringLiteral("Velto")
                                                   : s.PutanjaBaze.displayName() + QLatin1Char(':')
                + window->warehouseCombo()->currentText() + QStringLiteral(" - Velto, UserName: ") + s.Korisnik);
}

} // namespace velto::app
