#include "state/instancecodes.h"

#include "core/multiuser.h"
#include "db/codeowners.h"
#include "db/database.h"
#include "state/programstate.h"

namespace velto {

void drawInstanceCodes(db::Database &db)
{
    ProgramState &s = state();
    s.MultiuserSifra = core::NovaMultiuserSifra(db);
    s.MultiuserSifraProizvodnje = core::NovaMultiuserSifra(db);
    s.MultiuserSifraMeduskladisnice = core::NovaMultiuserSifra(db);
    core::VratiSifreUgaslihInstanci(db);
}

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
