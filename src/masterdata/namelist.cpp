/*
 * Lists and adds rows that consist of a name alone, with a NameList supplying the table, the
 * column and the texts. The window opens the entry dialog for a new row, and the dialog's store()
 * checks and writes it, either through the list's own routine or through provjeriNaziv and
 * upisiNaziv. Both classes keep a reference to the NameList, so it must outlive them.
 */
#include "masterdata/namelist.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "masterdata/namecheck.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

int upisiNaziv(db::Database &db, const NameList &list, const QString &naziv)
{
    // Table and column names cannot be bound as SQL parameters, so they are put into the text and
    // must come from the program's own lists. The name itself is bound, so quotes in it need no
    // escaping.
    return db.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                         .arg(QLatin1String(list.list.table), QLatin1String(list.list.listColumn)),
                     {naziv});
}

NameListWindow::NameListWindow(const NameList &list, QWidget *parent)
    : CodeListWindow(list.list, parent)
    , nameEdit(boundField("Text1", list.list.listColumn, list.nameTip, Save::WithRow))
    , m_list(list)
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(addButton, 0.85, 0.85, 0.10)
        .place(deleteButton, 0.70, 0.85, 0.10);
    load();
}

QVariant NameListWindow::showEntryDialog()
{
    // The dialog lives just for this call, and the result of addRow() goes straight back to the
    // base window.
    return NewNameDialog(m_list, this).addRow();
}

NewNameDialog::NewNameDialog(const NameList &list, QWidget *parent)
    : EntryDialog(list.dialogName, list.dialogCaption, list.dialogStatus, parent)
    , nameEdit(field("Text1", list.nameTip))
    , m_list(list)
{
    proportions()
        .place(label("Label1", list.dialogLabel), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(acceptButton, 0.80, 0.82, 0.15)
        .place(cancelButton, 0.60, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, acceptButton, cancelButton });
}

bool NewNameDialog::store()
{
    // Without a routine of its own the list takes the common check, and the database is opened
    // only for a name that passes it.
    if (!m_list.upisi) {
        if (const auto refused = provjeriNaziv(nameEdit->text(), m_list.list.table))
            return refuse(nameEdit, *refused);
        db::Database db(state().PutanjaBaze);
        added(upisiNaziv(db, m_list, nameEdit->text()));
        return true;
    }
    // Opened outside the try, so a failure to open is not shown as a refusal of the name.
    db::Database db(state().PutanjaBaze);
    try {
        added(m_list.upisi(db, nameEdit->text()));
        return true;
    } catch (const db::DbError &) {
        // A database failure goes on to the caller. This handler must stay ahead of the one for
        // Error, which treats what it catches as a refused name and returns the user to the field.
        throw;
    } catch (const Error &refused) {
        return refuse(nameEdit, refused.message());
    }
}

} // namespace velto::masterdata
