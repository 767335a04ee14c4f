#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::app {

// The log-on dialog "Login": user name and password against the company's
// users. Enter in the password runs the check. An accepted check sets state().Korisnik; a refused one tells the
// user and ends the program at once; Cancel leaves Korisnik empty.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);

    // The user name already filled in (a new company's "admin"): the
    // dialog opens on the password.
    void offerUserName(const QString &name);

    QLineEdit *userNameEdit;
    QLineEdit *passwordEdit;

private:
    void check();

    QPushButton *okButton;
    QPushButton *cancelButton;
};

} // namespace velto::app
