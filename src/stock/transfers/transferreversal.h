#pragma once

namespace velto::db {
class Database;
}

// Taking back what a posted transfer did: one line (the window's
// "Brisanje" under correction) or the whole transfer (storno from the
// list of transfers). Both sides move in one transaction, the caller's:
// the goods go back onto their source lots (quantity on hand and free
// quantity), and the target receiving note loses them under its own
// guards, so that a refusal on either side leaves both warehouses as they
// were. Refusals and failures throw velto::Error with the message the
// user reads; the caller rolls back.
namespace velto::stock {

struct PostedTransferKey
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
};

// Whether a transfer is posted under this key.
bool JeKnjizenaMeduskladisnica(db::Database &db, const PostedTransferKey &key);

// Deletes the line of the article and lot: the source lot gets its goods
// back, the transfer's trade-book row its value, and the target note loses
// the article's line with its goods (see ObrisiStavkuPrimke). Refused when
// the lot's selling price changed after the transfer, a stock-taking after
// it counted the lot, or the target warehouse has used the goods; also when
// the article is on several lines, which its one note line gathers.
void ObrisiStavkuMeduskladisnice(
    db::Database &db, const PostedTransferKey &key, int artikal, int brojPrimke, bool debugMode);

// Whether the receiving note the transfer made in the target warehouse is
// still there; false as well for a transfer that is not.
bool PostojiOdredisnaPrimka(db::Database &db, const PostedTransferKey &key);

// Cancels the transfer: deletes its target note (see ObrisiPrimku; one
// already gone is passed over), gives every line's goods back to its lot,
// deletes its trade-book row (the book's balance rewritten), lines and
// header, and replays the single lots whose purchase price moved since.
// Refused when a lot's selling price changed after the transfer or a
// stock-taking after it counted a lot.
void StornirajMeduskladisnicu(db::Database &db, const PostedTransferKey &key, bool debugMode);

} // namespace velto::stock
