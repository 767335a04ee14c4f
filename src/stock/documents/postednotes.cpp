#include "stock/documents/postednotes.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::stock {

QList<int> BrojeviProknjizenihPrimki(db::Database &db, int skladiste, int godina)
{
    QSqlQuery query = db.select(QStringLiteral("SELECT \"BROJ PRIMKE\" FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                               "ORDER BY \"BROJ PRIMKE\""),
                                {skladiste, godina});
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();
    return numbers;
}

namespace {

QString shownDate(const QVariant &stored)
{
    const QDate date = db::dateFromIso(stored);
    return date.isValid() ? core::formatDate(date) : QString();
}

} // namespace

std::optional<ZaglavljePrimke> ZaglavljeProknjizenePrimke(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery note = db.select(QStringLiteral("SELECT DATUM, \"SIFRA DOBAVLJACA\", \"DOKUMENT DOBAVLJACA\", "
                                              "\"DATUM DOKUMENTA DOBAVLJACA\" FROM PRIMKE "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                               {skladiste, godina, broj});
    if (!note.next())
        return std::nullopt;
    ZaglavljePrimke header;
    header.datum = shownDate(note.value(0));
    header.dokumentDobavljaca = note.value(2).toString();
    header.datumDokumentaDobavljaca = shownDate(note.value(3));
    if (!note.value(1).isNull())
        header.dobavljac = db.scalar(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), {note.value(1)}).toString();
    return header;
}

QString primkeTablicnoSql()
{
    return QStringLiteral(
        "SELECT PRIMKE.\"BROJ PRIMKE\" AS \"Broj\", PARTNERI.NAZIV AS \"Dobavljač\", PRIMKE.DATUM AS \"Datum\", "
        "PRIMKE.\"DOKUMENT DOBAVLJACA\" AS \"Dokument dobavljača\", "
        "PRIMKE.\"DATUM DOKUMENTA DOBAVLJACA\" AS \"Datum dokumenta dobavljača\", "
        "SUM(STAVKE_PRIMKI.FAKTURNA_VRIJEDNOST) AS \"Fakturna vrijednost\", SUM(STAVKE_PRIMKI.RABAT_IZNOS) AS \"Rabat\", "
        "SUM(STAVKE_PRIMKI.NETTO_FAKTURNA_VRIJEDNOST) AS \"Neto fakturna vrijednost\", "
        "SUM(STAVKE_PRIMKI.CARINA_IZNOS) AS \"Carina\", SUM(STAVKE_PRIMKI.SPEDICIJA_IZNOS) AS \"Špedicija\", "
        "SUM(STAVKE_PRIMKI.ZTR_IZNOS) AS \"Zavisni trošak\", "
        "SUM(STAVKE_PRIMKI.NABAVNA_VRIJEDNOST) AS \"Nabavna vrijednost\", SUM(STAVKE_PRIMKI.RUC_IZNOS) AS \"Ruc\", "
        "SUM(STAVKE_PRIMKI.VRIJEDNOST) AS \"Vrijednost bez poreza\" "
        "FROM PRIMKE INNER JOIN STAVKE_PRIMKI ON PRIMKE.SKLADISTE = STAVKE_PRIMKI.SKLADISTE "
        "AND PRIMKE.GODINA = STAVKE_PRIMKI.GODINA AND PRIMKE.\"BROJ PRIMKE\" = STAVKE_PRIMKI.BROJ_PRIMKE "
        "INNER JOIN PARTNERI ON PRIMKE.\"SIFRA DOBAVLJACA\" = PARTNERI.SIFRA "
        "WHERE PRIMKE.SKLADISTE = ? AND PRIMKE.GODINA = ? "
        "GROUP BY PRIMKE.\"BROJ PRIMKE\", PARTNERI.NAZIV, PRIMKE.DATUM, PRIMKE.\"DOKUMENT DOBAVLJACA\", "
        "PRIMKE.\"DATUM DOKUMENTA DOBAVLJACA\" ORDER BY PRIMKE.\"BROJ PRIMKE\"");
}

} // namespace velto::stock
