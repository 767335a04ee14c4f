#pragma once

// After a line of a posted offer or delivery note open for correction has
// been written or deleted, the window shows the posted lines and their
// totals again. Each routine works on the window it is given (the line
// dialogs and popup menus pass FormaRacuna); the document is the window's
// warehouse and year, the book chosen in DBCombo3 and the number in Text1.
namespace velto::sales {

class Form24;

// A number or book that is no whole number, or a grid that cannot be read,
// is shown to the user; the grid keeps the lines it had.
void PrikaziStavkeOtpremniceArtikli(Form24 &window);
void PrikaziStavkeOtpremniceUsluge(Form24 &window);
void PrikaziStavkeOtpremniceAmbalaza(Form24 &window);
void PrikaziStavkePonudeArtikli(Form24 &window);
void PrikaziStavkePonudeUsluge(Form24 &window);
void PrikaziStavkePonudeAmbalaza(Form24 &window);

// The name the article line dialog calls.
inline void PrikaziStavkePonudeArtikli2(Form24 &window)
{
    PrikaziStavkePonudeArtikli(window);
}

// Value, tax and total into Label10, Label8 and Label6; a user who may not
// change prices no longer sees them. A sum that cannot be made shows zero
// tax and total, silently.
void ZbrojOtpremnice(Form24 &window);
void ZbrojPonude(Form24 &window);

} // namespace velto::sales
