/*
 * Enters, posts and deletes the documents that take goods off named lots, with one set of routines
 * for three kinds whose tables, words and rules come from a RemovalKind. Lines are first kept in a
 * temporary table under the instance's multiuser code; posting turns them into a trade-book row, a
 * header and posted lines, and takes the goods off the lots. Deleting runs the other way: guards
 * first, then goods back to the lots, then the book row, lines and header. For kinds whose lines
 * hold lots, the hold is made at entry and is either given back with the line or used up by the
 * posting. Several steps write before a later one may refuse, so the caller's transaction must be
 * dropped on any exception.
 */
#include "stock/stocktaking/lotremovals.h"

#include "core/freequantities.h"
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/articles/articles.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::stock {

// Each kind is one static object, and callers must pass it on by reference: dokument() tells the
// kinds apart by address, so a copy would be taken for a return. The fields are filled by
// position, so a field added to RemovalKind needs its place in all three lists. This kind has a
// situation, holds lots, names no supplier and passes over a line whose lot is gone.
const RemovalKind &rashod()
{
    static const RemovalKind kind { "RASHODI", "STAVKE_RASHODA", "STAVKE_RASHODA_PRIVREMENO", "BROJ_RASHODA",
        QStringLiteral("RASHOD"), QStringLiteral("Greška kod knjiženja rashoda"),
        QStringLiteral("Rashod pod ovim brojem je već napravljen !"),
        QStringLiteral("Rashod je proknjižen pod brojem "), QStringLiteral("Ne postoji proknjiženi rashod broj "),
        QStringLiteral("Želite li izbrisati rashod!"),
        QStringLiteral("Ovaj rashod nemožete stornirati jer su na artiklima iz rashoda nakon njenog izdavanja rađene "
                       "izmjene cijena."),
        QStringLiteral("Ovaj rashod nemožete stornirati jer su na artiklima iz rashoda nakon njegovog izdavanja rađene "
                       "inventure."),
        QStringLiteral(
            "Ovaj rashod nemožete izbrisati jer neki artikal iz rashoda više nema istu cijenu na skladištu."),
        true, true, nullptr, {} };
    return kind;
}

// Like a write-off it holds lots and names no supplier, but it has no situation to store.
const RemovalKind &odjava()
{
    static const RemovalKind kind { "ODJAVE", "STAVKE_ODJAVA", "STAVKE_ODJAVA_PRIVREMENO", "BROJ_ODJAVE",
        QStringLiteral("ODJAVA"), QStringLiteral("Greška kod knjiženja odjave"),
        QStringLiteral("Odjava pod ovim brojem je već napravljena !"),
        QStringLiteral("Odjava je proknjižena pod brojem "), QStringLiteral("Ne postoji proknjižena odjava broj "),
        QStringLiteral("Želite li izbrisati odjavu!"),
        QStringLiteral("Ovu odjavu nemožete stornirati jer su na artiklima iz odjave nakon njenog izdavanja rađene "
                       "izmjene cijena."),
        QStringLiteral("Ovu odjavu nemožete stornirati jer su na artiklima iz odjave nakon njenog izdavanja rađene "
                       "inventure."),
        QStringLiteral("Ovu odjavu nemožete izbrisati jer neki artikal iz odjave više nema istu cijenu na skladištu."),
        false, true, nullptr, {} };
    return kind;
}

// The one kind with a supplier column and a lotGone text. Its lines hold nothing, so other
// documents may use up the lot between entry and posting.
const RemovalKind &povratnicaDobavljacu()
{
    // Goods sent back whose lot is gone would be lost on the way back:
    // the deletion refuses rather than pass the line over.
    static const RemovalKind kind { "POVRATNICE_DOBAVLJACIMA", "STAVKE_POVRATNICA_DOBAVLJACIMA",
        "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO", "BROJ_POVRATNICE_DOBAVLJACU",
        QStringLiteral("POVRATNICA DOBAVLJAČU"), QStringLiteral("Greška kod knjiženja povratnice dobavljaču"),
        QStringLiteral("Povratnica dobavljaču pod ovim brojem je već napravljena !"),
        QStringLiteral("Povratnica dobavljaču je proknjižena pod brojem "),
        QStringLiteral("Ne postoji proknjižena povratnica dobavljaču broj "),
        QStringLiteral("Želite li izbrisati povratnicu dobavljaču!"),
        QStringLiteral("Ovu povratnicu dobavljaču nemožete stornirati jer su na artiklima iz povratnice dobavljaču "
                       "nakon njenog izdavanja rađene izmjene cijena."),
        QStringLiteral("Ovu povratnicu dobavljaču nemožete stornirati jer su na artiklima iz povratnice dobavljaču "
                       "nakon njenog izdavanja rađene inventure."),
        QStringLiteral("Ovu povratnicu dobavljaču nemožete izbrisati jer neki artikal iz povratnice dobavljaču više "
                       "nema istu cijenu na skladištu."),
        false, false, "SIFRA_DOBAVLJACA",
        QStringLiteral("Ovu povratnicu dobavljaču nemožete izbrisati jer više ne postoji nabava artikla '%1' "
                       "(primka %2) na koju bi se roba vratila.") };
    return kind;
}

namespace {

// Table and column names below come from the two kinds above, never from
// outside.
QString sql(const RemovalKind &kind, const char *text)
{
    // For a write-off, "SELECT {N} FROM {H}" becomes "SELECT BROJ_RASHODA FROM RASHODI". Without a
    // supplier column {S} becomes the literal 0, which lets one SELECT serve all kinds but cannot
    // stand on the left of a SET.
    return QString::fromUtf8(text)
        .replace(QLatin1String("{H}"), QLatin1String(kind.header))
        .replace(QLatin1String("{L}"), QLatin1String(kind.lines))
        .replace(QLatin1String("{T}"), QLatin1String(kind.temporary))
        .replace(QLatin1String("{N}"), QLatin1String(kind.numberColumn))
        .replace(QLatin1String("{S}"), QLatin1String(kind.supplierColumn ? kind.supplierColumn : "0"));
}

core::Dokument dokument(const RemovalKind &kind)
{
    // Compares addresses, not contents; whatever is neither of the first two counts as a return.
    if (&kind == &rashod())
        return core::Dokument::Rashod;
    return &kind == &odjava() ? core::Dokument::Odjava : core::Dokument::PovratnicaDobavljacu;
}

// Serves the copy in KnjiziOtpis both as the target columns and, with the number replaced, as the
// selected ones, which keeps the two lists in step.
constexpr const char *lineColumns
    = ("SKLADISTE, GODINA, {N}, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
       "VRIJEDNOST");

// A line of the removal: the goods it takes off one lot (a receiving note's).
struct LineOffLot
{
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
};

// Selects the same five columns in the same order as postedLines, since both fill LineOffLot by
// position. The multiuser code alone picks the lines, whatever number they were entered under.
QList<LineOffLot> temporaryLines(db::Database &db, const RemovalKind &kind, int multiuser)
{
    QSqlQuery q = db.exec(sql(kind,
                              "SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, COALESCE(KOLICINA, 0), "
                              "COALESCE(NABAVNA_CIJENA, 0), COALESCE(CIJENA, 0) FROM {T} WHERE Multiuser_sifra = ?"),
        { multiuser });
    QList<LineOffLot> lines;
    while (q.next())
        lines << LineOffLot { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
            q.value(4).toDouble() };
    return lines;
}

QList<LineOffLot> postedLines(db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj)
{
    QSqlQuery q = db.exec(sql(kind,
                              "SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, COALESCE(KOLICINA, 0), "
                              "COALESCE(NABAVNA_CIJENA, 0), COALESCE(CIJENA, 0) FROM {L} "
                              "WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"),
        { skladiste, godina, broj });
    QList<LineOffLot> lines;
    while (q.next())
        lines << LineOffLot { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
            q.value(4).toDouble() };
    return lines;
}

bool headerExists(db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj)
{
    // The constant 1 makes the result valid exactly when a row exists, even if the header's own
    // columns are null.
    return db
        .scalar(
            sql(kind, "SELECT 1 FROM {H} WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"), { skladiste, godina, broj })
        .isValid();
}

// Whether a posted document of the kind named the line's lot after the
// document at that place of the book.
bool usedLater(db::Database &db, LotUser user, int skladiste, int godina, int rbrTk, const LineOffLot &line)
{
    // "Later" goes by the row number in the trade book, not by the document's date, which can be
    // changed after posting.
    return laterUseOfLots(db,
        { .skladiste = skladiste,
            .godina = godina,
            .brojPrimke = line.brojPrimke,
            .sifraArtikla = line.artikal,
            .nakonRbrTk = rbrTk },
        { user })
        .has_value();
}

} // namespace

std::optional<LotForRemoval> lotZaOtpis(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    // The tax rate comes from a subquery and not from a join, so a lot whose article has no tax
    // group is still found; its null rate reads as 0.
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT COALESCE(N.KOLICINA, 0), COALESCE(N.KOLICINA_PRIVREMENO, 0), "
                                 "COALESCE(N.\"NABAVNA CIJENA\", 0), "
                                 "COALESCE(N.\"VELEPRODAJNA CIJENA\", 0), "
                                 "(SELECT G.STOPA FROM ARTIKLI A JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                 "WHERE A.SIFRA = N.SIFRA_ARTIKLA) "
                                 "FROM NABAVE N WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = ? "
                                 "AND N.SIFRA_ARTIKLA = ?"),
            { skladiste, godina, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return LotForRemoval { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
        q.value(4).toDouble() };
}

