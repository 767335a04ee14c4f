/*
 * Builds three sales summaries as lines of text for the narrow POS paper: articles by document
 * type from the stock card, invoices by article group, and invoices by item with cancellations
 * deducted. Each one opens a PosText with the company heading, runs its queries for one warehouse,
 * year and period, and returns the finished lines. The two invoice summaries share invoiceLines as
 * their source, so they agree on which receipts count. Periods are half open, from the first day
 * up to but not including the day after the last, which keeps entries with a time on the last day.
 */
#include "pos/posrecapitulations.h"

#include "core/money.h"
#include "db/croatian.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

const QString articleHeading = QStringLiteral("Artikal            Količina        Iznos");

// The invoices' lines with their headers' warehouse, year, terms, date and
// cancellation. While the company sums its retail receipts the till's
// receipts lie in the detailed tables, summed or not yet: those count, and
// the summary receipts made of them do not, so that each sale counts once.
QString invoiceLines(bool saDetaljnima)
{
    // The header is matched by warehouse, IRA, year and number together, since the number alone
    // does not identify an invoice. The two placeholders take the line table and the header table,
    // so the same text serves the ordinary and the detailed pair.
    const QString lines = QStringLiteral(
        "SELECT L.TIP_STAVKE, L.SIFRA, L.KOLICINA, L.VRIJEDNOST_, L.POREZ_IZNOS, L.UKUPNO_, H.SKLADISTE, H.GODINA, "
        "H.DATUM, H.STORNO, H.DATUM_STORNA, H.\"UVJET PRODAJE\" AS UVJET FROM %1 L JOIN %2 H "
        "ON H.SKLADISTE = L.SKLADISTE AND H.IRA = L.IRA AND H.GODINA = L.GODINA AND H.\"BROJ RACUNA\" = L.BROJ_RACUNA");
    const QString ordinary = lines.arg(QLatin1String("STAVKE_RACUNA"), QLatin1String("RACUNI"));
    if (!saDetaljnima)
        return ordinary;
    // The condition on SUMARNI applies to the ordinary half only. UNION ALL is needed because a
    // plain UNION would merge lines that look alike, such as the same article sold twice in equal
    // quantity on one day.
    return ordinary + QStringLiteral(" WHERE H.SUMARNI = 0 UNION ALL ")
        + lines.arg(QLatin1String("STAVKE_RACUNA_DETALJNO"), QLatin1String("RACUNI_DETALJNO"));
}

// Name, quantity and amount in the columns 1-15, 17-27 and 29-40.
QString itemLine(const QString &naziv, double kolicina, double iznos)
{
    return cutPadded(naziv, 15) + u' ' + rightAligned(posAmount(kolicina), 11) + u' '
        + rightAligned(posAmount(iznos), 12);
}

} // namespace

