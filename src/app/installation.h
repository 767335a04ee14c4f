#pragma once

#include <QString>

// What belongs to this installation rather than to a company: the
// program-entry password (kept as a salted hash; empty = none asked) and
// the first-start flag. Both live in the user's settings, section
// "Instalacija".
namespace velto::app {

bool imaLozinkuPrograma();
// True when the typed text is the program-entry password, or none is set.
bool provjeriLozinkuPrograma(const QString &typed);
// An empty password removes it.
void postaviLozinkuPrograma(const QString &password);

bool prvoPokretanje();
void zavrsiPrvoPokretanje();

} // namespace velto::app
