#include "reports/prints/declarations.h"

#include "core/money.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

#include <cmath>
#include <functional>
#include <optional>

namespace velto::reports {

namespace {

const QString insertDeklaracija = QStringLiteral(
    "INSERT INTO DEKLARACIJE (\"Naziv robe\", \"Kataloški broj\", \"Proizvođač\", \"Datum primke\", \"Broj primke\","
    " Godina, Skladiste, Cijena) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

// Empties DEKLARACIJE and writes each source row (name, code, producer,
// date, number, year, warehouse, price, quantity, package size) once for
// every whole package, its price as `cijena` gives it.
void popuni(db::Database &db, QSqlQuery &izvor, const std::function<QVariant(const QSqlQuery &)> &cijena)
{
    db.exec(QStringLiteral("DELETE FROM DEKLARACIJE"));
    while (izvor.next()) {
        QVariantList red;
        for (int i = 0; i < 7; ++i)
            red << izvor.value(i);
        red << cijena(izvor);
        const int komada = brojPakovanja(izvor.value(8).toDouble(), izvor.value(9).toDouble());
        for (int k = 0; k < komada; ++k)
            db.exec(insertDeklaracija, red);
    }
}

} // namespace

int brojPakovanja(double kolicina, double pakovanje)
{
    const double paketa = core::round10(kolicina / (pakovanje == 0 ? 1 : pakovanje));
    return paketa >= 1 ? int(std::floor(paketa)) : 0;
}

void PopuniDeklaracijePrimke(db::Database &db, int skladiste, int godina, int broj, const CijenaNaplate &cijena)
{
    db::Transaction transaction(db);
    QSqlQuery izvor = db.select(
        QStringLiteral("SELECT ARTIKLI.NAZIV, ARTIKLI.OPIS, COALESCE(PARTNERI.NAZIV, ''), PRIMKE.DATUM,"
                       " PRIMKE.\"BROJ PRIMKE\", %1, NULL, L.KOLICINA, ARTIKLI.PAKOVANJE,"
                       " L.SIFRA, L.CIJENA, L.MALOPRODAJNA_MARZA"
                       " FROM STAVKE_PRIMKI L"
                       " INNER JOIN PRIMKE ON L.SKLADISTE = PRIMKE.SKLADISTE AND L.GODINA = PRIMKE.GODINA"
                       " AND L.BROJ_PRIMKE = PRIMKE.\"BROJ PRIMKE\""
                       " INNER JOIN ARTIKLI ON L.SIFRA = ARTIKLI.SIFRA"
                       " LEFT JOIN PARTNERI ON PRIMKE.\"SIFRA DOBAVLJACA\" = PARTNERI.SIFRA"
                       " WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.BROJ_PRIMKE = ? AND L.TIP_STAVKE = 'ART'"
                       " ORDER BY L.RBR_STAVKE")
            .arg(cijena ? QStringLiteral("PRIMKE.GODINA, PRIMKE.SKLADISTE") : QStringLiteral("NULL, NULL")),
        {skladiste, godina, broj});
    // The note's goods lie in its own lot, or under the one-lot methods in
    // the article's lot 0.
    popuni(db, izvor, [&](const QSqlQuery &red) -> QVariant {
        if (!cijena)
            return {};
        return cijenaStavkeZaNaplatu(db, cijena, skladiste, godina, {broj, 0}, red.value(10).toInt(),
                                     red.value(11).toDouble(), red.value(12).toDouble());
    });
    transaction.commit();
}

void PopuniDeklaracijeIzmjene(db::Database &db, int skladiste, int godina, int broj, const CijenaNaplate &cijena)
{
    db::Transaction transaction(db);
    QSqlQuery izvor = db.select(
        QStringLiteral("SELECT ARTIKLI.NAZIV, ARTIKLI.OPIS, NULL, IZMJENE_CIJENA.DATUM,"
                       " IZMJENE_CIJENA.BROJ_IZMJENE_CIJENA, IZMJENE_CIJENA.GODINA, IZMJENE_CIJENA.SKLADISTE,"
                       " NULL, L.KOLICINA, ARTIKLI.PAKOVANJE, L.ARTIKAL, L.BROJ_PRIMKE, L.NOVA_CIJENA"
                       " FROM STAVKE_IZMJENA_CIJENA L"
                       " INNER JOIN IZMJENE_CIJENA ON L.SKLADISTE = IZMJENE_CIJENA.SKLADISTE"
                       " AND L.GODINA = IZMJENE_CIJENA.GODINA"
                       " AND L.BROJ_IZMJENE_CIJENA = IZMJENE_CIJENA.BROJ_IZMJENE_CIJENA"
                       " INNER JOIN ARTIKLI ON L.ARTIKAL = ARTIKLI.SIFRA"
                       " WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.BROJ_IZMJENE_CIJENA = ?"
                       " ORDER BY %1, L.BROJ_PRIMKE")
            .arg(db::croatianKey(QStringLiteral("ARTIKLI.NAZIV"))),
        {skladiste, godina, broj});
    popuni(db, izvor, [&](const QSqlQuery &red) -> QVariant {
        return cijenaStavkeZaNaplatu(db, cijena, skladiste, godina, {red.value(11).toInt()}, red.value(10).toInt(),
                                     red.value(12).toDouble(), 0);
    });
    transaction.commit();
}

QList<IzmjenaCijena> izmjeneCijena(db::Database &db, int skladiste, int godina)
{
    QSqlQuery rows = db.select(QStringLiteral("SELECT BROJ_IZMJENE_CIJENA, DATUM FROM IZMJENE_CIJENA"
                                              " WHERE SKLADISTE = ? AND GODINA = ? ORDER BY BROJ_IZMJENE_CIJENA"),
                               {skladiste, godina});
    QList<IzmjenaCijena> izmjene;
    while (rows.next())
        izmjene.append({rows.value(0).toInt(), db::dateFromIso(rows.value(1)).toString(QStringLiteral("dd.MM.yyyy"))});
    return izmjene;
}

} // namespace velto::reports
