/*
 * Posts a work order's own records from the temporary rows of its multiuser code, in two calls.
 * KnjiziRadniNalogUKnjigu goes first: it sums the materials into a trade-book row and returns that
 * row's number, which KnjiziZapisRadnogNaloga then needs for the header. The calls cannot change
 * places, because the second one empties the temporary tables from which the first takes its sum.
 * Neither body opens a transaction, so a caller that wants both or nothing has to hold one around
 * them.
 */
#include "production/workorderposting.h"

#include "core/multiuser.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

namespace velto::production {

namespace {

// What is needed of a temporary material line to take its goods off the lot: the article and
// receipt number find the lot, and the price is the one it was priced at.
struct MaterialRow
{
    int sifra = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    double prodajnaCijena = 0;
};

// The temporary rows of the code become the work order's lines.
void moveRows(db::Database &db, const QString &table, const QString &columns, int broj, int multiuser)
{
    const QString temporary = table + QLatin1String("_PRIVREMENO");
    // The number is set in the temporary rows first, so that the copy below brings it along with
    // the other columns.
    db.exec(QStringLiteral("UPDATE %1 SET BROJ_RADNOG_NALOGA = ? WHERE Multiuser_sifra = ?").arg(temporary),
        { broj, multiuser });
    // The same column list serves the target and the source, so the two cannot get out of step.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE Multiuser_sifra = ?")
                .arg(table, columns, temporary),
        { multiuser });
    // Rows kept under other codes stay in the temporary table.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ?").arg(temporary), { multiuser });
}

} // namespace

int KnjiziRadniNalogUKnjigu(db::Database &db, const WorkOrderRecord &order)
{
    const OrderKind &kind = *order.kind;
    return core::postingStep(kind.knjizenje, [&] {
        core::ProvjeriSifruDokumenta(db, order.multiuser);
        // Without material rows the sum would be null; COALESCE turns it into 0 and the order
        // still gets its row in the book.
        const double prodajnaVrijednost
            = db.scalar(QStringLiteral("SELECT COALESCE(SUM(PRODAJNA_VRIJEDNOST), 0) FROM %1_PRIVREMENO "
                                       "WHERE Multiuser_sifra = ?")
                            .arg(kind.stavke),
                    { order.multiuser })
                  .toDouble();
        // The value is booked with a minus because the goods leave the warehouse: materials worth
        // 250 are entered as -250.
        return stock::appendWholesaleRow(db,
            { order.skladiste, order.godina, kind.dokument, order.broj, order.datum,
                QStringLiteral("RADNI NALOG %1").arg(order.broj), -prodajnaVrijednost, 0, 0, 0 });
    });
}

void KnjiziZapisRadnogNaloga(db::Database &db, const WorkOrderRecord &order, int rbrTk)
{
    const OrderKind &kind = *order.kind;
    core::postingStep(kind.knjizenje, [&] {
        db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, DATUM, RBR_TK, "
                               "ODREDISNO_SKLADISTE, BROJ_PRIMKE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(kind.zaglavlja),
            { order.skladiste, order.godina, order.broj, order.opis, db::isoDate(order.datum), rbrTk,
                order.odredisnoSkladiste, order.brojPrimke });
        if (order.situacija != 0)
            db.exec(QStringLiteral("UPDATE %1 SET SITUACIJA = ? WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_RADNOG_NALOGA = ?")
                        .arg(kind.zaglavlja),
                { order.situacija, order.skladiste, order.godina, order.broj });

        QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, PRODAJNA_CIJENA "
                                             "FROM %1_PRIVREMENO WHERE Multiuser_sifra = ?")
                                  .arg(kind.stavke),
            { order.multiuser });
        // The lines are read to the end before the first lot is changed, so no deduction runs in
        // the middle of the reading.
        QList<MaterialRow> rows;
        while (q.next())
            rows.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble() });
        // Lines on the same lot are taken off one after the other, so a later line meets what the
        // earlier ones left: 6 and then 5 from a lot of 10 fails at the second line.
        for (const MaterialRow &row : rows)
            stock::skiniSLotaISlobodnePoCijeni(db, order.skladiste, order.godina, row.brojPrimke, row.sifra,
                row.kolicina, row.prodajnaCijena, kind.promijenjenaCijena);
        moveRows(db, kind.stavke, kind.stupciStavki, order.broj, order.multiuser);
        moveRows(db, kind.troskovi, kind.stupciTroskova, order.broj, order.multiuser);
        // Works on the posted table, so it has to come after the materials were moved there.
        stock::DopuniPorezneGrupe(db, kind.stavke);
    });
}

} // namespace velto::production
