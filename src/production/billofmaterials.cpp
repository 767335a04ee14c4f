/*
 * Turns the making of a composite article into temporary rows: cost lines and materials for a work
 * order, and one product line for a receiving note. The bill is looked up first, then the costs
 * are copied, each part is drawn from stock lots, and the product is written last. The lots in
 * NABAVE are never changed here, so what was already drawn from one is known only from the rows
 * under the same work-order code, and repeated calls under that code build on each other. Errors
 * leave as core::PostingError, and rows written before one are left to the caller's transaction.
 */
#include "production/billofmaterials.h"

#include "core/money.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/croatian.h"
#include "db/database.h"

#include <QList>
#include <QVariant>

namespace velto::production {

namespace {

// Receiving notes of finished products are numbered as type 3.
constexpr int tipPrimkeProizvoda = 3;

// One stock lot as read from NABAVE, with both prices per unit. lotFrom fills the fields by
// position, so their order has to follow the first columns of lotColumns.
struct Lot
{
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double veleprodajnaCijena = 0;
};

using Part = DioSastavnice;

// Where the materials go: the work order in the making under its code.
struct WorkOrder
{
    // A reference, so the order must not outlive the connection. The struct is filled by position
    // in UpisiSastavnicuURadniNalog, and the four integers after this one would change places
    // without a compile error if they were reordered.
    db::Database &db;
    int skladiste;
    int godina;
    int broj;
    int multiuser;
};

Lot lotFrom(const QSqlQuery &q)
{
    return { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble() };
}

// The common start of both lot queries; each caller appends its WHERE, hence the space at the end.
// The price columns are quoted because their names contain a space.
const QString lotColumns = QStringLiteral(
    "SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA FROM NABAVE ");

// The lots of the article in the warehouse and year in lot order, those
// with no quantity left out (a negative one counts).
QList<Lot> lotsWithQuantity(const WorkOrder &order, int sifraArtikla)
{
    // The order matters beyond display: takePart empties the lots in this sequence, so the lowest
    // receiving-note number is used first.
    QSqlQuery q = order.db.exec(
        lotColumns + QStringLiteral("WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
        { order.skladiste, order.godina, sifraArtikla });
    QList<Lot> lots;
    while (q.next()) {
        const Lot lot = lotFrom(q);
        // Rounding first makes a tiny remainder of floating-point arithmetic count as an empty
        // lot, which would otherwise get a material row of next to nothing.
        if (core::round10(lot.kolicina) != 0)
            lots.append(lot);
    }
    return lots;
}

// Unlike lotsWithQuantity this returns a lot of quantity 0 too; nullopt means that there is no
// such row. takePart answers both a missing lot and one that is too small with the same shortage.
std::optional<Lot> namedLot(const WorkOrder &order, int sifraArtikla, int brojPrimke)
{
    QSqlQuery q = order.db.exec(
        lotColumns + QStringLiteral("WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { order.skladiste, order.godina, brojPrimke, sifraArtikla });
    if (!q.next())
        return std::nullopt;
    return lotFrom(q);
}

[[noreturn]] void shortage(const Part &part)
{
    throw core::PostingError(upisStavkeRadnogNaloga, QStringLiteral("Nedovoljna količina artikla %1.").arg(part.naziv));
}

// Takes what the lot can give of the need into the part's row of that lot,
// adding to the row an earlier product under the same code made: the row
// holds at most the whole lot. Lowers the need by what was taken.
void takeFromLot(const WorkOrder &order, const Part &part, const Lot &lot, double &need)
{
    // The order of these values is that of the WHERE placeholders in the SELECT and in the UPDATE
    // below, which binds them after the amounts.
    const QVariantList key { order.multiuser, part.sifra, lot.brojPrimke, order.skladiste, order.godina };
    QSqlQuery existing
        = order.db.exec(QStringLiteral("SELECT KOLICINA FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                       "AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? AND SKLADISTE = ? AND GODINA = ?"),
            key);
    const bool found = existing.next();
    // What earlier calls, or an earlier line for the same article, took from this lot under this
    // code. NABAVE still shows the full quantity, so this amount has to be counted against the
    // lot.
    const double before = found ? existing.value(0).toDouble() : 0;
    double kolicina = 0;
    // The lot has to cover the earlier and the new amount together. With a lot of 10, 4 taken
    // before and a need of 3, the row becomes 7 and the need 0. With 8 taken before and a need of
    // 5, the row becomes 10 and 13 - 10 = 3 is left for the next lot.
    if (core::coversQuantity(lot.kolicina, before + need)) {
        kolicina = before + need;
        need = 0;
    } else {
        // A negative lot raises the need: a lot of -2 against a need of 5 gives a row of -2 and
        // leaves 7 to find, so the rows still add up to 5.
        need = core::sumQuantities(before + need, -lot.kolicina);
        kolicina = found ? core::round10(lot.kolicina) : lot.kolicina;
    }

    // The values are worked out from the whole quantity of the row, not from the share just added,
    // because the UPDATE replaces the old amounts: 7 at 2.5 is stored as 17.5.
    const QVariantList amounts { kolicina, lot.nabavnaCijena, kolicina * lot.nabavnaCijena, lot.veleprodajnaCijena,
        kolicina * lot.veleprodajnaCijena };
    if (found) {
        order.db.exec(QStringLiteral("UPDATE STAVKE_RADNIH_NALOGA_PRIVREMENO SET KOLICINA = ?, NABAVNA_CIJENA = ?, "
                                     "NABAVNA_VRIJEDNOST = ?, PRODAJNA_CIJENA = ?, PRODAJNA_VRIJEDNOST = ? "
                                     "WHERE Multiuser_sifra = ? AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? "
                                     "AND SKLADISTE = ? AND GODINA = ?"),
            amounts + key);
        return;
    }
    // The amounts sit between the article and the note number, so the column list, the five
    // amounts and the two lists around them have to change together.
    order.db.exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_PRIVREMENO (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, "
                                 "SIFRA_ARTIKLA, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, "
                                 "PRODAJNA_VRIJEDNOST, BROJ_PRIMKE, Multiuser_sifra) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList { order.skladiste, order.godina, order.broj, part.sifra } + amounts
            + QVariantList { lot.brojPrimke, order.multiuser });
}

// A part that names its lot is taken from that lot alone, which must hold
// the whole need; what an earlier product under the same code took from it
// may leave this one short, and the rest is then taken from nowhere.
// Otherwise the lots give the need one after another.
void takePart(const WorkOrder &order, const Part &part, double kolicinaProizvoda)
{
    // The bill gives the quantity for one unit of the product: 0.5 per unit and 4 units need 2.
    double need = part.kolicina * kolicinaProizvoda;
    if (!part.brojPrimke.isNull()) {
        const std::optional<Lot> lot = namedLot(order, part.sifra, part.brojPrimke.toInt());
        if (!lot || !core::coversQuantity(lot->kolicina, need))
            shortage(part);
        takeFromLot(order, part, *lot, need);
        return;
    }
    const QList<Lot> lots = lotsWithQuantity(order, part.sifra);
    for (const Lot &lot : lots) {
        takeFromLot(order, part, lot, need);
        // takeFromLot sets the need to exactly 0 once a lot covers it, so this comparison needs no
        // tolerance.
        if (need <= 0)
            return;
    }
    // Reached when the lots are used up with some need left, and also when the article has no lots
    // at all, even for a need of 0.
    shortage(part);
}

// Serves the error text only: an article that is missing or has no name is shown by its number.
QString articleName(db::Database &db, int sifraArtikla)
{
    const QVariant naziv = db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { sifraArtikla });
    return naziv.isNull() ? QString::number(sifraArtikla) : naziv.toString();
}

// The first bill of the article; an article may carry two.
int firstBill(db::Database &db, int sifraArtikla)
{
    // The lowest bill number wins, so the choice is the same on each call. The join makes a bill
    // whose article is gone from ARTIKLI count as no bill.
    const QVariant bill = db.scalar(QStringLiteral("SELECT S.SIFRA_SASTAVNICE FROM SASTAVNICE S "
                                                   "INNER JOIN ARTIKLI A ON A.SIFRA = S.SIFRA_ARTIKLA "
                                                   "WHERE S.SIFRA_ARTIKLA = ? ORDER BY S.SIFRA_SASTAVNICE LIMIT 1"),
        { sifraArtikla });
    if (bill.isNull())
        throw core::PostingError(
            upisStavkeRadnogNaloga, QStringLiteral("Artikal %1 nema sastavnicu.").arg(articleName(db, sifraArtikla)));
    return bill.toInt();
}

// The cost lines of every bill of the article, never merged, each naming
// the product so that its removal finds them.
void writeCosts(const WorkOrder &order, int sifraArtikla, double kolicina)
{
    // Quantity and value grow with the units made while the price stays: a line of 2 at 3.5 with
    // value 7 becomes 8 at 3.5 with value 28 for 4 units. The value comes from the stored column
    // and is not worked out again from the price.
    QSqlQuery costs = order.db.exec(QStringLiteral("SELECT T.OPIS, T.KOLICINA, T.CIJENA, T.VRIJEDNOST "
                                                   "FROM STAVKE_SASTAVNICA_TROSKOVI T INNER JOIN SASTAVNICE S "
                                                   "ON S.SIFRA_SASTAVNICE = T.SIFRA_SASTAVNICE "
                                                   "WHERE S.SIFRA_ARTIKLA = ? ORDER BY S.SIFRA_SASTAVNICE"),
        { sifraArtikla });
    // All rows are collected before the first insert, so that reading has ended when writing on
    // the same connection begins.
    QList<QVariantList> rows;
    while (costs.next())
        rows.append({ order.skladiste, order.godina, order.broj, costs.value(0), kolicina * costs.value(1).toDouble(),
            costs.value(2).toDouble(), kolicina * costs.value(3).toDouble(), sifraArtikla, order.multiuser });
    for (const QVariantList &row : rows)
        order.db.exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO (SKLADISTE, GODINA, "
                                     "BROJ_RADNOG_NALOGA, OPIS, KOLICINA, CIJENA, VRIJEDNOST, GOT_PR_SIFRA, "
                                     "Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            row);
}

// A percentage of a base that may be 0 (materials that cost nothing, a
// quantity of 0): 0 then, as no share can be told.
double percentOver(double value, double base)
{
    // Tells by how much the value exceeds the base: 12 over 10 gives 20, and 8 over 10 gives -20.
    // The base is rounded before the test, so a remainder close to 0 does not produce a huge
    // percentage.
    return core::round10(base) == 0 ? 0 : (value / base - 1) * 100;
}

// What the receiving-note line needs. The warehouse and the code are those of the note, not of the
// work order, and the prices are for one unit. It is filled by position, so the order of the
// fields is fixed by the call in UpisiSastavnicuURadniNalog.
struct Product
{
    int sifra;
    int skladiste;
    int godina;
    int multiuser;
    double kolicina;
    double cijenaMaterijala;
    double zavisniTroskovi;
    double prodajnaCijena;
    double maloprodajnaMarza;
};

void writeProduct(db::Database &db, const Product &p)
{
    // This number is part of the search for a duplicate below, so an earlier line of the article
    // under the same code is refused when it carries the same note number.
    const int brojPrimke = core::NoviBrojPrimke(db, p.skladiste, p.godina, tipPrimkeProizvoda);
    // One line per article, note and code: the product made twice under
    // one code is refused.
    if (db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                                 "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
              { p.multiuser, p.skladiste, p.godina, brojPrimke, p.sifra })
            .isValid())
        throw core::PostingError(stavkaVecUpisana, stavkaVecUpisana);
    // MAX over no rows is null and reads as 0, so the first line gets 1. Neither year nor note
    // number narrows the search: the lines are counted through for the code and the warehouse.
    const int rbr = db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKE_PRIVREMENO "
                                             "WHERE Multiuser_sifra = ? AND SKLADISTE = ?"),
                          { p.multiuser, p.skladiste })
                        .toInt()
        + 1;

    // For 4 units with material at 10, dependent costs of 2 and a selling price of 15, the
    // purchase price is 12 and its value 48, the selling value 60, the dependent costs 20 % or 8,
    // and the margin 25 % or 12.
    const double q = p.kolicina;
    const double f = p.cijenaMaterijala;
    const double nabavnaCijena = f + p.zavisniTroskovi;
    const double nabavnaVrijednost = nabavnaCijena * q;
    const double vrijednost = q * p.prodajnaCijena;
    // The discount is written as 0, which is why the net invoice price and value repeat the
    // invoice ones.
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                           "KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, "
                           "NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, "
                           "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, "
                           "RBR_STAVKE, Multiuser_sifra) "
                           "VALUES (?, ?, ?, 'ART', ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { p.skladiste, p.godina, brojPrimke, p.sifra, q, f, f * q, f, f * q, percentOver(nabavnaCijena, f),
            q * p.zavisniTroskovi, nabavnaCijena, nabavnaVrijednost, percentOver(vrijednost, nabavnaVrijednost),
            vrijednost - nabavnaVrijednost, p.prodajnaCijena, vrijednost, p.maloprodajnaMarza, rbr, p.multiuser });
}

// The order by name is also the order in which the parts are taken, so with several parts short it
// decides which one the error names. A part whose article is missing from ARTIKLI drops out
// through the join.
QList<Part> partsOf(db::Database &db, int sifraSastavnice)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT A.SIFRA, A.NAZIV, P.KOLICINA, P.BROJ_PRIMKE FROM STAVKE_SASTAVNICA P "
                                         "INNER JOIN ARTIKLI A ON A.SIFRA = P.SIFRA_DIJELA "
                                         "WHERE P.SIFRA_SASTAVNICE = ? ORDER BY ")
            + db::croatianOrder(QStringLiteral("A.NAZIV")),
        { sifraSastavnice });
    QList<Part> parts;
    // A NULL note number has to stay a null QVariant: turned into an integer it would be 0, and
    // takePart would look for a lot of that number.
    while (q.next())
        parts.append({ q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(),
            q.value(3).isNull() ? QVariant() : QVariant(q.value(3).toInt()) });
    return parts;
}

} // namespace

