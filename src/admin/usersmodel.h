#pragma once

#include "db/tablemodel.h"

namespace velto::admin {

// The table KORISNICI as the users window edits it, every change written
// at once. The password is never shown or handed to an editor: it reads as
// a mask, and a typed one is stored as its salted hash (nothing typed
// stores an empty password). The rights read as check boxes and store
// -1 for yes and 0 for no.
class KorisniciModel : public db::TableModel
{
    Q_OBJECT
public:
    // Throws db::DbError when the table cannot be read.
    KorisniciModel(QObject *parent, const QSqlDatabase &db);

    int passwordColumn() const;
    bool isRightColumn(int column) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool m_checking = false; // a check box is being written
};

} // namespace velto::admin
