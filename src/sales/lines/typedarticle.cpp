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
    // Only the list's text is read of the naming's columns, not the whole
    // row they start with.
    QSqlQuery named = db.exec(db::withCroatianKeys(
                                  QStringLiteral("SELECT NAZIV1 FROM (SELECT %1 FROM ARTIKLI WHERE SIFRA = ?) AS LISTA")
                                      .arg(polja)),
        { found });
    list.setEditText(named.next() ? named.value(0).toString() : typed);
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
