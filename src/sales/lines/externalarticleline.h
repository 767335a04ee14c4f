#pragma once

#include "sales/lines/articleline.h"
#include "sales/lines/articlelinewriter.h"

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::sales {

struct CorrectedDocument;

// An article line whose articles, lots and stock come from another
// company's database (the external article source) while the document,
// its sales conditions and its goods on hand are this company's.

// The external article loaded for a line on one of its lots, in the
// source's warehouse and the document's year (the context): its limits
// and stock, its tax group's rate (0 under a condition that taxes
// nothing), the customer's own discount in the source (none where the
// discount is not looked up; 0 for a customer it lacks), and the price:
// the lot's wholesale price, with its retail margin on the retail terms,
// or, with prices from the articles' currency prices, the currency price
// at today's rate (0 and the message "Nije nađen tečaj ..." without
// one). The price with tax is that of the chosen lot only. The line's
// condition is the company's: "Neoporezivo" for an untaxed group, else
// the document's. Only reads. An article the source lacks, or one without
// its tax group there, throws velto::Error: it cannot be priced and taxed.
LoadedArticle UcitajVanjskiArtikal(
    db::Database &vanjska, db::Database &firma, const LineContext &c, int artikal, int lot, const QDate &danas);

// The entry's tax group named as the company names its own; a group the
// company lacks refuses the line (velto::Error), as nothing would tax it.
void provjeriGrupuPoreza(db::Database &firma, const ArticleLineEntry &entry);

// The figures of an external line: its price stands as its purchase price.
LineFigures uzNabavnuCijenu(LineFigures f);

} // namespace velto::sales
