/*
 * Shows the main window and takes it through the start-up steps one after another. Errors of the
 * message server and of the settings database are shown and the start goes on. The busy cursor is
 * held in two separate blocks, so that it is gone while the password is asked for.
 */
#include "app/startup.h"

#include "app/endprogram.h"
#include "app/fonts.h"
#include "app/installation.h"
#include "app/splashwindow.h"
#include "app/veltomain.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/messageserver.h"
#include "state/devicesettings.h"
#include "state/programstate.h"

#include <QApplication>
#include <QInputDialog>

namespace velto::app {

namespace {

// Cancelling the dialog gives an empty text, which is checked like any other typed password.
void checkProgramPassword(QWidget *parent)
{
    if (!imaLozinkuPrograma())
        return;
    const QString typed = QInputDialog::getText(parent, QStringLiteral("Velto"),
                                                QStringLiteral("Upišite password za ulazak u program"),
                                                QLineEdit::Password);
    if (!provjeriLozinkuPrograma(typed)) {
        kit::inform(parent, QStringLiteral("Neispravan password !"));
        ZavrsiProgramOdmah();
    }
}

} // namespace

void UcitajGlavniProzor(VeltoMain &window)
{
    {
        kit::BusyCursor busy;
        window.show();
        QApplication::processEvents();
        try {
            pos::PokreniPrijemPoruka();
        } catch (const Error &error) {
            kit::showError(&window, error);
        }
    }
    checkProgramPassword(&window);
    {
        kit::BusyCursor busy;
        // Fonts registered with Qt last for this run only, so they are
        // registered at every start; the first start is only marked done.
        InstalirajFontove(&window);
        if (prvoPokretanje())
            zavrsiPrvoPokretanje();
        try {
            UcitajPostavkeUredaja(settingsDatabasePath(), state(), serialPorts());
        } catch (const Error &error) {
            kit::showError(&window, error);
        }
    }
    // Reached after a settings error too, since that is caught above.
    closeSplash();
    window.PrikaziZadnjeBaze();
    // The same signal that the first recent-database item emits, so reopening takes the same path
    // as choosing that item. The flag is read only after the settings have been loaded.
    if (state().OtvaranjeZadnjeBaze)
        Q_EMIT window.recentRequested(1);
}

} // namespace velto::app
