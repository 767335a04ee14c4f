#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto {

struct Setting;

// One Konfiguracija table (the workstation's settings database or the
// company's own): a text value per key. Every reading returns nothing for a
// key without a row, so each reader decides what a missing key means.
class Konfiguracija
{
public:
    explicit Konfiguracija(db::Database &db);

    std::optional<QVariant> value(const QString &key) const;
    // A yes/no is on only for exactly its on text ("True" for the
    // workstation, "DA" for the company), letter case counting.
    std::optional<bool> flag(const Setting &setting) const;
    // A whole number; a value that is none (an empty one too) throws velto::Error.
    std::optional<int> number(const Setting &setting) const;
    // A text as stored; a missing value (as against an empty text) throws.
    std::optional<QString> text(const Setting &setting) const;

    void write(const QString &key, const QString &value);
    void add(const QString &key, const QString &value);

private:
    db::Database &m_db;
};

} // namespace velto
