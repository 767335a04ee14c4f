/*
 * Resolves the tax of a sales line in two lookups: the tax group first, then the terms of sale,
 * which are read only when the group's rate is not 0.
 */
#include "pos/taxtreatment.h"

#include "db/database.h"
#include "stock/engine/salesline.h"
#include "stock/engine/taxationtypes.h"

#include <QSqlQuery>

namespace velto::pos {

std::optional<TaxTreatment> taxTreatment(db::Database &db, int grupaPoreza, int uvjetProdaje, bool termsRequired)
{
    QSqlQuery group = db.exec(QStringLiteral("SELECT STOPA, NAZIV FROM GRUPE_POREZA WHERE SIFRA = ?"), { grupaPoreza });
    if (!group.next())
        return std::nullopt;
    TaxTreatment tax;
    tax.stopa = group.value(0).toDouble();
    tax.grupa = group.value(1).toString();
    if (tax.stopa == 0) {
        tax.tipOporezivanja = 13;
    } else {
        const QVariant tip = db.scalar(
            QStringLiteral("SELECT TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE SIFRA = ?"), { uvjetProdaje });
        if (tip.isNull() && termsRequired)
            return std::nullopt;
        tax.tipOporezivanja = tip.toInt();
    }
    // A group at 25 under a treatment that taxes nothing returns stopa 0, with the group's name
    // still filled in.
    if (stock::taxesNothing(tax.tipOporezivanja))
        tax.stopa = 0;
    return tax;
}

} // namespace velto::pos
