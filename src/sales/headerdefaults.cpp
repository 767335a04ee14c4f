/*
 * Fills a new document header with its defaults: delivery address and terms from the customer, the
 * giro account from the warehouse or the company, and payment fields from the condition of sale.
 * It only reads the database and returns the values.
 */
#include "sales/headerdefaults.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::sales {

// An unknown customer gives empty texts, not an error, and the header then starts with an empty
// delivery address.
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
    z.kupac = procitajKupca(db, d.kupac);
    PoljaZaglavlja &p = z.polja;
    p.isporukaNaziv = z.kupac.naziv;
    p.isporukaAdresa = z.kupac.adresa;
    p.isporukaMjesto = z.kupac.mjesto;

    int odgoda = 15; // the dialog's own term when the customer gives none
    QSqlQuery kupac = db.exec(
        QStringLiteral(
            "SELECT P.ODGODA, N.NAZIV FROM PARTNERI P LEFT JOIN NACINI_ISPORUKE N ON N.SIFRA = P.NacinIsporuke "
            "WHERE P.SIFRA = ?"),
        { d.kupac });
    // The 15 days hold only when no customer row is found; an ODGODA that is NULL reads as 0. The
    // LEFT JOIN keeps customers without a delivery method.
    if (kupac.next()) {
        odgoda = kupac.value(0).toInt();
        p.nacinIsporuke = kupac.value(1).toString();
    }

    p.ziroRacun
        = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM SKLADISTA WHERE SIFRA = ?"), { sifraSkladista }).toString();
    if (p.ziroRacun.isEmpty())
        p.ziroRacun = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM PODACI_FIRME")).toString();

    const bool gotovina = d.uvjetProdaje == 1;
    // Comes after the customer's term so that cash overrides it: a document of 10 March with 15
    // days falls due on 25 March, in cash on 10 March.
    if (gotovina)
        odgoda = 0;
    p.nacinPlacanja = gotovina ? QStringLiteral("gotovinom") : QStringLiteral("virmanom");
    p.rokPlacanja = QString::number(odgoda);
    p.dospijece = core::formatDate(d.datum.addDays(odgoda));
    p.datumIsporuke = core::formatDate(d.datum);
    p.otpremnica = d.upisaniBroj;
    p.pozivNaBroj = d.upisaniBroj;
    p.vecPlaceno = gotovina && d.vrsta == VrstaDokumenta::Racun ? core::formatNumber(core::round2(ukupnoDokumenta), {})
                                                                : QStringLiteral("0");
    return z;
}

} // namespace velto::sales
