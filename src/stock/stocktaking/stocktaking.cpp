/*
 * Keeps a stock count from its start through posting to deletion. PripremiInventuru() writes a
 * temporary header with running totals, and UpisiPrebrojanuKolicinu() adds a temporary row only
 * for lots really counted, all under the user's multiuser code. ProknjiziInventuru() checks that
 * counted lots have not moved, writes the trade book row and the permanent lines, and sets the
 * lots to the count. IzbrisiInventuru() takes the differences back out of the lots. Each of these
 * runs in one transaction, so an error on the way leaves no half-done count.
 */
#include "stock/stocktaking/stocktaking.h"

#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>
#include <QVariant>

namespace velto::stock {

namespace {

const QString tradeBookStep = QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje");
const QString postingStepText = QStringLiteral("Greška kod knjiženja inventure");
// Marks the trade book row at posting and finds it again at deletion, so both must use the same
// text.
const QString tipDokumenta = QStringLiteral("INVENTURA");

// The lot holds the counted quantity; its free quantity moves by as much,
// so that what open lines hold of it stays held.
void setLotQuantity(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina)
{
    // Both right-hand sides see the old KOLICINA. A lot of 10 with 7 free, set to 8, gets 7 + 8 -
    // 10 = 5 free: the 3 held by open lines stay held. A null free quantity counts as 0.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = COALESCE(KOLICINA_PRIVREMENO, 0) + ? - KOLICINA, "
                           "KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { kolicina, kolicina, skladiste, godina, brojPrimke, artikal });
}

// A lot of the code's count as it stands: the row of a lot counted, else
// the lot with its counted quantity as the count began it.
struct CountRow
{
    // Decides whether the counted quantity updates a row or inserts one. countRow() fills the
    // struct by position, so the order of the fields matters.
    bool counted = false;
    double stvarnoKolicina = 0;
    double knjiznoKolicina = 0;
    double nCijena = 0;
    double vCijena = 0;
};

// Looks first for a temporary row, then falls back to the lot joined with the user's count header.
// It throws when neither gives a row, so a count that was not prepared is refused in the same way
// as an unknown lot.
CountRow countRow(db::Database &db, int skladiste, int godina, int broj, int multiuser, const CountedLot &lot)
{
    const QString refused = QStringLiteral("Ovaj artikal ne može biti upisan jer nije bio zaprimljen nijednom primkom.");
    // A row numbered 0 is a lot that came after the count began.
    QSqlQuery row = db.select(QStringLiteral("SELECT BROJ_INVENTURE, STVARNO_KOLICINA, KNJIZNO_KOLICINA, N_CIJENA, "
                                             "V_CIJENA FROM STAVKE_INVENTURA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                             "AND SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE IN (0, ?) "
                                             "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { multiuser, skladiste, godina, broj, lot.brojPrimke, lot.sifraArtikla });
    if (row.next()) {
        if (row.value(0).toInt() == 0)
            throw Error(refused);
        return { true, row.value(1).toDouble(), row.value(2).toDouble(), row.value(3).toDouble(),
            row.value(4).toDouble() };
    }
    // A preset quantity replaces the lot's own as the counted one, but not as the book one: a lot
    // of 12 with preset 0 starts as counted 0, book 12. Without a preset both are 12.
    QSqlQuery q = db.select(QStringLiteral("SELECT COALESCE(C.POSTAVLJENA_KOLICINA, N.KOLICINA), N.KOLICINA, "
                                           "N.\"NABAVNA CIJENA\", N.\"VELEPRODAJNA CIJENA\" FROM INVENTURE_PRIVREMENO C "
                                           "JOIN NABAVE N ON N.SKLADISTE = C.SKLADISTE AND N.GODINA = C.GODINA "
                                           "WHERE C.Multiuser_sifra = ? AND C.SKLADISTE = ? AND C.GODINA = ? "
                                           "AND C.BROJ_INVENTURE = ? AND N.BROJ_PRIMKE = ? AND N.SIFRA_ARTIKLA = ?"),
        { multiuser, skladiste, godina, broj, lot.brojPrimke, lot.sifraArtikla });
    if (!q.next())
        throw Error(refused);
    return { false, q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble() };
}

// The difference of the whole count at wholesale prices: positive for
// goods found over the book, negative for goods missing.
double countDifference(db::Database &db, int multiuser)
{
    // A lot not counted differs only from a preset quantity: else the
    // counted rows alone are read.
    const bool preset = !db.scalar(QStringLiteral("SELECT POSTAVLJENA_KOLICINA FROM INVENTURE_PRIVREMENO "
                                                  "WHERE Multiuser_sifra = ?"),
                               { multiuser })
                             .isNull();
    // A lot booked at 10 and counted at 8, with a wholesale price of 5, adds 40 - 50 = -10. With
    // no rows the result is 0.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(STVARNO_VRIJEDNOST - KNJIZNO_VRIJEDNOST), 0) FROM %1 "
                               "WHERE Multiuser_sifra = ?")
                    .arg(preset ? QStringLiteral("STAVKE_INVENTURE_U_RADU") : QStringLiteral("STAVKE_INVENTURA_PRIVREMENO")),
            { multiuser })
        .toDouble();
}

// Must run before postCount(), which deletes the temporary rows that the difference is summed
// from. The returned row number is stored in the stock-taking's header as RBR_TK.
int writeTradeBookRow(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, int multiuser)
{
    return core::postingStep(tradeBookStep, [&] {
        TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = tipDokumenta;
        row.brojDokumenta = broj;
        row.datum = datum;
        row.opis = QStringLiteral("INVENTURA %1").arg(broj);
        row.nabavaVrijednost = countDifference(db, multiuser);
        return appendWholesaleRow(db, row);
    });
}

// Every counted lot must still be as the count found it in the book:
// there, with the book quantity exactly and at the same wholesale price.
// A lot not counted is read as it is now.
void refuseMovedLots(db::Database &db, int skladiste, int godina, int multiuser)
{
    // Only rows that differ at all are read: the price is then compared
    // to the tenth decimal.
    QSqlQuery moved = db.select(
        QStringLiteral("SELECT P.SIFRA_ARTIKLA, N.SIFRA_ARTIKLA, COALESCE(P.KNJIZNO_KOLICINA, 0), "
                       "COALESCE(N.KOLICINA, 0), COALESCE(P.V_CIJENA, 0), COALESCE(N.\"VELEPRODAJNA CIJENA\", 0) "
                       "FROM STAVKE_INVENTURA_PRIVREMENO P LEFT JOIN NABAVE N ON N.SKLADISTE = ? AND N.GODINA = ? "
                       "AND N.BROJ_PRIMKE = P.BROJ_PRIMKE AND N.SIFRA_ARTIKLA = P.SIFRA_ARTIKLA "
                       "WHERE P.Multiuser_sifra = ? AND P.BROJ_INVENTURE <> 0 AND (N.SIFRA_ARTIKLA IS NULL "
                       "OR COALESCE(P.KNJIZNO_KOLICINA, 0) <> COALESCE(N.KOLICINA, 0) "
                       "OR COALESCE(P.V_CIJENA, 0) <> COALESCE(N.\"VELEPRODAJNA CIJENA\", 0))"),
        { skladiste, godina, multiuser });
    // A missing lot also reads as quantity 0 through COALESCE, so its absence is tested first;
    // otherwise it would be reported as a changed quantity.
    while (moved.next()) {
        const int artikal = moved.value(0).toInt();
        if (moved.value(1).isNull())
            throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal %1")
                    .arg(nazivArtiklaPoSifri(db, artikal)));
        // The book quantity is the lot's own figure, copied: any change
        // at all means goods moved.
        if (!core::unchanged(moved.value(2).toDouble(), moved.value(3).toDouble()))
            throw Error(QStringLiteral("Količina artikla %1 se promijenila.").arg(nazivArtiklaPoSifri(db, artikal)));
        if (!core::samePrice(moved.value(4).toDouble(), moved.value(5).toDouble()))
            throw Error(QStringLiteral("Promijenjena je cijena artikla %1").arg(nazivArtiklaPoSifri(db, artikal)));
    }
}

// The lots whose posted line differs get its counted quantity, all in one
// statement; the free quantity moves with the lot's, so that what open
// lines hold of it stays held.
void setLots(db::Database &db, int skladiste, int godina, int broj)
{
    // Reads the permanent lines, so they must be inserted beforehand. The lot is overwritten with
    // the count instead of moved by the difference, which is right for counted lots because
    // refuseMovedLots() found them still at their book quantity. Lots whose count equals the book
    // are not touched.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = COALESCE(NABAVE.KOLICINA_PRIVREMENO, 0) "
                           "+ COALESCE(L.STVARNO_KOLICINA, 0) - NABAVE.KOLICINA, KOLICINA = COALESCE(L.STVARNO_KOLICINA, 0) "
                           "FROM STAVKE_INVENTURA L WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.BROJ_INVENTURE = ? "
                           "AND COALESCE(L.KNJIZNO_KOLICINA, 0) <> COALESCE(L.STVARNO_KOLICINA, 0) "
                           "AND NABAVE.SKLADISTE = L.SKLADISTE AND NABAVE.GODINA = L.GODINA "
                           "AND NABAVE.BROJ_PRIMKE = L.BROJ_PRIMKE AND NABAVE.SIFRA_ARTIKLA = L.SIFRA_ARTIKLA"),
        { skladiste, godina, broj });
}