void UpisiStavkuOtpisa(
    db::Database &db, const RemovalKind &kind, const RemovalDocument &doc, int artikal, int brojPrimke, double kolicina)
{
    db::checkNumber(QLatin1String(kind.temporary), QStringLiteral("KOLICINA"), kolicina);
    // A negative quantity would pass through the posting as goods added to the lot, so it is
    // stopped before anything is written.
    if (core::round10(kolicina) <= 0)
        throw Error(QStringLiteral("Broj u polju \"Količina\" mora biti veći od nule."));
    const std::optional<LotForRemoval> lot = lotZaOtpis(db, doc.skladiste, doc.godina, brojPrimke, artikal);
    if (!lot)
        throw Error(
            QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ") + nazivArtiklaPoSifri(db, artikal));
    // The lot's prices are copied into the line at this moment, and the posting later compares the
    // lot with this CIJENA. For 3 pieces of a lot bought at 8 and priced at 10.50,
    // NABAVNA_VRIJEDNOST is 24 and VRIJEDNOST 31.50.
    db.exec(sql(kind,
                "INSERT INTO {T} (SKLADISTE, GODINA, {N}, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, Multiuser_sifra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { doc.skladiste, doc.godina, doc.broj, artikal, brojPrimke, kolicina, lot->nabavnaCijena,
            kolicina * lot->nabavnaCijena, lot->veleprodajnaCijena, kolicina * lot->veleprodajnaCijena,
            doc.multiuser });
    // The line and its hold belong together: if the hold fails, the caller must drop the inserted
    // line too.
    if (kind.holdsLots)
        holdOnLot(db, doc.skladiste, doc.godina, brojPrimke, artikal, kolicina);
}

void ObrisiStavkuOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int multiuser, const RemovalLine &line)
{
    // Two lines of the same lot and quantity are alike: one of them goes.
    const QString id = db.rowIdentity();
    // The first arg() fills both %1 with the database's row identity. The quantity is matched by
    // equality, so line.kolicina has to be the stored value and not a rounded one.
    const int deleted
        = db.exec(sql(kind,
                      "DELETE FROM {T} WHERE %1 = (SELECT %1 FROM {T} WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                      "AND GODINA = ? AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? AND KOLICINA = ? LIMIT 1)")
                      .arg(id),
                { multiuser, skladiste, godina, line.artikal, line.brojPrimke, line.kolicina })
              .numRowsAffected();
    // When no row matched, for instance because the line was already gone, the lot is left alone.
    if (deleted > 0 && kind.holdsLots)
        giveBackHold(db, skladiste, godina, line.brojPrimke, line.artikal);
}

