#include "pos/tillopening.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/messages.h"
#include "pos/articlesearchlist.h"
#include "pos/tillheader.h"
#include "pos/tillwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QMdiArea>
#include <QSqlQuery>

namespace velto::pos {

bool pravoNaBlagajnu(db::Database &db, const QString &korisnik)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT POS FROM KORISNICI WHERE Username = ?"), { korisnik });
    if (!q.next())
        throw Error(QStringLiteral("Korisnik %1 nije upisan.").arg(korisnik));
    return q.value(0).isNull() || q.value(0).toInt() != 0;
}

TillWindow *otvoriBlagajnu()
{
    const ProgramState &s = state();
    if (!s.MaloprodajnoSkladiste && !s.DozvoljeniSviRacuni) {
        kit::inform(childArea(), odbijanjeMaloprodaje());
        return nullptr;
    }
    // The status panel keeps what the menu put there.
    TillCodes codes;
    try {
        db::Database db(s.PutanjaBaze);
        // The three codes are taken together or not at all: a failure on
        // the way leaves no row of Multiuser that no till holds.
        db::Transaction transaction(db);
        codes.racun = core::NovaMultiuserSifra(db);
        codes.meduskladisnica = core::NovaMultiuserSifra(db);
        codes.radniNalog = core::NovaMultiuserSifra(db);
        core::VratiSifreUgaslihInstanci(db);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(childArea(), error);
        return nullptr;
    }
    auto *till = new TillWindow(codes);
    till->setAttribute(Qt::WA_DeleteOnClose);
    till->otvori();
    if (s.PosMultiWindow) {
        till->showNormal();
    } else {
        // One till on the whole screen, and nothing else meanwhile.
        till->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
        till->setWindowModality(Qt::ApplicationModal);
        till->showMaximized();
    }
    till->searchList->setFocus(Qt::OtherFocusReason);
    return till;
}

} // namespace velto::pos
