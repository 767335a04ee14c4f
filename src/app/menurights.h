#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The user's rights turned into the enabled state of the main window's menu
// items and toolbar buttons and into the rights of the program state.
namespace velto::app {

// One right column and the menu items and toolbar buttons it enables.
struct PravoIzbornika
{
    QString stupac;
    QStringList stavke;
    QStringList gumbi;
};

// In the order the rights are applied.
const QList<PravoIzbornika> &pravaIzbornika();

// Applies the rights of state().Korisnik in the company of
// state().PutanjaBaze to the main window and the program state. Runs after
// the toolbar switch, which would otherwise enable the buttons again. A
// user missing from KORISNICI ends the program at once. A right that cannot
// be read is not given: a column the company lacks closes its items, and
// when KORISNICI cannot be read at all the error is shown and every
// governed item is closed.
void PrimijeniPravaKorisnika();

} // namespace velto::app
