#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::admin {

// "Upis podataka poduzeća": the firm's own data in the single row of
// PODACI_FIRME, printed in the header of every document. Accepting it
// also applies the invoice mark and the article pick-list choice at once.
class Form46 : public QDialog
{
    Q_OBJECT
public:
    explicit Form46(QWidget *parent = nullptr);

private:
    void load();
    void prihvati();

    QList<QLineEdit *> m_fields; // Text1..Text13 in Enter order
    QComboBox *Combo1;
    QComboBox *Combo2;
    QCheckBox *Check1;
    QPushButton *Command1;
};

} // namespace velto::admin
