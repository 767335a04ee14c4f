#pragma once

class QWidget;

namespace velto::sales {

// The invoice list's "Tablično": the document browser of the invoices of
// that book of outgoing invoices, which opens the chosen one for
// correction and, for a user who may delete invoices (`brisanjeRacuna`),
// marks and deletes them; the list closes. On an error the list stays
// open and tells it.
void prikaziRacuneTablicno(QWidget *list, int ira, bool brisanjeRacuna);

} // namespace velto::sales
