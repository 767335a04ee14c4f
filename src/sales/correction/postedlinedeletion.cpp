/*
 * Undoes what a posted line has caused before removing its row, since the amounts to undo come
 * from that row. The stored line and the header are read once at the start and handed to the
 * helpers, which take quantities, values and totals from them. Payments come first, where the user
 * may still decline; then the lot, the price change and the trade book; then the row and the
 * numbering after it; last the recosting and the stock check. The helpers share the one
 * transaction opened in ObrisiStavkuIspravka and commit nothing themselves, so an exception from a
 * late step also takes back the earlier ones.
 */
#include "sales/correction/postedlinedeletion.h"

#include "core/freequantities.h"
#include "core/money.h"
#include "db/database.h"
#include "db/transaction.h"
#include "sales/posting/invoiceclosings.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

using core::SalesDocument;

// A detailed invoice shares the plain invoice's message. The pro-forma leaves the switch by break,
// so the function still ends in a return for a value that no case names.
QString notFound(SalesDocument kind)
{
    switch (kind) {
    case SalesDocument::Racun:
    case SalesDocument::RacunDetaljno:
        return QStringLiteral("Nije pronađena stavka računa.");
    case SalesDocument::Otpremnica:
        return QStringLiteral("Nije pronađena stavka otpremnice.");
    case SalesDocument::Ponuda:
        return QStringLiteral("Nije pronađena stavka ponude.");
    case SalesDocument::Predracun:
        break;
    }
    return QStringLiteral("Nije pronađena stavka predračuna.");
}

const QString deletePaymentFirst
    = QStringLiteral("Stavke sa ovog računa nemožete obrisati dok ne obrišete plaćanje ovog računa.");

// Without closings there is nothing to settle and no question is put. Lowering is offered only to
// an article line with exactly one closing: an ukupno of 30 is then the amount handed to
// umanjiNaplatuRacuna. A declined question throws, which ends the whole deletion.
void settlePayments(db::Database &db, const PostedLineDeletion &d, const CorrectedHeader &header, const StoredLine &line)
{
    const QList<InvoiceClosing> closings = zatvaranjaRacuna(db, d.document.kind, d.document.key);
    if (closings.isEmpty())
        return;
    // Tested before any question, so the user is not asked to agree to something that would be
    // refused anyway.
    if (header.uvjetProdaje != 1)
        throw RefusedLineDeletion(deletePaymentFirst);
    const int godina = d.document.key.godina;
    if (d.tipStavke == u"ART" && closings.size() == 1) {
        if (!d.ask(QStringLiteral("Želite li umanjiti plaćanje ovog računa ?")))
            throw RefusedLineDeletion(QStringLiteral("Stavke sa ovog računa nemožete obrisati dok ne umanjite ili ne "
                                                     "obrišete plaćanje ovog računa."));
        umanjiNaplatuRacuna(db, d.document.kind, d.document.key, closings.first(), line.ukupno, godina, d.formatBrojeva);
        return;
    }
    // An article line gets here only with two or more closings, a service line already with one.
    const QString question = d.tipStavke == u"ART" ? QStringLiteral("Želite li izbrisati plaćanje ovog računa ?")
                                                   : QStringLiteral("Želite li obrisati plaćanje ovog računa ?");
    if (!d.ask(question))
        throw RefusedLineDeletion(deletePaymentFirst);
    obrisiNaplateRacuna(db, d.document.kind, d.document.key, godina, d.formatBrojeva);
}

