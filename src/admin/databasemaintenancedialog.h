#pragma once

#include "admin/odrzavanje.h"

#include <QDialog>

class QPushButton;

namespace velto::admin {

// "Održavanje baze podataka": compacting the open company database and
// changing the database and program-entry passwords. The password stores
// belong to the program start-up and come in from it.
class Form196 : public QDialog
{
    Q_OBJECT
public:
    Form196(LozinkaPrograma lozinkaPrograma, PostaviPasswordBaze postaviPasswordBaze, QWidget *parent = nullptr);

private:
    void compact();
    void promjenaPasswordaBaze();
    void promjenaPasswordaPrograma();
    std::optional<QString> askPassword(const QString &question);

    LozinkaPrograma m_lozinkaPrograma;
    PostaviPasswordBaze m_postaviPasswordBaze;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
};

} // namespace velto::admin
