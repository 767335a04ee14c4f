#pragma once

#include <QString>
#include <QStringList>

#include <utility>

namespace velto {

struct ProgramState;

// How article pick lists name their rows, by the company's choice
// (PODACI_FIRME.ARTIKLI): sets the column list and the shown text and order
// of every pick list. Any other choice leaves them as they were.
void postaviPrikazArtikala(const QString &artikli, ProgramState &state);

// The column list and order of an article list named first by its name
// ("po nazivu i šifri") or by its code ("po šifri i nazivu"): what Pause
// switches between in the line dialogs.
std::pair<QString, QString> prikazArtikala(bool poNazivu);

// The menu items of the tradesman's books, shown only to a company whose
// invoices carry the mark "R-2".
const QStringList &tradesmanBookItems();
bool showsTradesmanBooks(const QString &oznakaNaRacunu);

} // namespace velto
