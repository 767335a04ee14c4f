/*
 * Reads and writes two per-installation values through short-lived QSettings objects, which find
 * their store by the organization and application names, so those must be set first.
 */
#include "app/installation.h"

#include "core/passwordhash.h"

#include <QSettings>

namespace velto::app {

namespace {
const QString passwordKey = QStringLiteral("Instalacija/LozinkaPrograma");
const QString firstStartKey = QStringLiteral("Instalacija/PrvoPokretanje");
} // namespace

bool imaLozinkuPrograma()
{
    return !QSettings().value(passwordKey).toString().isEmpty();
}

bool provjeriLozinkuPrograma(const QString &typed)
{
    const QString stored = QSettings().value(passwordKey).toString();
    return stored.isEmpty() || core::verifyPassword(typed, stored);
}

void postaviLozinkuPrograma(const QString &password)
{
    // Empty is stored unhashed, since both readers take an empty string as no password.
    QSettings().setValue(passwordKey, password.isEmpty() ? QString() : core::hashPassword(password));
}

bool prvoPokretanje()
{
    // A missing key counts as a first start.
    return QSettings().value(firstStartKey, true).toBool();
}

void zavrsiPrvoPokretanje()
{
    QSettings().setValue(firstStartKey, false);
}

} // namespace velto::app
