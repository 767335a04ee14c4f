#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// Goods on stock are held in lots, the rows of NABAVE: a quantity on hand,
// the quantity still free for open documents (KOLICINA_PRIVREMENO), a
// purchase price, a wholesale selling price and a retail margin. The
// company's stock method decides how goods come in:
//  - "FIFO": every receiving note gives the article a lot of its own
//    (BROJ_PRIMKE = the note's number) with the note's prices;
//  - "Prosječna cijena": one lot per warehouse, year and article
//    (BROJ_PRIMKE 0) whose prices are averaged by quantity;
//  - "Zadnja cijena": one lot as well, the purchase price averaged, the
//    selling price replaced by the last receipt's; a change of the selling
//    price of goods on hand makes an automatic price change (see
//    automaticpricechange.h) that carries the change of the stock's value
//    into the wholesale trade book.
// A lot whose quantity the goods would bring to zero keeps its prices, so
// goods at other prices are refused there: no value may stay on a lot that
// holds nothing. A line added to a posted note under "Zadnja cijena" may
// still give such a lot its selling price, as its price change carries the
// difference. A lot they make is free but for what till receipts waiting
// for the day's end owe it (core::owedByWaitingReceipts).
//
// The routines run inside the caller's posting transaction and begin none;
// they fail as core::PostingError and nothing they wrote survives the
// caller's rollback.
namespace velto::stock {

inline const QString metodaFifo = QStringLiteral("FIFO");
inline const QString metodaProsjecnaCijena = QStringLiteral("Prosječna cijena");
inline const QString metodaZadnjaCijena = QStringLiteral("Zadnja cijena");

// Posts the article items that `multiuser` holds in STAVKE_PRIMKE_PRIVREMENO
// (already numbered and copied into STAVKE_PRIMKI, the note's header and
// trade-book row written) into the lots. Under "Zadnja cijena" the lots
// whose goods on hand change selling price become the rows of one price
// change of the posting, numbered in `godinaKnjizenja`, linked to the note
// and dated `datum`, whose trade-book row follows the note's, its rows'
// tax groups completed (with any other price-change row's left without).
//
// `storniranaPrimka` names the receiving note that this posting cancels
// (0: none). Under "FIFO" a negative item of such a posting takes its goods
// off that note's lot, so that cancelled goods can no longer be sold from
// it; the lot must still hold them.
//
// Fails as "Greška kod knjiženja nabave": the code holds no article item,
// an article comes twice under "FIFO", a zero total at other prices.
void KnjiziNabave(db::Database &db, int multiuser, const QDate &datum, int godinaKnjizenja,
    const QString &skladisnaMetoda, int storniranaPrimka = 0);

// Posts one article of a receiving note that already exists (a line added
// to a posted note, a note filled line by line) into the lots of the
// warehouse and year. A retail margin of exactly 0 stands for the
// article group's. Under "Zadnja cijena" a changed selling price becomes a
// row of the note's price change, which is made (with its trade-book row)
// when the note has none yet; the row's value goes into that trade-book
// row. Returns the retail margin used.
//
// Fails as "Greška kod upisa nove nabave artikla.": no such article, note
// or (for margin 0) article group, the article already in a lot of the
// note under "FIFO", a zero total at another purchase price (or, except
// under "Zadnja cijena", selling price).
double KnjiziNabavuArtikla(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
    double kolicina, double nabavnaCijena, double prodajnaCijena, double maloprodajnaMarza, const QDate &datum,
    const QString &skladisnaMetoda);

// Undoes a price change on the lots: every lot it names gets back the old
// selling price the change recorded, whatever it holds now; lots that no
// longer exist are skipped. Only the selling price changes. A failure
// reaches the caller, whose rollback restores every lot.
void VratiStareCijeneIzmjene(db::Database &db, int skladiste, int godina, int brojIzmjeneCijena);

} // namespace velto::stock
