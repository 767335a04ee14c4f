/*
 * Builds the till's turnover report from one set of tables, summary or detailed, chosen once for
 * all its sections. After the company heading come the amounts by tax group with their grand
 * total, then the sellers when all are reported, then the payments. Cancellations enter the tax
 * groups as negative amounts in the period of the cancellation. When a single seller is reported,
 * his name goes into the title and the same condition narrows each query.
 */
#include "pos/posturnover.h"

#include "core/receiptcents.h"
#include "db/croatian.h"
#include "db/database.h"

#include <QSqlQuery>

#include <algorithm>

namespace velto::pos {

namespace {

// Serves one report: the lines pile up in m_out, so write() is called once per object. The
// database is held by reference and must outlive the writer; the settings, period and report
// choice are copies.
class TurnoverWriter
{
public:
    TurnoverWriter(db::Database &db, const PosReportSettings &settings, const PosPeriod &period,
        const TurnoverReport &report)
        : m_db(db)
        , m_settings(settings)
        , m_period(period)
        , m_report(report)
        , m_out(settings)
    { }

    QStringList write()
    {
        m_out.companyHeading(m_db,
            m_report.sviProdavaci ? QStringLiteral("Promet u maloprodaji")
                                  : QStringLiteral("Promet u maloprodaji - ") + m_report.korisnik,
            m_period);
        m_out.plain(posDashes);
        writeTaxGroups();
        if (m_report.sviProdavaci)
            writeSellers();
        writePayments();
        return m_out.finished();
    }

private:
    // Invoice lines, headers and payments all get their names here, so a report never mixes
    // summary and detailed tables.
    QString table(const char *ordinary) const
    {
        return QString::fromLatin1(ordinary) + (m_report.saDetaljnima ? QStringLiteral("_DETALJNO") : QString());
    }

    QString headerJoin() const
    {
        // An invoice is identified by all four columns together. The aliases L and H are fixed:
        // receiptKey, the seller's condition and the WHERE clauses refer to H.
        return QStringLiteral("%1 L JOIN %2 H ON H.SKLADISTE = L.SKLADISTE AND H.IRA = L.IRA AND H.GODINA = L.GODINA "
                              "AND H.\"BROJ RACUNA\" = L.BROJ_RACUNA")
            .arg(table("STAVKE_RACUNA"), table("RACUNI"));
    }

    // A receipt's columns: its sums are the cents it shows at each rate.
    static inline const QString receiptKey = QStringLiteral("H.SKLADISTE, H.IRA, H.GODINA, H.\"BROJ RACUNA\"");

    // The seller's condition and its value, when one seller is reported.
    QString sellerOnly(QVariantList &values) const
    {
        if (m_report.sviProdavaci)
            return QString();
        // Values are bound by position. The condition must therefore stand last in the WHERE
        // clause, and the caller must have put its other values into the list already.
        values << m_report.korisnik;
        return QStringLiteral(" AND H.KORISNIK = ?");
    }

    // The amounts are already signed, negative for a cancellation, so totals are plain sums.
    struct GroupRow
    {
        bool storno = false;
        QString grupa;
        double osnovica = 0;
        double porez = 0;
        double ukupno = 0;
    };

