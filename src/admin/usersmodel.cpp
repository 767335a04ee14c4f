/*
 * Stands between the KORISNICI table and its view, translating both ways: data() turns stored
 * values into a mask or a check state, and setData() turns input into a hash or a number. Columns
 * other than Username and Password are treated as rights. setData() and flags() cooperate through
 * m_checking.
 */
#include "admin/usersmodel.h"

#include "core/passwordhash.h"
#include "db/catalog.h"
#include "db/error.h"

#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlRecord>

namespace velto::admin {

namespace {
// Fixed in length, so it tells only that a password is set.
const QString passwordMask = QStringLiteral("******");
}

KorisniciModel::KorisniciModel(QObject *parent, const QSqlDatabase &db)
    : db::TableModel(parent, db)
{
    setTable(db::modelTableName(db, QStringLiteral("KORISNICI")));
    setEditStrategy(QSqlTableModel::OnFieldChange);
    if (!select())
        throw db::DbError(lastError().text());
}

int KorisniciModel::passwordColumn() const
{
    return fieldIndex(QStringLiteral("Password"));
}

bool KorisniciModel::isRightColumn(int column) const
{
    // Rights are found by exclusion, so a column added to the table shows up as a check box
    // without a change here. The first test rejects the -1 of an invalid index.
    return column >= 0 && column != fieldIndex(QStringLiteral("Username")) && column != passwordColumn();
}

QVariant KorisniciModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == passwordColumn()) {
        if (role == Qt::DisplayRole)
            return QSqlTableModel::data(index).toString().isEmpty() ? QString() : passwordMask;
        if (role == Qt::EditRole)
            return QString(); // the stored hash is of no use to anybody
    }
    if (isRightColumn(index.column())) {
        // Any number but 0 reads as checked, so 1 counts like -1; NULL converts to 0 and reads as
        // unchecked.
        if (role == Qt::CheckStateRole)
            return QSqlTableModel::data(index).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return {};
    }
    return QSqlTableModel::data(index, role);
}

bool KorisniciModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.column() == passwordColumn() && role == Qt::EditRole) {
        const QString typed = value.toString();
        return QSqlTableModel::setData(index, typed.isEmpty() ? QString(QLatin1String("")) : core::hashPassword(typed));
    }
    if (isRightColumn(index.column()) && role == Qt::CheckStateRole) {
        // QSqlTableModel::setData() refuses a cell whose flags() lack ItemIsEditable, and flags()
        // takes that away from rights. The flag lifts this for the one call, and the rollback
        // restores it on leaving the block.
        const QScopedValueRollback checking(m_checking, true);
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked ? -1 : 0);
    }
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags KorisniciModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QSqlTableModel::flags(index);
    // A right changes by its check box only, never in an editor.
    if (isRightColumn(index.column()) && !m_checking)
        flags = (flags & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
    return flags;
}

} // namespace velto::admin
