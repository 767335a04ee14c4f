/*
 * Builds the header dialog's starting values from a few reads and the document itself.
 * pripremiZaglavlje reads the customer first, copies it into the delivery address, and lets the
 * cash condition override the payment term before the term and due date are written as text.
 */
#include "sales/posting/headerdefaults.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::sales {

KupacZaglavlja procitajKupca(db::Database &db, int kupac)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO FROM PARTNERI WHERE SIFRA = ?"), { kupac });
    if (!q.next())
        return {};
    return { q.value(0).toString(), q.value(1).toString(), q.value(2).toString() };
}

NovoZaglavlje pripremiZaglavlje(db::Database &db, const ProdajniDokument &d, int sifraSkladista, double ukupnoDokumenta)
{
    NovoZaglavlje z;
    PoljaZaglavlja &p = z.polja;
    // Survives only when the customer row is missing; a found row replaces it, and a null ODGODA
    // then reads as 0 days.
    int odgoda = 15; // the dialog's own term when there is no customer
    // The left join keeps a customer whose delivery method matches no row; the joined name is then
    // null and the field stays empty.
    QSqlQuery kupac
        = db.exec(QStringLiteral("SELECT P.NAZIV, P.ADRESA, P.MJESTO, P.ODGODA, N.NAZIV FROM PARTNERI P "
                                 "LEFT JOIN NACINI_ISPORUKE N ON N.SIFRA = P.NacinIsporuke WHERE P.SIFRA = ?"),
            { d.kupac });
    if (kupac.next()) {
        z.kupac = { kupac.value(0).toString(), kupac.value(1).toString(), kupac.value(2).toString() };
        odgoda = kupac.value(3).toInt();
        p.nacinIsporuke = kupac.value(4).toString();
    }
    p.isporukaNaziv = z.kupac.naziv;
    p.isporukaAdresa = z.kupac.adresa;
    p.isporukaMjesto = z.kupac.mjesto;

    p.ziroRacun
        = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM SKLADISTA WHERE SIFRA = ?"), { sifraSkladista }).toString();
    if (p.ziroRacun.isEmpty())
        p.ziroRacun = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM PODACI_FIRME")).toString();

    const bool gotovina = d.uvjetProdaje == 1;
    // Has to precede the term and due date below: with 30 days, a document of 10 March falls due
    // on 9 April, but under condition 1 on 10 March itself.
    if (gotovina)
        odgoda = 0;
    p.nacinPlacanja = gotovina ? QStringLiteral("gotovinom") : QStringLiteral("virmanom");
    p.rokPlacanja = QString::number(odgoda);
    p.dospijece = core::formatDate(d.datum.addDays(odgoda));
    p.datumIsporuke = core::formatDate(d.datum);
    p.otpremnica = d.upisaniBroj;
    p.pozivNaBroj = d.upisaniBroj;
    p.vecPlaceno = gotovina && core::isInvoice(d.vrsta) ? core::formatNumber(core::round2(ukupnoDokumenta), {})
                                                        : QStringLiteral("0");
    return z;
}

} // namespace velto::sales