void ObrisiPrivremeneOtpise(db::Database &db, const RemovalKind &kind, int multiuser)
{
    // Must come before the DELETE: it is given only the table and the instance's code, so the
    // lines have to be there still to tell which lots they hold.
    if (kind.holdsLots)
        core::giveBackHoldsOf(db, { QLatin1String(kind.temporary) }, { multiuser });
    db.exec(sql(kind, "DELETE FROM {T} WHERE Multiuser_sifra = ?"), { multiuser });
}

int NoviBrojOtpisa(db::Database &db, const RemovalKind &kind, int skladiste, int godina)
{
    return core::NoviBroj(db, dokument(kind), skladiste, godina);
}

int KnjiziOtpis(db::Database &db, const RemovalKind &kind, const RemovalPosting &posting)
{
    const RemovalDocument &d = posting.document;
    // If number 12 was typed and another instance has posted 12 meanwhile, the document gets the
    // next free number. The caller must therefore go by the returned number, not by the typed one.
    const int broj = headerExists(db, kind, d.skladiste, d.godina, d.broj)
        ? NoviBrojOtpisa(db, kind, d.skladiste, d.godina)
        : d.broj;
    const QList<LineOffLot> lines = temporaryLines(db, kind, d.multiuser);

    // The book row comes first because the header stores its number in RBR_TK. For an instance
    // without lines the row is already written when the next step refuses, so it goes only with
    // the caller's rollback.
    const int rbr = core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        double vrijednost = 0;
        QSqlQuery sum = db.exec(sql(kind, "SELECT VRIJEDNOST FROM {T} WHERE Multiuser_sifra = ?"), { d.multiuser });
        while (sum.next())
            vrijednost += sum.value(0).toDouble();
        TradeBookRow row;
        row.skladiste = d.skladiste;
        row.godina = d.godina;
        row.tipDokumenta = kind.tipDokumenta;
        row.brojDokumenta = broj;
        row.datum = posting.datum;
        row.opis = kind.tipDokumenta + QLatin1Char(' ') + QString::number(broj);
        // Negative because the goods leave the stock: lines worth 31.50 and 8.50 give -40.
        row.nabavaVrijednost = -vrijednost;
        return appendWholesaleRow(db, row);
    });

    core::postingStep(kind.postingStep, [&] {
        if (lines.isEmpty())
            throw Error(QStringLiteral("Nema stavki za knjiženje."));
        core::ProvjeriSifruDokumenta(db, d.multiuser);
        db.exec(sql(kind, "INSERT INTO {H} (SKLADISTE, GODINA, {N}, DATUM, OPIS, RBR_TK) VALUES (?, ?, ?, ?, ?, ?)"),
            { d.skladiste, d.godina, broj, db::isoDate(posting.datum), posting.opis, rbr });
        // Written by an UPDATE, which needs the header inserted just above.
        if (kind.supplierColumn)
            UpisiDobavljacaOtpisa(db, kind, d.skladiste, d.godina, broj, posting.dobavljac);
        // A situation of 0 means none was chosen, and the column keeps what the INSERT left in it.
        if (kind.hasSituation && posting.situacija != 0)
            db.exec(sql(kind, "UPDATE {H} SET SITUACIJA = ? WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"),
                { posting.situacija, d.skladiste, d.godina, broj });
        // Each line is tested against what the lines before it left. Goods
        // that no line held leave the lot's free quantity with them.
        for (const LineOffLot &l : lines) {
            // A held line lowered the free quantity when it was entered, so only the goods on hand
            // fall now. With 10 on hand and 10 free, a write-off of 4 goes to 10 and 6 at entry
            // and to 6 and 6 here; a return of 4 stays at 10 and 10 until this step lowers both.
            if (kind.holdsLots)
                skiniSLotaPoCijeni(db, d.skladiste, d.godina, l.brojPrimke, l.artikal, l.kolicina, l.cijena);
            else
                skiniSLotaISlobodnePoCijeni(db, d.skladiste, d.godina, l.brojPrimke, l.artikal, l.kolicina, l.cijena);
        }
        // The lines take the posted number and their article's tax group as
        // they are copied, not by writing every line again.
        const QString columns = sql(kind, lineColumns);
        // Looks up one column of the article's tax group for each copied row; T is the alias of
        // the temporary table in the statement below. An article without a group gives null.
        const QString group = QStringLiteral("(SELECT g.%1 FROM ARTIKLI a JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P "
                                             "WHERE a.SIFRA = T.SIFRA_ARTIKLA)");
        // The temporary lines still carry the number they were entered under, so the SELECT puts a
        // parameter in its place: "GODINA, BROJ_RASHODA, SIFRA_ARTIKLA" becomes "GODINA, CAST(? AS
        // INTEGER), SIFRA_ARTIKLA". That parameter stands before the one in the WHERE, hence broj
        // is bound first. The replace works on a copy, because the target list needs the column's
        // real name.
        db.exec(QStringLiteral("INSERT INTO %1 (%2, GRUPA_POREZA, \"POREZ_%\") SELECT %3, %4, %5 FROM %6 T "
                               "WHERE T.Multiuser_sifra = ?")
                    .arg(QLatin1String(kind.lines), columns,
                        QString(columns).replace(QLatin1String(kind.numberColumn), QStringLiteral("CAST(? AS INTEGER)")),
                        group.arg(QStringLiteral("NAZIV")), group.arg(QStringLiteral("STOPA")),
                        QLatin1String(kind.temporary)),
            { broj, d.multiuser });
        // Deleted directly and not through ObrisiPrivremeneOtpise, which would also give the holds
        // back. The held goods have now left the lot: in the example of 6 on hand and 6 free,
        // giving back 4 would show 10 free.
        db.exec(sql(kind, "DELETE FROM {T} WHERE Multiuser_sifra = ?"), { d.multiuser });
        DopuniPorezneGrupe(db, QLatin1String(kind.lines));
    });
    // Runs last, on the finished state, and outside both steps, so a failure here carries neither
    // step's text.
    ProvjeriSkladisteIKartice(db, posting.debugMode);
    return broj;
}

