#pragma once

#include "core/itemgridbinding.h"
#include "stock/engine/salesline.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// An article line written straight into a posted sales document opened
// for correction, and its goods taken off their lot. These run inside the
// transaction of the line's acceptance and begin none; each fails as a
// core::PostingError of its step, which the caller's rollback undoes.
namespace velto::sales {

// The posted document: its kind (RacunDetaljno for a detailed retail
// invoice) and key; the multiuser code is not used.
struct CorrectedDocument
{
    core::SalesDocument kind = core::SalesDocument::Racun;
    stock::DocumentLines key;
};

// What the correction reads of the document's header; none for an offer
// or a pro-forma, and when the header is gone.
struct CorrectedHeader
{
    bool skida = false; // an invoice's goods leave stock; always on a delivery note
    int izmjenaCijena = 0; // the price change posted with it, 0 for none
    QDate datum;
    int rbrTk = 0; // its row in the wholesale trade book
    int uvjetProdaje = 0; // an invoice's sales condition; 1 the cash one of retail
};
std::optional<CorrectedHeader> zaglavljeDokumenta(db::Database &db, const CorrectedDocument &document);

// A line of the posted document as it is stored; none when it is not.
struct StoredLine
{
    int rbrStavke = 0;
    double kolicina = 0;
    double cijenaBezRabata = 0;
    double nabavnaCijena = 0;
    double vrijednost = 0; // after the discount, without tax
    double porez = 0;
    double ukupno = 0;
};
std::optional<StoredLine> stavkaDokumenta(
    db::Database &db, const CorrectedDocument &document, const QString &tipStavke, int sifra, int brojPrimke);

// The step each writer fails under.
QString korakUpisaStavke(core::SalesDocument kind);
inline const QString korakSkidanjaKolicine = QStringLiteral("Greška kod skidanja količine artikla.");

// UpisiStavkuNaIspravakRacuna, ...Predracuna, ...Ponude, ...Otpremnice:
// adds the article line, valued as a new line of an open document is, to
// the posted document after its last line of any kind, and returns the
// number it took. The document already holding the article from this lot
// refuses it with "Ova stavka je već upisana.".
int UpisiStavkuNaIspravak(db::Database &db, const CorrectedDocument &document, stock::SalesLine line);

// Takes the line's quantity off its lot in the document's own warehouse
// and year, and off the lot's free quantity with it. A lot that is gone or
// holds too little refuses (stock::skiniSLota's messages).
void SkiniKolicinuSNabave(
    db::Database &db, const CorrectedDocument &document, int artikal, int brojPrimke, double kolicina);

} // namespace velto::sales