// The order matters: moved lots are refused first, the lines are copied from the temporary data,
// the lots change, and only then are the temporary rows deleted. It relies on the caller's
// transaction to undo the header when a lot is refused.
void postCount(db::Database &db, int skladiste, int godina, int broj, const QDate &datum, int rbrTk, int multiuser)
{
    core::postingStep(postingStepText, [&] {
        db.exec(QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, DATUM, RBR_TK) "
                               "VALUES (?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, db::isoDate(datum), rbrTk });
        refuseMovedLots(db, skladiste, godina, multiuser);
        // The lines are read from the lots before they change.
        db.exec(QStringLiteral("INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, "
                               "SIFRA_ARTIKLA, N_CIJENA, V_CIJENA, KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, "
                               "STVARNO_KOLICINA, STVARNO_VRIJEDNOST) "
                               "SELECT SKLADISTE, GODINA, CAST(? AS INTEGER), BROJ_PRIMKE, SIFRA_ARTIKLA, N_CIJENA, V_CIJENA, "
                               "KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, STVARNO_KOLICINA, STVARNO_VRIJEDNOST "
                               "FROM STAVKE_INVENTURE_U_RADU WHERE Multiuser_sifra = ?"),
            { broj, multiuser });
        setLots(db, skladiste, godina, broj);
        core::ObrisiPrivremene(db, core::PrivremeneStavke::Inventure, multiuser);
        DopuniPorezneGrupe(db, QStringLiteral("STAVKE_INVENTURA"));
    });
}

} // namespace

