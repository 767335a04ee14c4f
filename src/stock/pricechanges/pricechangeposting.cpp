/*
 * Posts the temporary lines of a multiuser code as a price change, and deletes a posted change
 * again. Posting settles the new prices, enters their total effect in the wholesale trade book,
 * then reprices the lots and stores the rows. Deletion reads the header and rows, refuses if other
 * documents depend on them, then gives the lots their prices back and removes the book row and the
 * records. Each runs in one transaction and commits last, after the stock check, so nothing is
 * committed when a step throws.
 */
#include "stock/pricechanges/pricechangeposting.h"

#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"
#include "stock/pricechanges/pricechangelines.h"

#include <QSqlQuery>

#include <array>

namespace velto::stock {

namespace {

const QString postingStepText = QStringLiteral("Greška kod knjiženja izmjene cijena");
const QString bookStepText = QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje");
const QString deletionStepText = QStringLiteral("Greška kod brisanja izmjene cijena");

// Called only while a refusal is being worded, so lines that pass cost no extra query.
QString lineArticleName(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

// The change number stored with the temporary lines is not read: KnjiziIzmjenuCijena gives every
// row the number it settles on.
QList<PriceChangeRow> temporaryLines(db::Database &db, int multiuser)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, "
                                         "NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { multiuser });
    QList<PriceChangeRow> rows;
    while (q.next()) {
        PriceChangeRow row;
        row.skladiste = q.value(0).toInt();
        row.godina = q.value(1).toInt();
        row.brojPrimke = q.value(2).toInt();
        row.artikal = q.value(3).toInt();
        row.kolicina = q.value(4).toDouble();
        row.staraCijena = q.value(5).toDouble();
        row.novaCijena = q.value(6).toDouble();
        rows << row;
    }
    return rows;
}

// The new price as the line's lot keeps it (core::cijenaZaLot), with the
// lot's retail margin; a line whose lot is gone keeps its price for the
// refusal that follows.
double keptPrice(db::Database &db, int skladiste, int godina, const PriceChangeRow &row)
{
    const QVariant marza = db.scalar(QStringLiteral("SELECT MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = ? "
                                                    "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, row.brojPrimke, row.artikal });
    // repriceLot looks for the same lot later and refuses the line, so the price returned here is
    // not posted.
    if (!marza.isValid())
        return row.novaCijena;
    return core::cijenaZaLot(db, skladiste, row.artikal, row.novaCijena, marza.toDouble());
}

// The lot of the line, compared with what the line recorded, gets its new
// price.
void repriceLot(db::Database &db, int skladiste, int godina, const PriceChangeRow &row)
{
    // The key values stand in the order of both WHERE clauses, so one list serves the read and,
    // behind the new price, the update.
    const QVariantList lot { skladiste, godina, row.brojPrimke, row.artikal };
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        lot);
    if (!q.next())
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + lineArticleName(db, row.artikal));
    // The line holds the lot's own quantity, copied: any change at all
    // means goods moved.
    if (!core::unchanged(row.kolicina, q.value(0).toDouble()))
        throw Error(QStringLiteral("Količina artikla %1 se promijenila.").arg(lineArticleName(db, row.artikal)));
    // The line's value was counted from the recorded old price. A lot repriced since then would
    // make the amount in the trade book differ from the real change.
    if (!core::samePrice(q.value(1).toDouble(), row.staraCijena))
        throw Error(QStringLiteral("Promijenjena je cijena artikla ") + lineArticleName(db, row.artikal));
    db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        QVariantList { row.novaCijena } + lot);
}

// Filled by position in ObrisiIzmjenuCijena, so the order of the fields must match the braces
// there. A receipt, invoice or specification number of 0 means no tie and skips that test.
struct PostedHeader
{
    // The change's row number in the trade book. It is passed along when later use of a lot is
    // asked, finds the book row to delete and gives the start of the recalculation.
    int rbrTk = 0;
    int brojPrimke = 0;
    int brojRacuna = 0;
    int brojSpecifikacije = 0;
    int broj = 0;
};

// The refusals of a deletion for a document posted after the change that
// took goods of one of its lots, in the order they are asked.
struct LaterKind
{
    LotUser kind;
    // Ends the sentence of the refusal, so it carries its own participle. It is read with
    // QString::fromUtf8.
    const char *what;
};

// The size is written out, so a new kind needs it raised. A size larger than the list would leave
// entries at the end with a null text.
const std::array<LaterKind, 14> laterKinds { {
    { LotUser::Specifikacija, "rađene specifikacije" },
    { LotUser::PovratnicaDobavljacu, "rađene povratnice dobavljačima" },
    { LotUser::Inventura, "rađene inventure" },
    { LotUser::Racun, "rađeni računi" },
    // Goods a delivery note took left at a price of their own, as an
    // invoice's did.
    { LotUser::Otpremnica, "rađene otpremnice" },
    { LotUser::Meduskladisnica, "rađene međuskladišnice" },
    { LotUser::MaloprodajnaMeduskladisnica, "rađene međuskladišnice" },
    { LotUser::RadniNalog, "rađeni radni nalozi" },
    { LotUser::RadniNalogDorade, "rađeni radni nalozi" },
    { LotUser::Rashod, "rađeni rashodi" },
    { LotUser::Odjava, "rađene odjave" },
    // Their trade-book rows keep the goods at the changed price, which the
    // lot would no longer have.
    { LotUser::Izdatnica, "rađene izdatnice" },
    { LotUser::Povratnica, "rađene povratnice" },
    { LotUser::Primka, "rađene primke u minus" },
} };

// Asks for ties of the header first, then for later use of each lot, and throws at the first hit.
// The order therefore decides which reason the user sees when several apply.
void refuseTiedOrUsed(db::Database &db, int skladiste, int godina, const PostedHeader &header,
    const QList<PriceChangeRow> &lines)
{
    const QString cannot = QStringLiteral("Ovu izmjenu cijena nemožete izbrisati jer ");
    // The receipt must still exist: a number left over from a deleted one does not block the
    // deletion.
    if (header.brojPrimke != 0
        && db.scalar(QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                 { skladiste, godina, header.brojPrimke })
               .isValid())
        throw Error(cannot + QStringLiteral("je vezana na postojeću primku broj %1").arg(header.brojPrimke));
    if (header.brojRacuna != 0)
        throw Error(cannot + QStringLiteral("je vezana na postojeći račun broj %1").arg(header.brojRacuna));
    // A delivery note's levelling is named by the note alone; the goods it
    // took left at the changed price.
    if (const QVariant otpremnica = db.scalar(QStringLiteral("SELECT BROJ_OTPREMNICE FROM OTPREMNICE WHERE SKLADISTE = ? "
                                                             "AND GODINA = ? AND IZMJENA_CIJENA = ?"),
            { skladiste, godina, header.broj });
        otpremnica.isValid())
        throw Error(cannot + QStringLiteral("je vezana na postojeću otpremnicu broj %1").arg(otpremnica.toInt()));
    if (header.brojSpecifikacije != 0
        && db.scalar(QStringLiteral("SELECT 1 FROM SPECIFIKACIJE WHERE SKLADISTE = ? AND GODINA = ? "
                                    "AND BROJ_SPECIFIKACIJE = ?"),
                 { skladiste, godina, header.brojSpecifikacije })
               .isValid())
        throw Error(
            cannot + QStringLiteral("je vezana na postojeću specifikaciju broj %1").arg(header.brojSpecifikacije));
    QList<LotUser> kinds;
    for (const LaterKind &kind : laterKinds)
        kinds << kind.kind;
    // Every later document of a kind counts, whatever its number.
    for (const PriceChangeRow &line : lines) {
        // One call asks about all kinds for a single lot, and the first lot found in use ends the
        // search.
        const std::optional<LotUser> used = laterUseOfLots(
            db, { skladiste, godina, line.brojPrimke, line.artikal, header.rbrTk }, kinds);
        // An empty result equals no kind, so the loop then throws nothing and the next lot is
        // asked. Otherwise it finds the text that belongs to the kind.
        for (const LaterKind &kind : laterKinds)
            if (used == kind.kind)
                throw Error(cannot
                    + QStringLiteral("su na artiklima iz izmjene cijena nakon njenog izdavanja %1.")
                          .arg(QString::fromUtf8(kind.what)));
    }
}

// The lot loses what the line added to its value; a lot that holds what
// the line priced and still the line's price gets the old price exactly.
void restoreLotPrice(db::Database &db, int skladiste, int godina, const PriceChangeRow &line)
{
    const QVariantList lot { skladiste, godina, line.brojPrimke, line.artikal };
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        lot);
    // A lot that no longer exists has no price to restore, and the rest of the deletion goes on.
    if (!q.next())
        return;
    const double kolicina = q.value(0).toDouble();
    const double cijena = q.value(1).toDouble();
    // Say the line took 10 pieces from 5 to 6 and so added 10. A lot still at 10 pieces and 6 gets
    // the recorded 5, with no division to blur it. A lot now at 20 pieces and 6 gets (120 - 10) /
    // 20 = 5.5. An empty lot gets 5, which also keeps the division away from zero.
    double stara = line.staraCijena;
    // An empty lot carries no value to take off.
    if (core::round10(kolicina) != 0
        && !(core::round10(kolicina) == core::round10(line.kolicina) && core::samePrice(cijena, line.novaCijena)))
        stara = (kolicina * cijena - line.value()) / kolicina;
    db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        QVariantList { stara } + lot);
}

} // namespace

