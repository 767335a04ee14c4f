#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::sales {

struct DeliveryNoteInvoicing;

// "Izrada računa na osnovu otpremnica" (Form151): a period and, when
// chosen, one customer; "Prihvati" closes the dialog and turns the open
// delivery notes of the current warehouse and year dated in the period
// into one invoice per customer, then offers to preview the invoices.
class DeliveryNoteInvoicingDialog : public QDialog
{
    Q_OBJECT
public:
    DeliveryNoteInvoicingDialog(db::Database &db, QWidget *parent);

    // Opens the dialog modally on the current company.
    static void openModal();

    kit::BoundCombo *customerCombo;
    QLineEdit *fromEdit;
    QLineEdit *toEdit;
    QPushButton *acceptButton;
    QPushButton *cancelButton;

private:
    void checkDate(QLineEdit *field);
    void prihvati();

    db::Database &m_db;
    QSqlQueryModel *m_customers;
};

// Runs the invoicing and tells its outcome: the failure and the rollback,
// that nothing was open, or the question whether to preview the invoices.
void izradiRacuneIzOtpremnica(QWidget *parent, db::Database &db, const DeliveryNoteInvoicing &run);

} // namespace velto::sales
