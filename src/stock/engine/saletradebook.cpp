/*
 * Sums the article lines of an open document into one sales row for the wholesale trade book, and
 * looks up separately whether a book's invoices take goods off stock. The sums come from the
 * temporary lines, so the row must be written while these still exist.
 */
#include "stock/engine/saletradebook.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/salefromstock.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::stock {

bool knjigaSkida(db::Database &db, int ira)
{
    const QVariant skida = db.scalar(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { ira });
    if (!skida.isValid())
        throw Error(QStringLiteral("Ne postoji knjiga IRA sa šifrom %1.").arg(ira));
    return db::isYes(skida);
}

int KnjiziProdajuUKnjiguVeleprodaje(
    db::Database &db, const SaleFromStock &p, const QString &tipDokumenta, int brojDokumenta, const QString &opis)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        QSqlQuery q = db.select(QStringLiteral("SELECT VRIJEDNOST_, POREZ_IZNOS FROM STAVKE_RACUNA_PRIVREMENO "
                                               "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
            { p.multiuser });
        TradeBookRow row;
        // A NULL amount reads as 0. Lines of 100 + 25 and 40 + 10 give value 140, tax 35 and total
        // 175.
        while (q.next()) {
            row.prodajaVrijednost += q.value(0).toDouble();
            row.prodajaPorez += q.value(1).toDouble();
        }
        row.skladiste = p.skladiste;
        row.godina = p.godina;
        row.tipDokumenta = tipDokumenta;
        row.brojDokumenta = brojDokumenta;
        row.datum = p.datum;
        row.opis = opis;
        row.prodajaUkupno = row.prodajaVrijednost + row.prodajaPorez;
        // Without article lines the row is still appended, with zero sums.
        return appendWholesaleRow(db, row);
    });
}

} // namespace velto::stock
