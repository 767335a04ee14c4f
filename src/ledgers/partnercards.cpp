#include "ledgers/partnercards.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::ledgers {

namespace {

// The names the saved queries of each side give their views and columns.
struct Strana
{
    QString kartice;
    QString analitika;
    QString sifra;
    QString naziv;
};

const Strana &strana(Partneri kartice)
{
    static const Strana kupci { QStringLiteral("\"Kartice kupaca\""), QStringLiteral("\"Kartice kupaca analitika\""),
        QStringLiteral("Šifra kupca"), QStringLiteral("Kupac") };
    static const Strana dobavljaci { QStringLiteral("\"Kartice dobavljača\""),
        QStringLiteral("\"Kartice dobavljača analitika\""), QStringLiteral("Šifra dobavljača"),
        QStringLiteral("Dobavljač") };
    return kartice == Partneri::Kupci ? kupci : dobavljaci;
}

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

// The view of the analytics and its condition.
QString analitikaFrom(Partneri kartice, bool jednoSkladiste)
{
    // Only the customers' cards know warehouses.
    if (jednoSkladiste && kartice == Partneri::Kupci)
        return QStringLiteral(" FROM \"Kartice kupaca analitika po skladištima\" WHERE \"Skladište\" = ?");
    return QStringLiteral(" FROM ") + strana(kartice).analitika;
}

std::optional<double> amount(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QVariant stored(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

// A service's or an article's lines of the invoice.
QString stavkeVrste(const char *vrsta, const char *sifarnik)
{
    return QStringLiteral("SELECT S.RBR_STAVKE AS Rbr, N.NAZIV AS Naziv, S.KOLICINA AS Kol,"
                          // A line of no quantity has no price of one piece.
                          " CASE WHEN S.KOLICINA = 0 THEN NULL ELSE S.UKUPNO_ / S.KOLICINA END AS Cijena,"
                          " S.UKUPNO_ AS Vrijednost"
                          " FROM STAVKE_RACUNA S INNER JOIN %1 N ON N.SIFRA = S.SIFRA"
                          " WHERE S.TIP_STAVKE = '%2' AND S.SKLADISTE = ? AND S.IRA = ? AND S.GODINA = ?"
                          " AND S.BROJ_RACUNA = ?")
        .arg(QLatin1String(sifarnik), QLatin1String(vrsta));
}

} // namespace

QList<StavkaKartice> UcitajKartice(db::Database &db, Partneri kartice, std::optional<int> skladiste)
{
    const Strana &s = strana(kartice);
    QString sql = QStringLiteral("SELECT %1, %2, Datum, Opis, \"Duguje :\", \"Potražuje :\" FROM %3")
                      .arg(quoted(s.sifra), quoted(s.naziv), s.kartice);
    QVariantList values;
    if (kartice == Partneri::Kupci) {
        if (skladiste) {
            sql += QStringLiteral(" WHERE \"Skladište\" = ?");
            values << *skladiste;
        }
        sql += QStringLiteral(" ORDER BY \"Šifra kupca\", Datum, Broj");
    }
    QSqlQuery query = db.exec(sql, values);
    QList<StavkaKartice> stavke;
    while (query.next())
        stavke.append({ query.value(0).toInt(), query.value(1).toString(), db::dateFromIso(query.value(2)),
            query.value(3).toString(), amount(query.value(4)), amount(query.value(5)) });
    IzracunajSalda(stavke);
    return stavke;
}

void IzracunajSalda(QList<StavkaKartice> &stavke)
{
    double saldo = 0;
    std::optional<int> prethodni;
    for (StavkaKartice &stavka : stavke) {
        if (stavka.partner != prethodni)
            saldo = 0;
        prethodni = stavka.partner;
        if (stavka.duguje && stavka.potrazuje)
            saldo += *stavka.duguje - *stavka.potrazuje;
        stavka.saldo = saldo;
    }
}

QList<StavkaKartice> KarticaPartnera(const QList<StavkaKartice> &stavke, int partner)
{
    QList<StavkaKartice> kartica;
    for (const StavkaKartice &stavka : stavke)
        if (stavka.partner == partner)
            kartica.append(stavka);
    return kartica;
}

ZavrsnoStanje zavrsnoStanje(const QList<StavkaKartice> &kartica)
{
    const double saldo = kartica.isEmpty() ? 0 : kartica.last().saldo;
    return { saldo > 0 ? saldo : 0, saldo < 0 ? -saldo : 0 };
}

QString analitikaSql(Partneri kartice, bool jednoSkladiste, RedAnalitike red)
{
    const Strana &s = strana(kartice);
    const QString poNazivu = db::croatianOrder(quoted(s.naziv));
    QString order;
    switch (red) {
    case RedAnalitike::PoNazivu:
        order = poNazivu;
        break;
    case RedAnalitike::PoDuguje:
        order = QStringLiteral("Duguje DESC, ") + poNazivu;
        break;
    case RedAnalitike::PoPotrazuje:
        order = QStringLiteral("\"Potražuje\" DESC, ") + poNazivu;
        break;
    case RedAnalitike::PoSaldu:
        order = QStringLiteral("Saldo DESC, ") + poNazivu;
        break;
    }
    return QStringLiteral("SELECT %1, %2, Duguje AS \"Duguje:\", \"Potražuje\" AS \"Potražuje:\", Saldo AS \"Saldo:\"")
               .arg(quoted(s.sifra), quoted(s.naziv))
        + analitikaFrom(kartice, jednoSkladiste) + QStringLiteral(" ORDER BY ") + order;
}

QString partneriKarticaSql(Partneri kartice, bool jednoSkladiste)
{
    const Strana &s = strana(kartice);
    return QStringLiteral("SELECT %1 AS SIFRA, %2 AS NAZIV").arg(quoted(s.sifra), quoted(s.naziv))
        + analitikaFrom(kartice, jednoSkladiste) + QStringLiteral(" ORDER BY ") + db::croatianOrder(quoted(s.naziv));
}

QString racuniKupcaSql(bool jednoSkladiste)
{
    return QStringLiteral(
               "SELECT SKLADISTA.SIFRA AS SifraSkladista, R.IRA AS SifraIRA, R.GODINA AS Godina,"
               " SKLADISTA.NAZIV AS Skladiste, KNJIGE_IRA.NAZIV AS \"Knjiga IRA\", R.\"BROJ RACUNA\" AS Broj,"
               " R.DATUM AS Datum"
               " FROM RACUNI R INNER JOIN KNJIGE_IRA ON KNJIGE_IRA.SIFRA = R.IRA"
               " INNER JOIN SKLADISTA ON SKLADISTA.SIFRA = R.SKLADISTE"
               " WHERE R.\"SIFRA PARTNERA\" = ?")
        + (jednoSkladiste ? QStringLiteral(" AND R.SKLADISTE = ?") : QString())
        + QStringLiteral(" ORDER BY R.GODINA, R.DATUM, ") + db::croatianOrder(QStringLiteral("SKLADISTA.NAZIV"))
        + QStringLiteral(", R.\"BROJ RACUNA\"");
}

QString stavkeRacunaKupcaSql()
{
    return stavkeVrste("ART", "ARTIKLI") + QStringLiteral(" UNION ALL ") + stavkeVrste("USL", "USLUGE")
        + QStringLiteral(" ORDER BY Rbr");
}

QString kontaktiPartneraSql()
{
    return QStringLiteral("SELECT DATUM AS Datum, NAPOMENA AS Napomena FROM KONTAKTI WHERE PARTNER = ? ORDER BY DATUM");
}

reports::Recordset recordsetKartica(
    const QList<StavkaKartice> &stavke, Partneri kartice, bool sPartnerom, const QDate &od, const QDate &doDana)
{
    reports::Recordset rows;
    if (sPartnerom)
        rows.columns << strana(kartice).sifra << strana(kartice).naziv;
    rows.columns << QStringLiteral("Datum") << QStringLiteral("Opis") << QStringLiteral("Duguje :")
                 << QStringLiteral("Potražuje :") << QStringLiteral("Saldo :");
    for (const StavkaKartice &stavka : stavke) {
        if (stavka.datum < od || stavka.datum > doDana)
            continue;
        QVariantList row;
        if (sPartnerom)
            row << stavka.partner << stavka.naziv;
        row << stavka.datum << stavka.opis << stored(stavka.duguje) << stored(stavka.potrazuje) << stavka.saldo;
        rows.rows << row;
    }
    return rows;
}

} // namespace velto::ledgers
