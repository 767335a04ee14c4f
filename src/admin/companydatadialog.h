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
class CompanyDataDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CompanyDataDialog(QWidget *parent = nullptr);

private:
    void load();
    void save();

    QList<QLineEdit *> m_fields; // the text fields, in Enter order
    QComboBox *m_invoiceMarkCombo;
    QComboBox *m_articleChoiceCombo;
    QCheckBox *m_autoBackupCheck;
    QPushButton *m_acceptButton;
};

} // namespace velto::admin
