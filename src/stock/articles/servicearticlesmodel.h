#pragma once

#include <QHash>
#include <QSqlQueryModel>

#include <functional>

namespace velto {
class Error;
}

namespace velto::db {
class Database;
}

namespace velto::stock {

// The articles of one service as the services window's grid
// shows it (the columns of artikliUsluge). The quantity is changed in
// place and stored at once; the article's code and name are the article's
// own and only shown. What the database or the number check refuses goes
// to the error handler and the cell keeps its stored value.
class UslugeArtikliModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit UslugeArtikliModel(QObject *parent = nullptr);

    // Reads the rows of this service (none for an invalid one) over the
    // connection, which the model keeps using for its edits.
    void read(db::Database &db, const QVariant &usluga);
    void setErrorHandler(std::function<void(const Error &)> handler) { m_onError = std::move(handler); }

    // The keys of a row.
    int usluga(int row) const;
    int artikal(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    db::Database *m_db = nullptr;
    // The quantities stored since the rows were read, by row.
    QHash<int, QVariant> m_stored;
    std::function<void(const Error &)> m_onError;
};

} // namespace velto::stock
