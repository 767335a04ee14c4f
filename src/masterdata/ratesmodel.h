#pragma once

#include "masterdata/currencies.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>

namespace velto {
class Error;
}

namespace velto::masterdata {

// The rates of one currency as the currency list's grid shows them: the
// hidden code, the day and the rate, oldest first, and below them an empty
// row in which a new rate is typed. A changed cell is written at once; a
// new row when it has both its day and its rate. What the database or the
// checks refuse is handed to the error handler and the cell keeps its old
// value. The domestic currency's rates are always 1 and are only shown.
class TecajeviModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Sifra, Datum, Tecaj, ColumnCount };

    explicit TecajeviModel(QObject *parent = nullptr);

    // Reads the rates of this currency from the database, which the model
    // keeps using; a code of 0 shows none.
    void setValuta(db::Database &db, int sifra, const QString &naziv);
    void setErrorHandler(std::function<void(const Error &)> handler) { m_onError = std::move(handler); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    bool editable() const;
    void reload();
    // The cell's typed text as a new value of the row; throws Error.
    TecajNaDan changed(const TecajNaDan &row, int column, const QString &text) const;

    db::Database *m_db = nullptr;
    int m_sifra = 0;
    QString m_naziv;
    QList<TecajNaDan> m_rates;
    // What is typed so far in the empty row.
    std::optional<QDate> m_newDay;
    std::optional<double> m_newRate;
    std::function<void(const Error &)> m_onError;
};

} // namespace velto::masterdata
