#include "sales/lines/typedarticle.h"

#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "sales/lines/articleline.h"

#include <QSqlQuery>

namespace velto::sales {

std::optional<int> typedArticle(db::Database &db, kit::BoundCombo &list, const QString &polja)
{
    const QString typed = list.currentText();
    std::optional<int> found = artikalPoSifriIliBarkodu(db, typed, typed);
    if (found) {
        list.setCurrentIndex(-1);
        QSqlQuery named = db.select(
            db::withCroatianKeys(QStringLiteral("SELECT %1 FROM ARTIKLI WHERE SIFRA = ?").arg(polja)), { *found });
        list.setEditText(named.next() ? named.value(QStringLiteral("NAZIV1")).toString() : typed);
    } else if (!typed.isEmpty()) {
        list.setShownText(typed);
        if (list.currentIndex() >= 0)
            found = list.boundValue().toInt();
    }
    return found;
}

} // namespace velto::sales
