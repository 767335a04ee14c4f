#pragma once

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QSqlRecord;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundList;
class PagedRows;
class Proportions;
class RowsModel;
struct PagedList;
} // namespace velto::kit

namespace velto::masterdata {

// The window shared by the company's small code lists (partners, tax
// groups, sales conditions, warehouses, currencies, delivery methods): the
// list of names on the left, the fields of the chosen row on the right,
// "Dodaj" and "Izbriši" below. The chosen row is the current row; the
// fields the user changed are written back when another row is chosen,
// when the window closes, and earlier where a member asks for it. Only
// changed fields are written, and only over the value they showed: a field
// another user changed meanwhile is not overwritten, the row is read again
// and the user is told.
class CodeListWindow : public QWidget
{
    Q_OBJECT
public:
    // What a member of the family says of itself.
    struct Member
    {
        const char *objectName;
        const char *caption;
        const char *table; // keyed by SIFRA
        const char *recordSource; // the rows in list order; may sort by CROATIAN_KEY(...)
        const char *listTip;
        const char *dodajTip;
        const char *izbrisiTip;
        const char *pitanje; // "Sigurno želite izbrisati ... "
        const char *statusDodaj = nullptr; // no status text when null
        const char *statusIzbrisi = nullptr;
        const char *listColumn = "NAZIV"; // what the list shows of a row
        // The record source reads only what the list shows, orders and
        // finds its rows by, with SIFRA; the other columns of the current
        // row are read from the table by its SIFRA when it becomes current.
        // A list of a hundred thousand rows then holds a few columns each.
        bool narrowRows = false;
        // The list is read a page at a time along the index of its order
        // (the member's pagedList()), the next page as it is scrolled to;
        // a row looked for by its code is sought from the index.
        bool paged = false;
    };

    // The statement that reads the rows in list order, with its values.
    struct RecordSource
    {
        QString sql;
        QVariantList values;
    };

    // When a bound text field writes its row: only with the row, on every
    // key release (the list then shows the new name at once) or on leaving
    // the field.
    enum class Save { WithRow, OnKeyRelease, OnLeave };
    enum class Kind { Text, Number };

    ~CodeListWindow() override;

    kit::BoundList *const nameList;
    QPushButton *const addButton;
    QPushButton *const deleteButton;

    // Index of the current row in listRows, -1 while the list is empty.
    // In a paged list a search that seeks other rows moves it too.
    int currentRow() const { return m_current; }
    QVariant current(const QString &column) const;
    // The current row's SIFRA; throws "Nema tekućeg zapisa." while the list
    // is empty.
    QVariant currentSifra() const;

    // Reads the rows again; the first becomes the current row.
    void refresh();

    void addNew();
    void deleteChosen();

protected:
    CodeListWindow(const Member &member, QWidget *parent);

    // Opens the company database and reads the rows; the member calls it
    // at the end of its constructor, its controls made.
    void load();

    // A text beyond its column's width, or empty where the column needs
    // one (db/columnlimits.h), is refused when the row is written.
    QLineEdit *boundField(const char *name, const char *column, const char *tip, Save save,
                          Kind kind = Kind::Text);
    QCheckBox *boundCheck(const char *name, const char *caption, const char *column, const char *tip);
    QLabel *label(const char *name, const char *caption);

    kit::Proportions &proportions() { return *m_proportions; }
    // The window's connection; throws when the company could not be opened.
    db::Database &database();
    // Reads all rows of the statement into a model of the window, over the
    // window's connection: for lists and combos beside listRows.
    void readRows(QSqlQueryModel *model, const QString &sql, const QVariantList &values = {});

    // The rows the list shows: the member's record source unless the
    // member narrows or orders them itself.
    virtual RecordSource recordSource() const;
    // The rows of a paged member's list, a page at a time; SIFRA among its
    // columns.
    virtual kit::PagedList pagedList() const;
    // The statement that reads the one row of this SIFRA as the list shows
    // it, so that a save reads only the row it wrote; no statement (the
    // default) reads the whole list again after each save.
    virtual RecordSource rowSource(const QVariant &key) const { return {}; }
    // Whether the first row comes before the second in list order; asked
    // only of a member that gives rowSource.
    virtual bool rowBefore(const QSqlRecord &, const QSqlRecord &) const { return false; }
    // Makes this row of listRows current (-1 for none), writing pending edits
    // of the row it leaves.
    void makeCurrent(int row);
    // The row of this SIFRA in listRows, -1 when the list has none; a
    // paged list seeks it from the index when it is not among the rows
    // read.
    int rowOf(const QVariant &key);
    // A row of listRows as its statement names the columns.
    QSqlRecord listRecord(int row) const;

