#include "sales/offerlists.h"

#include "db/database.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

const QString headerKey = QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?");

} // namespace

QVariantList vrijednostiKljuca(const core::SalesDocumentKey &k)
{
    return { k.skladiste, k.ira, k.godina, k.broj };
}

QList<int> brojeviDokumenata(db::Database &db, core::SalesDocument vrsta, int skladiste, int ira, int godina)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"BROJ RACUNA\" FROM %1 WHERE SKLADISTE = ? AND IRA = ? "
                                         "AND GODINA = ? ORDER BY \"BROJ RACUNA\"")
                              .arg(core::headerTable(vrsta)),
        { skladiste, ira, godina });
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

std::optional<PrikazDokumenta> prikazDokumenta(
    db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key)
{
    const QString table = core::headerTable(vrsta);
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT H.DATUM, P.NAZIV, U.NAZIV, %1 FROM %2 H "
                                 "LEFT JOIN PARTNERI P ON P.SIFRA = H.\"SIFRA PARTNERA\" "
                                 "LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = H.\"UVJET PRODAJE\" "
                                 "WHERE H.SKLADISTE = ? AND H.IRA = ? AND H.GODINA = ? AND H.\"BROJ RACUNA\" = ?")
                      .arg(jePonuda(vrsta) ? QStringLiteral("H.STORNO") : QStringLiteral("0"), table),
            vrijednostiKljuca(key));
    if (!q.next())
        return std::nullopt;
    return PrikazDokumenta { QDate::fromString(q.value(0).toString().left(10), Qt::ISODate), q.value(1).toString(),
        q.value(2).toString(), q.value(3).toInt() != 0 };
}

bool ObrisiDokument(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key)
{
    db::Transaction transaction(db);
    const QSqlQuery deleted = db.exec(
        QStringLiteral("DELETE FROM %1 WHERE ").arg(core::headerTable(vrsta)) + headerKey, vrijednostiKljuca(key));
    if (deleted.numRowsAffected() <= 0)
        return false;
    // The lines leave with their header, also where no reference ties them.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?")
                .arg(core::lineTable(vrsta)),
        vrijednostiKljuca(key));
    transaction.commit();
    return true;
}

QString dokumentiTablicnoSql(core::SalesDocument vrsta)
{
    const QString h = core::headerTable(vrsta);
    const QString s = core::lineTable(vrsta);
    return QStringLiteral(
        "SELECT %1.\"BROJ RACUNA\" AS \"Broj\", PARTNERI.NAZIV AS \"Kupac\", %1.DATUM AS \"Datum\", "
        "%1.\"DOSPIJECE RACUNA\" AS \"Vrijedi do\", %1.\"DODATNI TEKST\" AS \"Dodatni tekst\", "
        "SUM(%2.NABAVNA_VRIJEDNOST) AS \"Nabavna vrijednost\", "
        "SUM(%2.VRIJEDNOST_BEZ_RABATA) AS \"Prodajna vrijednost\", SUM(%2.RABAT_IZNOS) AS \"Rabat\", "
        "SUM(%2.VRIJEDNOST_) AS \"Osnovica\", SUM(%2.POREZ_IZNOS) AS \"Porez\", SUM(%2.UKUPNO_) AS \"Ukupno\", "
        "UVJETI_PRODAJE.NAZIV AS \"Uvjet prodaje\" "
        "FROM %1 INNER JOIN %2 ON %1.SKLADISTE = %2.SKLADISTE AND %1.IRA = %2.IRA AND %1.GODINA = %2.GODINA "
        "AND %1.\"BROJ RACUNA\" = %2.BROJ_RACUNA "
        "INNER JOIN PARTNERI ON %1.\"SIFRA PARTNERA\" = PARTNERI.SIFRA "
        "INNER JOIN UVJETI_PRODAJE ON %1.\"UVJET PRODAJE\" = UVJETI_PRODAJE.SIFRA "
        "WHERE %1.SKLADISTE = ? AND %1.IRA = ? AND %1.GODINA = ? "
        "GROUP BY %1.\"BROJ RACUNA\", PARTNERI.NAZIV, %1.DATUM, %1.\"DOSPIJECE RACUNA\", %1.\"DODATNI TEKST\", "
        "UVJETI_PRODAJE.NAZIV ORDER BY %1.\"BROJ RACUNA\"")
        .arg(h, s);
}

} // namespace velto::sales