std::optional<RemovalHeader> zaglavljeOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj)
{
    // A header without a book row number reads as rbrTk 0. For kinds without a supplier {S} is 0,
    // so dobavljac comes out as 0.
    QSqlQuery q = db.exec(sql(kind,
                              "SELECT DATUM, OPIS, COALESCE(RBR_TK, 0), COALESCE({S}, 0) FROM {H} "
                              "WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"),
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    return RemovalHeader { db::dateFromIso(q.value(0)), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt() };
}

QList<int> brojeviOtpisa(db::Database &db, const RemovalKind &kind, int skladiste, int godina)
{
    QSqlQuery q = db.exec(
        sql(kind, "SELECT {N} FROM {H} WHERE SKLADISTE = ? AND GODINA = ? ORDER BY {N}"), { skladiste, godina });
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

void UpisiDatumOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, const QDate &datum)
{
    db.exec(sql(kind, "UPDATE {H} SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"),
        { db::isoDate(datum), skladiste, godina, broj });
}

void UpisiOpisOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, const QString &opis)
{
    db.exec(sql(kind, "UPDATE {H} SET OPIS = ? WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"),
        { opis, skladiste, godina, broj });
}

void UpisiDobavljacaOtpisa(
    db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, int dobavljac)
{
    // Without a supplier column the statement would read "SET 0 = ?", which is not valid SQL.
    Q_ASSERT(kind.supplierColumn);
    db.exec(sql(kind, "UPDATE {H} SET {S} = ? WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"),
        { dobavljac, skladiste, godina, broj });
}

