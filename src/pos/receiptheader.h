#pragma once

namespace velto::db {
class Database;
}

namespace velto::pos {

struct ReceiptPosting;
struct AutomaticDocuments;

// The receipt's row in the wholesale trade book: "1RAČUN", its sales value
// and tax from the till's article lines, the stock's running value lowered
// by the sales value. Returns the row's RBR. Fails as
// "Greška kod knjiženja u trgovačku knjigu veleprodaje".
int KnjiziUTrgovackuKnjigu(db::Database &db, const ReceiptPosting &p, int brojRacuna);

// The receipt's header in RACUNI, or in RACUNI_DETALJNO while retail
// receipts are summed. `skida`: book 1 takes goods off stock. Fails as
// "Greška kod knjiženja zaglavlja računa".
void KnjiziZaglavljeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skida, const AutomaticDocuments &automatski);

// Whether the book of outgoing invoices 1 takes goods off stock.
bool knjigaSkida(db::Database &db);

} // namespace velto::pos
