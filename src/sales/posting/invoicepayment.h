#pragma once

#include <QDate>

#include <functional>

class QWidget;

namespace velto::sales {

// A posted invoice to be paid at once, as the header dialog hands it over.
struct NaplataRacuna
{
    int brojRacuna = 0;
    int ira = 0;
    QDate datumRacuna;
    int sifraPartnera = 0;
    double iznosRacuna = 0; // the total, unrounded
    double vecPlaceno = 0; // what the cash and tendered fields start with
};

// Shows the payment dialog for the invoice and waits. The dialog lives
// with the till, which is built on this area, so the program sets this when
// it starts; unset, no payment is asked.
std::function<void(QWidget *parent, const NaplataRacuna &racun)> &naplataRacuna();

} // namespace velto::sales
