#pragma once

#include <QVariant>

// Opening a new, empty invoice or delivery note in a sales document window
// of its own. The main menu calls these without a situation; the situation
// window passes its number, which the document is posted under.
namespace velto::sales {

void ZapocniRacun(const QVariant &situacija = {});
void ZapocniOtpremnicu(const QVariant &situacija = {});

} // namespace velto::sales
