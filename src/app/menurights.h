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

// What no right governs: the menus, items, toolbar buttons and keys of the
// main window that everyone who reaches them may use, each named here so
// that no road is left open by being forgotten. An item inside a menu that a
// right governs whole needs no name of its own, but in the document menu,
// whose right a till's user holds for the till alone, every document has a
// right of its own or is named here.
struct IzborBezPrava
{
    QStringList stavke;
    QStringList gumbi;
    QStringList tipke; // as QKeySequence writes them
};
const IzborBezPrava &izborBezPrava();

// The items only the user "admin" gets.
const QStringList &stavkeAdministratora();

// Applies the rights of state().Korisnik in the company of
// state().PutanjaBaze to the main window and the program state. Runs after
// the toolbar switch, which would otherwise enable the buttons again. A
// user missing from KORISNICI ends the program at once. A right that cannot
// be read is not given: a column the company lacks closes its items, and
// when KORISNICI cannot be read at all the error is shown and every
// governed item is closed.
void PrimijeniPravaKorisnika();

} // namespace velto::app
