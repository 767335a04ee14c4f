#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The code-list rows a document window shows in its bound combos.
namespace velto::core {

// The row a bound combo is to show: its bound code and its shown name.
struct ComboChoice
{
    int code = 0;
    QString name;
};

// Each throws velto::Error when no row has the code.
ComboChoice partnerRow(db::Database &db, int sifra);
ComboChoice salesConditionRow(db::Database &db, int sifra);
ComboChoice iraBookRow(db::Database &db, int sifra);

} // namespace velto::core
