#include "state/instancecodes.h"

#include "core/multiuser.h"
#include "db/codeowners.h"
#include "db/database.h"
#include "state/programstate.h"

namespace velto {

void keepInstanceCodesAcrossRestarts()
{
    db::setCodesGivenAwayHandler([](db::Database &db, const QList<int> &givenAway) {
        ProgramState &s = state();
        if (s.PutanjaBaze.text() != db.path())
            return;
        for (int *code : {&s.MultiuserSifra, &s.MultiuserSifraProizvodnje, &s.MultiuserSifraMeduskladisnice})
            if (givenAway.contains(*code))
                *code = core::NovaMultiuserSifra(db);
    });
}

} // namespace velto
