/*
 * Turns a posted invoice, delivery note, offer or pro-forma into the values a window shows and the
 * names of the controls it locks, hides or shows. Each loader reads the header by its key and
 * throws when there is none. One shared routine then fills what all kinds have in common, and the
 * loader adds its own book, locks and totals. Offers and pro-formas go through one more shared
 * step, as they differ only in table, caption and message. The header comes first because
 * customer, condition and some of the locks hang on its columns.
 */
#include "core/correctionloading.h"

#include "core/codelookup.h"
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::core {

namespace {

// The columns every posted sales header is read for, under the names its
// table gives them.
struct SalesHeader
{
    QVariant datum;
    QVariant kupac;
    QVariant uvjetProdaje;
    bool storno = false;
    bool sumarni = false;
};

// Reads by position, so the SELECT must give date, customer, condition, storno and sumarni in that
// order; kinds without the last two select 0 in their place. No row gives nullopt, which leaves
// the message to the caller.
std::optional<SalesHeader> readHeader(db::Database &db, const QString &sql, const QVariantList &key)
{
    QSqlQuery q = db.exec(sql, key);
    if (!q.next())
        return std::nullopt;
    return SalesHeader{q.value(0), q.value(1), q.value(2), db::isYes(q.value(3)), db::isYes(q.value(4))};
}

// A control can be locked for several reasons: a cancelled invoice with linked notes asks for the
// line actions twice, and they are still listed once.
void addOnce(QStringList &names, const QStringList &more)
{
    for (const QString &name : more) {
        if (!names.contains(name))
            names << name;
    }
}

// What every kind shares: grids, lists, number, date, customer, condition,
// caption, totals, the header button and the rights over the totals.
SalesCorrection common(db::Database &db, SalesDocument document, const SalesDocumentKey &key,
                       const SalesHeader &header, const PriceRights &rights, const QString &tipDokumenta)
{
    SalesCorrection c;
    c.vrsta = document;
    c.SkladisteRacuna = key.skladiste;
    c.Godina = key.godina;
    c.articleLines = postedSalesLines(document, SalesLines::Artikli, key, rights);
    c.serviceLines = postedSalesLines(document, SalesLines::Usluge, key, rights);
    c.packagingLines = postedSalesLines(document, SalesLines::Ambalaza, key, rights);
    c.customerList = customerListSql();
    c.conditionList = salesConditionListSql();
    c.bookList = iraBookListSql();

    c.number = QString::number(key.broj);
    c.date = formatDate(db::dateFromIso(header.datum));
    // A NULL customer leaves the field empty, while a code with no partner row throws and ends the
    // loading.
    if (!header.kupac.isNull())
        c.customer = partnerRow(db, header.kupac.toInt());
    c.condition = salesConditionRow(db, header.uvjetProdaje.toInt());
    // Needs the number and customer set above: number 15 for a customer named X reads "Račun br.15
    // - X", and without a customer the caption ends at the number.
    c.Caption = tipDokumenta + QStringLiteral(" br.") + c.number;
    if (c.customer)
        c.Caption += QStringLiteral(" - ") + c.customer->name;

    c.disabled << QStringLiteral("Text1");
    c.shown << QStringLiteral("Command7");
    // Only the labels are hidden: the loaders fill the totals whatever the rights are.
    if (!rights.DozvoljenaPromjenaCijene) {
        c.hidden << QStringLiteral("Label5") << QStringLiteral("Label9") << QStringLiteral("Label7")
                 << QStringLiteral("Label10") << QStringLiteral("Label8") << QStringLiteral("Label6");
    }
    return c;
}

// An offer or a pro-forma: found by its book too, which is then locked.
SalesCorrection bookedDocument(db::Database &db, SalesDocument document, const SalesDocumentKey &key,
                               const PriceRights &rights, const QString &tipDokumenta, const QString &missing)
{
    const std::optional<SalesHeader> header =
        readHeader(db,
                   QStringLiteral("SELECT DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", 0, 0 FROM %1 "
                                  "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?")
                       .arg(headerTable(document)),
                   {key.skladiste, key.ira, key.godina, key.broj});
    // `missing` carries a %1 that takes the document number, so each kind words its own message.
    if (!header)
        throw Error(missing.arg(key.broj));

    SalesCorrection c = common(db, document, key, *header, rights, tipDokumenta);
    c.book = iraBookRow(db, key.ira);
    c.disabled << QStringLiteral("DBCombo3");
    return c;
}

// Locked alone on a cancelled invoice, and together with the header fields when notes are linked
// or the invoice is sumarni.
const QStringList lineActions{QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4"),
                              QStringLiteral("Command8")};
const QStringList headerFields{QStringLiteral("Text2"), QStringLiteral("DBCombo1")};

} // namespace

SalesCorrection loadInvoiceForCorrection(db::Database &db, int skladiste, int ira, int godina, int brojRacuna,
                                         SalesDocument racun, const PriceRights &rights)
{
    Q_ASSERT(isInvoice(racun));
    const SalesDocumentKey key{skladiste, ira, godina, brojRacuna};
    const std::optional<SalesHeader> header = readHeader(
        db,
        QStringLiteral("SELECT DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO, SUMARNI FROM %1 "
                       "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?")
            .arg(headerTable(racun)),
        {skladiste, ira, godina, brojRacuna});
    if (!header)
        throw Error(QStringLiteral("Ne postoji proknjiženi račun broj %1").arg(brojRacuna));

    SalesCorrection c = common(db, racun, key, *header, rights, QStringLiteral("Račun"));
    c.book = iraBookRow(db, ira);
    c.disabled << QStringLiteral("DBCombo2") << QStringLiteral("DBCombo3");

    // The lines of an invoice made from delivery notes are the notes' lines.
    if (racun == SalesDocument::Racun) {
        // The notes carry the key of the invoice they went into, so counting them by that key
        // tells whether any is linked; a RacunDetaljno is not asked.
        const int linkedNotes =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE WHERE SKLADISTE_RACUNA = ? AND IRA_RACUNA = ? "
                                     "AND GODINA_RACUNA = ? AND BROJ_RACUNA = ?"),
                      {skladiste, ira, godina, brojRacuna})
                .toInt();
        if (linkedNotes > 0) {
            // Three linked notes put (3) into the notice, and both the header fields and the line
            // actions are locked, though the loading itself goes on.
            c.notice = QStringLiteral("Izmjene na stavkama ovog računa nisu dozvoljene jer su na njega vezane (%1) "
                                      "otpremnice.")
                           .arg(linkedNotes);
            addOnce(c.disabled, headerFields + lineActions);
        }
    }
    // Cancelling closes the lines but leaves the header fields open, unless another rule here
    // locks them.
    if (header->storno)
        addOnce(c.disabled, lineActions);
    if (header->sumarni)
        addOnce(c.disabled, headerFields + lineActions);
    c.totals = ZbrojRacuna(db, skladiste, ira, godina, brojRacuna, racun);
    return c;
}

