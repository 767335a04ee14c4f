#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velto::masterdata {

// "Upis novog skladišta": adds one warehouse and reloads the main window's
// warehouse list. Its openers refresh their own lists afterwards.
class Form51 : public QDialog
{
    Q_OBJECT
public:
    explicit Form51(QWidget *parent = nullptr);

private:
    void prihvati();

    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QCheckBox *Check1;
    QCheckBox *Check2;
    QCheckBox *Check3;
    QCheckBox *Check4;
    QPushButton *Command1;
    QPushButton *Command2;
};

} // namespace velto::masterdata
