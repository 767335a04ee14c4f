/*
 * Presents the rates of one currency by day as an editable table, with one more row at the end for
 * typing a new rate. setValuta picks the currency and reads its rows; setData writes an edit to
 * the database and then reads them all again. A new rate waits in m_newDay and m_newRate until
 * both are typed. Errors during an edit go to m_onError, and the edit is refused.
 */
#include "masterdata/ratesmodel.h"

#include "core/numberformat.h"
#include "db/error.h"

namespace velto::masterdata {

TecajeviModel::TecajeviModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void TecajeviModel::setValuta(db::Database &db, int sifra, const QString &naziv)
{
    // Only borrowed: the database must outlive the model's use of it.
    m_db = &db;
    m_sifra = sifra;
    m_naziv = naziv;
    reload();
}

bool TecajeviModel::editable() const
{
    // Code 0 means no currency is chosen; the domestic currency's rows are shown but cannot be
    // changed.
    return m_sifra != 0 && m_sifra != DomacaValutaSifra;
}

void TecajeviModel::reload()
{
    // Read before the reset begins, so that an error thrown here leaves the old rows and the typed
    // values in place.
    QList<TecajNaDan> rates = m_sifra != 0 ? tecajeviValute(*m_db, m_sifra) : QList<TecajNaDan>();
    beginResetModel();
    m_newDay.reset();
    m_newRate.reset();
    m_rates = std::move(rates);
    endResetModel();
}

int TecajeviModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // With 3 rates an editable currency has 4 rows; row 3, equal to m_rates.size(), is the one
    // being typed.
    return int(m_rates.size()) + (editable() ? 1 : 0);
}

int TecajeviModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TecajeviModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const bool isNew = index.row() == m_rates.size();
    switch (index.column()) {
    case Sifra:
        return m_sifra;
    case Datum: {
        const std::optional<QDate> day = isNew ? m_newDay : m_rates[index.row()].datum;
        return day ? core::formatDate(*day) : QString();
    }
    case Tecaj: {
        const std::optional<double> rate = isNew ? m_newRate : m_rates[index.row()].tecaj;
        return rate ? core::formatNumber(*rate, QString()) : QString();
    }
    }
    return {};
}

QVariant TecajeviModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Sifra:
        return QStringLiteral("sifra");
    case Datum:
        return QStringLiteral("datum");
    case Tecaj:
        return QStringLiteral("tečaj");
    }
    return {};
}

Qt::ItemFlags TecajeviModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != Sifra && editable())
        f |= Qt::ItemIsEditable;
    return f;
}

TecajNaDan TecajeviModel::changed(const TecajNaDan &row, int column, const QString &text) const
{
    TecajNaDan result = row;
    if (column == Datum) {
        result.datum = core::parseDate(text);
        if (!result.datum.isValid())
            throw Error(QStringLiteral("Neispravno upisan datum"));
    } else {
        // Only the rate can arrive here, as flags leaves the code column uneditable.
        const std::optional<double> rate = procitajTecaj(text);
        if (!rate)
            throw Error(neispravanTecaj(m_naziv));
        result.tecaj = *rate;
    }
    return result;
}

bool TecajeviModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    try {
        if (row < m_rates.size()) {
            // The old day names the row to change, even when the edit replaces the day itself.
            const TecajNaDan old = m_rates[row];
            promijeniTecaj(*m_db, m_sifra, m_naziv, old.datum, changed(old, index.column(), value.toString()));
            reload();
            return true;
        }
        const TecajNaDan typed
            = changed({ m_newDay.value_or(QDate()), m_newRate.value_or(0.0) }, index.column(), value.toString());
        if (index.column() == Datum)
            m_newDay = typed.datum;
        else
            m_newRate = typed.tecaj;
        Q_EMIT dataChanged(index, index);
        if (!m_newDay || !m_newRate)
            return true;
        // The row is complete: written, and shown in its place by day. A
        // refused one stays typed, to be corrected.
        upisiTecaj(*m_db, m_sifra, m_naziv, { *m_newDay, *m_newRate });
        reload();
        return true;
    } catch (const Error &error) {
        if (m_onError)
            m_onError(error);
        return false;
    }
}

} // namespace velto::masterdata
