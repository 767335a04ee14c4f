/*
 * Keeps the lines of transfers still being written and turns them into a posted transfer. Such
 * lines wait in STAVKE_MEDUSKLADISNICA_PRIVREMENO under their owner's multiuser code, while the
 * quantities they claim are held on the lots in NABAVE; adding or removing a line therefore also
 * changes a hold. Posting reads the owner's lines, settles the number, hands them to the posting
 * engine and then deletes them. No function here opens a transaction, so the caller has to supply
 * one for lines, holds and checks to succeed or fail together.
 */
#include "stock/transfers/transferlines.h"

#include "core/freequantities.h"
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/transferposting.h"

#include <QList>
#include <QSqlQuery>

#include <optional>

namespace velto::stock {

namespace {

// What a new line takes over from its lot in NABAVE; columns that are null count as 0.
struct OpenLineLot
{
    double nabavnaCijena = 0;
    double cijena = 0;
    double marza = 0;
};

std::optional<OpenLineLot> openLineLot(db::Database &db, const OpenTransfer &t, int brojPrimke, int artikal)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT COALESCE(\"NABAVNA CIJENA\", 0), COALESCE(\"VELEPRODAJNA CIJENA\", 0), "
                                         "COALESCE(MALOPRODAJNA_MARZA, 0) FROM NABAVE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { t.skladiste, t.godina, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return OpenLineLot { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() };
}

const QString openLineFilter = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ? "
                                       "AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? AND Multiuser_sifra = ?");

// The values stand in the order of the placeholders in openLineFilter, so the two change together.
// In a statement with placeholders of its own before the filter, as in the UPDATE below, this key
// goes last.
QVariantList openLineKey(const OpenTransfer &t, int artikal, int brojPrimke)
{
    return { t.skladiste, t.godina, t.broj, artikal, brojPrimke, t.multiuser };
}

// One more than the owner's highest number in the warehouse and year, so gaps are not refilled: 1,
// 2 and 5 give 6. MAX passes over lines without a number and is null when no line has one, which
// gives 1.
int nextOpenLineNumber(db::Database &db, const OpenTransfer &t)
{
    const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO "
                                                      "WHERE SKLADISTE = ? AND GODINA = ? AND Multiuser_sifra = ?"),
        { t.skladiste, t.godina, t.multiuser });
    return highest.isNull() ? 1 : highest.toInt() + 1;
}

// The code's lines in the order they were entered.
QList<TransferLine> openTransferLines(db::Database &db, int multiuser)
{
    // The CASE puts lines without a number first, wherever the database would sort nulls by
    // itself. Those are the lines UcitajSkladisteUMeduskladisnicu writes; article and note then
    // settle their order.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA, "
                                         "MALOPRODAJNA_MARZA, ODREDISNA_CIJENA, RBR_STAVKE "
                                         "FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                         "ORDER BY CASE WHEN RBR_STAVKE IS NULL THEN 0 ELSE 1 END, RBR_STAVKE, "
                                         "SIFRA_ARTIKLA, BROJ_PRIMKE"),
        { multiuser });
    QList<TransferLine> lines;
    while (q.next()) {
        TransferLine l;
        l.brojPrimke = q.value(1).toInt();
        // Filled by position: article, quantity, the lot's two prices, margin, target price. A
        // change to the selected columns has to be followed here.
        l.goods = { q.value(0).toInt(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble(),
            q.value(5).toDouble(), q.value(6).toDouble() };
        // A line without a number gets 0 here.
        l.rbrStavke = q.value(7).toInt();
        lines << l;
    }
    return lines;
}

} // namespace

// Looks at the owner's own lines only, as the multiuser code is part of the filter; another user's
// line of the same lot does not count.
bool ImaStavkuMeduskladisnice(db::Database &db, const OpenTransfer &t, int artikal, int brojPrimke)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE ") + openLineFilter,
            openLineKey(t, artikal, brojPrimke))
        .isValid();
}

