#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::stock {

// Takes a quantity off one lot's goods on hand (KOLICINA; the free
// quantity is left to whoever holds it), the rest rounded to 10 decimals
// so that a shortfall beyond them counts as none. Throws velto::Error
// "Napravljen je storno primke po kojoj je ušao artikal <name>" when the
// lot is gone, "Nedovoljna količina artikla <name>" when it holds too
// little; nothing changes then. A negative quantity gives goods back.
void skiniSLota(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina);

// The same for goods that were priced at the lot's selling price earlier
// in the posting: a lot whose selling price no longer is `prodajnaCijena`
// throws `promijenjenaCijena` and the name after the two tests above.
void skiniSLotaPoCijeni(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina,
    double prodajnaCijena, const QString &promijenjenaCijena = QStringLiteral("Promijenjena je cijena artikla "));

// The same for goods that no open line held: they leave the lot's free
// quantity with them, read and written with its quantity on hand.
void skiniSLotaISlobodnePoCijeni(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal,
    double kolicina, double prodajnaCijena,
    const QString &promijenjenaCijena = QStringLiteral("Promijenjena je cijena artikla "));

// The lot's free quantity (KOLICINA_PRIVREMENO: its quantity on hand less
// what open lines hold of it) falls by the quantity (rises for a negative
// one). A line without a lot (lot 0 under "FIFO") holds nothing: no row is
// written then.
void holdOnLot(db::Database &db, int skladiste, int godina, int lot, int artikal, double kolicina);

// A line that held goods of the lot is gone or holds less: the lot's free
// quantity is counted again from the lines that still hold it, so that
// holds given back leave it exactly as it was, however large or fine the
// quantities were (a difference of doubles would not).
void giveBackHold(db::Database &db, int skladiste, int godina, int lot, int artikal);

// Every article line of the code in the temporary sales lines gives what
// it holds back to its lot in the stock warehouse (counted again as though
// the lines were gone): the document is thrown away.
void releaseHolds(db::Database &db, int multiuser);

// The article's name for the messages of a posting; empty when there is
// no such article.
QString nazivArtiklaPoSifri(db::Database &db, int artikal);

} // namespace velto::stock
