#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::app {

// The log-on dialog "Login": user name and password against the company's
// users. An accepted check sets state().Korisnik; a refused one tells the
// user and ends the program at once; Cancel leaves Korisnik empty.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget *parent = nullptr);

    QLineEdit *txtUserName;
    QLineEdit *txtPassword;

private:
    void check();

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace velto::app