// The lot's row of the document's price change goes, and its value leaves
// the change's trade-book row.
void removeFromPriceChange(db::Database &db, const stock::DocumentLines &k, int izmjena, int brojPrimke, int artikal)
{
    // One tail and one list of values serve both the sum and the delete, so the value taken out of
    // the book is that of the very rows removed.
    const QString row = QStringLiteral("FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                       "AND BROJ_IZMJENE_CIJENA = ? AND BROJ_PRIMKE = ? AND ARTIKAL = ?");
    const QVariantList values { k.skladiste, k.godina, izmjena, brojPrimke, artikal };
    // Read before the delete, while the rows still exist. A row of 4 pieces raised from 10 to 12
    // gives 4 * (12 - 10) = 8, and the book then receives -8.
    const QVariant value
        = db.scalar(QStringLiteral("SELECT SUM(KOLICINA * (NOVA_CIJENA - STARA_CIJENA)) ") + row, values);
    // SUM over no rows is NULL, so a lot without a row in this price change leaves both the change
    // and the book as they are.
    if (value.isNull())
        return;
    db.exec(QStringLiteral("DELETE ") + row, values);
    stock::addToPriceChangeInBook(db, k.skladiste, k.godina, izmjena, -value.toDouble());
}

// The goods come back to their lot. Returns whether the article is to be
// recosted.
bool giveGoodsBack(db::Database &db, const PostedLineDeletion &d, const CorrectedHeader &header, const StoredLine &line)
{
    const stock::DocumentLines &k = d.document.key;
    const bool racun = core::isInvoice(d.document.kind);
    // Checked before anything is written for the goods. The result is used three times: for the
    // refusal, for whether the lot still exists, and for whether the article must be recosted.
    const stock::OutgoingCheck check = stock::provjeriIzlaznuStavku(db,
        { k.skladiste, k.godina, header.rbrTk, header.izmjenaCijena },
        { d.brojPrimke, d.sifra, line.cijenaBezRabata, line.nabavnaCijena });
    switch (check.refusal) {
    case stock::OutgoingRefusal::None:
        break;
    case stock::OutgoingRefusal::LaterStockTaking:
        throw RefusedLineDeletion(racun ? QStringLiteral("Ovaj artikal računa nemožete obrisati jer su na njemu nakon "
                                                         "izdavanja računa rađene inventure.")
                                        : QStringLiteral("Ovaj artikal otpremnice nemožete obrisati jer su na njemu "
                                                         "nakon izdavanja otpremnice rađene inventure."));
    // A price change that is gone and a price that differs are told to the user in the same words.
    case stock::OutgoingRefusal::PriceChangeGone:
    case stock::OutgoingRefusal::OtherPrice:
        throw RefusedLineDeletion(
            QStringLiteral("Ovaj artikal %1 nemožete obrisati jer cijena na skladištu više nije ista.")
                .arg(racun ? QStringLiteral("računa") : QStringLiteral("otpremnice")));
    }
    // Goods with no lot to go back to would be lost; a line of nothing has
    // none at stake.
    if (!check.lotExists && core::round10(line.kolicina) != 0)
        throw RefusedLineDeletion(QStringLiteral("Ovaj artikal %1 nemožete obrisati jer više ne postoji nabava "
                                                 "artikla '%2' (primka %3) na koju bi se roba vratila.")
                                      .arg(racun ? QStringLiteral("računa") : QStringLiteral("otpremnice"),
                                          stock::nazivArtiklaPoSifri(db, d.sifra))
                                      .arg(d.brojPrimke));
    // The lot can be missing here only when the quantity rounds to zero. Nothing is returned then,
    // but the price change and the trade book are still corrected below.
    if (check.lotExists)
        stock::vratiNaLot(db, k.skladiste, k.godina, d.brojPrimke, d.sifra, line.kolicina);
    removeFromPriceChange(db, k, header.izmjenaCijena, d.brojPrimke, d.sifra);
    // The negative signs take the line out of the row: a vrijednost of 80 and a porez of 20 are
    // added as -80 and -20.
    stock::addToSaleRow(db, k.skladiste, k.godina, header.rbrTk, -line.vrijednost, -line.porez);
    return check.purchasePriceMoved;
}

// The line's number must come from the row as read earlier, because the renumbering runs after
// that row is deleted.
void deleteLine(db::Database &db, const PostedLineDeletion &d, const StoredLine &line)
{
    const stock::DocumentLines &k = d.document.key;
    const SalesDocument kind = d.document.kind;
    const stock::PostedLineKey key = stock::kljucStavkeDokumenta(kind, k, d.tipStavke, d.sifra, d.brojPrimke);
    // The condition built for the line's own table is reused here, so both tables must carry the
    // same key columns. A detailed invoice does not enter this branch.
    if (kind == SalesDocument::Racun)
        for (const char *table : { "STAVKE_RACUNA_DJELATNICI", "STAVKE_RACUNA_DODATNI_PODACI" })
            db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), key.condition), key.values);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(key.table, key.condition), key.values);
    if (kind == SalesDocument::Ponuda || kind == SalesDocument::Predracun)
        return;
    const bool otpremnica = kind == SalesDocument::Otpremnica;
    db.exec(QStringLiteral("UPDATE %1 SET RBR_STAVKE = RBR_STAVKE - 1 WHERE SKLADISTE = ? AND GODINA = ? AND %2 = ?%3 "
                           "AND RBR_STAVKE > ?")
                .arg(key.table, otpremnica ? QStringLiteral("BROJ_OTPREMNICE") : QStringLiteral("BROJ_RACUNA"),
                    otpremnica ? QString() : QStringLiteral(" AND IRA = ?")),
        otpremnica ? QVariantList { k.skladiste, k.godina, k.brojRacuna, line.rbrStavke }
                   : QVariantList { k.skladiste, k.godina, k.brojRacuna, k.ira, line.rbrStavke });
}

} // namespace

void ObrisiStavkuIspravka(db::Database &db, const PostedLineDeletion &d)
{
    const SalesDocument kind = d.document.kind;
    db::Transaction transaction(db);
    const std::optional<StoredLine> line = stavkaDokumenta(db, d.document, d.tipStavke, d.sifra, d.brojPrimke);
    if (!line)
        throw RefusedLineDeletion(notFound(kind));
    const std::optional<CorrectedHeader> header = zaglavljeDokumenta(db, d.document);
    const bool invoice = core::isInvoice(kind);
    // Only an invoice insists on its header. Other kinds go on without one and then skip the
    // goods, the free quantities and the final check.
    if (invoice && !header)
        throw RefusedLineDeletion(QStringLiteral("Ne postoji proknjiženi račun broj %1").arg(d.document.key.brojRacuna));
    if (invoice && (d.tipStavke == u"ART" || d.tipStavke == u"USL"))
        settlePayments(db, d, *header, *line);
    // Once this is false, the && below keeps giveGoodsBack from being called and recost stays
    // false as well. The header is dereferenced only after it has been tested here.
    const bool goods = d.tipStavke == u"ART" && header && header->skida && kind != SalesDocument::RacunDetaljno;
    const bool recost = goods && giveGoodsBack(db, d, *header, *line);
    deleteLine(db, d, *line);
    // A till receipt's line whose goods wait for the day's end held its
    // lot until now.
    if (d.tipStavke == u"ART" && header && !goods)
        core::resetFreeQuantities(
            db, core::lotsALineMayHold(db, d.document.key.skladiste, d.document.key.godina, d.brojPrimke, d.sifra));
    // Runs after the deletion, so the recosting meets the data with the goods back on their lot
    // and the line already gone.
    if (recost)
        stock::PreracunajCijeneArtikla(db, d.document.key.skladiste, d.document.key.godina, d.sifra, false);
    if (header)
        stock::ProvjeriSkladisteIKartice(db, d.debugMode);
    // The stock check stands before this, so its failure still prevents the deletion from being
    // kept.
    transaction.commit();
}

} // namespace velto::sales
