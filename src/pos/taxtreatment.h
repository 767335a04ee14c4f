#pragma once

#include "stock/engine/taxationtypes.h"

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The tax of a sales line of an article: the rate of the article's tax
// group, zeroed by the treatments that tax nothing.
namespace velto::pos {

struct TaxTreatment
{
    double stopa = 0;        // the rate the line carries, in percent
    int tipOporezivanja = 0; // 13 for a group whose rate is 0, else the terms' treatment
    QString grupa;           // the tax group's name
};

using stock::taxesNothing;

// The tax of an article's line under the terms of sale. Without the tax
// group: none. Terms that are not found leave the treatment 0, which keeps
// the rate, unless `termsRequired`, which gives none then.
std::optional<TaxTreatment> taxTreatment(db::Database &db, int grupaPoreza, int uvjetProdaje, bool termsRequired);

} // namespace velto::pos
