#include "pos/servicelines.h"

#include "core/retailprice.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/taxtreatment.h"
#include "pos/tillstatements.h"
#include "sales/lines/servicechoice.h"
#include "stock/engine/salesline.h"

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

std::optional<ServicePrice> cijenaUsluge(db::Database &db, int usluga)
{
    const std::optional<sales::UslugaZaStavku> service = sales::uslugaZaStavku(db, usluga);
    if (!service)
        return std::nullopt;
    return ServicePrice { service->cijena, service->grupa ? service->grupa->stopa : 0 };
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

    // The unit price with tax is charged as the dialog shows it, in cents;
    // the discount takes the line's value down, its total rounded once, as
    // on an article's line.
    const double p = core::cijenaBezPorezaZaNaplatu(service->cijena, tax.stopa);
    const double q = line.kolicina;
    const double vrijednostBezRabata = q * p;
    const core::RabatStavke rabat = core::rabatStavkeZaNaplatu(
        vrijednostBezRabata, vrijednostBezRabata * line.popust / 100, line.popust, tax.stopa);
    const double vrijednost = rabat.vrijednost;
    const double porezIznos = vrijednost * tax.stopa / 100;
    stock::SalesLine stavka;
    stavka.tipStavke = QStringLiteral("USL");
    stavka.sifra = line.usluga;
    stavka.kolicina = q;
    // A service has no purchase value: all of its price is margin, which the
    // till counts before the discount.
    stavka.rucPosto = 100;
    stavka.rucIznos = vrijednostBezRabata;
    stavka.cijenaBezRabata = p;
    stavka.vrijednostBezRabata = vrijednostBezRabata;
    stavka.rabatPosto = rabat.rabatPosto;
    stavka.rabatIznos = rabat.rabatIznos;
    stavka.cijena = vrijednost / q;
    stavka.vrijednost = vrijednost;
    stavka.grupaPoreza = tax.grupa;
    stavka.porezPosto = tax.stopa;
    stavka.porezIznos = porezIznos;
    stavka.ukupno = vrijednost + porezIznos;
    stavka.tipOporezivanja = tax.tipOporezivanja;
    stavka.rbr = db.scalar(upitSljedecegRbr(), { receipt.multiuser, receipt.skladiste, receipt.godina }).toInt();
    stock::upisiPrivremenuStavku(db, receipt.lines(), stavka);
    stock::upisiPrivremeneDjelatnike(db, receipt.lines(), line.usluga, line.djelatnici);
}

} // namespace velto::pos
