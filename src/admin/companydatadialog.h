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

    // The close box keeps what was typed as "Prihvati" does, with its
    // checks: nothing typed is lost, and it is in force at once.
    void done(int result) override;

private:
    void load();
    // False when a check or the database refused; the window stays open.
    bool save();
    // The values as the window shows them, in the order of the columns.
    QVariantList shownValues() const;

    QList<QLineEdit *> m_fields; // the text fields, in Enter order
    QComboBox *m_invoiceMarkCombo;
    QComboBox *m_articleChoiceCombo;
    QCheckBox *m_autoBackupCheck;
    QPushButton *m_acceptButton;
    QVariantList m_read; // as read, so that only what the user changed is written
    bool m_loaded = false;
};

} // namespace velto::admin
