#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// Asks the user for a rate (the prompt names the currency and the day);
// nullopt when cancelled.
using RatePrompt = std::function<std::optional<QString>(const QString &prompt)>;
using Notice = std::function<void(const QString &text)>;

// Makes sure every currency (or, with a name, the one of that name) has an
// exchange rate for the day. The domestic currency (code 1) gets the rate 1
// without a question; every other missing rate is asked, and an answer that
// is no number is refused with a message and stores nothing.
void ProvjeriTecaj(db::Database &db, const QDate &datum, const QString &nazivValute, const RatePrompt &ask,
                   const Notice &inform);

} // namespace velto::masterdata