// Returns the number the change was really posted under, which can differ from brojUPolju; callers
// must go on with the returned one.
int KnjiziIzmjenuCijena(db::Database &db, int skladiste, int godina, int brojUPolju, const QDate &datum,
    int multiuser, bool debugMode)
{
    db::Transaction transaction(db);
    try {
        core::ProvjeriSifruDokumenta(db, multiuser);
        // A number that is not positive or is already taken is replaced, not refused. A free 7 is
        // kept; if 7 exists, NoviBrojIzmjeneCijena supplies another.
        const int broj = brojUPolju <= 0 || postojiIzmjenaCijena(db, skladiste, godina, brojUPolju)
            ? NoviBrojIzmjeneCijena(db, skladiste, godina)
            : brojUPolju;
        QList<PriceChangeRow> lines = temporaryLines(db, multiuser);
        // Has to come before the sum: the book value, the lot's price and the stored row all use
        // novaCijena, and they agree only if it is settled once for all three.
        core::postingStep(postingStepText, [&] {
            for (PriceChangeRow &line : lines)
                line.novaCijena = keptPrice(db, skladiste, godina, line);
        });
        core::postingStep(bookStepText, [&] {
            // The book gets one amount for the whole change, in which rises and falls offset each
            // other: lines worth 10 and -4 enter as 6.
            double value = 0;
            for (const PriceChangeRow &line : lines)
                value += line.value();
            startTypedPriceChange(db, skladiste, godina, broj, datum);
            appendPriceChangeToBook(db, skladiste, godina, broj, datum, value);
        });
        core::postingStep(postingStepText, [&] {
            for (PriceChangeRow line : lines) {
                // Checks and reprices the lot before its row is stored. A refusal on a later line
                // also drops the lines already done, as nothing is committed yet.
                repriceLot(db, skladiste, godina, line);
                line.brojIzmjene = broj;
                appendPriceChangeRow(db, line);
            }
            // Part of the same transaction, so after a failed posting the entered lines are still
            // there to correct and post again.
            db.exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { multiuser });
            fillPriceChangeTaxGroups(db);
        });
        ProvjeriSkladisteIKartice(db, debugMode);
        transaction.commit();
        return broj;
    } catch (const core::PostingError &) {
        throw;
    } catch (const Error &e) {
        // Errors from outside the named steps, such as the check of the multiuser code, get the
        // general posting text here. Those that already name their step pass through the handler
        // above unchanged.
        throw core::PostingError(postingStepText, e.message(), e.detail());
    }
}

