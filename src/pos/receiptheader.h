#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

namespace velto::stock {
struct AutomaticDocuments;
}

namespace velto::pos {

struct ReceiptPosting;

// A posted header of book 1, as the till and the handed-over invoices
// write it. The number goes as text into OTPREMNICA and "POZIV NA BROJ";
// the company's account and the book's last trade-book row (RBR_TK) are
// read when it is written.
struct ReceiptHeaderRow
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    bool skida = false;
    bool naknadnoSkidanje = false;
    QDate datum;
    int kupac = 0;
    int uvjetProdaje = 1;
    QVariant isporukaNaziv;
    QVariant isporukaAdresa;
    QVariant isporukaMjesto;
    QVariant datumIsporuke; // ISO text, or null
    QVariant nacinIsporuke; // null when not told
    int rokPlacanja = 0;    // days
    QDate dospijece;
    QString nacinPlacanja;
    int izmjenaCijena = 0;
    QString korisnik;
};

// Appends the header to RACUNI, or to RACUNI_DETALJNO when `detaljno`.
void upisiZaglavljeRacuna(db::Database &db, const ReceiptHeaderRow &row, bool detaljno);

// The receipt's row in the wholesale trade book: "1RAČUN", its sales value
// and tax from the till's article lines, the stock's running value lowered
// by the sales value. Returns the row's RBR. Fails as
// "Greška kod knjiženja u trgovačku knjigu veleprodaje".
int KnjiziUTrgovackuKnjigu(db::Database &db, const ReceiptPosting &p, int brojRacuna);

// The receipt's header in RACUNI, or in RACUNI_DETALJNO while retail
// receipts are summed. `skida`: book 1 takes goods off stock. Fails as
// "Greška kod knjiženja zaglavlja računa".
void KnjiziZaglavljeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skida, const stock::AutomaticDocuments &automatski);

} // namespace velto::pos
