/*
 * Undoes a posted delivery note inside a single transaction, with refuse() turning a line's
 * obstacle into the message the user reads. The header row is read first, because it holds the
 * invoice number that blocks the deletion and the trade-book and price-change numbers the later
 * steps need. Stock goes back while the note's lines still exist, then the rows go. Recosting and
 * the stock check come last, still ahead of the commit.
 */
#include "sales/deliverynotes/deliverynotedeletion.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/posting/invoicearticlelines.h"
#include "sales/posting/outgoingdeletion.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

const QString noteKey = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?");

// Called back from vratiRobuNaLotove with the line that cannot go back. The cases throw, and the
// exception leaves ObrisiProknjizenuOtpremnicu before its commit, so lines already returned to
// their lots are undone too.
void refuse(db::Database &db, const stock::OutgoingCheck &check, const InvoiceArticleLine &l)
{
    switch (check.refusal) {
    case stock::OutgoingRefusal::None: // its lot is gone
        throw RefusedDeliveryNoteDeletion(QStringLiteral("Ovu otpremnicu nemožete izbrisati jer više ne postoji "
                                                         "nabava artikla '%1' (primka %2) na koju bi se roba vratila.")
                                              .arg(stock::nazivArtiklaPoSifri(db, l.line.artikal))
                                              .arg(l.line.brojPrimke));
    case stock::OutgoingRefusal::LaterStockTaking:
        throw RefusedDeliveryNoteDeletion(QStringLiteral("Ovu otpremnicu nemožete izbrisati jer su na artiklima iz "
                                                         "otpremnice nakon njenog knjiženja rađene inventure."));
    case stock::OutgoingRefusal::PriceChangeGone:
        throw RefusedDeliveryNoteDeletion(QStringLiteral("Ovu otpremnicu nemožete izbrisati jer neki artikal iz "
                                                         "otpremnice više nema istu cijenu na skladištu."));
    case stock::OutgoingRefusal::OtherPrice:
        throw RefusedDeliveryNoteDeletion(
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer je artikal '%1' u trenutku izrade imao cijenu bez "
                           "poreza %2 a sada ima cijenu %3.")
                .arg(stock::nazivArtiklaPoSifri(db, l.line.artikal), cijenaUOdbijanju(check.cijenaIzlaza),
                    cijenaUOdbijanju(check.cijenaLota)));
    }
}

} // namespace

void ObrisiProknjizenuOtpremnicu(db::Database &db, const DeliveryNoteDeletion &deletion)
{
    const int s = deletion.skladiste;
    const int g = deletion.godina;
    const QVariantList key { s, g, deletion.broj };
    db::Transaction transaction(db);
    QSqlQuery q
        = db.select(QStringLiteral("SELECT BROJ_RACUNA, RBR_TK, IZMJENA_CIJENA FROM OTPREMNICE WHERE ") + noteKey, key);
    if (!q.next())
        throw RefusedDeliveryNoteDeletion(
            QStringLiteral("Ne postoji proknjižena otpremnica broj %1").arg(deletion.broj));
    // linkNotes() fills BROJ_RACUNA when an invoice takes the note over, so any value but NULL
    // means the note is invoiced.
    if (!q.value(0).isNull())
        throw RefusedDeliveryNoteDeletion(
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer iz nje već napravljen račun."));
    const stock::OutgoingDocument document { s, g, q.value(1).toInt(), q.value(2).toInt() };
    // The needed values are copied by now, so the cursor on the header is released before its row
    // is deleted below.
    q.finish();

    // Has to run before the deletes, since it works from the note's lines. The articles it returns
    // are kept for recosting at the end.
    const QList<int> recost = vratiRobuNaLotove(db, document, artikliOtpremnice(db, s, g, deletion.broj),
        [&db](const stock::OutgoingCheck &check, const InvoiceArticleLine &l) { refuse(db, check, l); });
    const int noteRow = stock::obrisiRedoveDokumentaVeleprodaje(db, s, g, QStringLiteral("OTPREMNICA"), deletion.broj);
    const int change = obrisiIzmjenuCijena(db, s, g, document.izmjenaCijena, true);
    // Two removals may have touched the book, so the starting number for the recount is taken from
    // both results together.
    stock::PreracunajKnjiguVeleprodaje(db, s, g, stock::prviPromijenjeniRbr({ noteRow, change }));
    // The lines leave with the header, whatever the file's relations.
    for (const char *table : { "STAVKE_OTPREMNICA", "OTPREMNICE" })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE ").arg(QLatin1String(table)) + noteKey, key);
    // Recosting waits until the note's rows are gone, so it works on tables that no longer hold
    // the note.
    for (int artikal : recost)
        stock::PreracunajCijeneArtikla(db, s, g, artikal, false);
    // Placed before the commit so that an exception from the check undoes the whole deletion.
    stock::ProvjeriSkladisteIKartice(db, deletion.debugMode);
    transaction.commit();
}

} // namespace velto::sales
