#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::app {

// The log-on dialog "Login": user name and password against the company's
// users. An accepted check sets state().Korisnik; a refused one tells the
// user and ends the program at once; Cancel leaves Korisnik empty.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);

    QLineEdit *userNameEdit;
    QLineEdit *passwordEdit;

private:
    void check();

    QPushButton *okButton;
    QPushButton *cancelButton;
};

} // namespace velto::app
