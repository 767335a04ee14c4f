#pragma once

namespace velto::db {
class Database;
}

namespace velto::stock {

// The check a posting runs inside its transaction just before the commit,
// with debug mode on: the stock lots against the article cards (the view
// "3Provjera"), in purchase and in selling value, each pair within 0.004.
// A difference fails as a core::PostingError of "Greška kod provjere."
// whose message says which value differs. Without debug mode it does
// nothing.
void ProvjeriSkladisteIKartice(db::Database &db, bool debugMode);

} // namespace velto::stock
