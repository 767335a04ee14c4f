#pragma once

#include <QDialog>
#include <QList>

#include <optional>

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
// "Izbor otp." closes it for the picker of notes, which takes no period.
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
    QPushButton *pickButton;

private:
    void checkDate(QLineEdit *field);
    void prihvati();
    void izborOtpremnica();

    db::Database &m_db;
    QSqlQueryModel *m_customers;
};

// Runs the invoicing; a failure is told, with the rollback, and gives
// nullopt.
std::optional<QList<int>> napraviRacune(QWidget *parent, db::Database &db, const DeliveryNoteInvoicing &run);

// Tells that the run made no invoice, or asks whether to preview the ones
// it made and opens them in the order made.
void ponudiIspisRacuna(QWidget *parent, const DeliveryNoteInvoicing &run, const QList<int> &racuni);

} // namespace velto::sales
