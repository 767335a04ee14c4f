#pragma once

// The document the sales document window holds, as its lists and its
// posting read it, and what leaving the customer, condition and book lists
// does; the window connects those once as it is made.
namespace velto::sales {

class SalesDocumentWindow;
struct ProdajniDokument;

// The document as the window's fields and members read now; throws
// velto::Error when its TipDokumenta names no kind.
ProdajniDokument dokumentProzora(const SalesDocumentWindow &window);

// Connects the three lists: each runs its rule every time it is left,
// whether or not the choice changed.
void connectDocumentChoices(SalesDocumentWindow &window);

} // namespace velto::sales
