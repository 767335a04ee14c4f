#pragma once

#include "ledgers/partnercards.h"

class QWidget;

// The prints of the customer and supplier cards: the period asked, then
// the rows the cards window holds, with the balances it ran, in a new
// report viewer window. Nothing is read from the database: an entry dated
// before the period counts in the balances of the rows printed.
namespace velto::ledgers {

// "Ispis 1 kart.": the card on show of the partner of this name
// (kart_kupca.rpt, kart_dobavljac.rpt).
void IspisKartice(QWidget *parent, Partneri kartice, const QString &naziv, const QList<StavkaKartice> &kartica);

// "Ispis kartica": the cards of every partner (kart_kupaca.rpt,
// kart_dobavljaca.rpt).
void IspisKartica(QWidget *parent, Partneri kartice, const QList<StavkaKartice> &stavke);

} // namespace velto::ledgers
