#include "stock/engine/cancellednotes.h"

#include "db/database.h"
#include "db/error.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace velto::stock {

namespace {

const QString stornoPrefix = QStringLiteral("Storno primke ");

bool isStornoNote(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    static const QRegularExpression stornoText(QStringLiteral("^") + stornoPrefix + QStringLiteral("\\d+-"));
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"DOKUMENT DOBAVLJACA\" FROM PRIMKE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
        { skladiste, godina, brojPrimke });
    return q.next() && stornoText.match(q.value(0).toString()).hasMatch();
}

bool hasStorno(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    const StornoLookup lookup = stornoLookup(skladiste, godina, brojPrimke);
    return db.exec(lookup.sql, lookup.values).next();
}

} // namespace

QString stornoDocument(int brojPrimke, const QString &dokumentDobavljaca)
{
    return stornoPrefix + QString::number(brojPrimke) + u'-' + dokumentDobavljaca;
}

std::pair<QString, QString> stornoDocumentRange(int brojPrimke)
{
    // Every storno document of the note begins with the same text, ending
    // in the hyphen after its number; '.' follows '-' in the byte order both
    // engines compare these texts in, so the range holds exactly those
    // documents and walks the index on them.
    const QString from = stornoDocument(brojPrimke, {});
    QString to = from;
    to.back() = u'.';
    return { from, to };
}

StornoLookup stornoLookup(int skladiste, int godina, int brojPrimke)
{
    const auto [from, to] = stornoDocumentRange(brojPrimke);
    return { QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                            "AND \"DOKUMENT DOBAVLJACA\" >= ? AND \"DOKUMENT DOBAVLJACA\" < ? LIMIT 1"),
        { skladiste, godina, from, to } };
}

QString cancelledNoteLock(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    if (hasStorno(db, skladiste, godina, brojPrimke))
        return QStringLiteral("Primka broj %1 je stornirana: njezine stavke i troškovi ne mogu se mijenjati.")
            .arg(brojPrimke);
    if (isStornoNote(db, skladiste, godina, brojPrimke))
        return QStringLiteral("Primka broj %1 je storno primke: njezine stavke i troškovi ne mogu se mijenjati.")
            .arg(brojPrimke);
    return {};
}

void refuseChangeOfCancelledNote(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    if (const QString lock = cancelledNoteLock(db, skladiste, godina, brojPrimke); !lock.isEmpty())
        throw Error(lock);
}

} // namespace velto::stock
