/*
 * Turns packaging handed out or brought back into document lines. Each of the three entry
 * functions first looks up the kind in AMBALAZA, which throws if it is gone, then takes the line
 * type from the sign of the quantity and looks for a line of that kind and type. If there is one,
 * UpisiPovratAmbalaze refuses while the other two add to its quantity; if not, a new line gets the
 * next number.
 */
#include "stock/packaging/packagingreturn.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

double cijenaAmbalaze(db::Database &db, int ambalaza)
{
    const QVariant cijena = db.scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE SIFRA = ?"), { ambalaza });
    if (!cijena.isValid())
        throw Error(QStringLiteral("Nije izabrana ambalaža !"));
    return cijena.toDouble();
}

// Expects the quantity as it is stored, not as typed for a return; 0 counts as 'AMB'.
QString tipStavkeAmbalaze(double kolicina)
{
    return kolicina < 0 ? QStringLiteral("AMP") : QStringLiteral("AMB");
}

} // namespace

void UpisiPovratAmbalaze(db::Database &db, const DocumentLines &lines, int ambalaza, double kolicina)
{
    const double cijena = cijenaAmbalaze(db, ambalaza);
    // Packaging brought back is typed positive and stored negative: 3 becomes -3 and 'AMP', while
    // -2 becomes 2 and 'AMB'.
    const double stored = -kolicina;
    const QString tipStavke = tipStavkeAmbalaze(stored);

    // Asked before the insert: a refused statement would leave a server's
    // transaction of the caller unusable.
    if (db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_RACUNA_PRIVREMENO WHERE SKLADISTE = ? AND IRA = ? "
                                 "AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = ? AND SIFRA = ? "
                                 "AND BROJ_PRIMKE = 0 AND Multiuser_sifra = ?"),
              { lines.skladiste, lines.ira, lines.godina, lines.brojRacuna, tipStavke, ambalaza, lines.multiuser })
            .isValid())
        throw Error(povratAmbalazeUpisan);

    dodajStavkuAmbalaze(db, lines, tipStavke, ambalaza, stored, cijena, sljedeciRbrPrivremeneStavke(db, lines));
}

void UpisiAmbalazuNaRacun(db::Database &db, const DocumentLines &lines, int ambalaza, double kolicina)
{
    const double cijena = cijenaAmbalaze(db, ambalaza);
    const QString tipStavke = tipStavkeAmbalaze(kolicina);
    // One condition and one value list serve both the SELECT and the UPDATE, so the two meet the
    // same line; the values must stay in the order of the placeholders. The type is part of the
    // key, so packaging handed out and packaging taken back stay on separate lines.
    const QString line = QStringLiteral(" WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? "
                                        "AND TIP_STAVKE = ? AND SIFRA = ? AND BROJ_PRIMKE = 0 AND Multiuser_sifra = ?");
    const QVariantList key { lines.skladiste, lines.ira, lines.godina, lines.brojRacuna, tipStavke, ambalaza,
        lines.multiuser };
    const QVariant held = db.scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_RACUNA_PRIVREMENO") + line, key);
    if (!held.isValid()) {
        dodajStavkuAmbalaze(db, lines, tipStavke, ambalaza, kolicina, cijena, sljedeciRbrPrivremeneStavke(db, lines));
        return;
    }
    const double ukupno = core::sumQuantities(held.toDouble(), kolicina);
    // The value is worked out anew for the whole line: 3 held plus 2 more at a price of 0.5 give
    // quantity 5 and value 2.5.
    const double vrijednost = ukupno * cijena;
    // The placeholders of SET come before those of WHERE, so the new values lead and the key
    // follows.
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET KOLICINA = ?, NABAVNA_VRIJEDNOST = ?, "
                           "VRIJEDNOST_BEZ_RABATA = ?, VRIJEDNOST_ = ?, UKUPNO_ = ?")
            + line,
        QVariantList { ukupno, vrijednost, vrijednost, vrijednost, vrijednost } + key);
}

void UpisiAmbalazuNaDokument(
    db::Database &db, core::SalesDocument kind, const DocumentLines &lines, int ambalaza, double kolicina)
{
    // Called for its exception alone; the price it returns is not used.
    cijenaAmbalaze(db, ambalaza);
    SalesLine l;
    l.tipStavke = tipStavkeAmbalaze(kolicina);
    l.sifra = ambalaza;
    l.kolicina = kolicina;
    l.grupaPoreza = QStringLiteral("AMBALAŽA");
    const PostedLineKey key = kljucStavkeDokumenta(kind, lines, l.tipStavke, ambalaza, 0);
    const QVariant held
        = db.scalar(QStringLiteral("SELECT KOLICINA FROM %1 WHERE %2").arg(key.table, key.condition), key.values);
    if (held.isValid()) {
        db.exec(QStringLiteral("UPDATE %1 SET KOLICINA = ? WHERE %2").arg(key.table, key.condition),
            QVariantList { core::sumQuantities(held.toDouble(), kolicina) } + key.values);
        return;
    }
    // Asked for when a new line is due; a line that grew keeps its number.
    l.rbr = sljedeciRbrStavke(db, kind, lines);
    upisiStavkuDokumenta(db, kind, lines, l);
}

} // namespace velto::stock
