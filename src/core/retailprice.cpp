/*
 * Works out a lot's selling price in stages: the wholesale price, raised by the margin at retail,
 * then the tax, then the rounding to cents. cijenaZaNaplatu is the one place that makes the
 * charged price, and the routines that need a price without tax go back from its result, so their
 * figures agree with it. The arithmetic takes its rates as arguments; the routines with a database
 * look up the lot, the warehouse or the rate and pass them on.
 */
#include "core/retailprice.h"

#include "core/money.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::core {

double prodajnaCijenaLota(double veleprodajnaCijena, double maloprodajnaMarza, bool maloprodaja)
{
    // A wholesale price of 10 with a margin of 25 gives 12.5 at retail; otherwise the margin is
    // ignored and 10 comes back.
    return maloprodaja ? veleprodajnaCijena * (maloprodajnaMarza / 100 + 1) : veleprodajnaCijena;
}

std::optional<double> CijenaLota(db::Database &db, int skladiste, int godina, int lot, int artikal, bool maloprodaja)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA FROM NABAVE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, lot, artikal });
    if (!q.next())
        return std::nullopt;
    return prodajnaCijenaLota(q.value(0).toDouble(), q.value(1).toDouble(), maloprodaja);
}

double cijenaZaNaplatu(double cijena, double stopa)
{
    return round2(cijenaSPorezom(cijena, stopa));
}

double cijenaBezPorezaZaNaplatu(double cijena, double stopa)
{
    // At a rate of 25 a price of 1.57 makes 1.9625, is charged as 1.96 and comes back as 1.568.
    // The result is not rounded, since rounding it could miss the 1.96 again.
    return cijenaBezPoreza(cijenaZaNaplatu(cijena, stopa), stopa);
}

RabatStavke rabatStavkeZaNaplatu(double vrijednostBezRabata, double rabatIznos, double rabatPosto, double stopa)
{
    RabatStavke r;
    // At a rate of 25 a value of 3.14 less 0.314 is 2.826, with tax 3.5325, charged as 3.53, which
    // leaves 2.824. The discount is then recomputed from that value as 0.316, or about 10.06 %, so
    // the value has to be set first.
    r.vrijednost = round10(rabatIznos) == 0 ? vrijednostBezRabata
                                            : cijenaBezPorezaZaNaplatu(vrijednostBezRabata - rabatIznos, stopa);
    r.rabatIznos = vrijednostBezRabata - r.vrijednost;
    r.rabatPosto = vrijednostBezRabata != 0 ? r.rabatIznos / vrijednostBezRabata * 100 : rabatPosto;
    return r;
}

double MaloprodajnaCijena(double veleprodajnaCijena, double maloprodajnaMarza, double stopa)
{
    return cijenaZaNaplatu(prodajnaCijenaLota(veleprodajnaCijena, maloprodajnaMarza, true), stopa);
}

double maloprodajnaCijenaNezaokruzena(double veleprodajnaCijena, double maloprodajnaMarza, double stopa)
{
    return cijenaSPorezom(prodajnaCijenaLota(veleprodajnaCijena, maloprodajnaMarza, true), stopa);
}

double veleprodajnaCijenaZaMaloprodajnu(double maloprodajnaCijena, double maloprodajnaMarza, double stopa)
{
    // Undoes the steps in reverse order: 15.625 at a rate of 25 gives 12.5, and without a margin
    // of 25 gives 10.
    return cijenaBezPoreza(maloprodajnaCijena, stopa) / (maloprodajnaMarza / 100 + 1);
}

double cijenaUCentimaSPorezom(double cijena, double stopa)
{
    const double naplata = cijenaZaNaplatu(cijena, stopa);
    // Handing back the price itself avoids the small drift of multiplying by the tax and dividing
    // again: 1.568 at 25 stays as it is, while 1.57 becomes 1.568.
    if (samePrice(cijenaSPorezom(cijena, stopa), naplata))
        return cijena;
    return cijenaBezPoreza(naplata, stopa);
}

bool maloprodajnoSkladiste(db::Database &db, int skladiste)
{
    const QVariant maloprodaja
        = db.scalar(QStringLiteral("SELECT MALOPRODAJA FROM SKLADISTA WHERE SIFRA = ?"), { skladiste });
    // An invalid answer counts as not retail here, where JeMaloprodajnoSkladiste throws for an
    // unknown warehouse.
    return maloprodaja.isValid() && db::isYes(maloprodaja);
}

double cijenaZaLot(db::Database &db, bool maloprodaja, int artikal, double veleprodajnaCijena, double maloprodajnaMarza)
{
    // Decided before the tax rate is read, so lots that keep their price cost no query.
    if (maloprodajnaMarza != 0 || !maloprodaja)
        return veleprodajnaCijena;
    return cijenaUCentimaSPorezom(veleprodajnaCijena, stopaPorezaArtikla(db, artikal));
}

double cijenaZaLot(db::Database &db, int skladiste, int artikal, double veleprodajnaCijena, double maloprodajnaMarza)
{
    return cijenaZaLot(db, maloprodajnoSkladiste(db, skladiste), artikal, veleprodajnaCijena, maloprodajnaMarza);
}

double stopaPorezaArtikla(db::Database &db, int artikal)
{
    return db
        .scalar(QStringLiteral("SELECT GRUPE_POREZA.STOPA FROM ARTIKLI INNER JOIN GRUPE_POREZA "
                               "ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA WHERE ARTIKLI.SIFRA = ?"),
            { artikal })
        .toDouble();
}

std::optional<double> MaloprodajnaCijenaLota(db::Database &db, int skladiste, int godina, int lot, int artikal)
{
    // Asks for the retail price outright, so the margin counts whatever the kind of the warehouse.
    const std::optional<double> cijena = CijenaLota(db, skladiste, godina, lot, artikal, true);
    if (!cijena)
        return std::nullopt;
    return cijenaZaNaplatu(*cijena, stopaPorezaArtikla(db, artikal));
}

} // namespace velto::core
