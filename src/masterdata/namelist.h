#pragma once

#include "masterdata/codelistwindow.h"
#include "masterdata/entrydialog.h"

namespace velto::db {
class Database;
}

// Code lists whose rows are a name alone (delivery methods, card types,
// employees, books of incoming invoices): their list windows and entry
// dialogs differ only in table, column and texts. The name is the column
// the list shows (the member's listColumn).
namespace velto::masterdata {

struct NameList
{
    CodeListWindow::Member list;
    const char *nameTip;       // the tooltip of the name, in the list and the dialog
    const char *dialogName;    // the entry dialog's objectName
    const char *dialogCaption;
    const char *dialogStatus;
    const char *dialogLabel = "Naziv :"; // the caption of the entry dialog's name
    // The routine that checks a new name and adds its row, throwing
    // velto::Error with the refusal; none: provjeriNaziv and upisiNaziv.
    int (*upisi)(db::Database &db, const QString &naziv) = nullptr;
};

// Adds a row of this name to the list's table, exactly as typed; returns
// its code. A name that exists already makes a further row of its own code.
int upisiNaziv(db::Database &db, const NameList &list, const QString &naziv);

// The list window: the names, the chosen name's box that saves a rename,
// "Dodaj" and "Izbriši".
class NameListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    NameListWindow(const NameList &list, QWidget *parent);

    QLineEdit *const nameEdit;

protected:
    QVariant showEntryDialog() override;

private:
    const NameList &m_list;
};

// The entry dialog of a new name: required, within the column's size.
class NewNameDialog : public EntryDialog
{
    Q_OBJECT
public:
    NewNameDialog(const NameList &list, QWidget *parent);

    QLineEdit *const nameEdit;

protected:
    bool store() override;

private:
    const NameList &m_list;
};

} // namespace velto::masterdata