void ObrisiOtpis(db::Database &db, const RemovalKind &kind, int skladiste, int godina, int broj, bool debugMode)
{
    // Read before anything is deleted, as the lots are restored from these rows. For a number that
    // is not posted the list is empty and the missing header refuses.
    const QList<LineOffLot> lines = postedLines(db, kind, skladiste, godina, broj);
    const std::optional<RemovalHeader> header = zaglavljeOtpisa(db, kind, skladiste, godina, broj);
    if (!header)
        throw RefusedRemovalDeletion(kind.notPosted + QString::number(broj));
    // Every line passes the first guard before any meets the second, and
    // no lot changes before both have passed.
    for (const LineOffLot &l : lines)
        if (usedLater(db, LotUser::IzmjenaCijena, skladiste, godina, header->rbrTk, l))
            throw RefusedRemovalDeletion(kind.laterPriceChange);
    // A document hit by both a price change and a stock-taking is thus refused with the price
    // change's message.
    for (const LineOffLot &l : lines)
        if (usedLater(db, LotUser::Inventura, skladiste, godina, header->rbrTk, l))
            throw RefusedRemovalDeletion(kind.laterStockTaking);

    // Articles to recost are only collected in the loop; the recosting waits until the document's
    // rows are gone.
    QList<int> recost;
    for (const LineOffLot &l : lines) {
        // Read afresh for each line because the quantities are passed on to vratiNaProcitaniLot.
        // With 6 on hand and two lines of 3 and 1 off the same lot, the second must start from 9,
        // not 6, to end at 10. A refusal in this loop may follow lots already changed, which only
        // the caller's rollback undoes.
        const std::optional<LotForRemoval> lot = lotZaOtpis(db, skladiste, godina, l.brojPrimke, l.artikal);
        // Only a kind with a lotGone text refuses here; for the others the line is skipped, and
        // its goods return to no lot while the rest of the document is still deleted.
        if (!lot && !kind.lotGone.isEmpty())
            throw RefusedRemovalDeletion(kind.lotGone.arg(nazivArtiklaPoSifri(db, l.artikal)).arg(l.brojPrimke));
        if (!lot)
            continue;
        // The book row going away was valued at the line's price. Four pieces taken off at 10
        // lowered the stock by 40; put back into a lot now priced at 12 they would count as 48,
        // and book and stock would part.
        if (!core::samePrice(lot->veleprodajnaCijena, l.cijena))
            throw RefusedRemovalDeletion(kind.otherPrice);
        // A changed purchase price does not forbid the deletion: the goods go back to the lot and
        // the article's prices are worked out again at the end.
        if (!core::samePrice(lot->nabavnaCijena, l.nabavnaCijena))
            recost << l.artikal;
        vratiNaProcitaniLot(db, skladiste, godina, l.brojPrimke, l.artikal, l.kolicina, lot->naZalihi, lot->slobodno);
    }
    // The deleted row's number tells where the recalculation of the book has to begin, so the row
    // must go first.
    const int row = obrisiRedoveDokumentaVeleprodaje(db, skladiste, godina, kind.tipDokumenta, broj);
    PreracunajKnjiguVeleprodaje(db, skladiste, godina, prviPromijenjeniRbr({ row }));
    // The lines go with their header: the next document may take the number.
    db.exec(sql(kind, "DELETE FROM {L} WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"), { skladiste, godina, broj });
    db.exec(sql(kind, "DELETE FROM {H} WHERE SKLADISTE = ? AND GODINA = ? AND {N} = ?"), { skladiste, godina, broj });
    // Comes after the lines and header are deleted, so the recosting no longer finds this document
    // among the posted ones.
    for (int artikal : recost)
        PreracunajCijeneArtikla(db, skladiste, godina, artikal, false);
    ProvjeriSkladisteIKartice(db, debugMode);
}

} // namespace velto::stock
