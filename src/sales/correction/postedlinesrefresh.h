#pragma once

// After a line of a posted offer or delivery note open for correction has
// been written or deleted, the window shows the posted lines and their
// totals again. Each routine works on the window it is given (the line
// dialogs and popup menus pass theirs); the document is the window's
// warehouse and year, the book chosen in its book list and the number in
// its number field.
namespace velto::sales {

class SalesDocumentWindow;

// A number or book that is no whole number, or a grid that cannot be read,
// is shown to the user; the grid keeps the lines it had.
void PrikaziStavkeOtpremniceArtikli(SalesDocumentWindow &window);
void PrikaziStavkeOtpremniceUsluge(SalesDocumentWindow &window);
void PrikaziStavkeOtpremniceAmbalaza(SalesDocumentWindow &window);
void PrikaziStavkePonudeArtikli(SalesDocumentWindow &window);
void PrikaziStavkePonudeUsluge(SalesDocumentWindow &window);
void PrikaziStavkePonudeAmbalaza(SalesDocumentWindow &window);

void PrikaziStavkePredracunaArtikli(SalesDocumentWindow &window);

// The name the article line dialog calls.
inline void PrikaziStavkePonudeArtikli2(SalesDocumentWindow &window)
{
    PrikaziStavkePonudeArtikli(window);
}

// Value, tax and total beneath the grids; a user who may not change prices
// no longer sees them. A sum that cannot be made shows zero tax and total,
// silently.
void ZbrojOtpremnice(SalesDocumentWindow &window);
void ZbrojPonude(SalesDocumentWindow &window);
void ZbrojPredracuna(SalesDocumentWindow &window);

} // namespace velto::sales
