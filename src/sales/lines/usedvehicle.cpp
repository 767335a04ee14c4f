#include "sales/lines/usedvehicle.h"

#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/salesline.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

struct TaxGroup
{
    QString naziv;
    double stopa = 0;
};

TaxGroup serviceTaxGroup(db::Database &db)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT g.NAZIV, g.STOPA FROM USLUGE u JOIN GRUPE_POREZA g "
                                           "ON g.SIFRA = u.GRUPA_P WHERE u.SIFRA = ?"),
        { poreznaOsnovica });
    if (!q.next())
        throw Error(QStringLiteral("Nije upisana porezna grupa usluge 'Porezna osnovica 22%'."));
    return { q.value(0).toString(), q.value(1).toDouble() };
}

} // namespace

bool jePolovnoVozilo(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT VRSTA_VOZILA FROM ARTIKLI_VOZILA WHERE SIFRA = ?"), { artikal })
        .toString()
        .contains(QStringLiteral("Polovno"), Qt::CaseInsensitive);
}

void UpisiPolovnoVozilo(db::Database &db, const stock::DocumentLines &document, const UsedVehicle &vozilo,
    double cijenaSPorezom, int tipOporezivanja, int rbr)
{
    db::Transaction transaction(db);
    // The name in any letter case; the code list holds a handful of groups.
    const QVariant neoporezivo
        = db.scalar(QStringLiteral("SELECT NAZIV FROM GRUPE_POREZA WHERE %1 = %2")
                        .arg(db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?"))),
            { QStringLiteral("Neoporezivo") });
    if (!neoporezivo.isValid())
        throw Error(QStringLiteral("Nije upisana porezna grupa 'Neoporezivo'."));

    stock::SalesLine v;
    v.tipStavke = QStringLiteral("ART");
    v.sifra = vozilo.artikal;
    v.brojPrimke = vozilo.brojPrimke;
    v.kolicina = vozilo.kolicina;
    v.nabavnaCijena = vozilo.nabavnaCijena;
    v.nabavnaVrijednost = vozilo.nabavnaVrijednost;
    v.cijenaBezRabata = vozilo.nabavnaCijena;
    v.vrijednostBezRabata = vozilo.nabavnaVrijednost;
    v.cijena = vozilo.nabavnaCijena;
    v.vrijednost = vozilo.nabavnaVrijednost;
    v.grupaPoreza = neoporezivo.toString();
    v.ukupno = vozilo.nabavnaVrijednost;
    v.tipOporezivanja = tipOporezivanja;
    v.opis = vozilo.opis;
    v.rbr = rbr;
    stock::upisiPrivremenuStavku(db, document, v);

    if (!db.scalar(QStringLiteral("SELECT 1 FROM USLUGE WHERE SIFRA = ?"), { poreznaOsnovica }).isValid())
        db.exec(QStringLiteral("INSERT INTO USLUGE (SIFRA, NAZIV, JED_M, CIJENA, GRUPA_P, IZABRAN, TRAJANJE_MINUTA) "
                               "VALUES (?, 'Porezna osnovica 22%', ' ', 0, 880458552, 0, 0)"),
            { poreznaOsnovica });
    const TaxGroup group = serviceTaxGroup(db);

    // The margin with tax of one vehicle, and the base that carries it.
    const double marza = cijenaSPorezom - vozilo.nabavnaCijena;
    const double osnovica = core::cijenaBezPoreza(marza, group.stopa);
    stock::SalesLine s;
    s.tipStavke = QStringLiteral("USL");
    s.sifra = poreznaOsnovica;
    s.kolicina = vozilo.kolicina;
    s.rucPosto = 100;
    s.cijenaBezRabata = osnovica;
    s.vrijednostBezRabata = vozilo.kolicina * osnovica;
    s.rucIznos = s.vrijednostBezRabata;
    s.cijena = osnovica;
    s.vrijednost = s.vrijednostBezRabata;
    s.grupaPoreza = group.naziv;
    s.porezPosto = group.stopa;
    s.porezIznos = s.vrijednost * (group.stopa / 100);
    s.ukupno = s.vrijednost + s.porezIznos;
    s.tipOporezivanja = tipOporezivanja;
    s.rbr = rbr + 1;
    stock::upisiPrivremenuStavku(db, document, s);
    transaction.commit();
}

} // namespace velto::sales
