#pragma once

class QMenu;

// The popup menus of the receiving-note window's "Ispis" and "Brisanje"
// buttons. Each item works on the window that popped it up and shows
// its own errors.
namespace velto::purchasing {

class ReceivingNoteWindow;

// "Ispis primke": "Ispis" and "Samo prodajne cijene", both as a preview.
QMenu *printMenu(ReceivingNoteWindow &window);
// "Brisanje stavke primke": "brisanje artikla" and "brisanje ambalaže".
QMenu *deletionMenu(ReceivingNoteWindow &window);

// The items themselves. An article line of a new note goes without a
// question; a posted note's is asked about, then deleted with its stock
// and trade-book value in one transaction.
void brisanjeArtikla(ReceivingNoteWindow &window);
void brisanjeAmbalaze(ReceivingNoteWindow &window);

} // namespace velto::purchasing
