#pragma once

// The producers of the books' report items: the cash book, the inventory
// book and the book of receipts and expenditures, each built in its print
// table inside the transaction in which its report reads it, and the books
// read as they stand (the inventory book's summaries, the turnover book,
// the book of receipts and expenditures by entry types). Every book's
// heading names the currency of the year being posted (VALUTA).
namespace velto::books {

// Registers "blagajnicki_izvjestaj", "knjiga_popisa",
// "knjiga_primitaka_i_izdataka" and "knjiga" once.
void registerBookReportProducers();

} // namespace velto::books
