#pragma once

#include "db/companylocation.h"

#include <QList>

// The three most recently used company databases, kept in the user's
// settings (section "ZadnjeBaze", keys "Baza1" to "Baza3") as the texts of
// their locations. Filled entries come first and a location stands at most
// once; their texts compare exactly.
namespace velto::app {

// The three entries, "Baza1" first; missing ones are empty.
QList<db::CompanyLocation> zadnjeBaze();

// Records a company at the head of the list.
void ZapamtiZadnjuBazu(const db::CompanyLocation &company);

// Removes entry n (1 to 3); the ones below move up.
void UkloniZadnjuBazu(int n);

} // namespace velto::app
