#pragma once

#include "sales/posting/headerdefaults.h"
#include "sales/posting/salesheader.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::sales {

// "Zaglavlje računa": where the user completes the header of a sales
// document (delivery, payment, references, the bank account, an additional
// text and what is printed) and posts it with "Prihvati"; for a posted
// document open for correction "Prihvati" rewrites the posted header only.
// Captions and fields follow the document's kind. The dialog holds no SQL
// of its own beyond its lists: the posting and the correction are the
// area's routines, run on the sales document window's connection.
class SalesHeaderDialog : public QDialog
{
    Q_OBJECT
public:
    // The document of the sales document window; ukupnoDokumenta its total
    // with tax, unrounded (the payment's amount).
    SalesHeaderDialog(db::Database &db, const ProdajniDokument &document, bool correction, double ukupnoDokumenta = 0,
        QWidget *parent = nullptr);

    void fill(const KupacZaglavlja &kupac, const PoljaZaglavlja &polja);
    PoljaZaglavlja fields() const;

    // Whether "Prihvati" posted a new document (the window then closes).
    bool posted() const { return m_posted; }

    QLabel *const customerName;
    QLabel *const customerAddress;
    QLabel *const customerPlace;
    QLineEdit *const deliveryName;
    QLineEdit *const deliveryAddress;
    QLineEdit *const deliveryPlace;
    QComboBox *const bankAccount;
    QLineEdit *const orderNumber;
    QLineEdit *const deliveryDate;
    QComboBox *const deliveryMethod;
    QLineEdit *const takenBy;
    QLineEdit *const deliveryNote;
    QLineEdit *const paymentDays;
    QLineEdit *const dueDate;
    QComboBox *const paymentMethod;
    QPushButton *const paymentMethodsButton; // "..."
    QLineEdit *const paymentReference;
    QLineEdit *const alreadyPaid;
    QPlainTextEdit *const additionalText;
    QPushButton *const storedTextsButton; // "...": the stored additional texts
    QComboBox *const storedTexts;
    QGroupBox *const printFrame;
    QCheckBox *const printInvoice;
    QCheckBox *const printInvoiceDeliveryNote;
    QCheckBox *const printDeliveryNote;
    QCheckBox *const printForeignCurrency;
    QLineEdit *const copies;
    QCheckBox *const printDocument; // an offer, pro-forma or delivery note
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    void layOut();
    void shapeForKind();
    void fillLists();
    void fillPaymentMethods();
    void dueDateFromTerm();
    void checkCopies();
    void wholeCopies();
    void openStoredTexts();
    void takeStoredText();
    void editPaymentMethods();
    void prihvati();
    void afterPosting(int broj, bool changedNumber);
    QWidget *fieldOf(PoljeZaglavlja field) const;
    // Shows or hides a field with its caption.
    void setFieldVisible(QWidget *field, bool visible);

    db::Database &m_db;
    const ProdajniDokument m_document;
    const bool m_correction;
    const double m_ukupno;
    bool m_posted = false;
    QHash<QWidget *, QLabel *> m_captions; // each field's caption beside it
};

} // namespace velto::sales
