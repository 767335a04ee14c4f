#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto {

// One Konfiguracija table (the workstation's settings database or the
// company's own): a text value per key. Every reading returns nothing for a
// key without a row, so each reader decides what a missing key means.
class Konfiguracija
{
public:
    // A flag is on only for exactly this text ("True" for the workstation,
    // "DA" for the company), letter case counting.
    Konfiguracija(db::Database &db, QString onText);

    std::optional<QVariant> value(const QString &key) const;
    std::optional<bool> flag(const QString &key) const;
    // A whole number; a value that is none (an empty one too) throws velto::Error.
    std::optional<int> number(const QString &key) const;
    // A text as stored; a missing value (as against an empty text) throws.
    std::optional<QString> text(const QString &key) const;

    void write(const QString &key, const QString &value);
    void add(const QString &key, const QString &value);

private:
    db::Database &m_db;
    QString m_onText;
};

} // namespace velto