// The rows come sorted by document type and then by article, and the single pass over them relies
// on it: a change of type closes one block and opens the next. An article without a tax group is
// kept by the LEFT JOIN and counted at a rate of 0.
QStringList tekstRekapitulacijeArtikalaPoDokumentima(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period)
{
    PosText out(settings);
    out.companyHeading(db, QStringLiteral("Rekapitulacija artikala po dokumentima"), period);

    // The card holds each movement's selling value without tax, signed;
    // the value with tax is that at the rate of the article's tax group.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT K.TIP_DOKUMENTA, A.NAZIV, SUM(K.\"KOLIČINA ULAZ\" - K.\"KOLIČINA IZLAZ\"), "
                       "SUM(K.\"VELEPRODAJNA VRIJEDNOST\" * (1 + COALESCE(G.STOPA, 0) / 100)) "
                       "FROM KARTICA_ARTIKLA K JOIN ARTIKLI A ON A.SIFRA = K.ARTIKAL "
                       "JOIN SKLADISTA S ON S.SIFRA = K.SKLADISTE "
                       "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                       "WHERE K.SKLADISTE = ? AND K.GODINA = ? AND K.DATUM >= ? AND K.DATUM < ? "
                       "GROUP BY K.TIP_DOKUMENTA, A.NAZIV ORDER BY %1, %2")
            .arg(db::croatianOrder(QStringLiteral("K.TIP_DOKUMENTA")), db::croatianOrder(QStringLiteral("A.NAZIV"))),
        { settings.skladiste, settings.godina, period.firstIso(), period.afterLastIso() });

    double ukupno = 0;
    QString dokument;
    bool first = true;
    while (q.next()) {
        // Incoming minus outgoing, so sales show as negative. In doubles 0.1 + 0.2 - 0.3 leaves
        // about 0.00000000000000006, which is why the test for zero rounds first. A row skipped
        // there leaves its value out of the total too.
        const double kolicina = q.value(2).toDouble();
        // Quantities that cancel out leave a trace of the arithmetic.
        if (core::round10(kolicina) == 0)
            continue;
        // Skipped rows do not get this far, so a type that has nothing else gets no heading. The
        // flag is needed because dokument starts empty, and a first row with an empty type would
        // otherwise look like a continuation.
        if (first || q.value(0).toString() != dokument) {
            // The total printed here belongs to the block just ended. Before the first block it is
            // still 0, so nothing is printed above the first heading.
            if (ukupno != 0) {
                out.plain(posDashes);
                out.plain(rightAligned(posAmount(ukupno), posReportWidth));
            }
            ukupno = 0;
            first = false;
            dokument = q.value(0).toString();
            out.plain(QString());
            out.text(QStringLiteral("Dokument : ") + dokument.left(29));
            out.text(articleHeading);
            out.plain(posDashes);
        }
        const double vrijednost = q.value(3).toDouble();
        out.text(itemLine(q.value(1).toString(), kolicina, vrijednost));
        ukupno += vrijednost;
    }
    // The last block has no following type to close it, so its total is printed after the loop. A
    // period without movements also ends here, with a total of 0.
    out.plain(posDashes);
    out.plain(rightAligned(posAmount(ukupno), posReportWidth));
    return out.finished();
}

QStringList tekstRekapitulacijeRacunaPoGrupama(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period)
{
    PosText out(settings);
    out.companyHeading(db, QStringLiteral("Rekapitulacija računa po grupama artikla"), period);

    QSqlQuery q = db.exec(QStringLiteral("SELECT G.NAZIV, SUM(L.VRIJEDNOST_), SUM(L.POREZ_IZNOS), SUM(L.UKUPNO_) "
                                         "FROM (%1) L JOIN ARTIKLI A ON A.SIFRA = L.SIFRA "
                                         "JOIN GRUPE_A G ON G.SIFRA = A.GRUPA_A "
                                         "WHERE L.SKLADISTE = ? AND L.GODINA = ? AND L.DATUM >= ? AND L.DATUM < ? "
                                         "GROUP BY G.NAZIV ORDER BY %2")
                              .arg(invoiceLines(settings.saDetaljnima), db::croatianOrder(QStringLiteral("G.NAZIV"))),
        { settings.skladiste, settings.godina, period.firstIso(), period.afterLastIso() });
    // Each group is a block of its own with base, tax and total, and no sum over the groups
    // follows.
    while (q.next()) {
        out.plain(QString());
        out.text(QStringLiteral("Grupa : ") + q.value(0).toString().left(29));
        out.text(QStringLiteral("     Osnovica        Porez       Ukupno"));
        out.plain(posDashes);
        // Three columns of 13 characters end at positions 13, 26 and 39, right under the ends of
        // the three words in the heading.
        out.plain(rightAligned(posAmount(q.value(1).toDouble()), 13)
            + rightAligned(posAmount(q.value(2).toDouble()), 13) + rightAligned(posAmount(q.value(3).toDouble()), 13));
    }
    return out.finished();
}

