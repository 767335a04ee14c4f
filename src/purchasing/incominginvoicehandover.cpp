#include "purchasing/incominginvoicehandover.h"

#include "books/incominginvoiceentrywindow.h"
#include "books/incominginvoices.h"
#include "core/money.h"
#include "core/numberformat.h"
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
    if (!datumDokumenta.isValid())
        throw Error(QStringLiteral("Datum dokumenta dobavljača nije ispravan."));
    QSqlQuery supplier = db.exec(QStringLiteral("SELECT ODGODA FROM PARTNERI WHERE SIFRA = ?"), { sifraDobavljaca });
    if (!supplier.next())
        throw Error(QStringLiteral("Dobavljač primke ne postoji u partnerima."));

    IncomingInvoiceHandover h;
    h.dospijece = datumDokumenta.addDays(supplier.value(0).toInt());
    h.redniBroj = books::NoviRbrKnjigeUra(db, knjigaUraPrimki, godina);

    const QVariantList note { skladiste, godina, brojPrimke };
    QSqlQuery byRate = db.exec(QStringLiteral("SELECT G.STOPA, SUM(S.NETTO_FAKTURNA_VRIJEDNOST) FROM STAVKE_PRIMKI S "
                                              "INNER JOIN ARTIKLI A ON A.SIFRA = S.SIFRA "
                                              "INNER JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                              "WHERE S.SKLADISTE = ? AND S.GODINA = ? AND S.BROJ_PRIMKE = ? "
                                              "AND S.TIP_STAVKE = 'ART' GROUP BY G.STOPA"),
        note);
    std::map<int, std::pair<double, double>> general; // rate: base, tax
    while (byRate.next()) {
        const double stopa = byRate.value(0).toDouble();
        const double osnovica = byRate.value(1).toDouble();
        const double porez = stopa / 100 * osnovica;
        if (core::samePrice(stopa, 0)) {
            h.osnovica0 += osnovica;
        } else if (core::samePrice(stopa, 10)) {
            h.osnovica10 += osnovica;
            h.pretporez10 += porez;
        } else if (const std::optional<int> rate = books::generalRateColumns(stopa)) {
            general[*rate].first += osnovica;
            general[*rate].second += porez;
        }
        h.ukupno += (1 + stopa / 100) * osnovica;
    }

    const QVariant packaging = db.scalar(QStringLiteral("SELECT SUM(NETTO_FAKTURNA_VRIJEDNOST) FROM STAVKE_PRIMKI "
                                                        "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                        "AND TIP_STAVKE IN ('AMB', 'AMP')"),
        note);
    if (!packaging.isNull()) {
        h.osnovica0 += packaging.toDouble();
        h.ukupno += packaging.toDouble();
    }

    h.opcaStopa = books::StopaPorezaPoRedu(db, 2);
    if (const std::optional<int> rate = books::generalRateColumns(h.opcaStopa)) {
        h.osnovicaOpca = general[*rate].first;
        h.pretporezOpca = general[*rate].second;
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
    entry.setUra(knjigaUraPrimki);
    entry.setGodina(note.godina);
    entry.rbrEdit->setText(QString::number(h.redniBroj));
    entry.brojEdit->setText(note.dokumentDobavljaca);
    entry.datumEdit->setText(core::formatDate(note.datumDokumentaDobavljaca));
    entry.supplierCombo->setShownText(note.dobavljac);
    entry.dospijeceEdit->setText(core::formatDate(h.dospijece));
    // The sums go in whole, with every decimal they have, so that an entry
    // accepted as it stands is saved with the note's own amounts; written
    // with the decimal comma as any number the user reads.
    auto whole = [](double value) { return core::formatNumber(value, {}); };
    entry.osnovica0Edit->setText(whole(h.osnovica0));
    entry.osnovica10Edit->setText(whole(h.osnovica10));
    entry.pretporezUkupno10Edit->setText(whole(h.pretporez10));
    entry.pretporezOdbiti10Edit->setText(whole(h.pretporez10));
    entry.pretporezNeOdbiti10Edit->setText(core::formatNumber(0, formatBrojeva));
    // At a general rate the book has no columns for, the window keeps its
    // zeros.
    if (books::generalRateColumns(h.opcaStopa)) {
        entry.osnovica23Edit->setText(whole(h.osnovicaOpca));
        entry.pretporezUkupno23Edit->setText(whole(h.pretporezOpca));
        entry.pretporezOdbiti23Edit->setText(whole(h.pretporezOpca));
        entry.pretporezNeOdbiti23Edit->setText(core::formatNumber(0, formatBrojeva));
    }
    entry.ukupnoEdit->setText(whole(h.ukupno));
    entry.exec();
}

} // namespace velto::purchasing
