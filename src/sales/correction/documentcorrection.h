#pragma once

// A posted invoice, delivery note or offer opened for correction in a new
// sales document window; the pick lists of posted documents, the document
// browser, the list of invoices with their payments and the customer cards
// call them. A document that is not there is told ("Ne postoji proknjiženi
// račun broj N", and the delivery note's and offer's own words) and no
// window opens.
#include "core/salesdocument.h"

namespace velto::sales {

// `racun` is Racun or RacunDetaljno, a till receipt kept in the detailed
// retail tables.
void OtvoriRacunZaIspravak(int skladiste, int ira, int godina, int broj, core::SalesDocument racun);
void OtvoriOtpremnicuZaIspravak(int skladiste, int godina, int broj);
void OtvoriPonuduZaIspravak(int skladiste, int ira, int godina, int broj);

} // namespace velto::sales