namespace {

struct ItemSection
{
    const char *title;
    // Read back as UTF-8 because of the č in Količina; the other texts of a section are plain
    // ASCII and are read as Latin-1.
    const char *heading;
    // Goes into the SQL as text, because a table name cannot be bound as a parameter, so it must
    // stay a constant of this table. It has to fit lineKind: ART codes are looked up in ARTIKLI,
    // USL codes in USLUGE.
    const char *codeTable; // ARTIKLI or USLUGE
    const char *lineKind;
    // Terms 1 are retail, and everything else, missing terms included, is wholesale. The query
    // turns a null into 0 for this, since null <> 1 is not true in SQL and such lines would drop
    // out of both.
    bool retail;
};

// The sections print in this order. Together they cover both kinds of line in both kinds of sale,
// so a line of either kind belongs to exactly one of them.
const ItemSection itemSections[] = {
    { "MALOPRODAJA - ARTIKLI", "Artikal            Količina        Iznos", "ARTIKLI", "ART", true },
    { "MALOPRODAJA - USLUGE", "Usluga             Količina        Iznos", "USLUGE", "USL", true },
    { "VELEPRODAJA - ARTIKLI", "Artikal            Količina        Iznos", "ARTIKLI", "ART", false },
    { "VELEPRODAJA - USLUGE", "Usluga             Količina        Iznos", "USLUGE", "USL", false },
};

struct ItemRow
{
    QString naziv;
    double kolicina = 0;
    double ukupno = 0;
};

// The sales of the section by the invoice date, then its cancellations by
// the date of cancelling, negated.
QList<ItemRow> itemRows(db::Database &db, const PosReportSettings &settings, const PosPeriod &period,
    const ItemSection &section)
{
    QList<ItemRow> rows;
    // The first pass does not leave out cancelled invoices. A sale of 3 pieces for 30.00 in March,
    // cancelled in April, shows 3 and 30.00 in March and -3 and -30.00 in April; a period over
    // both months lists both rows, and they add up to 0.
    for (const bool storno : { false, true }) {
        const QString sql
            = QStringLiteral(
                "SELECT X.NAZIV, SUM(L.KOLICINA), SUM(L.UKUPNO_) FROM (%1) L JOIN %2 X ON X.SIFRA = L.SIFRA "
                "WHERE L.TIP_STAVKE = ? AND L.SKLADISTE = ? AND L.GODINA = ? AND %3 AND %4%5 >= ? AND %5 < ? "
                "GROUP BY X.NAZIV ORDER BY %6")
                  .arg(invoiceLines(settings.saDetaljnima), QLatin1String(section.codeTable),
                      section.retail ? QLatin1String("L.UVJET = 1") : QLatin1String("COALESCE(L.UVJET, 0) <> 1"),
                      storno ? QLatin1String("L.STORNO <> 0 AND ") : QLatin1String(),
                      storno ? QLatin1String("L.DATUM_STORNA") : QLatin1String("L.DATUM"),
                      db::croatianOrder(QStringLiteral("X.NAZIV")));
        // Both passes bind the same values in the same order; only the date column and the extra
        // condition on STORNO differ in the text.
        QSqlQuery q = db.exec(sql,
            { QString::fromLatin1(section.lineKind), settings.skladiste, settings.godina, period.firstIso(),
                period.afterLastIso() });
        const double sign = storno ? -1 : 1;
        while (q.next())
            rows.append({ q.value(0).toString(), sign * q.value(1).toDouble(), sign * q.value(2).toDouble() });
    }
    return rows;
}

} // namespace

QStringList tekstRekapitulacijeRacunaPoStavkama(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period)
{
    PosText out(settings);
    out.companyHeading(db, QStringLiteral("Rekapitulacija računa po stavkama"), period);
    for (const ItemSection &section : itemSections) {
        // A section without sales or cancellations is left out whole, heading included.
        const QList<ItemRow> rows = itemRows(db, settings, period, section);
        if (rows.isEmpty())
            continue;
        out.plain(QString::fromLatin1(section.title));
        out.plain(posDashes);
        out.text(QString::fromUtf8(section.heading));
        out.plain(posDashes);
        // Cancellations are already negative in the rows, so plain adding gives the net total of
        // the section.
        double ukupno = 0;
        for (const ItemRow &row : rows) {
            out.text(itemLine(row.naziv, row.kolicina, row.ukupno));
            ukupno += row.ukupno;
        }
        out.plain(posDashes);
        out.plain(rightAligned(posAmount(ukupno), posReportWidth));
        out.plain(QString());
    }
    return out.finished();
}

} // namespace velto::pos
