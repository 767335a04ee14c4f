#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QSqlTableModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::masterdata {

// The grid editor of small tables: rows are added, changed and deleted in
// place, each change written at once, the first column (the code) hidden.
// The caller re-reads its own list after the modal editor has closed.
class TableEditorDialog : public QDialog
{
    Q_OBJECT
public:
    // A code list of SIFRA and NAZIV (contact types, KPI entry types), in
    // name order. The table is one of the program's own, never user text.
    TableEditorDialog(const QString &table, const QString &caption, QWidget *parent = nullptr);

    // "Artikli dodatni podaci": the additional data items of one article in
    // the order of Rbr; every row written belongs to the article.
    explicit TableEditorDialog(int sifraArtikla, QWidget *parent = nullptr);

    ~TableEditorDialog() override;

    // The article whose items are edited; 0 for the code lists.
    int SifraArtikla() const { return m_sifraArtikla.value_or(0); }

    // False when the rows could not be read (the reason has been shown).
    bool isLoaded() const;

    kit::BoundGrid *const grid;

private:
    // What the editor shows: a code list's table in name order, or the
    // rows of one article in the order of Rbr.
    struct Rows
    {
        QString table;
        QString caption;
        std::optional<int> sifraArtikla;
    };

    TableEditorDialog(const Rows &rows, QWidget *parent);

    // Whether the chosen rows may go: the built-in type 1 of the lists that
    // keep it and every row other records name stay, with a message.
    bool mayDelete(const QString &table, bool prviTip, const QList<int> &rows);

    std::optional<int> m_sifraArtikla;
    std::unique_ptr<db::Database> m_db;
    QSqlTableModel *m_rows = nullptr;
};

} // namespace velto::masterdata
