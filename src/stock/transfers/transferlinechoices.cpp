/*
 * Answers two questions of the transfer's line dialog with one query each: what a lot offers for
 * an article, and which article has a barcode.
 */
#include "stock/transfers/transferlinechoices.h"

#include "db/croatian.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::stock {

std::optional<TransferLotOffer> ponudaLota(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    // Left joins keep a lot whose article or tax group has no row, and COALESCE then makes the tax
    // rate 0. With inner joins such a lot would look as if it did not exist.
    QSqlQuery q = db.exec(QStringLiteral("SELECT N.KOLICINA, N.\"VELEPRODAJNA CIJENA\", COALESCE(G.STOPA, 0) FROM NABAVE N "
                                         "LEFT JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
                                         "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                         "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = ? "
                                         "AND N.SIFRA_ARTIKLA = ?"),
        { skladiste, godina, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return TransferLotOffer { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() };
}

std::optional<int> artikalPoBarkodu(db::Database &db, const QString &barkod)
{
    const QVariant sifra = db.scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE BARKOD = ?"), { barkod });
    if (!sifra.isValid())
        return std::nullopt;
    return sifra.toInt();
}

} // namespace velto::stock
