#pragma once

// Opening the receiving-note window.
namespace velto::purchasing {

class ReceivingNoteWindow;

// "Primka" of the main menu: this instance's temporary receiving items are
// thrown away, the one window for new notes (reused while it is open)
// gets the next purchase-note number and today's dates, the header-costs
// dialog is shown over it, and its grids show this instance's lines at the
// accepted rate. Failures are shown. Returns the window, null when it
// could not be made.
ReceivingNoteWindow *ZapocniPrimku();

// A posted note in a window of its own for correction; a missing note
// ("Ne postoji proknjižena primka broj N") and any other failure are shown
// and open nothing. Returns the window or null.
ReceivingNoteWindow *OtvoriPrimkuZaIspravak(int skladiste, int godina, int brojPrimke);

} // namespace velto::purchasing
