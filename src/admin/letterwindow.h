#pragma once

#include "kit/documentwindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::admin {

struct LetterCorrection;

// "Dopis": a letter to a partner; a new instance for every correction.
class Form64 : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit Form64(QWidget *parent = nullptr);

    // Shows a saved letter: number and partner fixed, a changed date
    // written at once, the text written by "Prihvati izmjene".
    void ispravak(const LetterCorrection &c);

private:
    void PrihvatiIzmjene();

    QSqlQueryModel *Data1;
    QLabel *Label1;
    QLineEdit *Text3;
    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label3;
    kit::BoundCombo *DBCombo1;
    QPushButton *Command3;
    QPlainTextEdit *Text2;
    QCheckBox *Check1;
    QPushButton *Command2;
    QPushButton *Command4;
    QPushButton *Command1;
    int m_skladiste = 0;
    int m_godina = 0;
};

} // namespace velto::admin