    // A group's sales come before its cancellations, each receipt adding
    // the cents it shows at each rate.
    QList<GroupRow> taxGroupRows()
    {
        QList<GroupRow> rows;
        // Sales are taken by DATUM whether cancelled later or not, cancellations by DATUM_STORNA.
        // A receipt of 100,00 issued in March and cancelled in April counts 100,00 in March and
        // -100,00 in April; a period covering both nets to zero.
        for (const bool storno : { false, true }) {
            QVariantList values { m_settings.skladiste, m_period.firstIso(), m_period.afterLastIso() };
            const QString seller = sellerOnly(values);
            // The inner query gives cents per receipt and rate, the outer one adds them by group.
            // Summing unrounded lines instead could differ by cents from the receipts handed out.
            QSqlQuery q = m_db.exec(QStringLiteral("SELECT C.GRUPA, SUM(C.OSNOVICA), SUM(C.POREZ), SUM(C.UKUPNO) FROM (")
                    + core::centiRacunaPoStopama(receiptKey,
                        QStringLiteral("%1 WHERE H.SKLADISTE = ? AND H.\"UVJET PRODAJE\" = 1 AND %2%3 >= ? AND %3 < ?%4")
                            .arg(headerJoin(), storno ? QLatin1String("H.STORNO <> 0 AND ") : QLatin1String(),
                                storno ? QLatin1String("H.DATUM_STORNA") : QLatin1String("H.DATUM"), seller))
                    + QStringLiteral(") C GROUP BY C.GRUPA"),
                values);
            const double sign = storno ? -1 : 1;
            while (q.next())
                rows.append({ storno, q.value(0).toString(), sign * q.value(1).toDouble(),
                    sign * q.value(2).toDouble(), sign * q.value(3).toDouble() });
        }
        // The sort compares only the group, so its stability matters: sales were appended first
        // and stay ahead of the cancellations of the same group.
        std::stable_sort(rows.begin(), rows.end(), [](const GroupRow &a, const GroupRow &b) {
            return db::croatianSortKey(a.grupa) < db::croatianSortKey(b.grupa);
        });
        return rows;
    }

    void writeTaxGroups()
    {
        double osnovica = 0, porez = 0, ukupno = 0;
        // A group can appear twice, as sales and as cancellations, the latter under its own
        // heading. Sales of 100,00 and cancellations of -20,00 leave 80,00 in the grand total.
        for (const GroupRow &row : taxGroupRows()) {
            if (row.storno)
                m_out.text(QStringLiteral("STORNO RAČUNI"));
            m_out.text(labelledAmount(QStringLiteral("OSNOVICA ") + row.grupa + u':', row.osnovica));
            m_out.text(labelledAmount(QStringLiteral("POREZ ") + row.grupa + u':', row.porez));
            m_out.text(labelledAmount(QStringLiteral("UKUPNO ") + row.grupa + u':', row.ukupno));
            m_out.plain(posDashes);
            osnovica += row.osnovica;
            porez += row.porez;
            ukupno += row.ukupno;
        }
        m_out.plain(posStars);
        m_out.text(QStringLiteral("UKUPNO PO SVIM GRUPAMA POREZA"));
        m_out.text(labelledAmount(QStringLiteral("OSNOVICA :"), osnovica));
        m_out.text(labelledAmount(QStringLiteral("POREZ :"), porez));
        m_out.text(labelledAmount(QStringLiteral("UKUPNO :"), ukupno));
        m_out.plain(QString());
    }

    // The sellers' turnover, cancelled invoices included, from the receipts
    // the tax groups come from: while the company sums its receipts only the
    // detailed ones name their sellers.
    void writeSellers()
    {
        // The heading's columns match the rows below: 30 characters for the name and 10 for the
        // amount.
        m_out.text(QStringLiteral("Prodavač                           Iznos"));
        m_out.plain(posDashes);
        // The seller joins the receipt's key so that the outer query can group by him. Only DATUM
        // is tested and nothing is subtracted: a receipt of 100,00 issued and cancelled within the
        // period counts 100,00 here but nets to zero in the tax groups.
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT C.KORISNIK, SUM(C.UKUPNO) FROM (")
                + core::centiRacunaPoStopama(QStringLiteral("H.KORISNIK, ") + receiptKey,
                    headerJoin()
                        + QStringLiteral(" WHERE H.SKLADISTE = ? AND H.\"UVJET PRODAJE\" = 1 AND H.DATUM >= ? "
                                         "AND H.DATUM < ?"))
                + QStringLiteral(") C GROUP BY C.KORISNIK ORDER BY %1").arg(db::croatianOrder(QStringLiteral("C.KORISNIK"))),
            { m_settings.skladiste, m_period.firstIso(), m_period.afterLastIso() });
        while (q.next())
            m_out.text(cutPadded(q.value(0).toString(), 30) + rightAligned(posAmount(q.value(1).toDouble()), 10));
        m_out.plain(QString());
    }