// Starts the user's count afresh, discarding any unfinished one under the same multiuser code. It
// returns the number of lots in the warehouse and year, and writes the header even when that is 0.
int PripremiInventuru(db::Database &db, int skladiste, int godina, int broj, int multiuser,
    std::optional<double> postavljenaKolicina)
{
    db::Transaction transaction(db);
    core::ObrisiPrivremene(db, core::PrivremeneStavke::Inventure, multiuser);
    // The lines are the lots themselves until counted: the count begins
    // with its totals, read once, a preset quantity multiplying the
    // prices' sums. Values in the list of a SELECT are typed, as a server
    // does not take their type from the columns they go into.
    const QString counted = postavljenaKolicina ? QStringLiteral("CAST(? AS DOUBLE PRECISION)") : QStringLiteral("KOLICINA");
    QVariantList values;
    // Values are bound in order of appearance: a preset fills the two sums in the SELECT list,
    // ahead of warehouse and year. Without one, the two placeholders are absent as well.
    if (postavljenaKolicina)
        values << *postavljenaKolicina << *postavljenaKolicina;
    values << skladiste << godina;
    // With purchase prices 2 and 3 and a preset of 10, the purchase total is 20 + 30 = 50,
    // whatever the lots hold.
    QSqlQuery sums = db.select(QStringLiteral("SELECT COUNT(*), SUM(%1 * \"NABAVNA CIJENA\"), SUM(%1 * \"VELEPRODAJNA CIJENA\") "
                                              "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ?")
                                   .arg(counted),
        values);
    // A sum without grouping gives one row even for an empty warehouse; its null sums then read as
    // 0.
    sums.next();
    const int rows = sums.value(0).toInt();
    // No preset is stored as null, not as 0, because countRow() and countDifference() tell the two
    // apart: a preset of 0 means that an uncounted lot is taken as missing.
    db.exec(QStringLiteral("INSERT INTO INVENTURE_PRIVREMENO (Multiuser_sifra, SKLADISTE, GODINA, BROJ_INVENTURE, "
                           "POSTAVLJENA_KOLICINA, NABAVNA_VRIJEDNOST, PRODAJNA_VRIJEDNOST) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        { multiuser, skladiste, godina, broj,
            postavljenaKolicina ? QVariant(*postavljenaKolicina) : QVariant(QMetaType(QMetaType::Double)),
            sums.value(1).toDouble(), sums.value(2).toDouble() });
    transaction.commit();
    return rows;
}

