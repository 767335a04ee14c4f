/*
 * Cancels a posted invoice by adding counter-entries and marking its row, inside one transaction.
 * StornirajRacun reads the invoice's state again, refuses what is forbidden, and then works
 * through goods, price change, trade book, payments, the mark on the invoice, held lots and tied
 * specifikacije. One Numbers object runs through these steps and hands out consecutive book rows
 * and cancellation ordinals, so their order decides who gets which pair. Articles to recost are
 * gathered on the way and handled near the end, and the commit comes last.
 */
#include "sales/invoices/invoicecancellation.h"

#include "core/cashtakings.h"
#include "core/freequantities.h"
#include "core/money.h"
#include "core/numbering.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/posting/invoicearticlelines.h"
#include "sales/posting/outgoingdeletion.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

namespace velto::sales {

namespace {

// The placeholders stand in the order of the values kljucRacuna delivers; change both together.
const QString racuniKey = QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?");

// What the reversal needs from the invoice's row, read once before anything is changed.
struct CancelledHeader
{
    bool tookGoods = false;
    bool awaitsDeduction = false; // a till receipt whose goods still hold their lots
    int rbrTk = 0;
    int izmjenaCijena = 0;
    int partner = 0;
};

CancelledHeader cancelledHeader(db::Database &db, const stock::DocumentLines &r)
{
    QSqlQuery q = db.select(
        QStringLiteral("SELECT SKIDA, NAKNADNO_SKIDANJE, RBR_TK, IZMJENA_CIJENA, \"SIFRA PARTNERA\" FROM RACUNI WHERE ")
            + racuniKey,
        kljucRacuna(r));
    // The row is there: StornirajRacun has already refused a missing invoice within the same
    // transaction.
    q.next();
    // A till receipt whose goods wait for the day's deduction took none.
    const bool deferred = db::isYes(q.value(1));
    // tookGoods and awaitsDeduction are never both true. With SKIDA and NAKNADNO_SKIDANJE both
    // set, the result is false and true, so no goods are given back that were never taken.
    return { db::isYes(q.value(0)) && !deferred, deferred, q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt() };
}

// Every line passes before any goods come back. Returns the articles to
// recost.
QList<int> checkAndGiveGoodsBack(db::Database &db, const stock::DocumentLines &r, const CancelledHeader &h)
{
    // The checker gets the number of the price change posted with the invoice, which is still in
    // force at this point; StornirajRacun cancels it afterwards.
    stock::OutgoingLots lots(db, { r.skladiste, r.godina, h.rbrTk, h.izmjenaCijena });
    const QList<InvoiceArticleLine> lines = artikliRacuna(db, r);
    QList<int> recost;
    for (const InvoiceArticleLine &l : lines) {
        const stock::OutgoingCheck check = lots.provjeriCijenu(l.line);
        // The article's name is looked up only when a refusal has to mention it.
        const auto naziv = [&] { return stock::nazivArtiklaPoSifri(db, l.line.artikal); };
        // Goods with no lot to go back to would be lost; a line of nothing
        // has none at stake.
        if (!check.lotExists && core::round10(l.kolicina) != 0)
            throw RefusedInvoiceCancellation(QStringLiteral("Ovaj račun nemožete stornirati jer više ne postoji "
                                                            "nabava artikla '%1' (primka %2) na koju bi se roba "
                                                            "vratila.")
                                                 .arg(naziv())
                                                 .arg(l.line.brojPrimke));
        if (check.refusal == stock::OutgoingRefusal::PriceChangeGone)
            throw RefusedInvoiceCancellation(QStringLiteral("Ovaj račun nemožete stornirati jer artikal '%1' više "
                                                            "nema istu cijenu na skladištu.")
                                                 .arg(naziv()));
        if (check.refusal == stock::OutgoingRefusal::OtherPrice)
            throw RefusedInvoiceCancellation(
                QStringLiteral("Ovaj račun nemožete stornirati jer je artikal '%1' u "
                               "trenutku izrade imao cijenu bez poreza %2 a sada ima "
                               "cijenu %3.")
                    .arg(naziv(), cijenaUOdbijanju(check.cijenaIzlaza), cijenaUOdbijanju(check.cijenaLota)));
        // Each article is noted once, however many lines or lots it has. The recosting itself
        // waits until the other entries are made.
        if (check.purchasePriceMoved && !recost.contains(l.line.artikal))
            recost << l.line.artikal;
    }
    // The same rounding test as in the check above: a line of nothing may have passed without a
    // lot, so it must not be given back here.
    for (const InvoiceArticleLine &l : lines)
        if (core::round10(l.kolicina) != 0)
            lots.vrati(l.line.brojPrimke, l.line.artikal, l.kolicina);
    return recost;
}

// The running pair every cancelled document takes one of: its negating
// row's RBR and its cancellation ordinal.
struct Numbers
{
    int rbr = 0;
    int ordinal = 0;
    void next()
    {
        ++rbr;
        ++ordinal;
    }
};

// Every closing of the invoice is met by a counter-payment of its share,
// of the payment's kind and card, and a closing of it: a payment that also
// closed other invoices stays theirs.
void reversePayments(db::Database &db, const InvoiceCancellation &c, int partner)
{
    const stock::DocumentLines &r = c.racun;
    QSqlQuery q = db.select(QStringLiteral("SELECT N.\"Sifra uplate\", N.Iznos, U.Sifra, U.Tip, U.\"Tip kartice\" "
                                           "FROM NAPLATA N LEFT JOIN UPLATE U ON U.Sifra = N.\"Sifra uplate\" "
                                           "WHERE N.\"Skladište\" = ? AND N.IRA = ? AND N.Godina = ? "
                                           "AND N.\"Broj računa\" = ? ORDER BY N.\"Sifra uplate\""),
        kljucRacuna(r));
    // The closings are read to the end before the first insert, because the inserts below go into
    // the two tables this query reads.
    QList<QVariantList> closings;
    while (q.next()) {
        // The left join exposes a closing whose payment is missing. It stops the cancellation,
        // since there is no kind or card to copy.
        if (q.value(2).isNull())
            throw Error(QStringLiteral("Ne postoji uplata šifre %1 kojom je račun broj %2 plaćen.")
                            .arg(q.value(0).toString())
                            .arg(r.brojRacuna));
        // The amount comes from the closing, not from the payment: if a payment of 250 closed this
        // invoice with 100, the counter-payment is -100 and the other 150 stay untouched.
        closings << QVariantList { q.value(3), -q.value(1).toDouble(), q.value(4) };
    }
    const QString datum = db::isoDate(c.datumStorna);
    for (const QVariantList &p : closings) {
        // The payment goes in first, because its new key ties the closing below to it.
        const qint64 uplata = db.insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, "
                                                       "Opis, Iznos, \"Tip kartice\") VALUES (?, ?, ?, ?, ?, 'Storno', "
                                                       "?, ?)"),
            { r.skladiste, r.godina, partner, p[0], datum, p[1], p[2] });
        db.exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                               "\"Opis dokumenta\", Iznos, \"Tip kartice\", \"Sifra uplate\") "
                               "VALUES (?, ?, ?, ?, ?, ?, 'Storno', ?, ?, ?)"),
            kljucRacuna(r) + QVariantList { p[0], datum, p[1], p[2], uplata });
    }
}

