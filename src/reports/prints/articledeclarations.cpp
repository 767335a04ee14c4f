#include "reports/prints/articledeclarations.h"

#include "core/retailprice.h"
#include "db/database.h"
#include "db/transaction.h"

#include <QSqlQuery>

#include <cmath>

namespace velto::reports {

namespace {

const QString lotsInStock = QStringLiteral("SKLADISTE = ? AND GODINA = ? AND KOLICINA <> 0");

} // namespace

void ObrisiDeklaracije1(db::Database &db)
{
    db.exec(QStringLiteral("DELETE FROM Deklaracije1"));
}

QList<int> primkeNaZalihi(db::Database &db, int skladiste, int godina, std::optional<int> artikl)
{
    QVariantList values{skladiste, godina};
    if (artikl)
        values << *artikl;
    QSqlQuery rows = db.select(QStringLiteral("SELECT DISTINCT BROJ_PRIMKE FROM NABAVE WHERE %1%2 ORDER BY BROJ_PRIMKE")
                                   .arg(lotsInStock, artikl ? QStringLiteral(" AND SIFRA_ARTIKLA = ?") : QString()),
                               values);
    QList<int> primke;
    while (rows.next())
        primke << rows.value(0).toInt();
    return primke;
}

PodaciNabave podaciNabave(db::Database &db, int skladiste, int godina, int primka, int artikl,
                          const CijenaNaplate &cijena)
{
    const QVariant kolicina = db.scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE"
                                                       " WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"
                                                       " AND SIFRA_ARTIKLA = ?"),
                                        {skladiste, godina, primka, artikl});
    if (!kolicina.isValid())
        return {};
    const std::optional<double> charged = cijena(db, skladiste, godina, primka, artikl);
    if (!charged)
        return {};
    return {kolicina.toDouble(), *charged, core::cijenaZaNaplatu(*charged, core::stopaPorezaArtikla(db, artikl))};
}

int DodajDeklaracije1(db::Database &db, int artikl, double kolicina, double cijena, double cijenaSPorezom)
{
    const int komada = kolicina >= 1 ? int(std::floor(kolicina)) : 0;
    db::Transaction transaction(db);
    for (int k = 0; k < komada; ++k)
        db.exec(QStringLiteral("INSERT INTO Deklaracije1 (\"Naziv robe\", \"Kataloški broj\", Cijena, Porez, Ukupno)"
                               " SELECT NAZIV, OPIS, ?, ?, ? FROM ARTIKLI WHERE SIFRA = ?"),
                {cijena, cijenaSPorezom - cijena, cijenaSPorezom, artikl});
    transaction.commit();
    return komada;
}

} // namespace velto::reports
