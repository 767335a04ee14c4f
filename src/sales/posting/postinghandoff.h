#pragma once

#include "sales/posting/salesheader.h"

namespace velto::sales {

class SalesDocumentWindow;

// "Proknjiži" of the sales document window ("Zaglavlje" on a correction):
// opens the header dialog, for a new document with the defaults of its kind
// and customer, for a posted one with its stored header ("Greška kod
// traženja dokumenta." and nothing more when there is none). A new document
// posted, the window closes without asking.
void predajZaglavlju(SalesDocumentWindow &window);

} // namespace velto::sales