// Each takes the pairs after those before, its price change's first; one
// cancelled before is passed over and takes none.
QList<int> cancelItemisations(db::Database &db, const InvoiceCancellation &c, Numbers &n)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_SPECIFIKACIJE ") + specifikacijeRacuna
            + QStringLiteral(" ORDER BY BROJ_SPECIFIKACIJE"),
        kljucRacuna(c.racun));
    QList<int> tied;
    while (q.next())
        tied << q.value(0).toInt();
    QList<int> recost;
    for (int broj : tied) {
        // On entry n holds the pair the invoice itself took, so the next free one is a step
        // further. If the invoice has 42 and 8, the first specifikacija starts at 43 and 9; if it
        // uses two pairs, n moves to 44 and 10, and the next one starts at 45 and 11.
        const ItemisationCancellation s { c.racun.skladiste, c.racun.godina, broj, c.datumStorna, n.rbr + 1,
            n.ordinal + 1 };
        const CancelledItemisation done = StornirajVezanuSpecifikaciju(db, s);
        for (int i = 0; i < done.brojeva; ++i)
            n.next();
        for (int artikal : done.zaPreracun)
            if (!recost.contains(artikal))
                recost << artikal;
    }
    return recost;
}

} // namespace

InvoiceToCancel racunZaStorno(db::Database &db, const stock::DocumentLines &racun)
{
    InvoiceToCancel r;
    QSqlQuery q = db.select(QStringLiteral("SELECT DATUM, STORNO FROM RACUNI WHERE ") + racuniKey, kljucRacuna(racun));
    // For a missing invoice the defaults stand, with postoji false; odbijStornoRacuna turns that
    // into the refusal.
    if (!q.next())
        return r;
    r.postoji = true;
    r.datum = db::dateFromIso(q.value(0));
    r.storniran = db::isYes(q.value(1));
    // The first statement is released before more queries run on the same connection.
    q.finish();
    r.otpremnice = db.scalar(QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE WHERE SKLADISTE_RACUNA = ? "
                                            "AND IRA_RACUNA = ? AND GODINA_RACUNA = ? AND BROJ_RACUNA = ?"),
                         kljucRacuna(racun))
                       .toInt();
    // One matching row is enough here, whereas the delivery notes are counted because their number
    // appears in the refusal.
    r.vezaneSpecifikacije = db.scalar(QStringLiteral("SELECT 1 ") + specifikacijeRacuna, kljucRacuna(racun)).isValid();
    return r;
}

