#pragma once

namespace velto::db {
class Database;
}

namespace velto::stock {

// The values of a receiving-note item as the item dialog or the price
// calculation gives them, from quantity to selling value.
struct ReceivingItemValues
{
    double kolicina, fakturnaCijena, fakturnaVrijednost, rabatPosto, rabatIznos, nettoFakturnaCijena,
        nettoFakturnaVrijednost, carinaPosto, carinaIznos, spedicijaPosto, spedicijaIznos, ztrPosto, ztrIznos,
        nabavnaCijena, nabavnaVrijednost, cijena, vrijednost;
};

// Refuses a purchase price of 0 (to 10 decimals) for the article's item,
// with the reason as velto::Error.
void refuseZeroPurchasePrice(int sifraArtikla, double nabavnaCijena);

// Changes one article item of a posted receiving note and brings the lot
// and every later document of the article into line with its new prices,
// by the stock method the note was posted under (not the company's
// current one): under "FIFO" the lines taken from the note's own lot and
// the lot (PrenesiCijeneNabave), under the other methods the replay of the
// article's year (PreracunajCijeneArtikla). The selling side is carried
// only when the selling price changed (beyond 10 decimals); goods already
// sold from the lot then refuse the change.
//
// The item keeps its own retail margin. A purchase price of 0 is refused:
// every margin taken on the goods would divide by it. So is a change of a
// cancelled note or of a storno note (stock/cancellednotes.h). The note's
// row of the wholesale trade book changes by the change of the item's
// selling value, so the book stays equal to the stock. The lot's
// quantities and the note's header stay as they are; a changed quantity
// is refused.
//
// Runs inside the caller's transaction; fails as a core::PostingError of
// "Greška kod promjene stavke artikla." whose message is the cause, and
// leaves the undoing to the caller's rollback.
void IzmijeniStavkuPrimke(
    db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla, const ReceivingItemValues &v);

} // namespace velto::stock
