#pragma once

// What leaving the customer, condition and book lists of the sales
// document window does; the window connects it once as it is made.
namespace velto::sales {

class SalesDocumentWindow;
struct ProdajniDokument;

// The document the window holds, as its fields and members read now;
// throws velto::Error when its TipDokumenta names no kind.
ProdajniDokument dokumentProzora(const SalesDocumentWindow &window);

// Connects the three lists: each runs its rule every time it is left,
// whether or not the choice changed.
void connectDocumentChoices(SalesDocumentWindow &window);

} // namespace velto::sales
