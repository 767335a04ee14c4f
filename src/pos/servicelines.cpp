#include "pos/servicelines.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/taxtreatment.h"
#include "pos/tillstatements.h"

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
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                           "SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, "
                           "CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, "
                           "GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE, "
                           "Multiuser_sifra) VALUES (?, ?, ?, ?, 'USL', ?, 0, ?, 0, 0, 100, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, '', ?, ?)"),
        { receipt.skladiste, tillBook, receipt.godina, receipt.brojRacuna, line.usluga, q, q * p, (p * q) / q, q * p, d,
            q * ((d / 100) * p), cijena, vrijednost, tax.grupa, s, porez, porez + vrijednost, tax.tipOporezivanja, rbr,
            receipt.multiuser });
    for (int djelatnik : line.djelatnici)
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) "
                               "VALUES (?, ?, ?, ?, 'USL', ?, 0, ?, ?)"),
            { receipt.skladiste, tillBook, receipt.godina, receipt.brojRacuna, line.usluga, djelatnik,
                receipt.multiuser });
}

} // namespace velto::pos
