#pragma once

#include <QString>

namespace velto::db {

// The database engine's own English text of a failure said in Croatian
// with the name of the file it concerns; an empty text for a failure that
// has no sentence of its own here (the caller then shows the engine text).
QString engineMessage(const QString &engineText, const QString &path);

// The message of a read-only company, shown before anything is written.
QString readOnlyMessage(const QString &path);

} // namespace velto::db
