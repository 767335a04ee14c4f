#pragma once

#include "core/itemgridbinding.h"
#include "sales/salesdocumentlines.h"

#include <optional>

// What the item grids of the sales document window do themselves: the
// Delete key deletes the current line of a new document after a question,
// the article grid of an offer or pro-forma takes a new discount in
// percent, and the totals follow. The line-delete popup menus delete
// through the same routines.
namespace velto::sales {

class SalesDocumentWindow;

void connectGrids(SalesDocumentWindow &window);

// Deleting the current line of a new document's article, service or
// packaging grid, after the question when asked for; with no current
// line the user is told so. A posted document under correction always
// asks, and loses the line with what it did (postedlinedeletion.h). The
// grids show the lines as they are then, and the totals follow.
enum class Question { Ask, DontAsk };
void obrisiStavkuArtikla(SalesDocumentWindow &window, Question question);
void obrisiStavkuUsluge(SalesDocumentWindow &window, Question question);
void obrisiStavkuAmbalaze(SalesDocumentWindow &window, Question question);

// The totals beneath the grids: of the temporary lines, or of the posted
// document under correction.
void prikaziZbroj(SalesDocumentWindow &window);

// After lines were written into a new document: the rows they added or
// changed put into its grids, without the others read again, "Proknjiži"
// enabled and the totals shown.
void prikaziNoveStavke(SalesDocumentWindow &window, const WrittenLines &written);

// The posted document a correction holds, by the window's kind; none for a
// kind that takes no lines.
std::optional<core::SalesDocument> postedKind(const SalesDocumentWindow &window);

} // namespace velto::sales
