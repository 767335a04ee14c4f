/*
 * Adds one composite article and its parts to the two lists held in memory. The quantity is
 * checked first, then the article with its first bill is looked up, then the parts are read, and
 * only at the end are the lists changed. That order is what leaves both lists untouched when an
 * earlier step throws.
 */
#include "production/preparation.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

namespace velto::production {

namespace {

// A merged row keeps the code and the place of the one that came first; only its quantity changes.
void dodaj(QList<PripremaRed> &rows, const PripremaRed &row)
{
    for (PripremaRed &found : rows) {
        if (found.naziv == row.naziv) {
            found.kolicina += row.kolicina;
            return;
        }
    }
    rows.append(row);
}

} // namespace

void DodajProizvod(db::Database &db, PripremaZaRadniNalog &priprema, const QVariant &artikal, const QString &kolicina)
{
    const std::optional<double> koliko = core::readNumber(kolicina);
    if (!koliko)
        throw NeispravnaKolicina(QStringLiteral("Količina nije ispravno upisana"));
    // A code that is no whole number is bound as null, which equals no SIFRA, so it ends in the
    // same error as an article without a bill.
    bool chosen = false;
    const int sifra = artikal.toString().toInt(&chosen);
    QSqlQuery product = db.select(QStringLiteral("SELECT A.OPIS, A.NAZIV, S.SIFRA_SASTAVNICE FROM ARTIKLI A "
                                                 "INNER JOIN SASTAVNICE S ON S.SIFRA_ARTIKLA = A.SIFRA "
                                                 "WHERE A.SIFRA = ? ORDER BY S.SIFRA_SASTAVNICE LIMIT 1"),
        { chosen ? QVariant(sifra) : QVariant() });
    if (!product.next())
        throw Error(QStringLiteral("Nije izabran složeni artikal."));
    const QVariant bill = product.value(2);
    QSqlQuery parts = db.select(QStringLiteral("SELECT A.OPIS, A.NAZIV, P.KOLICINA FROM STAVKE_SASTAVNICA P "
                                               "INNER JOIN ARTIKLI A ON A.SIFRA = P.SIFRA_DIJELA "
                                               "WHERE P.SIFRA_SASTAVNICE = ? ORDER BY ")
            + db::croatianOrder(QStringLiteral("A.NAZIV")),
        { bill });
    // Making 3 of an article that takes 0.5 of a part gives 1.5 here; 2 more later bring the
    // product to 5 and the part to 2.5.
    QList<PripremaRed> materijali;
    while (parts.next())
        materijali.append({ parts.value(0).toString(), parts.value(1).toString(), *koliko * parts.value(2).toDouble() });
    dodaj(priprema.proizvodi, { product.value(0).toString(), product.value(1).toString(), *koliko });
    for (const PripremaRed &row : std::as_const(materijali))
        dodaj(priprema.materijali, row);
}

} // namespace velto::production
