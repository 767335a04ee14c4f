#pragma once

#include "kit/pagedrows.h"

#include <QString>

class QMenu;

namespace velto::db {
class Database;
}

// The buttons of the sales document window that open the line dialogs,
// add a partner or sales condition, print a posted document and delete a
// line through a popup menu.
namespace velto::sales {

class SalesDocumentWindow;

void connectLineButtons(SalesDocumentWindow &window);

// The popup menus, by the window's kind of document (none for another
// kind). Their items work on the window and show their own errors.
QMenu *deletionMenu(SalesDocumentWindow &window);
QMenu *printMenu(SalesDocumentWindow &window);

// The articles the article line dialog offers, in the company's naming and
// order: every article, or, for a book that takes goods off stock, those
// with a lot holding goods in the warehouse and year (values: warehouse,
// year).
kit::PagedList articlePickList(
    const QString &polja, const QString &raspored, bool onlyInStock, const QVariantList &values);

// What the window's prints find of the posted document they print: none
// (they then do nothing), the document, or a cancelled invoice, which
// prints as its cancellation. A delivery note has no book.
enum class PostedState { None, Standing, Cancelled };
PostedState postedState(db::Database &db, const QString &tipDokumenta, int skladiste, int ira, int godina, int broj);

// Whether the book of outgoing invoices takes goods off stock (SKIDA);
// false for a book that is not there.
bool knjigaSkida(db::Database &db, int knjiga);

} // namespace velto::sales
