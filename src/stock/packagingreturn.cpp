#include "stock/packagingreturn.h"

#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

namespace velto::stock {

void UpisiPovratAmbalaze(db::Database &db, const DocumentLines &lines, int ambalaza, double kolicina)
{
    const QVariant cijenaAmbalaze
        = db.scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE SIFRA = ?"), { ambalaza });
    if (!cijenaAmbalaze.isValid())
        throw Error(QStringLiteral("Nije izabrana ambalaža !"));
    const double cijena = cijenaAmbalaze.toDouble();
    const double stored = -kolicina;
    const QString tipStavke = stored < 0 ? QStringLiteral("AMP") : QStringLiteral("AMB");

    // Asked before the insert: a refused statement would leave a server's
    // transaction of the caller unusable.
    if (db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_RACUNA_PRIVREMENO WHERE SKLADISTE = ? AND IRA = ? "
                                 "AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = ? AND SIFRA = ? "
                                 "AND BROJ_PRIMKE = 0 AND Multiuser_sifra = ?"),
              { lines.skladiste, lines.ira, lines.godina, lines.brojRacuna, tipStavke, ambalaza, lines.multiuser })
            .isValid())
        throw Error(povratAmbalazeUpisan);

    // The book and the receipt number are not part of the numbering: a
    // code's lines are one document.
    const int rbr = db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_RACUNA_PRIVREMENO "
                                             "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ?"),
                          { lines.multiuser, lines.skladiste, lines.godina })
                        .toInt()
        + 1;
    dodajStavkuAmbalaze(db, lines, tipStavke, ambalaza, stored, cijena, rbr);
}

} // namespace velto::stock