// Looks for a single row under the multiuser code, since one is enough for a yes.
bool InventuraImaPrebrojano(db::Database &db, int multiuser)
{
    return db.exec(QStringLiteral("SELECT 1 FROM STAVKE_INVENTURA_PRIVREMENO WHERE Multiuser_sifra = ? LIMIT 1"),
                 { multiuser })
        .next();
}

// For a lot not counted yet this is the preset or the lot's own quantity, not 0. An unknown lot
// throws.
double PrebrojanaKolicina(db::Database &db, int skladiste, int godina, int broj, int multiuser,
    const CountedLot &lot)
{
    return countRow(db, skladiste, godina, broj, multiuser, lot).stvarnoKolicina;
}

Prebrojano UpisiPrebrojanuKolicinu(db::Database &db, int skladiste, int godina, int broj, int multiuser,
    const CountedLot &lot, double kolicina, Brojanje brojanje)
{
    db::Transaction transaction(db);
    // Read inside the same transaction as the writes below, because the new quantity and the
    // change of the totals are both worked out from it.
    const CountRow row = countRow(db, skladiste, godina, broj, multiuser, lot);
    // Adding starts from the quantity that stands, even for a first count: 3 added to an uncounted
    // lot of 12 gives 15, or 3 when the preset is 0. Any other mode replaces the quantity.
    const double stvarno = brojanje == Brojanje::Dodaj ? row.stvarnoKolicina + kolicina : kolicina;
    if (row.counted) {
        // Book quantity and prices stay as they were at the first count, since posting compares
        // them with the lot to find goods that moved.
        db.exec(QStringLiteral("UPDATE STAVKE_INVENTURA_PRIVREMENO SET STVARNO_KOLICINA = ?, STVARNO_VRIJEDNOST = ? "
                               "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE = ? "
                               "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { stvarno, stvarno * row.vCijena, multiuser, skladiste, godina, broj, lot.brojPrimke, lot.sifraArtikla });
    } else {
        // First counted: the lot's quantity and prices now are the book.
        db.exec(QStringLiteral("INSERT INTO STAVKE_INVENTURA_PRIVREMENO (SKLADISTE, GODINA, BROJ_INVENTURE, "
                               "BROJ_PRIMKE, SIFRA_ARTIKLA, N_CIJENA, V_CIJENA, KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, "
                               "STVARNO_KOLICINA, STVARNO_VRIJEDNOST, Multiuser_sifra) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, lot.brojPrimke, lot.sifraArtikla, row.nCijena, row.vCijena, row.knjiznoKolicina,
                row.knjiznoKolicina * row.vCijena, stvarno, stvarno * row.vCijena, multiuser });
    }
    // The totals already include this lot at its previous quantity, so only the change is added.
    // Going from 12 to 15 at prices 2 and 3 adds 6 to the purchase total and 9 to the sales total.
    const double razlika = stvarno - row.stvarnoKolicina;
    db.exec(QStringLiteral("UPDATE INVENTURE_PRIVREMENO SET NABAVNA_VRIJEDNOST = NABAVNA_VRIJEDNOST + ?, "
                           "PRODAJNA_VRIJEDNOST = PRODAJNA_VRIJEDNOST + ? WHERE Multiuser_sifra = ?"),
        { razlika * row.nCijena, razlika * row.vCijena, multiuser });
    transaction.commit();
    return { stvarno, stvarno * row.vCijena };
}

// Reads the lot's present book quantity, whatever has been counted or preset, unlike
// PrebrojanaKolicina().
double KolicinaLota(db::Database &db, int skladiste, int godina, const CountedLot &lot)
{
    return db
        .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                               "AND SIFRA_ARTIKLA = ?"),
            { skladiste, godina, lot.brojPrimke, lot.sifraArtikla })
        .toDouble();
}

