#include "stock/articles/servicearticlesmodel.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/modelrows.h"
#include "stock/articles/servicearticles.h"

namespace velto::stock {

UslugeArtikliModel::UslugeArtikliModel(QObject *parent)
    : QSqlQueryModel(parent)
{ }

void UslugeArtikliModel::read(db::Database &db, const QVariant &usluga)
{
    m_db = &db;
    m_stored.clear();
    kit::showRows(this, artikliUsluge(db, usluga));
}

int UslugeArtikliModel::usluga(int row) const
{
    return QSqlQueryModel::data(index(row, Usluga)).toInt();
}

int UslugeArtikliModel::artikal(int row) const
{
    return QSqlQueryModel::data(index(row, Artikal)).toInt();
}

QVariant UslugeArtikliModel::data(const QModelIndex &index, int role) const
{
    // The quantity shows in its column's format and is typed over in the
    // regional number format, with all its decimals.
    if (index.column() == Kolicina && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const QVariant kolicina = m_stored.value(index.row(), QSqlQueryModel::data(index, role));
        if (kolicina.isNull())
            return QString();
        return role == Qt::DisplayRole ? QVariant(kolicina.toDouble())
                                       : QVariant(core::formatNumber(kolicina.toDouble(), QString()));
    }
    return QSqlQueryModel::data(index, role);
}

Qt::ItemFlags UslugeArtikliModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    if (index.isValid() && index.column() == Kolicina)
        f |= Qt::ItemIsEditable;
    return f;
}

bool UslugeArtikliModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !m_db)
        return false;
    try {
        const double kolicina
            = promijeniKolicinuArtiklaUsluge(*m_db, usluga(index.row()), artikal(index.row()), value.toString());
        // The rows are not read again: that would close the grid's editor
        // under it and lose its cursor.
        m_stored.insert(index.row(), kolicina);
        Q_EMIT dataChanged(index, index);
        return true;
    } catch (const Error &error) {
        if (m_onError)
            m_onError(error);
        return false;
    }
}

} // namespace velto::stock