// Adds a quantity of a lot to the transfer: a first entry makes a line, a further one of the same
// article and note is merged into it. Either way the lot must still exist, and its current prices
// and margin are used.
void UpisiStavkuMeduskladisnice(db::Database &db, const OpenTransfer &t, const TransferLineInput &in)
{
    const std::optional<OpenLineLot> lot = openLineLot(db, t, in.brojPrimke, in.artikal);
    if (!lot)
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + nazivArtiklaPoSifri(db, in.artikal));
    const QVariantList key = openLineKey(t, in.artikal, in.brojPrimke);
    QSqlQuery existing = db.exec(QStringLiteral("SELECT KOLICINA, NABAVNA_VRIJEDNOST, VRIJEDNOST, ODREDISNA_VRIJEDNOST "
                                                "FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE ")
            + openLineFilter,
        key);
    if (existing.next()) {
        // The sum is tested, not the input, since a negative quantity may cancel the line: 5 and
        // -5 give 0 and are refused before the division below.
        const double kolicina = core::sumQuantities(existing.value(0).toDouble(), in.kolicina);
        // Prices are values over the quantity: a line of nothing has none.
        if (core::round10(kolicina) == 0)
            throw Error(QStringLiteral("Količina stavke bila bi nula."));
        // Values are added up and the prices derived from them, which gives averages weighted by
        // quantity. With 10 at a target price of 5 and 10 more at 7, the value is 50 + 70 = 120
        // and the new price 120 / 20 = 6.
        const double nabavna = existing.value(1).toDouble() + in.kolicina * lot->nabavnaCijena;
        const double vrijednost = existing.value(2).toDouble() + in.kolicina * lot->cijena;
        const double odredisna = existing.value(3).toDouble() + in.kolicina * in.odredisnaCijena;
        // The result being read is closed before the same row is updated.
        existing.finish();
        db.exec(QStringLiteral("UPDATE STAVKE_MEDUSKLADISNICA_PRIVREMENO SET KOLICINA = ?, NABAVNA_VRIJEDNOST = ?, "
                               "NABAVNA_CIJENA = ?, VRIJEDNOST = ?, CIJENA = ?, ODREDISNA_VRIJEDNOST = ?, "
                               "ODREDISNA_CIJENA = ?, MALOPRODAJNA_MARZA = ? WHERE ")
                + openLineFilter,
            QVariantList { kolicina, nabavna, nabavna / kolicina, vrijednost, vrijednost / kolicina, odredisna,
                odredisna / kolicina, lot->marza }
                + key);
    } else {
        existing.finish();
        if (core::round10(in.kolicina) == 0)
            throw Error(QStringLiteral("Količina stavke bila bi nula."));
        db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                               "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                               "VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, "
                               "Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { t.skladiste, t.godina, t.broj, in.artikal, in.brojPrimke, in.kolicina, lot->nabavnaCijena,
                in.kolicina * lot->nabavnaCijena, lot->cijena, in.kolicina * lot->cijena, in.odredisnaCijena,
                in.kolicina * in.odredisnaCijena, lot->marza, nextOpenLineNumber(db, t), t.multiuser });
    }
    // Holds just the quantity entered now, because the earlier part of a merged line is held
    // already: 3 added to a line of 5 holds 3 more, not 8.
    holdOnLot(db, t.skladiste, t.godina, in.brojPrimke, in.artikal, in.kolicina);
}

// Takes each lot of the warehouse and year with a quantity other than zero into the transfer,
// whole and with its selling price as the target price, and returns how many there were. If the
// transfer already has a line of one such lot, nothing is written.
int UcitajSkladisteUMeduskladisnicu(db::Database &db, const OpenTransfer &t)
{
    // Asked before writing: a refused statement would leave a server's
    // transaction unusable.
    const QVariant taken = db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO P "
                                                    "JOIN NABAVE N ON N.SKLADISTE = P.SKLADISTE AND N.GODINA = P.GODINA "
                                                    "AND N.BROJ_PRIMKE = P.BROJ_PRIMKE AND N.SIFRA_ARTIKLA = P.SIFRA_ARTIKLA "
                                                    "WHERE P.Multiuser_sifra = ? AND P.SKLADISTE = ? AND P.GODINA = ? "
                                                    "AND P.BROJ_MEDUSKLADISNICE = ? AND N.KOLICINA <> 0"),
        { t.multiuser, t.skladiste, t.godina, t.broj });
    if (taken.isValid())
        throw Error(QStringLiteral("Ova stavka je već upisana."));
    // The first four values become constant columns of the inserted lines, and the last two pick
    // the lots.
    const QVariantList owner { t.skladiste, t.godina, t.broj, t.multiuser, t.skladiste, t.godina };
    // Count, insert and hold use the same condition, and none of them changes KOLICINA, so they
    // meet the same lots.
    const int lines = db.scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                               "AND KOLICINA <> 0"),
                            { t.skladiste, t.godina })
                          .toInt();
    // One statement for the lines and one for the holds: a warehouse of many
    // lots goes in as fast as the engine writes them.
    db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                           "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, "
                           "ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, Multiuser_sifra) "
                           "SELECT ?, ?, ?, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", "
                           "KOLICINA * \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", KOLICINA * \"VELEPRODAJNA CIJENA\", "
                           "\"VELEPRODAJNA CIJENA\", KOLICINA * \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA, ? "
                           "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA <> 0"),
        owner);
    // The hold is subtracted: a lot of 8 with KOLICINA_PRIVREMENO null goes to -8. KOLICINA itself
    // stays as it is here.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = COALESCE(KOLICINA_PRIVREMENO, 0) - KOLICINA "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA <> 0"),
        { t.skladiste, t.godina });
    return lines;
}

