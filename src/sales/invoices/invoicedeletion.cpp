/*
 * Deletes a posted invoice with its traces in one transaction. ObrisiProknjizeniRacun releases
 * linked delivery notes if the user agrees, then takes one of two paths: a cancelled invoice loses
 * its book rows, price change and specifikacije, while one still in force first gives its goods
 * back and its price change is undone. Both paths yield the lowest book row touched, from which
 * the trade book is recalculated. Payments, the invoice's rows, held quantities, takings and
 * article costs follow, with the commit last.
 */
#include "sales/invoices/invoicedeletion.h"

#include "core/cashtakings.h"
#include "core/freequantities.h"
#include "core/salesdocument.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/posting/invoicearticlelines.h"
#include "sales/posting/invoiceclosings.h"
#include "sales/posting/outgoingdeletion.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

#include <limits>

namespace velto::sales {

namespace {

// The state of the invoice before deletion. It is read first because later steps, such as posting
// the takings of its date, still need it once the row is gone.
struct Header
{
    bool storno = false;
    bool tookGoods = false;
    bool awaitsDeduction = false; // a till receipt whose goods still hold their lots
    int rbrTk = 0;
    int stornoRbrTk = 0;
    int izmjenaCijena = 0;
    QDate datum;
};

std::optional<Header> header(db::Database &db, const stock::DocumentLines &r)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT STORNO, SKIDA, NAKNADNO_SKIDANJE, RBR_TK, STORNO_RBR_TK, "
                                           "IZMJENA_CIJENA, DATUM FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? "
                                           "AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        kljucRacuna(r));
    if (!q.next())
        return std::nullopt;
    // A till receipt whose goods wait for the deferred deduction took none.
    const bool takes = db::isYes(q.value(1));
    const bool deferred = db::isYes(q.value(2));
    // A receipt marked for deferred deduction counts as having taken no goods even when SKIDA is
    // set; it merely holds its lots.
    return Header { db::isYes(q.value(0)), takes && !deferred, deferred, q.value(3).toInt(),
        q.value(4).toInt(), q.value(5).toInt(), db::dateFromIso(q.value(6)) };
}

// The kind of an invoice's own book row: its book's number and "RAČUN".
QString invoiceRow(const stock::DocumentLines &r)
{
    return QString::number(r.ira) + QStringLiteral("RAČUN");
}

// Returns the lowest RBR of the book rows it deleted, 0 for none.
int deleteSpecifications(db::Database &db, const stock::DocumentLines &r)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_SPECIFIKACIJE, RBR_TK, STORNO_RBR_TK, IZMJENA_CIJENA ")
            + specifikacijeRacuna,
        kljucRacuna(r));
    // The numbers are copied out first, since the loop deletes from the tables being read.
    QList<QVariantList> tied;
    while (q.next())
        tied << QVariantList { q.value(0), q.value(1), q.value(2), q.value(3) };
    int first = 0;
    for (const QVariantList &s : tied) {
        obrisiRedKnjige(db, r.skladiste, r.godina, s[1].toInt(), QStringLiteral("SPECIFIKACIJA"), s[0].toInt());
        obrisiRedKnjige(db, r.skladiste, r.godina, s[2].toInt(), QStringLiteral("STORNO SPECIFIKACIJE"), s[0].toInt());
        // Its price change was cancelled with it.
        const int change = obrisiIzmjenuCijena(db, r.skladiste, r.godina, s[3].toInt(), false);
        // Zeros stand for rows that do not exist and are passed over. With first at 0, rows 12 and
        // 30 and a price change at 11, the result is 11; when nothing was touched the function
        // yields the largest int, which is turned back into 0 for the next round and the caller.
        const int lowest = stock::prviPromijenjeniRbr({ first, s[1].toInt(), s[2].toInt(), change });
        first = lowest == std::numeric_limits<int>::max() ? 0 : lowest;
        // The lines go before the document they belong to.
        for (const char *table : { "STAVKE_SPECIFIKACIJA", "SPECIFIKACIJE" })
            db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?")
                        .arg(QLatin1String(table)),
                { r.skladiste, r.godina, s[0] });
    }
    return first;
}

// Returns the articles to recost.
QList<int> giveGoodsBack(db::Database &db, const stock::DocumentLines &r, const Header &h)
{
    const stock::OutgoingDocument document { r.skladiste, r.godina, h.rbrTk, h.izmjenaCijena };
    // The lambda turns a line that cannot be given back into a refusal. Every case throws, so a
    // new kind of refusal needs its own case here.
    return vratiRobuNaLotove(
        db, document, artikliRacuna(db, r), [&db](const stock::OutgoingCheck &check, const InvoiceArticleLine &l) {
            const auto naziv = [&] { return stock::nazivArtiklaPoSifri(db, l.line.artikal); };
            switch (check.refusal) {
            case stock::OutgoingRefusal::None: // its lot is gone
                throw RefusedInvoiceDeletion(QStringLiteral("Ovaj račun nemožete izbrisati jer više ne postoji "
                                                            "nabava artikla '%1' (primka %2) na koju bi se roba "
                                                            "vratila.")
                                                 .arg(naziv())
                                                 .arg(l.line.brojPrimke));
            case stock::OutgoingRefusal::LaterStockTaking:
                throw RefusedInvoiceDeletion(QStringLiteral("Ovaj račun nemožete izbrisati jer su na artiklima iz "
                                                            "računa nakon njegovog knjiženja rađene inventure."));
            case stock::OutgoingRefusal::PriceChangeGone:
                throw RefusedInvoiceDeletion(QStringLiteral("Ovaj račun nemožete izbrisati jer artikal '%1' na "
                                                            "skladištu više nema cijenu po kojoj je prodan.")
                                                 .arg(naziv()));
            case stock::OutgoingRefusal::OtherPrice:
                throw RefusedInvoiceDeletion(
                    QStringLiteral("Ovaj račun nemožete izbrisati jer je artikal '%1' u trenutku "
                                   "izrade imao cijenu bez poreza %2 a sada ima cijenu %3.")
                        .arg(naziv(), cijenaUOdbijanju(check.cijenaIzlaza), cijenaUOdbijanju(check.cijenaLota)));
            }
        });
}

