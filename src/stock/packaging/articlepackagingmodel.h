#pragma once

#include "stock/packaging/articlepackaging.h"

#include <QAbstractTableModel>

#include <functional>

namespace velto::stock {

// The ties of one article as the packaging window's grid shows them: the
// kind's name, unit and price and the tie's quantity. Every cell may be
// changed in place: the quantity is written into the tie, the rest into
// the packaging kind. What is refused goes to the error handler and the
// cell keeps its value. Rows are not added here.
class AmbalazaArtiklaModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Naziv, Jmj, Cijena, Kolicina, ColumnCount };

    explicit AmbalazaArtiklaModel(QObject *parent = nullptr);

    // Reads the ties of the article from the database, which the model
    // keeps using; when the read fails, the model stays as it was.
    void setArtikal(db::Database &db, int artikal);
    // Reads the article's ties again; while they stand in the same order
    // the rows only change their values, so that a view keeps its cursor.
    void reload();
    void setErrorHandler(std::function<void(const Error &)> handler) { m_onError = std::move(handler); }

    int artikal() const { return m_artikal; }
    const VezanaAmbalaza &veza(int row) const { return m_veze.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void showTies(QList<VezanaAmbalaza> veze);

    db::Database *m_db = nullptr;
    int m_artikal = 0;
    QList<VezanaAmbalaza> m_veze;
    std::function<void(const Error &)> m_onError;
};

} // namespace velto::stock
