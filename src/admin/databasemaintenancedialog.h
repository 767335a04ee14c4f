#pragma once

#include "admin/maintenance.h"

#include <QDialog>

class QPushButton;

namespace velto::admin {

// "Održavanje baze podataka": compacting the open company database,
// packing a copy of it into a cabinet archive, changing the database and program-entry passwords, moving a company
// file onto a database server, and removing what cut builds of new
// companies left beside the open one. The password stores belong to the program
// start-up and come in from it.
class DatabaseMaintenanceDialog : public QDialog
{
    Q_OBJECT
public:
    DatabaseMaintenanceDialog(
        LozinkaPrograma lozinkaPrograma, PostaviPasswordBaze postaviPasswordBaze, QWidget *parent = nullptr);

    // The company just moved onto a server, when the user wants it opened
    // now; empty otherwise. The dialog closes on that answer.
    const db::CompanyLocation &companyToOpen() const { return m_companyToOpen; }

    // "Prijenos podataka" was pressed: the caller opens the transfer
    // window. The dialog closes on that button.
    bool transferRequested() const { return m_transferRequested; }

private:
    void compact();
    void backUp();
    void changeDatabasePassword();
    void changeProgramPassword();
    void moveToServer();
    void clearLeftovers();
    std::optional<QString> askPassword(const QString &question);

    LozinkaPrograma m_lozinkaPrograma;
    PostaviPasswordBaze m_postaviPasswordBaze;
    QPushButton *m_compactButton;
    QPushButton *m_backupButton;
    QPushButton *m_databasePasswordButton;
    QPushButton *m_programPasswordButton;
    QPushButton *m_transferButton;
    QPushButton *m_moveButton;
    QPushButton *m_leftoversButton;
    db::CompanyLocation m_companyToOpen;
    bool m_transferRequested = false;
};

} // namespace velto::admin
