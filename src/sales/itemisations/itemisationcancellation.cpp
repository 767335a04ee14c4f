/*
 * Cancels a posted specifikacija, either as a step of its invoice's cancellation or alone in its
 * own transaction, and gives its goods back for both and for the deletion. Both cancellations read
 * the header, settle whether it may be cancelled and meet in cancel(), which returns the goods,
 * reverses the price change, writes the counter-row, recomputes the book and marks the header. The
 * two differ in who supplies the numbers, who recosts the articles and who commits. The
 * ItemisationReversal passed down changes only the wording of refusals.
 */
#include "sales/itemisations/itemisationcancellation.h"

#include "core/money.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/transaction.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/posting/invoicearticlelines.h"
#include "sales/posting/outgoingdeletion.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

struct ItemisationLine
{
    stock::OutgoingLine line;
    double kolicina = 0;
};

// Shared by the reading of the lines and the marking of the header; its placeholders must keep the
// order of itemisationKey.
const QString headerWhere = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?");

QVariantList itemisationKey(const PostedItemisationHeader &h)
{
    return { h.skladiste, h.godina, h.broj };
}

QList<ItemisationLine> linesOf(db::Database &db, const PostedItemisationHeader &h)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA_ARTIKLA, CIJENA, NABAVNA_CIJENA, KOLICINA "
                                           "FROM STAVKE_SPECIFIKACIJA WHERE ")
            + headerWhere + QStringLiteral(" ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE"),
        itemisationKey(h));
    QList<ItemisationLine> lines;
    while (q.next())
        lines << ItemisationLine { { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(),
                                       q.value(3).toDouble() },
            q.value(4).toDouble() };
    return lines;
}

// The words of each refusal: "<who> nemožete <what> jer ...".
class Refusals
{
public:
    Refusals(db::Database &db, ItemisationReversal kind)
        : m_db(db)
        , m_kind(kind)
    { }

    RefusedItemisationChange laterStockTaking() const
    {
        return refusal(QStringLiteral("su na artiklima iz specifikacije nakon njenog izdavanja rađene inventure."));
    }
    RefusedItemisationChange lotGone(const stock::OutgoingLine &l) const
    {
        return refusal(QStringLiteral("više ne postoji nabava artikla '%1' (primka %2) na koju bi se roba vratila.")
                           .arg(naziv(l))
                           .arg(l.brojPrimke));
    }
    // Tells a price mismatch in one of three ways: in general terms when the invoice is being
    // cancelled, without figures when the check reports PriceChangeGone, and otherwise with the
    // price the goods left at followed by the lot's present one.
    RefusedItemisationChange otherPrice(const stock::OutgoingCheck &check, const stock::OutgoingLine &l) const
    {
        // With its invoice it tells only that the prices were changed.
        if (m_kind == ItemisationReversal::VezaniStorno)
            return refusal(QStringLiteral("su na artiklima iz specifikacije nakon njenog izdavanja rađene "
                                          "izmjene cijena."));
        if (check.refusal == stock::OutgoingRefusal::PriceChangeGone)
            return refusal(QStringLiteral("artikal '%1' više nema istu cijenu na skladištu.").arg(naziv(l)));
        return refusal(QStringLiteral("je artikal '%1' u trenutku izrade imao cijenu bez poreza %2 a sada ima "
                                      "cijenu %3.")
                           .arg(naziv(l), cijenaUOdbijanju(check.cijenaIzlaza), cijenaUOdbijanju(check.cijenaLota)));
    }

private:
    RefusedItemisationChange refusal(const QString &why) const
    {
        const QString who = m_kind == ItemisationReversal::VezaniStorno ? QStringLiteral("Vezanu specifikaciju")
                                                                        : QStringLiteral("Ovu specifikaciju");
        const QString what
            = m_kind == ItemisationReversal::Brisanje ? QStringLiteral("izbrisati") : QStringLiteral("stornirati");
        // The three texts go in with one arg call, so a percent sign in an article name inside
        // `why` is not taken for a placeholder. For Brisanje the sentence starts "Ovu
        // specifikaciju nemožete izbrisati jer", for VezaniStorno "Vezanu specifikaciju nemožete
        // stornirati jer".
        return RefusedItemisationChange(QStringLiteral("%1 nemožete %2 jer %3").arg(who, what, why));
    }
    QString naziv(const stock::OutgoingLine &l) const { return stock::nazivArtiklaPoSifri(m_db, l.artikal); }

    db::Database &m_db;
    ItemisationReversal m_kind;
};

// Numbers taken in pairs: the negating row's RBR and the ordinal.
CancelledItemisation cancel(db::Database &db, const PostedItemisationHeader &h, const QDate &datumStorna, int rbr,
    int ordinal, ItemisationReversal kind)
{
    // The goods go back before the price change is reversed: the guards compare each lot with the
    // price the goods left at, which is the levelled one where there was a change, and the
    // reversal takes that price off the lot. A refusal here also comes before any counter-row is
    // written.
    CancelledItemisation done { true, 0, vratiRobuSpecifikacije(db, h, kind) };
    // The counter-rows go after every row: the book changes from the first.
    const int firstNewRbr = rbr;
    // With rbr 120 and ordinal 7, a price change takes 120 and 7, the specifikacija 121 and 8, and
    // brojeva ends at 2. Without one the specifikacija takes 120 and 7 and brojeva is 1. The book
    // is recomputed from 120 in both cases.
    if (stornirajIzmjenuCijena(db, h.skladiste, h.godina, h.izmjenaCijena, rbr, ordinal, datumStorna)) {
        ++rbr;
        ++ordinal;
        ++done.brojeva;
    }
    stock::upisiProtuRedKnjige(db, h.skladiste, h.godina, QStringLiteral("SPECIFIKACIJA"), h.broj, rbr,
        QStringLiteral("STORNO SPECIFIKACIJE"), QStringLiteral("Storno specifikacije "), datumStorna);
    stock::PreracunajKnjiguVeleprodaje(db, h.skladiste, h.godina, firstNewRbr);
    // rbr and ordinal have moved on by now if there was a price change, so the header is marked
    // with the same pair its own counter-row belongs to.
    oznaciStorno(db, QStringLiteral("SPECIFIKACIJE"), headerWhere, itemisationKey(h), rbr, ordinal, datumStorna);
    ++done.brojeva;
    return done;
}

} // namespace

