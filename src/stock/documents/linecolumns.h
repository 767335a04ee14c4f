#pragma once

#include "kit/boundgrid.h"

#include <QList>

// The columns of item grids that several document windows show over the
// same stored queries, captioned as the prints caption them. Key columns,
// which only find a line again, are not among them and stay hidden.
namespace velto::stock {

// The article lines of a receiving note, being entered or posted, and the
// products of a work or rework order.
QList<kit::GridColumn> receivingArticleColumns();
// The packaging lines of a receiving note.
QList<kit::GridColumn> receivingPackagingColumns();
// The lines of write-offs, stock removals, issue and return notes: one
// stock lot each, with its purchase and selling figures.
QList<kit::GridColumn> stockLineColumns();

} // namespace velto::stock
