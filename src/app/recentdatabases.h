#pragma once

#include <QString>
#include <QStringList>

// The three most recently used company databases, kept in the user's
// settings (section "ZadnjeBaze", keys "Baza1" to "Baza3"). Filled entries
// come first and a path stands at most once; paths compare exactly.
namespace velto::app {

// The three entries, "Baza1" first; missing ones are empty.
QStringList zadnjeBaze();

// Records a path at the head of the list.
void ZapamtiZadnjuBazu(const QString &path);

// Removes entry n (1 to 3); the ones below move up.
void UkloniZadnjuBazu(int n);

} // namespace velto::app