QList<int> vratiRobuSpecifikacije(db::Database &db, const PostedItemisationHeader &h, ItemisationReversal kind)
{
    const Refusals refusals(db, kind);
    const QList<ItemisationLine> lines = linesOf(db, h);
    // Every lot is searched for a later stock-taking before the first quantity is given back; this
    // loop writes nothing.
    for (const ItemisationLine &l : lines) {
        const stock::LotUseSearch afterIt { .skladiste = h.skladiste,
            .godina = h.godina,
            .brojPrimke = l.line.brojPrimke,
            .sifraArtikla = l.line.artikal,
            .nakonRbrTk = h.rbrTk };
        if (stock::laterUseOfLots(db, afterIt, { stock::LotUser::Inventura }))
            throw refusals.laterStockTaking();
    }
    QList<int> recost;
    // One object checks and returns all the lines. It is given the price change's number along
    // with the document's RBR, so that a line can be held against its levelled price.
    stock::OutgoingLots lots(db, { h.skladiste, h.godina, h.rbrTk, h.izmjenaCijena });
    for (const ItemisationLine &l : lines) {
        const stock::OutgoingCheck check = lots.provjeriCijenu(l.line);
        if (!check.lotExists) {
            // Goods with nowhere to go would be lost; a line of nothing
            // has none at stake.
            if (core::round10(l.kolicina) == 0)
                continue;
            throw refusals.lotGone(l.line);
        }
        // Comes after the test for a missing lot because the message may quote the lot's present
        // price. Lines before this one may already be back on their lots, so the exception relies
        // on the surrounding transaction being rolled back.
        if (check.refusal != stock::OutgoingRefusal::None)
            throw refusals.otherPrice(check, l.line);
        lots.vrati(l.line.brojPrimke, l.line.artikal, l.kolicina);
        // Only noted here, each article once. Recosting is left to the caller, which still has
        // book rows to write or delete first.
        if (check.purchasePriceMoved && !recost.contains(l.line.artikal))
            recost << l.line.artikal;
    }
    return recost;
}

CancelledItemisation StornirajVezanuSpecifikaciju(db::Database &db, const ItemisationCancellation &c)
{
    return core::postingStep(itemisationCancellationStep, [&] {
        const std::optional<PostedItemisationHeader> h = proknjizenaSpecifikacija(db, c.skladiste, c.godina, c.broj);
        if (!h)
            throw Error(QStringLiteral("Ne postoji specifikacija broj %1").arg(c.broj));
        // Cancelled on its own before: its goods are back already.
        if (h->storno)
            return CancelledItemisation {};
        // Neither commits nor recosts: the invoice's cancellation gets the articles in zaPreracun
        // and learns from brojeva how far its own numbering has to move on.
        return cancel(db, *h, c.datumStorna, c.rbrTk, c.rbrStornoDokumenta, ItemisationReversal::VezaniStorno);
    });
}

void StornirajSpecifikaciju(db::Database &db, const ItemisationToCancel &s)
{
    // Everything from the reading of the header to the stock check happens under this transaction;
    // an exception on the way leaves before the commit.
    db::Transaction transaction(db);
    const std::optional<PostedItemisationHeader> h = proknjizenaSpecifikacija(db, s.skladiste, s.godina, s.broj);
    if (!h)
        throw RefusedItemisationChange(QStringLiteral("Ne postoji proknjižena specifikacija broj %1").arg(s.broj));
    // Its goods went back once.
    if (h->storno)
        throw RefusedItemisationChange(QStringLiteral("Ova specifikacija je već stornirana."));
    if (!db::isCompanyDate(s.datumStorna))
        throw RefusedItemisationChange(
            db::outsideCompanyYears(QStringLiteral("Datum storna")) + QStringLiteral(" Pokušajte ponovo."));
    // The same day is allowed: for a specifikacija of 2 May, 2 May passes and 1 May is refused. A
    // header without a valid date skips the comparison.
    if (h->datum.isValid() && h->datum > s.datumStorna)
        throw RefusedItemisationChange(
            QStringLiteral("Datum storna nesmije biti prije datuma specifikacije. Pokušajte ponovo."));
    // Both numbers are taken inside the transaction and are the first of their pairs; cancel()
    // moves on by itself if a price change needs the first one.
    const CancelledItemisation done
        = cancel(db, *h, s.datumStorna, stock::NoviRbrKnjigeVeleprodaje(db, s.skladiste, s.godina),
            core::NoviRbrStornoDokumenta(db, s.skladiste, s.godina), ItemisationReversal::Storno);
    // Recosting waits until the goods, the price change and the book are all in their final state.
    // The stock check comes after it and before the commit, so a failing check undoes the
    // cancellation.
    for (int artikal : done.zaPreracun)
        stock::PreracunajCijeneArtikla(db, s.skladiste, s.godina, artikal, false);
    stock::ProvjeriSkladisteIKartice(db, s.debugMode);
    transaction.commit();
}

} // namespace velto::sales