// Works from the stored header and rows, not from the temporary lines. All reading and refusing
// comes before the first change to a lot or the book.
void ObrisiIzmjenuCijena(db::Database &db, int skladiste, int godina, int broj, bool debugMode)
{
    db::Transaction transaction(db);
    const QVariantList change { skladiste, godina, broj };
    PostedHeader header;
    QList<PriceChangeRow> lines;
    core::postingStep(deletionStepText, [&] {
        QSqlQuery q = db.exec(QStringLiteral("SELECT RBR_TK, BROJ_PRIMKE, BROJ_RACUNA, BROJ_SPECIFIKACIJE "
                                             "FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND BROJ_IZMJENE_CIJENA = ?"),
            change);
        if (!q.next())
            throw Error(QStringLiteral("Ne postoji proknjižena izmjena cijena broj %1").arg(broj));
        header = { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), broj };
        QSqlQuery l = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                                             "FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND BROJ_IZMJENE_CIJENA = ?"),
            change);
        while (l.next()) {
            // Warehouse and year are not filled in on these rows; the functions below take them as
            // arguments.
            PriceChangeRow line;
            line.brojPrimke = l.value(0).toInt();
            line.artikal = l.value(1).toInt();
            line.kolicina = l.value(2).toDouble();
            line.staraCijena = l.value(3).toDouble();
            line.novaCijena = l.value(4).toDouble();
            lines << line;
        }
    });
    // A refusal is the user's reason alone, and changes nothing.
    try {
        refuseTiedOrUsed(db, skladiste, godina, header, lines);
    } catch (const db::DbError &e) {
        // Only a database failure is put under the deletion's title. A refusal is a plain Error,
        // passes this handler and reaches the caller with its own words.
        throw core::PostingError(deletionStepText, e.message(), e.detail());
    }
    core::postingStep(deletionStepText, [&] {
        for (const PriceChangeRow &line : lines)
            restoreLotPrice(db, skladiste, godina, line);
        // The row number is matched together with the document type and number, so a row of
        // another document is not deleted in its place.
        db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND RBR = ? AND TIP_DOKUMENTA = 'IZMJENA CIJENA' AND BROJ_DOKUMENTA = ?"),
            { skladiste, godina, header.rbrTk, broj });
        // The book row has to be gone first, or the recalculation would still count its value.
        PreracunajKnjiguVeleprodaje(db, skladiste, godina, prviPromijenjeniRbr({ header.rbrTk }));
        obrisiZapiseIzmjeneCijena(db, skladiste, godina, broj);
    });
    ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

// Removes the records alone: lot prices and the trade book stay as they are, and it opens no
// transaction, so a caller that needs more undone does it around this call.
void obrisiZapiseIzmjeneCijena(db::Database &db, int skladiste, int godina, int broj)
{
    const QVariantList change { skladiste, godina, broj };
    // Lines go before their header, so no line stands without one in between. The table name is
    // inserted as text because SQL cannot bind an identifier.
    for (const char *table : { "STAVKE_IZMJENA_CIJENA", "IZMJENE_CIJENA" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?")
                    .arg(QLatin1String(table)),
            change);
}

// Changes the date in the header only; this statement does not touch the trade book row. A number
// that does not exist updates nothing and raises no error here.
void promijeniDatumIzmjeneCijena(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    db.exec(QStringLiteral("UPDATE IZMJENE_CIJENA SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_IZMJENE_CIJENA = ?"),
        { db::isoDate(datum), skladiste, godina, broj });
}

} // namespace velto::stock