void odbijStornoRacuna(const InvoiceToCancel &racun, int brojRacuna, const QDate &datumStorna)
{
    // An invoice whose date cannot be read is treated as not posted, as the comparison below needs
    // a valid date.
    if (!racun.postoji || !racun.datum.isValid())
        throw RefusedInvoiceCancellation(QStringLiteral("Ne postoji proknjiženi račun broj %1").arg(brojRacuna));
    // A date no company holds is before every invoice, or after: it is
    // refused for what it is.
    if (!db::isCompanyDate(datumStorna))
        throw RefusedInvoiceCancellation(
            db::outsideCompanyYears(QStringLiteral("Datum storna")) + QStringLiteral(" Pokušajte ponovo."));
    // Cancelling on the invoice's own date is allowed.
    if (racun.datum > datumStorna)
        throw RefusedInvoiceCancellation(
            QStringLiteral("Datum storna nesmije biti prije datuma računa. Pokušajte ponovo."));
    // The flag set here travels through the exception to the window, which can then disable its
    // buttons.
    if (racun.storniran)
        throw RefusedInvoiceCancellation(QStringLiteral("Ovaj račun je već storniran."), true);
    if (racun.otpremnice > 0)
        throw RefusedInvoiceCancellation(
            QStringLiteral("Ovaj račun nemožete stornirati jer su na njega vezane (%1) otpremnice.")
                .arg(racun.otpremnice));
}

void StornirajRacun(db::Database &db, const InvoiceCancellation &c)
{
    const stock::DocumentLines &r = c.racun;
    db::Transaction transaction(db);
    // The window has read this before, but the invoice may have changed while the user was
    // answering, so the checks are repeated inside the transaction.
    const InvoiceToCancel found = racunZaStorno(db, r);
    odbijStornoRacuna(found, r.brojRacuna, c.datumStorna);
    // Tied after the user was asked: he has not agreed to them.
    if (found.vezaneSpecifikacije && !c.sVezanimSpecifikacijama)
        throw RefusedInvoiceCancellation(
            QStringLiteral("Na ovaj račun su u međuvremenu vezane specifikacije. Pokušajte ponovo."));

    const CancelledHeader h = cancelledHeader(db, r);
    QList<int> recost = h.tookGoods ? checkAndGiveGoodsBack(db, r, h) : QList<int>();
    // Both numbers are the next free ones. The price change takes the first pair if there is one
    // to cancel, and the invoice the one after it.
    Numbers n { stock::NoviRbrKnjigeVeleprodaje(db, r.skladiste, r.godina),
        core::NoviRbrStornoDokumenta(db, r.skladiste, r.godina) };
    // The counter-rows go after every row: the book changes from the first.
    const int firstNewRbr = n.rbr;
    // The pair counts as used only when a price change was really cancelled; otherwise the invoice
    // takes it and no gap arises.
    if (stornirajIzmjenuCijena(db, r.skladiste, r.godina, h.izmjenaCijena, n.rbr, n.ordinal, c.datumStorna))
        n.next();
    stock::upisiProtuRedKnjige(db, r.skladiste, r.godina, QString::number(r.ira) + QStringLiteral("RAČUN"),
        r.brojRacuna, n.rbr, QStringLiteral("STORNO RAČUNA"), QStringLiteral("Storno računa "), c.datumStorna);
    stock::PreracunajKnjiguVeleprodaje(db, r.skladiste, r.godina, firstNewRbr);
    reversePayments(db, c, h.partner);
    // The invoice is marked with the pair its negating book row received, so n must not move
    // between the two steps.
    oznaciStorno(db, QStringLiteral("RACUNI"), racuniKey, kljucRacuna(r), n.rbr, n.ordinal, c.datumStorna);
    // A receipt still waiting for the day's deduction took nothing: it
    // waits no more, and what it held is free again.
    if (h.awaitsDeduction) {
        // The held lots are listed while the receipt still waits, and their free quantities are
        // reset after the flag is cleared, so the receipt no longer counts as waiting.
        const QList<core::HeldLot> held = lotiCekajucegRacuna(db, r);
        db.exec(QStringLiteral("UPDATE RACUNI SET NAKNADNO_SKIDANJE = 0 WHERE ") + racuniKey, kljucRacuna(r));
        core::resetFreeQuantities(db, held);
    }
    // The articles of the tied specifikacije join those of the invoice without duplicates, so each
    // is recosted once.
    for (int artikal : cancelItemisations(db, c, n))
        if (!recost.contains(artikal))
            recost << artikal;
    // Posted after the counter-payments are entered, which carry this same date.
    core::KnjiziGotovinskiPrometUKpi(db, c.datumStorna, r.godina, c.formatBrojeva);
    for (int artikal : recost)
        stock::PreracunajCijeneArtikla(db, r.skladiste, r.godina, artikal, false);
    // The stock check runs before the commit, so an error thrown here leaves the cancellation
    // uncommitted.
    stock::ProvjeriSkladisteIKartice(db, c.debugMode);
    transaction.commit();
}

} // namespace velto::sales
