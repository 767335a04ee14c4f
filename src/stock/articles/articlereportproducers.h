#pragma once

// The reports of the articles that the report catalogue names.
namespace velto::stock {

// "kartica_artikla": the article card, asked in its own dialog
// (stock/articles/articlecarddialog.h).
void registerArticleReportProducers();

} // namespace velto::stock
