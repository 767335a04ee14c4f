#pragma once

#include "kit/documentwindow.h"

class QCheckBox;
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
class LetterWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit LetterWindow(QWidget *parent = nullptr);

    // Shows a saved letter: number and partner fixed, a changed date
    // written at once, the text written by "Prihvati izmjene".
    void ispravak(const LetterCorrection &c);

    // A new letter: every partner to choose from; the number and date are
    // proposed by the opening.
    void bindNew();

private:
    void saveTextChanges();
    void printSaved();
    void accept();
    void leaveNumber();
    void addPartner();

    QSqlQueryModel *m_partners;
    QLineEdit *m_numberEdit;
    QLineEdit *m_dateEdit;
    kit::BoundCombo *m_partnerCombo;
    QPushButton *m_newPartnerButton;
    QPlainTextEdit *m_textEdit;
    QCheckBox *m_printCheck;
    QPushButton *m_printButton;
    QPushButton *m_acceptChangesButton;
    QPushButton *m_acceptButton;
    int m_skladiste = 0;
    int m_godina = 0;
};

} // namespace velto::admin
