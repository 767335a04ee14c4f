#pragma once

#include "kit/documentwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::sales {

struct SituationCorrection;

// "Situacija": a situation with the documents gathered under it; a new
// instance for every correction.
class SituationWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit SituationWindow(QWidget *parent = nullptr);

    // Shows a saved situation: number fixed, partner, date and description
    // changeable, every button on.
    void ispravak(const SituationCorrection &c);

    // The documents of the situation in the number field, in the current
    // warehouse and year; read again whenever the window becomes active.
    void PrikaziDokumente();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Snimi();
    void Dodaj();

    QSqlQueryModel *Data1;
    QSqlQueryModel *Data2;
    QLabel *Label1;
    QLineEdit *Text1;
    QLabel *Label2;
    QLineEdit *Text2;
    QLabel *Label3;
    kit::BoundCombo *DBCombo1;
    QLabel *Label4;
    QLineEdit *Text3;
    kit::BoundGrid *DBGrid1;
    QComboBox *Combo1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command1;
    bool m_followsActivation = false;
};

} // namespace velto::sales