double MarzaProizvoda(db::Database &db, int skladistePrimke, int godina, int sifraArtikla)
{
    const QVariant lot = db.scalar(QStringLiteral("SELECT MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = ? "
                                                  "AND GODINA = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE LIMIT 1"),
        { skladistePrimke, godina, sifraArtikla });
    // Asks whether a lot was found, not how large its margin is: a margin of 0 on the first lot is
    // used and does not lead on to the group. Without a lot and without a matching group the
    // result is 0.
    if (lot.isValid())
        return lot.toDouble();
    return db
        .scalar(QStringLiteral("SELECT G.MALOPRODAJNA_MARZA FROM ARTIKLI A INNER JOIN GRUPE_A G ON G.SIFRA = A.GRUPA_A "
                               "WHERE A.SIFRA = ?"),
            { sifraArtikla })
        .toDouble();
}

// Uses the same two steps as the posting below, so the parts listed are those that
// UpisiSastavnicuURadniNalog would take.
QList<DioSastavnice> DijeloviSastavnice(db::Database &db, int sifraArtikla)
{
    return partsOf(db, firstBill(db, sifraArtikla));
}

void UpisiSastavnicuURadniNalog(db::Database &db, int sifraArtikla, int skladisteRadnogNaloga, int skladistePrimke,
    int brojRadnogNaloga, int multiuserRadnogNaloga, int multiuserPrimke, double kolicina, double cijenaMaterijala,
    double zavisniTroskovi, double prodajnaCijena, int godinaKnjizenja)
{
    try {
        const WorkOrder order { db, skladisteRadnogNaloga, godinaKnjizenja, brojRadnogNaloga, multiuserRadnogNaloga };
        // Looked up before anything is written, so an article without a bill fails with no rows
        // left behind.
        const int bill = firstBill(db, sifraArtikla);
        writeCosts(order, sifraArtikla, kolicina);
        // A bill of cost lines alone makes its product of no material.
        for (const Part &part : partsOf(db, bill))
            takePart(order, part, kolicina);
        // The product comes last, so its refusal as a duplicate happens after the costs and
        // materials were added; the caller has to roll back to be rid of them.
        writeProduct(db,
            { sifraArtikla, skladistePrimke, godinaKnjizenja, multiuserPrimke, kolicina, cijenaMaterijala,
                zavisniTroskovi, prodajnaCijena, MarzaProizvoda(db, skladistePrimke, godinaKnjizenja, sifraArtikla) });
    } catch (const core::PostingError &) {
        // Passed on as it is, so that a duplicate product keeps the step stavkaVecUpisana. Other
        // errors get the work-order step below, with their message and detail kept.
        throw;
    } catch (const Error &e) {
        throw core::PostingError(upisStavkeRadnogNaloga, e.message(), e.detail());
    }
}

} // namespace velto::production
