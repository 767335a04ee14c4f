/*
 * Carries the editable header fields of a posted sales document from its table to the dialog and
 * back. Both directions find the row through zaglavlje(), which gives the table, the condition and
 * the key values for the document's kind.
 */
#include "sales/correction/headercorrection.h"

#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::sales {

namespace {

QString datum(const QVariant &stored)
{
    return core::formatDate(db::dateFromIso(stored));
}

} // namespace

std::optional<PoljaZaglavlja> procitajZaglavlje(db::Database &db, const ProdajniDokument &d)
{
    const ZaglavljeDokumenta z = zaglavlje(d);
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(z.tablica, z.uvjet), z.kljuc);
    if (!q.next())
        return std::nullopt;
    const auto text = [&](const char *column) { return q.value(QLatin1String(column)).toString(); };
    PoljaZaglavlja p;
    p.isporukaNaziv = text("ISPORUKA NAZIV");
    p.isporukaAdresa = text("ISPORUKA ADRESA");
    p.isporukaMjesto = text("ISPORUKA MJESTO");
    p.narudzbenica = text("NARUDZBENICA");
    p.nacinIsporuke = text("NACIN ISPORUKE");
    p.robuPreuzeo = text("ROBU PREUZEO");
    p.dodatniTekst = text("DODATNI TEKST");
    // For a delivery note these columns are not read, and the fields keep their default values.
    if (d.vrsta != core::SalesDocument::Otpremnica) {
        p.ziroRacun = text("ZIRO_RACUN");
        p.datumIsporuke = datum(q.value(QStringLiteral("DATUM ISPORUKE")));
        p.otpremnica = text("OTPREMNICA");
        // Going through a number shows a NULL term as "0" rather than as an empty text.
        p.rokPlacanja = QString::number(q.value(QStringLiteral("ROK PLACANJA")).toInt());
        p.dospijece = datum(q.value(QStringLiteral("DOSPIJECE RACUNA")));
        p.nacinPlacanja = text("NACIN PLACANJA");
        p.pozivNaBroj = text("POZIV NA BROJ");
        p.vecPlaceno = core::formatNumber(q.value(QStringLiteral("VEC PLACENO")).toDouble(), {});
    }
    return p;
}

void IspraviZaglavlje(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja)
{
    core::postingStep(QStringLiteral("Greška kod izmjene zaglavlja računa"), [&] {
        QStringList sets;
        QVariantList values;
        // Each pass adds one placeholder and one value, which keeps the two lists in step whatever
        // columns the document's kind brings.
        for (const auto &[name, value] : stupciZaglavlja(d, polja, polja.otpremnica, polja.pozivNaBroj)) {
            sets << name + QStringLiteral(" = ?");
            values << value;
        }
        const ZaglavljeDokumenta z = zaglavlje(d);
        // The key values are bound last because the placeholders of WHERE follow those of SET; the
        // other way round, key values would land in the header's columns.
        QSqlQuery q = db.exec(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(z.tablica, sets.join(QStringLiteral(", ")), z.uvjet),
            values + z.kljuc);
        // An UPDATE that matches no row is not an SQL error, so the count has to be tested; Qt's
        // -1 for an unknown count also fails here.
        if (q.numRowsAffected() < 1)
            throw Error(dokumentNijePronaden);
    });
}

} // namespace velto::sales
