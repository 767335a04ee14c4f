#pragma once

// The sales document window's button "Usluge": the service-line dialog on
// the window's document, then the window's service lines and totals again.
namespace velto::sales {

class SalesDocumentWindow;

// Opens "Upis usluge" modally over the window with the customer's discount
// in it. After a line was written (or its write failed) the window shows
// its service lines and totals again: a document being entered its
// temporary lines, and "Proknjiži" is enabled; a posted one under
// correction its posted lines.
void openServiceLineDialog(SalesDocumentWindow &window);

} // namespace velto::sales
