#pragma once

#include <QSqlQueryModel>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// The contacts of one partner as the contacts grid shows them: the day
// (dd.mm.yyyy), the note and the type's name, with the contact's SIFRA in a
// last column the grid hides. The day and the note are changed in place
// and removing a row deletes its contact; the type's name is shown only,
// since it belongs to the type and not to the contact. A change the
// database refuses is dropped and left in lastError().
class KontaktiModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { Datum, Napomena, TipKontakta, Sifra };

    KontaktiModel(db::Database &db, QObject *parent = nullptr);

    // Lists the partner's contacts; a partner of -1 lists none. Throws
    // db::DbError.
    void prikaziPartnera(int partner);
    int partner() const { return m_partner; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

private:
    qint64 sifraAt(int row) const;

    db::Database &m_db;
    int m_partner = -1;
};

} // namespace velto::masterdata
