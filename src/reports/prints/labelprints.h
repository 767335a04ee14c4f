#pragma once

#include "reports/prints/declarations.h"

// The prints of shelf labels and declarations, each into new preview
// windows, each telling the user of its own failure ("Izrada izvještaja je
// prekinuta." for a stopped run, else the description). The current
// warehouse and the year being posted are those of the program state.
namespace velto::reports {

// Labels with the retail price and the Code 128 barcode, one for each
// whole package of the receiving note's article lines
// (dekl_primka_barkod_1.rpt), each with the price `cijena` gives. A
// wholesale warehouse is warned first.
void IspisBarkodDeklaracijaPrimke(int brojPrimke, const CijenaNaplate &cijena);

// Importer's declarations of the receiving note, one for each whole
// package (dekl1.rpt), then its grouped declarations with prices
// (dekl2_mpc.rpt in a retail warehouse, its prices those `cijena` gives,
// else dekl2.rpt).
void IspisDeklaracijaPrimke(int brojPrimke, const CijenaNaplate &cijena);

// Labels with the retail price and the Code 128 barcode for the lots of a
// posted price change, one for each whole package
// (dekl_izmjena_cijena_barkod_1.rpt), each with the price `cijena` gives.
// A wholesale warehouse is warned first.
void IspisBarkodDeklaracijaIzmjene(int brojIzmjene, const CijenaNaplate &cijena);

// Declarations with the new prices of a posted price change, read from its
// lines (dekl3_mpc.rpt in a retail warehouse, its prices those `cijena`
// gives, else dekl3.rpt).
void IspisDeklaracijaIzmjene(int brojIzmjene, const CijenaNaplate &cijena);

// Every label collected in Deklaracije1 (dekl4_mpc.rpt in a retail
// warehouse, else dekl4.rpt).
void IspisDeklaracijaArtikala();

} // namespace velto::reports
