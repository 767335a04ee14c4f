/*
 * Opens the external source and hands it out once the password held in the program state passes
 * the check, asking for another while it does not.
 */
#include "sales/lines/externaldatabase.h"

#include "core/databasepassword.h"
#include "db/database.h"
#include "state/programstate.h"

namespace velto::sales {

namespace {

// Prompts shown before the source is given up; the last answer is kept.
constexpr int prompts = 4;

} // namespace

std::unique_ptr<db::Database> openExternalArticleSource(ProgramState &s, const ExternalPasswordPrompt &ask)
{
    auto source = std::make_unique<db::Database>(
        s.VanjskiIzvorArtikalaPutanja, db::Database::Kind::Company, db::Database::Access::ReadOnly);
    for (int asked = 0; !core::passwordBazeIspravan(*source, s.VanjskiIzvorArtikalaPassword);) {
        s.VanjskiIzvorArtikalaPassword = ask ? ask(vanjskiPasswordUpit).value_or(QString()) : QString();
        // Counted before the empty answer is looked at, so a fourth answer ends in
        // ExternalAccessRefused even when empty.
        if (++asked == prompts)
            throw ExternalAccessRefused();
        if (s.VanjskiIzvorArtikalaPassword.isEmpty())
            throw Error(QStringLiteral("Nije upisan točan password."));
    }
    return source;
}

} // namespace velto::sales
