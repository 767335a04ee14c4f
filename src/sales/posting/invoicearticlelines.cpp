/*
 * Reads the article lines of posted invoices and delivery notes into one shape. Both readers go
 * through articleLines and differ only in the table and key they hand it; lines of a type other
 * than 'ART' are left out. lotiCekajucegRacuna goes on from lines to the lots they may hold.
 */
#include "sales/posting/invoicearticlelines.h"

#include "core/numberformat.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::sales {

QVariantList kljucRacuna(const stock::DocumentLines &racun)
{
    // Bound by position: a query using this key must name warehouse, book, year and number in this
    // order.
    return { racun.skladiste, racun.ira, racun.godina, racun.brojRacuna };
}

namespace {

QList<InvoiceArticleLine> articleLines(db::Database &db, const QString &from, const QVariantList &key)
{
    // The fragment passed in must already hold a WHERE clause, since the type filter is joined on
    // with AND. The column order here fixes the value indexes below.
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA, CIJENA_BEZ_RABATA, NABAVNA_CIJENA, KOLICINA ")
            + from + QStringLiteral(" AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
        key);
    QList<InvoiceArticleLine> lines;
    while (q.next())
        lines << InvoiceArticleLine { { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(),
                                          q.value(3).toDouble() },
            q.value(4).toDouble() };
    return lines;
}

} // namespace

QList<InvoiceArticleLine> artikliRacuna(db::Database &db, const stock::DocumentLines &racun)
{
    return articleLines(db,
        QStringLiteral("FROM STAVKE_RACUNA WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?"),
        kljucRacuna(racun));
}

QList<InvoiceArticleLine> artikliOtpremnice(db::Database &db, int skladiste, int godina, int broj)
{
    return articleLines(db,
        QStringLiteral("FROM STAVKE_OTPREMNICA WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
        { skladiste, godina, broj });
}

QList<core::HeldLot> lotiCekajucegRacuna(db::Database &db, const stock::DocumentLines &racun)
{
    // DISTINCT lets lines with the same BROJ_PRIMKE and SIFRA count once, so their lots are not
    // looked up again.
    QSqlQuery q = db.select(QStringLiteral("SELECT DISTINCT BROJ_PRIMKE, SIFRA FROM STAVKE_RACUNA WHERE SKLADISTE = ? "
                                           "AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART'"),
        kljucRacuna(racun));
    QList<QPair<int, int>> lines;
    while (q.next())
        lines << qMakePair(q.value(0).toInt(), q.value(1).toInt());
    // The pairs are collected and the query closed before lotsALineMayHold works on the same
    // database.
    q.finish();
    QList<core::HeldLot> lots;
    for (const auto &[brojPrimke, artikal] : lines)
        lots << core::lotsALineMayHold(db, racun.skladiste, racun.godina, brojPrimke, artikal);
    return lots;
}

QString cijenaUOdbijanju(double value)
{
    return core::formatNumber(value);
}

} // namespace velto::sales
