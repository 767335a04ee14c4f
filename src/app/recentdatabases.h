#pragma once

#include "db/companylocation.h"

#include <QList>

#include <optional>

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

// The warehouse this computer last worked in in the company, kept in the
// user's settings (section "ZadnjeSkladiste", one key per company).
void ZapamtiZadnjeSkladiste(const db::CompanyLocation &company, int sifra);

// The warehouse to propose of the company's (their codes): the one this
// computer last worked in there while the company still has it, else the
// company's only one; none when there are several and none was used here.
std::optional<int> predlozenoSkladiste(const db::CompanyLocation &company, const QList<int> &skladista);

} // namespace velto::app
