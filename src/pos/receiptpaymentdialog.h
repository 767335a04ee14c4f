#pragma once

#include "pos/receiptpayment.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::pos {

// Form117 "Naplata maloprodajnog računa": how a posted retail receipt or
// retail invoice is paid (cash, cheques, card with its card type) and the
// change to give back. It opens with the cash field and "Kupac je dao :"
// at the opener's amount; "Prihvati" saves the payment in a transaction of
// its own, "Odustani" (and Esc) leaves the document unpaid.
class ReceiptPaymentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReceiptPaymentDialog(const PaymentTarget &target, QWidget *parent = nullptr);
    ~ReceiptPaymentDialog() override;

    // Asks before the payment is given up.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readCardTypes();
    // Leaving an amount field: a text that is no number becomes zero.
    void checkAmount(QLineEdit *field);
    void showChange();
    void prihvati();
    double shownValue(const QLineEdit *field) const;

    PaymentTarget m_target;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_cardTypes;
    QLineEdit *m_gotovina;
    QLineEdit *m_cekovi;
    QLineEdit *m_kartica;
    kit::BoundCombo *m_tipKartice;
    QLineEdit *m_kupacJeDao;
    QLabel *m_zaVratiti;
    QPushButton *m_prihvati;
    QPushButton *m_odustani;
    // The cash the rows get: the opener's unrounded amount until the
    // cashier leaves the cash field, then what it shows.
    double m_gotovinaTocno = 0;
};

// What the till (after its posting has committed) and the sales document
// header call for a document of sales condition 1: shows the payment
// dialog and waits. True when a payment was saved; the opener carries on
// alike either way, as the document stays posted. The till gives its
// receipt's number, book 1, date and customer, as iznosRacuna the total as
// it shows it (read back from the shown text) and as pocetnaGotovina the
// unrounded total; the sales header gives the invoice's book, the
// unrounded total and, as pocetnaGotovina, the amount already paid.
bool platiRacun(QWidget *parent, const PaymentTarget &document);

} // namespace velto::pos
