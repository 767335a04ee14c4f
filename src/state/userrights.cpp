#include "state/userrights.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "state/programstate.h"

namespace velto {

const QList<PravoStanja> &pravaStanja()
{
    static const QList<PravoStanja> table = {
        { QStringLiteral("Vidljive nabavne cijene"), &ProgramState::VidljiveNabavneCijene },
        { QStringLiteral("Dozvoljena promjena cijene"), &ProgramState::DozvoljenaPromjenaCijene },
        { QStringLiteral("Dozvoljen Z kase"), &ProgramState::DozvoljenZKase },
    };
    return table;
}

std::optional<QSqlRecord> redKorisnika(db::Database &db, const QString &korisnik)
{
    // The look-up ignores letter case; the name must match exactly all the same.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM KORISNICI WHERE %1 = %2")
                              .arg(db::croatianKey(QStringLiteral("Username")), db::croatianKey(QStringLiteral("?"))),
        { korisnik });
    if (!q.next() || q.value(QStringLiteral("Username")).toString() != korisnik)
        return std::nullopt;
    return q.record();
}

bool imaPravo(const QSqlRecord &red, const QString &stupac)
{
    const int column = red.indexOf(stupac);
    if (column < 0)
        throw Error(QStringLiteral("U tablici KORISNICI nema stupca \"%1\".").arg(stupac));
    return db::isYes(red.value(column));
}

} // namespace velto
