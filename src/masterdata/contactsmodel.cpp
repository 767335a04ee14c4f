/*
 * Turns a read-only query model into an editable list of one partner's contacts. An edit or
 * removal finds the contact by the SIFRA of its row, writes through the functions of contacts.h
 * and then runs the query again for the partner listed last. Database errors from these writes are
 * caught and kept in lastError() for the view's owner.
 */
#include "masterdata/contactsmodel.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/modelrows.h"
#include "masterdata/contacts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::masterdata {

KontaktiModel::KontaktiModel(db::Database &db, QObject *parent)
    : QSqlQueryModel(parent)
    , m_db(db)
{
}

void KontaktiModel::prikaziPartnera(int partner)
{
    kit::showRows(this, m_db.select(kontaktiPartneraSql, {partner}), kontaktiPartneraSql);
    // Set only once the rows are read, so a failed read keeps the previous partner for the next
    // reading.
    m_partner = partner;
}

QVariant KontaktiModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    // The edit role gets the same text as the display role, so the editor opens on the day as
    // shown. A stored value that is no date appears unchanged.
    if (index.column() == Datum && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const QDate date = db::dateFromIso(value);
        return date.isValid() ? core::formatDate(date) : value;
    }
    return value;
}

Qt::ItemFlags KontaktiModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QSqlQueryModel::flags(index);
    return index.column() == Datum || index.column() == Napomena ? base | Qt::ItemIsEditable : base;
}

bool KontaktiModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    try {
        if (index.column() == Datum) {
            const QDate date = core::parseDate(value.toString());
            if (!date.isValid())
                return false;
            promijeniDatumKontakta(m_db, sifraAt(index.row()), date);
        } else if (index.column() == Napomena) {
            promijeniNapomenuKontakta(m_db, sifraAt(index.row()), value.toString());
        } else {
            return false;
        }
        // The model holds a query result, which a write does not alter. Reading again can also
        // move the row, because the list is ordered by day, so the index passed in may then point
        // at another contact.
        prikaziPartnera(m_partner);
    } catch (const db::DbError &error) {
        setLastError(QSqlError(error.message(), error.detail()));
        return false;
    }
    return true;
}

bool KontaktiModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    try {
        // The rows are read again only after the loop, so row numbers keep their contacts while it
        // runs.
        for (int i = row; i < row + count; ++i)
            obrisiKontakt(m_db, sifraAt(i));
        prikaziPartnera(m_partner);
    } catch (const db::DbError &error) {
        setLastError(QSqlError(error.message(), error.detail()));
        return false;
    }
    return true;
}

qint64 KontaktiModel::sifraAt(int row) const
{
    return record(row).value(QStringLiteral("SIFRA")).toLongLong();
}

} // namespace velto::masterdata