void ObrisiPrivremenuStavkuMeduskladisnice(db::Database &db, const OpenTransfer &t, int artikal, int brojPrimke)
{
    const QVariantList key = openLineKey(t, artikal, brojPrimke);
    // Read first so that a missing line is reported; the DELETE alone would pass silently over it.
    const QVariant kolicina
        = db.scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE ") + openLineFilter, key);
    if (!kolicina.isValid())
        throw Error(QStringLiteral("Nema označenog artikla za brisanje."));
    db.exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE ") + openLineFilter, key);
    // The call is given the lot but no quantity, and comes once the line is gone.
    giveBackHold(db, t.skladiste, t.godina, brojPrimke, artikal);
}

void ObrisiPrivremeneMeduskladisnice(db::Database &db, int multiuser)
{
    // The lots are counted again, however many the code holds ("Uč. sklad."
    // holds every lot of the warehouse), as though its lines were gone.
    core::giveBackHoldsOf(db, { QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO") }, { multiuser });
    // The code alone decides, so its lines go whatever their warehouse, year or transfer number.
    db.exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
}

// Posts the owner's lines as a transfer and returns the number it got together with the number of
// the receiving note. Target and lines are checked before the first write.
PostedTransfer KnjiziNovuMeduskladisnicu(db::Database &db, const TransferPosting &p)
{
    const OpenTransfer &t = p.transfer;
    // The target must be given, differ from the source and exist; the database is asked only when
    // the first two hold.
    if (p.odrediste == 0 || p.odrediste == t.skladiste
        || !db.scalar(QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?"), { p.odrediste }).isValid())
        throw Error(QStringLiteral("Nije izabrano odredišno skladište !"));
    const QList<TransferLine> lines = openTransferLines(db, t.multiuser);
    if (lines.isEmpty())
        throw Error(QStringLiteral("Međuskladišnica nema stavki."));
    core::ProvjeriSifruDokumenta(db, t.multiuser);

    TransferDocument d;
    d.skladiste = t.skladiste;
    d.godina = t.godina;
    // The number the transfer was opened with is kept if it is positive and not yet posted in this
    // warehouse and year; otherwise NoviBroj supplies one. If 12 has been posted meanwhile, the
    // result carries another number, so callers should use posted.broj.
    const bool taken = t.broj <= 0
        || db.scalar(QStringLiteral("SELECT 1 FROM MEDUSKLADISNICE WHERE SKLADISTE = ? AND GODINA = ? "
                                    "AND BROJ_MEDUSKLADISNICE = ?"),
                 { t.skladiste, t.godina, t.broj })
               .isValid();
    d.broj = taken ? core::NoviBroj(db, core::Dokument::Meduskladisnica, t.skladiste, t.godina) : t.broj;
    d.odrediste = p.odrediste;
    d.odredisteNaziv
        = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { p.odrediste }).toString();
    d.datum = p.datum;
    d.skladisnaMetoda = p.skladisnaMetoda;

    PostedTransfer posted;
    posted.broj = d.broj;
    // The lines were read into memory above, so their temporary rows can be deleted once this
    // returns.
    posted.brojPrimke = KnjiziMeduskladisnicu(db, d, lines);
    // The holds became the goods that left.
    db.exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE Multiuser_sifra = ?"), { t.multiuser });
    // The note's lines took theirs as they were posted; any transfer line
    // of an article then without a group is completed.
    DopuniPorezneGrupe(db, QStringLiteral("STAVKE_MEDUSKLADISNICA"));
    // Comes last, so that it sees the finished posting, and an Error from it still reaches the
    // caller before a commit.
    ProvjeriSkladisteIKartice(db, p.debugMode);
    return posted;
}

} // namespace velto::stock
