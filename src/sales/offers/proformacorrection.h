#pragma once

// A posted pro-forma invoice opened for correction in a new sales document
// window; the pick list of pro-formas and the document browser call it.
namespace velto::sales {

// Shows "Ne postoji proknjiženi predračun broj N" when the pro-forma of
// this warehouse, book, year and number is not there.
void OtvoriPredracunZaIspravak(int skladiste, int ira, int godina, int broj);

} // namespace velto::sales
