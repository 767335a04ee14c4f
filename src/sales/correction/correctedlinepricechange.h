#pragma once

namespace velto::db {
class Database;
}

namespace velto::sales {

struct CorrectedDocument;

// UpisiIzmjenuCijeneStavke: the article line just written into a posted
// invoice or delivery note, sold at a price (after the discount) other
// than its lot's wholesale price to 10 decimals, adds a row of the whole
// line's quantity, old price the lot's and new price the line's, to the
// price change posted with the document; the lot's price stays. A
// document posted without one gets one now, under the next number, with
// its row in the wholesale trade book, so that the lots and the article
// cards still agree. A lot that is gone changes nothing. Runs inside the
// caller's transaction; fails as a core::PostingError of "Greška kod
// upisa stavke izmjene cijena.".
void UpisiIzmjenuCijeneStavke(db::Database &db, const CorrectedDocument &document, int artikal, int brojPrimke);

} // namespace velto::sales