SalesCorrection loadDeliveryNoteForCorrection(db::Database &db, int skladiste, int godina, int brojOtpremnice,
                                              const PriceRights &rights)
{
    // A note has no book, so 0 fills that place of the key; neither the header query nor the
    // totals below use it.
    const SalesDocumentKey key{skladiste, 0, godina, brojOtpremnice};
    // This kind has a query of its own because its customer and number columns are spelled
    // differently and its key has no IRA.
    const std::optional<SalesHeader> header =
        readHeader(db,
                   QStringLiteral("SELECT DATUM, SIFRA_PARTNERA, \"UVJET PRODAJE\", 0, 0 FROM OTPREMNICE "
                                  "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
                   {skladiste, godina, brojOtpremnice});
    if (!header)
        throw Error(QStringLiteral("Ne postoji proknjižena otpremnica broj %1").arg(brojOtpremnice));

    SalesCorrection c =
        common(db, SalesDocument::Otpremnica, key, *header, rights, QStringLiteral("Otpremnica"));
    // No book; the condition list stays, and so does its caption.
    c.hidden << QStringLiteral("Label11") << QStringLiteral("DBCombo3") << QStringLiteral("Command9");
    c.totals = ZbrojOtpremnice(db, skladiste, godina, brojOtpremnice);
    return c;
}

SalesCorrection loadOfferForCorrection(db::Database &db, int skladiste, int ira, int godina, int brojPonude,
                                       const PriceRights &rights)
{
    const SalesDocumentKey key{skladiste, ira, godina, brojPonude};
    // An absent offer throws here, before its totals are summed; the sums alone could not tell it
    // from an offer without lines, as both give 0.
    SalesCorrection c = bookedDocument(db, SalesDocument::Ponuda, key, rights, QStringLiteral("Ponuda"),
                                       QStringLiteral("Ne postoji proknjižena ponuda broj %1"));
    c.totals = ZbrojPonude(db, skladiste, ira, godina, brojPonude);
    return c;
}

SalesCorrection loadProFormaForCorrection(db::Database &db, int skladiste, int ira, int godina, int brojPredracuna,
                                          const PriceRights &rights)
{
    const SalesDocumentKey key{skladiste, ira, godina, brojPredracuna};
    SalesCorrection c =
        bookedDocument(db, SalesDocument::Predracun, key, rights, QStringLiteral("Predračun"),
                       QStringLiteral("Ne postoji proknjiženi predračun broj %1"));
    // Summed by the same four-part key the header was found with, so lines of another book or year
    // under this number stay out.
    c.totals = ZbrojPredracuna(db, skladiste, ira, godina, brojPredracuna);
    return c;
}

} // namespace velto::core
