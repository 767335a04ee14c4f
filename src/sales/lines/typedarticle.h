#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::sales {

// The article the text typed into an article list names, as a line dialog
// finds it when the list is left: a code or barcode on its index, however
// long the list, shown then by its list text in the naming's columns
// (whether or not the list holds it now); else a name typed in full, which
// picks its row of the list. None when the text names no article.
std::optional<int> typedArticle(db::Database &db, kit::BoundCombo &list, const QString &polja);

// Asked first when the list is left: a text typed faster than the list
// followed it (a scan) that is a code or barcode is found on its index and
// shown as typedArticle shows it; any other such text is sought and
// completed now, as key by key, and none comes back.
std::optional<int> scannedArticle(db::Database &db, kit::BoundCombo &list, const QString &polja);

} // namespace velto::sales
