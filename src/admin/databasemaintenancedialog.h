#pragma once

#include "admin/odrzavanje.h"

#include <QDialog>

class QPushButton;

namespace velto::admin {

// "Održavanje baze podataka": compacting the open company database and
// changing the database and program-entry passwords. The password stores
// belong to the program start-up and come in from it.
class DatabaseMaintenanceDialog : public QDialog
{
    Q_OBJECT
public:
    DatabaseMaintenanceDialog(
        LozinkaPrograma lozinkaPrograma, PostaviPasswordBaze postaviPasswordBaze, QWidget *parent = nullptr);

private:
    void compact();
    void changeDatabasePassword();
    void changeProgramPassword();
    std::optional<QString> askPassword(const QString &question);

    LozinkaPrograma m_lozinkaPrograma;
    PostaviPasswordBaze m_postaviPasswordBaze;
    QPushButton *m_compactButton;
    QPushButton *m_databasePasswordButton;
    QPushButton *m_programPasswordButton;
};

} // namespace velto::admin
