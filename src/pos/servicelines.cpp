#include "pos/servicelines.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/taxtreatment.h"
#include "pos/tillstatements.h"
#include "stock/salesline.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

struct Service
{
    int grupaP = 0;
    double cijena = 0;
};

std::optional<Service> readService(db::Database &db, int usluga)
{
    QSqlQuery row = db.exec(QStringLiteral("SELECT GRUPA_P, CIJENA FROM USLUGE WHERE SIFRA = ?"), { usluga });
    if (!row.next())
        return std::nullopt;
    return Service { row.value(0).toInt(), row.value(1).toDouble() };
}

// The service's tax under the terms; a tax group that is not found taxes
// nothing, as a group of rate 0 does.
TaxTreatment serviceTax(db::Database &db, int grupaP, int uvjetProdaje)
{
    if (std::optional<TaxTreatment> tax = taxTreatment(db, grupaP, uvjetProdaje, true))
        return *tax;
    if (db.scalar(QStringLiteral("SELECT 1 FROM GRUPE_POREZA WHERE SIFRA = ?"), { grupaP }).isValid())
        throw Error(QStringLiteral("Uvjet prodaje %1 nije pronađen.").arg(uvjetProdaje));
    return TaxTreatment { 0, 13, QString() };
}

} // namespace

QString popisUslugaSql()
{
    return QStringLiteral("SELECT SIFRA, NAZIV FROM USLUGE ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"));
}

std::optional<ServicePrice> cijenaUsluge(db::Database &db, int usluga)
{
    const std::optional<Service> service = readService(db, usluga);
    if (!service)
        return std::nullopt;
    const QVariant stopa
        = db.scalar(QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { service->grupaP });
    return ServicePrice { service->cijena, stopa.toDouble() };
}

void UpisiUslugu(db::Database &db, const TillReceipt &receipt, const ServiceLine &line)
{
    const std::optional<Service> service = readService(db, line.usluga);
    if (!service)
        throw Error(QStringLiteral("Usluga nije izabrana."));
    // The unit price before the discount is the value divided by the
    // quantity, which 0 cannot give.
    if (line.kolicina == 0)
        throw Error(QStringLiteral("Količina usluge ne smije biti nula."));
    const TaxTreatment tax = serviceTax(db, service->grupaP, receipt.uvjetProdajeIzbor);

    const double p = service->cijena;
    const double q = line.kolicina;
    const double d = line.popust;
    const double s = tax.stopa;
    const double cijena = p - (d / 100) * p;
    const double vrijednost = q * cijena;
    const double porez = q * (cijena * (s / 100));
    const int rbr = db.scalar(upitSljedecegRbr(), { receipt.multiuser, receipt.skladiste, receipt.godina }).toInt();
    stock::SalesLine stavka;
    stavka.tipStavke = QStringLiteral("USL");
    stavka.sifra = line.usluga;
    stavka.kolicina = q;
    // A service has no purchase value: all of its price is margin.
    stavka.rucPosto = 100;
    stavka.rucIznos = q * p;
    stavka.cijenaBezRabata = (p * q) / q;
    stavka.vrijednostBezRabata = q * p;
    stavka.rabatPosto = d;
    stavka.rabatIznos = q * ((d / 100) * p);
    stavka.cijena = cijena;
    stavka.vrijednost = vrijednost;
    stavka.grupaPoreza = tax.grupa;
    stavka.porezPosto = s;
    stavka.porezIznos = porez;
    stavka.ukupno = porez + vrijednost;
    stavka.tipOporezivanja = tax.tipOporezivanja;
    stavka.rbr = rbr;
    stock::upisiPrivremenuStavku(db, receipt.lines(), stavka);
    for (int djelatnik : line.djelatnici)
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) "
                               "VALUES (?, ?, ?, ?, 'USL', ?, 0, ?, ?)"),
            { receipt.skladiste, tillBook, receipt.godina, receipt.brojRacuna, line.usluga, djelatnik,
                receipt.multiuser });
}

} // namespace velto::pos
