#pragma once

#include "core/codelookup.h"

#include <QVariant>

// Opening a new, empty invoice, delivery note, offer or pro-forma in a
// sales document window of its own. The main menu calls these without a
// situation; the situation window passes its number, which the invoice or
// delivery note is posted under. Offers and pro-formas belong to none.
namespace velto::sales {

class SalesDocumentWindow;

// The invoice's window, null when none opened.
SalesDocumentWindow *ZapocniRacun(const QVariant &situacija = {});
void ZapocniOtpremnicu(const QVariant &situacija = {});
// An invoice or a delivery note of a situation starts with the situation's
// partner as its customer (code 0: none).
void ZapocniRacunSituacije(const QVariant &situacija, const core::ComboChoice &partner);
void ZapocniOtpremnicuSituacije(const QVariant &situacija, const core::ComboChoice &partner);
void ZapocniPonudu();
void ZapocniPredracun();

} // namespace velto::sales
