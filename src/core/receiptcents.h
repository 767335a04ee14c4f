#pragma once

#include <QString>

// A receipt's base, tax and total at each of its rates are the cents its
// print shows, and every sum of receipts adds those rather than the lines
// beneath them: a weighed article's line keeps its tax to the fraction of a
// cent (0.1575), which the receipt prints as 0.16.
namespace velto::core {

// The statement of those cents: for each receipt (named by the columns of
// `kljuc`) and each tax group and rate of its lines, the key's columns,
// GRUPA (the tax group, '' for none) and the lines' OSNOVICA, POREZ and
// UKUPNO in cents. `izvor` is the FROM clause with its WHERE, the lines
// aliased L; its values are the caller's to bind.
QString centiRacunaPoStopama(const QString &kljuc, const QString &izvor);

} // namespace velto::core