    void writePayments()
    {
        m_out.text(QStringLiteral("Po načinima plaćanja"));
        m_out.plain(posDashes);
        const QString naplata = table("NAPLATA");
        // Payments are matched to their invoice by the same four-part key, under the payment
        // table's own column names.
        const QString join = QStringLiteral(" JOIN %1 H ON P.\"Skladište\" = H.SKLADISTE AND P.IRA = H.IRA "
                                            "AND P.Godina = H.GODINA AND P.\"Broj računa\" = H.\"BROJ RACUNA\"")
                                 .arg(table("RACUNI"));

        // The values follow the order of the question marks. Bank transfers ("žiro račun") are
        // left out of the payments altogether, while cards are left out here because the next
        // query splits them by card type. The period applies to the payment's date, not the
        // invoice's.
        QVariantList values { m_settings.skladiste, QStringLiteral("žiro račun"), QStringLiteral("kartica"),
            m_period.firstIso(), m_period.afterLastIso() };
        QString seller = sellerOnly(values);
        QSqlQuery other = m_db.exec(QStringLiteral("SELECT P.Tip, SUM(P.Iznos) FROM %1 P%2 WHERE H.SKLADISTE = ? "
                                                   "AND P.Tip <> ? AND P.Tip <> ? AND P.Datum >= ? AND P.Datum < ?%3 "
                                                   "GROUP BY P.Tip ORDER BY %4")
                                        .arg(naplata, join, seller, db::croatianOrder(QStringLiteral("P.Tip"))),
            values);
        while (other.next())
            m_out.text(labelledAmount(other.value(0).toString() + u':', other.value(1).toDouble()));

        // With all sellers a card payment counts by its own warehouse, with
        // one seller by its invoice's.
        values = { QStringLiteral("kartica"), m_settings.skladiste, m_period.firstIso(), m_period.afterLastIso() };
        // Assigning a new list dropped the seller's value, so the condition is built again to
        // append it.
        seller = sellerOnly(values);
        // The left join keeps payments whose card type is not in TIPOVI_KARTICA. They fall
        // together under an empty label, so their amount still shows.
        const QString label = QStringLiteral("CASE WHEN T.NAZIV IS NULL THEN '' ELSE P.Tip || ' ' || T.NAZIV END");
        // With all sellers the invoice join is left out and H does not exist in the query. That
        // works because the warehouse is then tested on P and sellerOnly returns no condition. The
        // label expression is repeated in GROUP BY, and ORDER BY 1 sorts by it.
        QSqlQuery cards = m_db.exec(
            QStringLiteral("SELECT %1, SUM(P.Iznos) FROM %2 P%3 LEFT JOIN TIPOVI_KARTICA T ON T.SIFRA = P.\"Tip kartice\" "
                           "WHERE P.Tip = ? AND %4 = ? AND P.Datum >= ? AND P.Datum < ?%5 GROUP BY %1 ORDER BY 1")
                .arg(label, naplata, m_report.sviProdavaci ? QString() : join,
                    m_report.sviProdavaci ? QStringLiteral("P.\"Skladište\"") : QStringLiteral("H.SKLADISTE"), seller),
            values);
        while (cards.next())
            m_out.text(labelledAmount(cards.value(0).toString() + u':', cards.value(1).toDouble()));
    }

    db::Database &m_db;
    const PosReportSettings m_settings;
    const PosPeriod m_period;
    const TurnoverReport m_report;
    PosText m_out;
};

} // namespace

QStringList tekstPrometaUMaloprodaji(
    db::Database &db, const PosReportSettings &settings, const PosPeriod &period, const TurnoverReport &report)
{
    // The writer is a temporary that lives until write() has returned its lines, so its reference
    // to db stays valid throughout.
    return TurnoverWriter(db, settings, period, report).write();
}

} // namespace velto::pos
