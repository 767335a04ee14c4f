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

// "Situacija": a situation with the documents gathered under it. There is
// one window for new situations; every correction opens one of its own.
class SituationWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit SituationWindow(QWidget *parent = nullptr);

    // Shows a saved situation: number fixed, partner, date and description
    // changeable, every button on.
    void ispravak(const SituationCorrection &c);

    // The partner list read again; the partner chosen stays chosen.
    void readPartners();

    // The documents of the situation in the number field, in the current
    // warehouse and year; read again whenever the window becomes active.
    void PrikaziDokumente();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Snimi();
    void Dodaj();
    void Brisi();
    void addPartner();

    QSqlQueryModel *m_partners;
    QSqlQueryModel *m_documents;
    QLineEdit *m_numberEdit;
    QLineEdit *m_dateEdit;
    kit::BoundCombo *m_partnerCombo;
    QPushButton *m_newPartnerButton;
    QLineEdit *m_descriptionEdit;
    kit::BoundGrid *m_documentGrid;
    QComboBox *m_documentKindCombo; // the kind of document "Dodaj" opens
    QPushButton *m_addButton;
    QPushButton *m_deleteButton;
    QPushButton *m_printButton;
    QPushButton *m_saveButton;
    int m_savedNumber = 0; // the new situation this window saved last, 0 before the first save
    bool m_followsActivation = false;
};

} // namespace velto::sales
