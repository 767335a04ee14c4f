/*
 * Presents one article's ties as an editable table over a list held in memory. setArtikal has to
 * come first, since it supplies the database and article that reload and setData work with. An
 * edit is written to the database and the list then read again, so the cells show what was stored
 * and not what was typed.
 */
#include "stock/packaging/articlepackagingmodel.h"

#include "core/taxedprices.h"

#include <algorithm>

namespace velto::stock {

AmbalazaArtiklaModel::AmbalazaArtiklaModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void AmbalazaArtiklaModel::setArtikal(db::Database &db, int artikal)
{
    // Read before anything changes: after a failed read the rows shown and
    // the article that edits and deletions name still belong together.
    QList<VezanaAmbalaza> veze = ambalazaArtikla(db, artikal);
    // Just the address is kept, so the database must outlive the model's use of it.
    m_db = &db;
    m_artikal = artikal;
    showTies(std::move(veze));
}

void AmbalazaArtiklaModel::reload()
{
    QList<VezanaAmbalaza> veze = ambalazaArtikla(*m_db, m_artikal);
    const auto kind = [](const VezanaAmbalaza &v) { return v.ambalaza; };
    // The rows are compared by kind alone, in order. Kinds 3, 7 read again as 3, 7 with a new
    // price are an update in place; 7, 3 or a list of another length needs a reset, because views
    // would otherwise hold positions of other rows.
    if (!std::ranges::equal(veze, m_veze, {}, kind, kind)) {
        showTies(std::move(veze));
        return;
    }
    // The rows stand where they stood: the grid keeps its cursor.
    m_veze = std::move(veze);
    // An empty list has no last row: rowCount() - 1 would be -1 and the index invalid.
    if (!m_veze.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void AmbalazaArtiklaModel::showTies(QList<VezanaAmbalaza> veze)
{
    beginResetModel();
    m_veze = std::move(veze);
    endResetModel();
}

int AmbalazaArtiklaModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, which is a cell, has no rows beneath it.
    return parent.isValid() ? 0 : int(m_veze.size());
}

int AmbalazaArtiklaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AmbalazaArtiklaModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const VezanaAmbalaza &v = m_veze[index.row()];
    switch (index.column()) {
    case Naziv:
        return v.naziv;
    case Jmj:
        return v.jedinicaMjere;
    // The numbers show in their columns' formats and are typed over whole.
    case Cijena:
        // The editor gets text and the view the bare number, which leaves the formatting to the
        // column. setData compares against this same text.
        return role == Qt::EditRole ? QVariant(core::tekstCijene(v.cijena)) : QVariant(v.cijena);
    case Kolicina:
        return role == Qt::EditRole ? QVariant(core::tekstCijene(v.kolicina)) : QVariant(v.kolicina);
    }
    return {};
}

QVariant AmbalazaArtiklaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Naziv:
        return QStringLiteral("Naziv");
    case Jmj:
        return QStringLiteral("Jmj");
    case Cijena:
        return QStringLiteral("Cijena");
    case Kolicina:
        return QStringLiteral("Kolicina");
    }
    return {};
}

Qt::ItemFlags AmbalazaArtiklaModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool AmbalazaArtiklaModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // A copy, since reload replaces the list. Its old quantity is also what finds the tie in the
    // database.
    const VezanaAmbalaza veza = m_veze[index.row()];
    const QString tekst = value.toString();
    // An editor closed without a change counts as accepted and writes nothing.
    if (tekst == data(index, Qt::EditRole).toString())
        return true;
    try {
        switch (index.column()) {
        case Naziv:
            promijeniAmbalazu(*m_db, veza.ambalaza, PodatakAmbalaze::Naziv, tekst);
            break;
        case Jmj:
            promijeniAmbalazu(*m_db, veza.ambalaza, PodatakAmbalaze::JedinicaMjere, tekst);
            break;
        case Cijena:
            promijeniAmbalazu(*m_db, veza.ambalaza, PodatakAmbalaze::Cijena, tekst);
            break;
        case Kolicina:
            // The quantity belongs to this article's tie; the other three columns belong to the
            // kind and so change for other articles too.
            promijeniKolicinuAmbalaze(*m_db, veza, m_artikal, tekst);
            break;
        }
        // Every tie of the kind shows the change; a new name may move the row.
        reload();
        return true;
    } catch (const Error &error) {
        // Returning false tells the view the edit was not taken; the handler is optional and gets
        // the reason.
        if (m_onError)
            m_onError(error);
        return false;
    }
}

} // namespace velto::stock
