#include "sales/lines/typedarticle.h"

#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "sales/lines/articleline.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

void showFound(db::Database &db, kit::BoundCombo &list, const QString &polja, int found, const QString &typed)
{
    list.setCurrentIndex(-1);
    QSqlQuery named = db.select(
        db::withCroatianKeys(QStringLiteral("SELECT %1 FROM ARTIKLI WHERE SIFRA = ?").arg(polja)), { found });
    list.setEditText(named.next() ? named.value(QStringLiteral("NAZIV1")).toString() : typed);
}

} // namespace

std::optional<int> scannedArticle(db::Database &db, kit::BoundCombo &list, const QString &polja)
{
    if (!list.seekPending())
        return std::nullopt;
    const QString typed = list.currentText();
    const std::optional<int> found = artikalPoSifriIliBarkodu(db, typed, typed);
    if (!found) {
        list.seekTypedNow();
        return std::nullopt;
    }
    list.dropPendingSeek();
    showFound(db, list, polja, *found, typed);
    return found;
}

std::optional<int> typedArticle(db::Database &db, kit::BoundCombo &list, const QString &polja)
{
    const QString typed = list.currentText();
    std::optional<int> found = artikalPoSifriIliBarkodu(db, typed, typed);
    if (found) {
        showFound(db, list, polja, *found, typed);
    } else if (!typed.isEmpty()) {
        list.setShownText(typed);
        if (list.currentIndex() >= 0)
            found = list.boundValue().toInt();
    }
    return found;
}

} // namespace velto::sales
