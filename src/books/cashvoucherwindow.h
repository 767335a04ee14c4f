#pragma once

#include "books/cashvouchers.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::books {

// "Upis uplatnice" / "Upis isplatnice": one voucher of the cash book,
// offered the kind's next number and today. A number already used is
// told and replaced by the next free one as the field is left; the amount
// is written in words as it is typed, the words may be typed over.
// "Prihvati" saves and closes; a save the database refuses keeps the
// window open with what was typed. Esc and "Odustani" save nothing.
class CashVoucherWindow : public QDialog
{
    Q_OBJECT
public:
    // Throws velto::Error when the next number cannot be read.
    CashVoucherWindow(db::Database &db, VrstaBlagajne vrsta, int skladiste, int godina, QWidget *parent = nullptr);

    bool isSaved() const { return m_saved; }

    QLineEdit *const numberEdit; // Text1
    QLineEdit *const dateEdit; // Text2
    QLabel *const partyLabel; // Label3
    QLineEdit *const partyEdit; // Text3
    QLineEdit *const purposeEdit; // Text4
    QLineEdit *const amountEdit; // Text5
    QLineEdit *const wordsEdit; // Text6
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    void checkNumber();
    void writeWords();
    void accept() override;

    db::Database &m_db;
    const VrstaBlagajne m_vrsta;
    const int m_skladiste;
    const int m_godina;
    bool m_saved = false;
};

} // namespace velto::books
