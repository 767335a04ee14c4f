/*
 * Loads settings into the shared program state and shows failures on the parent window.
 * ponovoUcitajPostavke reads the workstation's first, then opens the company's database and hands
 * it to primijeniPostavkeTvrtke, which also updates the menu.
 */
#include "state/settingsreading.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "state/companysettings.h"
#include "state/devicesettings.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"

namespace velto {

void primijeniPostavkeTvrtke(QWidget *parent, db::Database &db)
{
    // Declared outside the try, so that choices the reader made before throwing still reach the
    // menu.
    CompanySettingsMenus menus;
    try {
        UcitajPostavkeTvrtke(db, state(), menus, [parent](const QString &text) { kit::inform(parent, text); });
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
    if (menus.hideEmployeeItems) {
        setMenuItemsVisible({QStringLiteral("Sifarnici_Djelatnici"), QStringLiteral("Rekapitulacija_vremena_po_djelatnicima")},
                            false);
    }
    // An unset value leaves the item as it is; false hides it.
    if (menus.wordDokumentiVisible)
        setMenuItemsVisible({QStringLiteral("Word_dokumenti")}, *menus.wordDokumentiVisible);
}

void ponovoUcitajPostavke(QWidget *parent)
{
    kit::BusyCursor busy;
    try {
        UcitajPostavkeUredaja(settingsDatabasePath(), state(), serialPorts());
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
    if (state().PutanjaBaze.isEmpty())
        return;
    try {
        db::Database db(state().PutanjaBaze);
        primijeniPostavkeTvrtke(parent, db);
    } catch (const Error &error) {
        // The company reader's own Error is already shown inside primijeniPostavkeTvrtke; this
        // catch covers one raised while opening the database.
        kit::showError(parent, error);
    }
}

} // namespace velto
