#include "core/freequantities.h"

#include "db/database.h"

namespace velto::core {

void resetFreeQuantities(db::Database &db)
{
    db.exec(QStringLiteral(
        "UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA - COALESCE(("
        "SELECT SUM(S.KOLICINA) FROM STAVKE_RACUNA_PRIVREMENO S "
        "LEFT JOIN SKLADISTA W ON W.SIFRA = S.SKLADISTE "
        "WHERE S.TIP_STAVKE = 'ART' "
        "AND (CASE WHEN W.SKLADISTE_ZALIHA > 0 THEN W.SKLADISTE_ZALIHA ELSE S.SKLADISTE END) = NABAVE.SKLADISTE "
        "AND S.GODINA = NABAVE.GODINA AND S.BROJ_PRIMKE = NABAVE.BROJ_PRIMKE "
        "AND S.SIFRA = NABAVE.SIFRA_ARTIKLA), 0)"));
}

} // namespace velto::core
