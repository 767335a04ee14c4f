#pragma once

#include "kit/documentwindow.h"

class QComboBox;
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

    QSqlQueryModel *m_partners;
    QSqlQueryModel *m_documents;
    QLineEdit *m_numberEdit;
    QLineEdit *m_dateEdit;
    kit::BoundCombo *m_partnerCombo;
    QLineEdit *m_descriptionEdit;
    kit::BoundGrid *m_documentGrid;
    QComboBox *m_documentKindCombo; // the kind of document "Dodaj" opens
    QPushButton *m_addButton;
    QPushButton *m_deleteButton;
    QPushButton *m_printButton;
    QPushButton *m_saveButton;
    bool m_followsActivation = false;
};

} // namespace velto::sales
