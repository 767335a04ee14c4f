#include "masterdata/dodanired.h"

#include "db/database.h"
#include "db/values.h"

namespace velto::masterdata {

QVariant dodaniRed(db::Database &db, const QString &table, const std::function<void()> &dialog)
{
    // A numbered code only grows: the new row holds the highest.
    const QString najveca = QStringLiteral("SELECT MAX(SIFRA) FROM %1").arg(db::sqlName(table));
    const QVariant prije = db.scalar(najveca);
    dialog();
    const QVariant poslije = db.scalar(najveca);
    if (poslije.isNull() || (!prije.isNull() && poslije.toLongLong() <= prije.toLongLong()))
        return QVariant();
    return poslije;
}

} // namespace velto::masterdata
