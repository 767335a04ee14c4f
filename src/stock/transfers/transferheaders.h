#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The posted transfers of a warehouse and year as the list of transfers
// shows them.
namespace velto::stock {

struct TransferHeaderShown
{
    QDate datum; // invalid when the transfer has none
    QString odrediste; // the target warehouse's name
};

// Nothing for a number that is no posted transfer.
std::optional<TransferHeaderShown> zaglavljeMeduskladisnice(db::Database &db, int skladiste, int godina, int broj);

} // namespace velto::stock