    // Writes the bound fields the user changed into the current row now and
    // reads the row again (the rows, for a member without rowSource), so that
    // the list and current() show what is stored; errors and fields changed
    // meanwhile by another user are shown.
    void saveCurrent();
    // Writes one column of the current row, for controls the frame does not
    // bind (combos, option buttons), and reads it again as saveCurrent does;
    // errors and a column changed meanwhile by another user are shown.
    void saveColumn(const QString &column, const QVariant &value);
    // A bound field the window filled itself holds an edit of the row, to
    // be written with the next save.
    void markEdited() { m_dirty = true; }

    // The member's own guard before a deletion: the message that refuses it.
    virtual std::optional<QString> refusedDeletion() { return std::nullopt; }
    // The member's own guard before a changed column of the current row is
    // written, asked under the write's lock: the message that refuses it.
    virtual std::optional<QString> refusedEdit(db::Database &, const QString &column, const QVariant &value)
    {
        return std::nullopt;
    }
    // Deletes the row of this code; a member whose rows carry dependent
    // rows of their own takes them along.
    virtual void deleteRow(db::Database &db, const QVariant &sifra);
    // Shows the member's entry dialog, modal, and gives the code of the row
    // it added; an invalid value when it added none.
    virtual QVariant showEntryDialog() = 0;
    // The member's own work when another row becomes current.
    virtual void rowChanged() {}
    // The member's own work after "Dodaj" or "Izbriši": counters, captions
    // and the lists of other windows follow the rows.
    virtual void rowsChanged() {}
    // The member's own work after a field that saves on leaving has saved
    // its row (whether the row was stored or refused).
    virtual void fieldLeft(QLineEdit *) {}

    // The rows read whole (kit::RowsModel) or, for a paged member, a page at
    // a time (kit::PagedRows).
    QAbstractItemModel *const listRows;

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding
    {
        QWidget *control;
        QString column;
        Kind kind;
        QString shownText; // of a text field, as last shown or stored
    };

    void requery();
    // The current row whole, as the fields show and write it.
    QSqlRecord currentRecord() const;
    // Reads the current row's columns for a member with narrow rows; a row
    // another user deleted meanwhile shows as the list has it.
    void readCurrentRecord();
    // After a save: the current row read again where the member can say
    // how, the whole list otherwise.
    void requeryCurrent();
    void showCurrent();
    static QString shownText(const Binding &binding, const QVariant &value);
    void showValue(Binding &binding, const QVariant &value);
    QVariant valueOf(const Binding &binding) const;
    bool isEdited(const Binding &binding) const;
    // Writes the fields the user changed; quietly writes nothing while a
    // field that needs a text is empty when the user is still typing.
    void save(bool typing);
    // Writes one column over the value it showed.
    enum class Written { Stored, ChangedMeanwhile, RowGone };
    Written write(const QString &column, const QVariant &value);
    // After a write: the rows read again, and fields the user did not edit
    // follow what other users stored.
    void takeStoredRow();
    // Tells the user what another user did meanwhile and shows the row as
    // it is now stored.
    void changedMeanwhile(const QStringList &columns);
    void rowGone();

    const Member m_member;
    // The current row as the window showed it, field by field: what an edit
    // is written over.
    QSqlRecord m_shown;
    // The current row as last read from the table, for narrow rows.
    QSqlRecord m_record;
    std::unique_ptr<db::Database> m_db;
    kit::Proportions *m_proportions;
    kit::RowsModel *const m_rows; // listRows, when read whole
    kit::PagedRows *const m_pages; // listRows, when paged
    QList<Binding> m_bindings;
    QList<QLineEdit *> m_savedOnLeave;
    int m_current = -1;
    bool m_dirty = false;
    // The row of each SIFRA in listRows, made on the first look-up after a
    // read, so that finding a row does not walk the list.
    mutable QHash<QString, int> m_rowsByKey;
    mutable bool m_rowsByKeyKnown = false;
};

} // namespace velto::masterdata
