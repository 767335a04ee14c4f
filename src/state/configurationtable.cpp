#include "state/configurationtable.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "state/settingkinds.h"

#include <cmath>

namespace velto {

Konfiguracija::Konfiguracija(db::Database &db)
    : m_db(db)
{
}

std::optional<QVariant> Konfiguracija::value(const QString &key) const
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), {key});
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

std::optional<bool> Konfiguracija::flag(const Setting &setting) const
{
    const auto v = value(setting.key);
    if (!v)
        return std::nullopt;
    return v->toString() == setting.values.value(0);
}

std::optional<int> Konfiguracija::number(const Setting &setting) const
{
    const QString &key = setting.key;
    const auto v = value(key);
    if (!v)
        return std::nullopt;
    const std::optional<double> parsed = core::readNumber(v->toString());
    if (!parsed || v->isNull() || std::abs(*parsed) > 2147483647.0)
        throw Error(QStringLiteral("Neispravna vrijednost postavke \"%1\": %2").arg(key, v->toString()));
    return int(std::lround(*parsed));
}

std::optional<QString> Konfiguracija::text(const Setting &setting) const
{
    const QString &key = setting.key;
    const auto v = value(key);
    if (!v)
        return std::nullopt;
    if (v->isNull())
        throw Error(QStringLiteral("Postavka \"%1\" nema vrijednosti.").arg(key));
    return v->toString();
}

void Konfiguracija::write(const QString &key, const QString &value)
{
    m_db.exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?"), {value, key});
}

void Konfiguracija::add(const QString &key, const QString &value)
{
    m_db.exec(QStringLiteral("INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES (?, ?)"), {key, value});
}

} // namespace velto
