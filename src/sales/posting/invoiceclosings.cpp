/*
 * Removes or lowers what was paid on an invoice, keeping four places in step: the header's paid
 * amount, the closing rows, the customer payments behind them and the posted cash takings. The
 * kind picks the header and closing tables. For a detailed receipt both routines stop before
 * payments and takings. Otherwise the takings are posted last, once the closing and its payment
 * have changed.
 */
#include "sales/posting/invoiceclosings.h"

#include "core/cashtakings.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

QString closingsTable(core::SalesDocument kind)
{
    return kind == core::SalesDocument::RacunDetaljno ? QStringLiteral("NAPLATA_DETALJNO") : QStringLiteral("NAPLATA");
}

const QString ofInvoice = QStringLiteral("\"Skladište\" = ? AND IRA = ? AND Godina = ? AND \"Broj računa\" = ?");

QVariantList invoiceValues(const stock::DocumentLines &racun)
{
    return { racun.skladiste, racun.ira, racun.godina, racun.brojRacuna };
}

// `set` is pasted into the SQL while its values are bound. They go ahead of the invoice key
// because the placeholders of SET come before those of WHERE.
void lowerPaid(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun, const QString &set,
    const QVariantList &values)
{
    db.exec(QStringLiteral("UPDATE %1 SET \"VEC PLACENO\" = %2 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                           "AND \"BROJ RACUNA\" = ?")
                .arg(core::headerTable(kind), set),
        values + invoiceValues(racun));
}

} // namespace

QList<InvoiceClosing> zatvaranjaRacuna(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun)
{
    const bool detaljno = kind == core::SalesDocument::RacunDetaljno;
    // Selecting NULL in place of the payment code keeps the date and amount at the same positions
    // for both tables.
    QSqlQuery q = db.select(QStringLiteral("SELECT %1, Datum, Iznos FROM %2 WHERE %3")
                                .arg(detaljno ? QStringLiteral("NULL") : QStringLiteral("\"Sifra uplate\""),
                                    closingsTable(kind), ofInvoice),
        invoiceValues(racun));
    QList<InvoiceClosing> closings;
    while (q.next())
        closings << InvoiceClosing { q.value(0), db::dateFromIso(q.value(1)), q.value(2).toDouble() };
    return closings;
}

void obrisiNaplateRacuna(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun,
    int godinaKnjizenja, const QString &formatBrojeva)
{
    lowerPaid(db, kind, racun, QStringLiteral("0"), {});
    // A detailed receipt's closings stay: they belong to the till's day.
    if (kind == core::SalesDocument::RacunDetaljno)
        return;
    // Read before the delete, since these rows are the only source here of the payment codes,
    // dates and amounts the loop needs.
    const QList<InvoiceClosing> closings = zatvaranjaRacuna(db, kind, racun);
    db.exec(QStringLiteral("DELETE FROM NAPLATA WHERE %1").arg(ofInvoice), invoiceValues(racun));
    for (const InvoiceClosing &c : closings) {
        if (!c.sifraUplate.isNull()) {
            // The invoice's own closings are already deleted, so a row found here belongs to
            // something else the payment closes. A payment of 100 that closed 40 here and 60
            // elsewhere is lowered to 60; had it closed only this invoice, it would be deleted.
            const bool closesOthers
                = db.scalar(QStringLiteral("SELECT 1 FROM NAPLATA WHERE \"Sifra uplate\" = ?"), { c.sifraUplate })
                      .isValid();
            if (closesOthers)
                db.exec(QStringLiteral("UPDATE UPLATE SET Iznos = Iznos - ? WHERE Sifra = ?"), { c.iznos, c.sifraUplate });
            else
                db.exec(QStringLiteral("DELETE FROM UPLATE WHERE Sifra = ?"), { c.sifraUplate });
        }
        core::KnjiziGotovinskiPrometUKpi(db, c.datum, godinaKnjizenja, formatBrojeva);
    }
}

void umanjiNaplatuRacuna(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &racun,
    const InvoiceClosing &closing, double iznos, int godinaKnjizenja, const QString &formatBrojeva)
{
    lowerPaid(db, kind, racun, QStringLiteral("COALESCE(\"VEC PLACENO\", 0) - ?"), { iznos });
    // Filters by the invoice alone, not by the closing passed in, so it relies on the invoice
    // having exactly one closing.
    db.exec(QStringLiteral("UPDATE %1 SET Iznos = Iznos - ? WHERE %2").arg(closingsTable(kind), ofInvoice),
        QVariantList { iznos } + invoiceValues(racun));
    if (kind == core::SalesDocument::RacunDetaljno)
        return;
    db.exec(QStringLiteral("UPDATE UPLATE SET Iznos = Iznos - ? WHERE Sifra = ?"), { iznos, closing.sifraUplate });
    core::KnjiziGotovinskiPrometUKpi(db, closing.datum, godinaKnjizenja, formatBrojeva);
}

} // namespace velto::sales
