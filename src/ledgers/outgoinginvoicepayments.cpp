#include "ledgers/outgoinginvoicepayments.h"

#include "core/cashtakings.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "ledgers/invoicepaymentrows.h"

namespace velto::ledgers {

QSqlQuery racuniKnjigeSIznosima(db::Database &db, int ira, const QString &redoslijed)
{
    const QString &sql = db::storedQuery(QStringLiteral("Query računi s iznosima"));
    const QVariantMap values { { QStringLiteral("SifraIRA"), ira } };
    if (redoslijed.isEmpty())
        return db.selectNamed(sql, values);
    return db.selectNamed(QStringLiteral("SELECT * FROM (%1) Q ORDER BY %2").arg(sql, redoslijed), values);
}

QString redoslijedRacuna(int stupac)
{
    const QString skladiste = db::croatianOrder(QStringLiteral("Q.Skladiste"));
    const QString kupac = db::croatianOrder(QStringLiteral("Q.Kupac"));
    switch (stupac) {
    case 1:
        return skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    case 2:
        return QStringLiteral("Q.Godina, ") + skladiste + QStringLiteral(", Q.Broj");
    case 3:
        return QStringLiteral("Q.Broj, Q.Godina, ") + skladiste;
    case 4:
        return kupac + QStringLiteral(", ") + skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    case 5:
        return QStringLiteral("Q.Datum, Q.Broj, Q.Godina, ") + skladiste;
    case 6:
        return QStringLiteral("Q.\"Dospijeće\", ") + skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    case 7:
        return QStringLiteral("Q.Iznos, ") + skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    default:
        return {};
    }
}

QSqlQuery zatvaranjaRacuna(db::Database &db, const KljucRacuna &racun)
{
    return db.select(QStringLiteral("SELECT \"Sifra uplate\", %1 AS Red, Datum, Iznos, Tip AS \"Vrsta plaćanja\", "
                                    "\"Opis dokumenta\" AS Dokument FROM NAPLATA WHERE \"Skladište\" = ? AND IRA = ? "
                                    "AND Godina = ? AND \"Broj računa\" = ? ORDER BY Datum")
                         .arg(db.rowIdentity()),
        { racun.skladiste, racun.ira, racun.godina, racun.broj });
}

void ObrisiNaplatu(db::Database &db, const KljucRacuna &racun, const QVariant &red, const QVariant &sifraUplate,
    bool sUplatom, int godina, const QString &formatBrojeva)
{
    db::Transaction transaction(db);
    const QDate datum = obrisiZatvaranje(
        db, { red, sifraUplate, racun.skladiste, racun.ira, racun.godina, racun.broj }, sUplatom);
    core::KnjiziGotovinskiPrometUKpi(db, datum, godina, formatBrojeva);
    transaction.commit();
}

} // namespace velto::ledgers