// Returns the number the count was really posted under. It may differ from the one in the
// temporary rows, so the caller should use this one.
int ProknjiziInventuru(db::Database &db, int skladiste, int godina, int multiuser, const QDate &datum,
    bool debugMode)
{
    db::Transaction transaction(db);
    // Taken under the write lock: another instance's stock-taking posted
    // since the count began has the number shown.
    const int broj = core::NoviBroj(db, core::Dokument::Inventura, skladiste, godina);
    // Values are worked out again from quantity and price before the trade book sums them, so the
    // row and the posted lines rest on the same figures.
    core::postingStep(postingStepText, [&] {
        db.exec(QStringLiteral("UPDATE STAVKE_INVENTURA_PRIVREMENO SET STVARNO_VRIJEDNOST = STVARNO_KOLICINA * V_CIJENA "
                               "WHERE Multiuser_sifra = ?"),
            { multiuser });
    });
    const int rbrTk = writeTradeBookRow(db, skladiste, godina, broj, datum, multiuser);
    postCount(db, skladiste, godina, broj, datum, rbrTk, multiuser);
    // The check runs before the commit, so an error from it undoes the whole posting.
    ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
    return broj;
}

// Undoes a posted stock-taking by its differences, so goods moved since then stay accounted for.
// Refusals are thrown, and the callback decides whether quantities may fall below zero; it runs
// inside the open transaction.
void IzbrisiInventuru(db::Database &db, int skladiste, int godina, int broj,
    const std::function<bool()> &potvrdiIspodNule, bool debugMode)
{
    db::Transaction transaction(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? "
                                 "AND BROJ_INVENTURE = ?"),
              { skladiste, godina, broj })
            .toInt()
        == 0)
        throw Error(QStringLiteral("Ne postoji proknjižena inventura broj %1").arg(broj));

    // The lines with the lots they counted, where those still exist.
    struct Line
    {
        int brojPrimke;
        int artikal;
        double razlika; // counted less book
        double kolicina; // the lot's now
        bool priceMoved;
    };
    QList<Line> lines;
    // The inner join drops lines whose lot no longer exists; there is nothing left to give back
    // for them.
    QSqlQuery q = db.select(
        QStringLiteral("SELECT L.BROJ_PRIMKE, L.SIFRA_ARTIKLA, L.STVARNO_KOLICINA - L.KNJIZNO_KOLICINA, N.KOLICINA, "
                       "L.V_CIJENA, N.\"VELEPRODAJNA CIJENA\", L.N_CIJENA, N.\"NABAVNA CIJENA\" "
                       "FROM STAVKE_INVENTURA L JOIN NABAVE N ON N.SKLADISTE = L.SKLADISTE AND N.GODINA = L.GODINA "
                       "AND N.BROJ_PRIMKE = L.BROJ_PRIMKE AND N.SIFRA_ARTIKLA = L.SIFRA_ARTIKLA "
                       "WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.BROJ_INVENTURE = ?"),
        { skladiste, godina, broj });
    while (q.next()) {
        // A changed wholesale price refuses the deletion, and this loop finishes before the first
        // write.
        if (!core::samePrice(q.value(4).toDouble(), q.value(5).toDouble()))
            throw Error(QStringLiteral("Ovu inventuru nemožete izbrisati jer neki artikal iz inventure više nema "
                                       "istu cijenu na skladištu."));
        // A changed purchase price does not refuse it; the line is only marked so that its
        // article's prices are recomputed at the end.
        lines << Line { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
            !core::samePrice(q.value(6).toDouble(), q.value(7).toDouble()) };
    }

    bool belowZeroAgreed = false;
    QList<int> recost;
    for (const Line &l : lines) {
        // Book 10 counted as 8 is a difference of -2, so a lot now at 5 goes back to 7. Book 10
        // counted as 15 is +5, so a lot now at 3 would fall to -2. Rounding comes before the sign
        // test, so a tiny floating-point residue does not raise the question.
        const double kolicina = core::round10(l.kolicina - l.razlika);
        if (kolicina < 0 && !belowZeroAgreed) {
            if (!potvrdiIspodNule())
                throw Error(QStringLiteral("Ovu inventuru nemožete izbrisati jer bi količine nekih artikala pale "
                                           "ispod nule."));
            // One consent covers the remaining lines, so the user is asked at most once.
            belowZeroAgreed = true;
        }
        if (l.priceMoved && !recost.contains(l.artikal))
            recost << l.artikal;
        // Lots counted exactly as booked gave no difference and are left alone.
        if (l.razlika != 0)
            setLotQuantity(db, skladiste, godina, l.brojPrimke, l.artikal, kolicina);
    }

    // The number of the removed row is what the recalculation of the trade book starts from, so
    // the removal comes first.
    const int row = obrisiRedoveDokumentaVeleprodaje(db, skladiste, godina, tipDokumenta, broj);
    PreracunajKnjiguVeleprodaje(db, skladiste, godina, prviPromijenjeniRbr({ row }));
    // The lines go with their header: the number is free again.
    db.exec(QStringLiteral("DELETE FROM STAVKE_INVENTURA WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE = ?"),
        { skladiste, godina, broj });
    db.exec(QStringLiteral("DELETE FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE = ?"),
        { skladiste, godina, broj });
    // Prices are recomputed only after the lots have their quantities back and the lines are gone.
    // The list holds each article once, even when several of its lots changed price.
    for (const int artikal : recost)
        PreracunajCijeneArtikla(db, skladiste, godina, artikal, false);
    ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

void PromijeniDatumInventure(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    db.exec(QStringLiteral("UPDATE INVENTURE SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE = ?"),
        { db::isoDate(datum), skladiste, godina, broj });
}

QDate DatumInventure(db::Database &db, int skladiste, int godina, int broj)
{
    return db::dateFromIso(db.scalar(
        QStringLiteral("SELECT DATUM FROM INVENTURE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_INVENTURE = ?"),
        { skladiste, godina, broj }));
}

} // namespace velto::stock
