/*
 * Sums a posted receiving note by tax rate and carries the figures into the entry window for
 * incoming invoices. PrenesiUKnjiguURA runs the hand-over: pripremiPrijenosUKnjiguURA first works
 * out the due date, the ordinal and the sums, and only then is the window built, filled and run
 * modally. The preparation throws on what it cannot place, and the caller turns that into a
 * message. Both halves key the rates through books::rateColumns, which is how a sum finds its
 * fields again.
 */
#include "purchasing/incominginvoicehandover.h"

#include "books/incominginvoiceentrywindow.h"
#include "books/incominginvoices.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "purchasing/receivingnoteposting.h"

#include <QLineEdit>

#include <map>
#include <optional>

namespace velto::purchasing {

IncomingInvoiceHandover pripremiPrijenosUKnjiguURA(
    db::Database &db, int skladiste, int godina, int brojPrimke, int sifraDobavljaca, const QDate &datumDokumenta)
{
    // Tested before any query, because the due date is counted from this date.
    if (!datumDokumenta.isValid())
        throw Error(QStringLiteral("Datum dokumenta dobavljača nije ispravan."));
    const std::optional<QDate> dospijece = books::dospijeceRacunaDobavljaca(db, sifraDobavljaca, datumDokumenta);
    if (!dospijece)
        throw Error(QStringLiteral("Dobavljač primke ne postoji u partnerima."));

    IncomingInvoiceHandover h;
    h.dospijece = *dospijece;
    h.redniBroj = books::NoviRbrKnjigeUra(db, knjigaUraPrimki, godina);

    const QVariantList note { skladiste, godina, brojPrimke };
    // One row comes back for each distinct rate, so two tax groups at 25 % arrive as one sum. A
    // note without articles gives no rows and leaves the sums at 0.
    QSqlQuery byRate = db.exec(QStringLiteral("SELECT G.STOPA, SUM(S.NETTO_FAKTURNA_VRIJEDNOST) FROM STAVKE_PRIMKI S "
                                              "INNER JOIN ARTIKLI A ON A.SIFRA = S.SIFRA "
                                              "INNER JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                              "WHERE S.SKLADISTE = ? AND S.GODINA = ? AND S.BROJ_PRIMKE = ? "
                                              "AND S.TIP_STAVKE = 'ART' GROUP BY G.STOPA"),
        note);
    while (byRate.next()) {
        const double stopa = byRate.value(0).toDouble();
        const double osnovica = byRate.value(1).toDouble();
        // Taken out before rateColumns is asked, so a base at 0 % goes into osnovica0 and never
        // into the map by rate.
        if (core::samePrice(stopa, 0)) {
            h.osnovica0 += osnovica;
        } else if (const std::optional<int> rate = books::rateColumns(stopa)) {
            // A base of 200 at 25 % adds 200 to the first sum and 50 to the second.
            h.poStopama[*rate].first += osnovica;
            h.poStopama[*rate].second += stopa / 100 * osnovica;
        } else {
            // Left out, the invoice would reach the book short of its tax.
            throw Error(QStringLiteral("Knjiga ulaznih računa nema stupce za stopu poreza %1%: primka se ne može "
                                       "prenijeti u knjigu ulaznih računa.")
                            .arg(core::formatNumber(stopa, {})));
        }
        // Reached from both branches that accept a rate, so the total also holds the 0 % bases.
        h.ukupno += core::cijenaSPorezom(osnovica, stopa);
    }

    // Packaging carries no tax here: the same amount goes into the 0 % base and into the total.
    // SUM over no matching rows is NULL, which the test below takes as no packaging.
    const QVariant packaging = db.scalar(QStringLiteral("SELECT SUM(NETTO_FAKTURNA_VRIJEDNOST) FROM STAVKE_PRIMKI "
                                                        "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                        "AND TIP_STAVKE IN ('AMB', 'AMP')"),
        note);
    if (!packaging.isNull()) {
        h.osnovica0 += packaging.toDouble();
        h.ukupno += packaging.toDouble();
    }

    return h;
}

void PrenesiUKnjiguURA(
    QWidget *parent, db::Database &db, const NewReceivingNote &note, int brojPrimke, const QString &formatBrojeva)
{
    IncomingInvoiceHandover h;
    try {
        h = pripremiPrijenosUKnjiguURA(
            db, note.skladiste, note.godina, brojPrimke, note.sifraDobavljaca, note.datumDokumentaDobavljaca);
    } catch (const Error &e) {
        kit::showError(parent, e);
        return;
    }

    books::IncomingInvoiceEntryWindow entry(db, formatBrojeva, parent);
    // The same constant the ordinal was taken for; the number set below belongs to this book and
    // year only.
    entry.setUra(knjigaUraPrimki);
    entry.setGodina(note.godina);
    entry.rbrEdit->setText(QString::number(h.redniBroj));
    entry.brojEdit->setText(note.dokumentDobavljaca);
    entry.datumEdit->setText(core::formatDate(note.datumDokumentaDobavljaca));
    entry.supplierCombo->setShownText(note.dobavljac);
    entry.dospijeceEdit->setText(core::formatDate(h.dospijece));
    // The sums go in whole, with every decimal they have, so that an entry
    // accepted as it stands is saved with the note's own amounts: in the
    // company's number format where it shows them all, as the fields beside
    // them read, else with the decimals they have.
    auto whole = [&formatBrojeva](double value) {
        // With a format of two decimals 12.5 reads back unchanged and goes in formatted, while
        // 12.345 reads back as another number and goes in plain.
        const QString plain = core::formatNumber(value, {});
        const QString formatted = core::formatNumber(value, formatBrojeva);
        return core::readNumber(formatted) == core::readNumber(plain) ? formatted : plain;
    };
    entry.osnovica0Edit->setText(whole(h.osnovica0));
    // A copy to strike rates off from: what is left after the loop found no field.
    std::map<int, std::pair<double, double>> unfilled = h.poStopama;
    for (const books::IncomingInvoiceEntryWindow::RateFields &f : entry.rateFields()) {
        const std::optional<int> rate = books::rateColumns(f.stopa);
        // For a rate the note has no articles at, operator[] inserts a pair of zeros, so the
        // fields show 0. The erase below removes that entry too, or it would count as unfilled.
        const std::pair<double, double> sums = rate ? unfilled[*rate] : std::pair { 0.0, 0.0 };
        if (rate)
            unfilled.erase(*rate);
        f.osnovica->setText(whole(sums.first));
        f.pretporezUkupno->setText(whole(sums.second));
        // The whole tax is proposed as deductible and 0 as not deductible, so the two parts add up
        // to the total tax.
        f.pretporezOdbiti->setText(whole(sums.second));
        f.pretporezNeOdbiti->setText(core::formatNumber(0, formatBrojeva));
    }
    // A group whose rate changed since the sums were made leaves a rate
    // without a field; its amounts are not to be lost unseen.
    if (!unfilled.empty()) {
        kit::showError(parent,
            Error(QStringLiteral("Upis ulaznog računa nema polja za stopu poreza %1%: primka se ne može prenijeti "
                                 "u knjigu ulaznih računa.")
                      .arg(unfilled.begin()->first)));
        // Leaves before exec(), so the partly filled window is never shown.
        return;
    }
    entry.ukupnoEdit->setText(whole(h.ukupno));
    entry.exec();
}

} // namespace velto::purchasing
