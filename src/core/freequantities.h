#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velto::db {
class Database;
}

namespace velto::core {

// Sets the free quantity of every stock lot (NABAVE.KOLICINA_PRIVREMENO)
// back to its quantity on hand less what the open article lines of sales
// documents still hold, in this and every other program instance. Such a
// line (STAVKE_RACUNA_PRIVREMENO, TIP_STAVKE 'ART') holds its quantity of
// the lot of its year, receiving note and article in the stock warehouse
// of its own warehouse (SKLADISTE_ZALIHA, or the warehouse itself when it
// names none). A line of a write-off, stock removal, new transfer or
// specifikacija being entered holds its quantity of the lot it names in its
// own warehouse. Lines left behind by a program that ended abnormally go on
// holding until their code's lines are deleted. The article lines of
// posted till receipts whose goods leave the lots only at the end of the
// day (those waiting for the deferred deduction, and the detailed ones
// waiting for the summing) hold theirs of the lot they name in their own
// warehouse, where the day's end takes them off; when book 1 takes nothing
// off stock, no goods came over and they hold the stock warehouse's lot
// (the book keeps that setting while they wait).
void resetFreeQuantities(db::Database &db);

// A stock lot: its warehouse, year, receiving note and article.
struct HeldLot
{
    QVariant skladiste, godina, brojPrimke, sifraArtikla;
};

// The same for the given lots only, leaving every other lot as it is.
void resetFreeQuantities(db::Database &db, const QList<HeldLot> &lots);

// The same for the lots that the lines of the codes in the given tables of
// temporary lines hold, as though those lines were gone: they give back
// what they hold before they are deleted. Of the tables, those of sales
// documents and the till (STAVKE_RACUNA_PRIVREMENO), write-offs, stock
// removals, new transfers and specifikacije hold lots; the others hold nothing. The
// held lots are found first through the lines' codes, and only they are
// recounted, by their keys: nothing is read of the lots when the lines
// hold none. A few statements however many lots the lines hold.
void giveBackHoldsOf(db::Database &db, const QStringList &lines, const QList<int> &codes);

struct RecountStatement
{
    QString sql;
    QVariantList values;
};

// The statements that find the lots the lines of the codes in the given
// tables hold (one for each table that holds lots, through its codes'
// index), each selecting the four key columns of a held lot.
QList<RecountStatement> lotsHeldByStatements(const QStringList &lines, const QList<int> &codes);
// Those lots, each once.
QList<HeldLot> lotsHeldBy(db::Database &db, const QStringList &lines, const QList<int> &codes);

// The lots a recount sets: every lot, one lot, or those the lines of some
// codes in some tables of temporary lines hold.
struct Recount
{
    enum class Lots { Every, One, HeldBy };
    Lots lots = Lots::Every;
    HeldLot lot; // of One
    // Of HeldBy: the tables whose lines of the codes count as gone, and
    // the lots they hold (lotsHeldBy).
    QStringList lines;
    QList<int> codes;
    QList<HeldLot> held;

    static Recount of(const HeldLot &lot);
    static Recount heldBy(const QStringList &lines, const QList<int> &codes, const QList<HeldLot> &held);
};

// The statements of a recount, the receipts waiting for the day's end
// aside: the first sets the free quantity of the recounted lots to their
// quantity on hand, each other reads the lot and quantity of the open
// lines of one table that hold them.
QList<RecountStatement> freeQuantityRecount(const Recount &recount);

// The lots a line of warehouse `skladiste` may hold of a receiving note's
// article: its own warehouse's and its stock warehouse's.
QList<HeldLot> lotsALineMayHold(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal);

// What those posted receipts waiting for the day's end hold of one lot: a
// lot made while they wait (a line entered without stock, the goods come
// since) is free only for the rest.
double owedByWaitingReceipts(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal);

// Its statements, each a sum of what the waiting receipts of one kind owe:
// they seek the receipts among the waiting ones alone, whatever the year
// holds besides.
QList<RecountStatement> owedByWaitingReceiptsSql(
    db::Database &db, int skladiste, int godina, int brojPrimke, int artikal);

// Whether posted receipts waiting for the day's end could owe anything to
// a lot of the warehouse in the year: a receipt of the warehouse, or of
// one selling its stock, still waits. A posting making many lots asks it
// once and asks owedByWaitingReceipts of each lot only when one waits.
bool receiptsMayOweLotsOf(db::Database &db, int skladiste, int godina);

// Its statements, one per kind of waiting receipt, each sought among the
// waiting ones by warehouse and year.
QList<RecountStatement> receiptsMayOweLotsOfSql(db::Database &db, int skladiste, int godina);

// Whether posted receipts of book `ira` still owe goods to their lots,
// waiting for the deferred deduction or the summing: the lot each holds
// followed whether the book took goods off stock when it was posted.
bool receiptsOweTheirLots(db::Database &db, int ira);

} // namespace velto::core