void deleteInvoiceRows(db::Database &db, const stock::DocumentLines &r)
{
    // From the inside out: the data attached to the lines, the lines, and then the invoice's own
    // row.
    for (const char *table : { "STAVKE_RACUNA_DJELATNICI", "STAVKE_RACUNA_DODATNI_PODACI", "STAVKE_RACUNA" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?")
                    .arg(QLatin1String(table)),
            kljucRacuna(r));
    db.exec(QStringLiteral("DELETE FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        kljucRacuna(r));
}

} // namespace

bool ObrisiProknjizeniRacun(db::Database &db, const InvoiceDeletion &deletion)
{
    const stock::DocumentLines &r = deletion.racun;
    db::Transaction transaction(db);
    const std::optional<Header> h = header(db, r);
    if (!h)
        throw RefusedInvoiceDeletion(QStringLiteral("Ne postoji proknjiženi račun broj %1").arg(r.brojRacuna));

    const QString linkedNotes = QStringLiteral("WHERE SKLADISTE_RACUNA = ? AND IRA_RACUNA = ? AND GODINA_RACUNA = ? "
                                               "AND BROJ_RACUNA = ?");
    const int notes
        = db.scalar(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE ") + linkedNotes, kljucRacuna(r)).toInt();
    if (notes > 0) {
        // Declining returns false without a commit, and nothing has been changed yet at this
        // point.
        if (!deletion.ask(QStringLiteral("Na ovaj račun su vezane (%1) otpremnice. Želite li ga obrisati?").arg(notes)))
            return false;
        // The notes stay and merely lose their link, so that they no longer point to an invoice
        // that is gone.
        db.exec(QStringLiteral("UPDATE OTPREMNICE SET SKLADISTE_RACUNA = NULL, IRA_RACUNA = NULL, "
                               "GODINA_RACUNA = NULL, BROJ_RACUNA = NULL ")
                + linkedNotes,
            kljucRacuna(r));
    }

    QList<int> recost;
    // Listed now, because the invoice's lines will be deleted before the free quantities are
    // reset.
    const QList<core::HeldLot> held = h->awaitsDeduction ? lotiCekajucegRacuna(db, r) : QList<core::HeldLot>();
    int firstChanged = 0;
    // The goods of a cancelled invoice went back when it was cancelled, so none are given back
    // here and recost stays empty.
    if (h->storno) {
        obrisiRedKnjige(db, r.skladiste, r.godina, h->rbrTk, invoiceRow(r), r.brojRacuna);
        obrisiRedKnjige(db, r.skladiste, r.godina, h->stornoRbrTk, QStringLiteral("STORNO RAČUNA"), r.brojRacuna);
        const int change = obrisiIzmjenuCijena(db, r.skladiste, r.godina, h->izmjenaCijena, false);
        // Gives the earliest row touched by any of these deletions: with book rows 12 and 40, a
        // price change at 11 and specifikacije from 41, recalculation starts at 11.
        firstChanged = stock::prviPromijenjeniRbr({ h->rbrTk, h->stornoRbrTk, change, deleteSpecifications(db, r) });
    } else {
        // A specifikacija tied to an invoice in force blocks the deletion. The throw comes before
        // the commit, so the delivery notes released above are not committed either.
        if (db.scalar(QStringLiteral("SELECT 1 ") + specifikacijeRacuna, kljucRacuna(r)).isValid())
            throw RefusedInvoiceDeletion(
                QStringLiteral("Ovaj račun nemožete izbrisati jer je na njega vezana specifikacija."));
        // Goods go back before the price change is removed, because the check is given that
        // change's number.
        if (h->tookGoods)
            recost = giveGoodsBack(db, r, *h);
        obrisiRedKnjige(db, r.skladiste, r.godina, h->rbrTk, invoiceRow(r), r.brojRacuna);
        // True because this price change is still in force; the path above passes false for one
        // that was cancelled already.
        const int change = obrisiIzmjenuCijena(db, r.skladiste, r.godina, h->izmjenaCijena, true);
        firstChanged = stock::prviPromijenjeniRbr({ h->rbrTk, change });
    }
    stock::PreracunajKnjiguVeleprodaje(db, r.skladiste, r.godina, firstChanged);
    // Payments are settled while the invoice's row still exists.
    obrisiNaplateRacuna(db, core::SalesDocument::Racun, r, r.godina, deletion.formatBrojeva);
    deleteInvoiceRows(db, r);
    // What a receipt waiting for the day's end held is free again.
    core::resetFreeQuantities(db, held);
    // The day's takings lose what the invoice brought them.
    core::KnjiziGotovinskiPrometUKpi(db, h->datum, r.godina, deletion.formatBrojeva);
    for (int artikal : recost)
        stock::PreracunajCijeneArtikla(db, r.skladiste, r.godina, artikal, false);
    // The last check before the commit: an error here leaves the invoice in place.
    stock::ProvjeriSkladisteIKartice(db, deletion.debugMode);
    transaction.commit();
    // True means the invoice is gone; false is returned solely when the user declined.
    return true;
}

} // namespace velto::sales
