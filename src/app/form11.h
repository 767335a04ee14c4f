#pragma once

#include <QDialog>

class QPushButton;

namespace velto::kit {
class BoundCombo;
}

namespace velto::app {

// "Izbor skladišta": the user picks the warehouse to work in. Accepting it
// is the start of work of this program instance; closing it without a
// warehouse ends the program.
class Form11 : public QDialog
{
    Q_OBJECT
public:
    explicit Form11(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void loadWarehouses();
    void prihvati();
    void noviSkladiste();

    kit::BoundCombo *DBCombo1;
    QPushButton *Command1;
    QPushButton *Command2;
};

} // namespace velto::app
