#pragma once

#include "books/fixedassets.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::books {

// "Upis dugotrajne imovine": one fixed asset of the year under the number
// proposed. Leaving the purchase value, book value, rate or months works
// out the year's write-off and the book value at the year's end, both of
// which may be typed over. "Prihvati" checks the texts and saves; a save
// refused keeps the window open. Esc and "Odustani" save nothing.
class FixedAssetEntryWindow : public QDialog
{
    Q_OBJECT
public:
    FixedAssetEntryWindow(db::Database &db, int godina, int redniBroj, QWidget *parent = nullptr);

    bool isSaved() const { return m_saved; }

    QLineEdit *const numberEdit; // Text1
    QLineEdit *const nameEdit; // Text2
    QLineEdit *const documentEdit; // Text3
    QLineEdit *const purchaseEdit; // Text4
    QLineEdit *const bookValueEdit; // Text5
    QLineEdit *const groupEdit; // Text6
    QLineEdit *const rateEdit; // Text7
    QLineEdit *const monthsEdit; // Text8
    QLineEdit *const writeOffEdit; // Text9
    QLineEdit *const yearEndEdit; // Text10
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    void layOut();
    void checkMonths();
    void IzracunajOtpis();
    void setAmount(QLineEdit *field, double value);
    StavkaPDI entry() const;
    void accept() override;

    db::Database &m_db;
    const int m_godina;
    const QString m_formatBrojeva;
    bool m_saved = false;
};

} // namespace velto::books
