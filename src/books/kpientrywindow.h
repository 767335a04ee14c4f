#pragma once

#include "books/kpibook.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::books {

// "Upis primitaka i izdataka": one entry of the book of receipts and
// expenditures, new, changed, or prepared from a payment. The receipts and
// expenditures are amounts with VAT; leaving one works out its frame's VAT
// at the general rate and the frame's total without VAT, which may be
// typed over. "Prihvati" checks the texts and saves; a save another user's
// entry refused keeps the window open with the number to change. Esc and
// "Odustani" save nothing.
class KpiEntryWindow : public QDialog
{
    Q_OBJECT
public:
    KpiEntryWindow(db::Database &db, int godina, const QString &formatBrojeva, QWidget *parent = nullptr);
    ~KpiEntryWindow() override;

    // A new entry under the proposed number.
    void startNew(int redniBroj);
    // The stored entry, changed under the number it has.
    void startChange(const StavkaKpi &stored);
    // An entry a payment prepared: its amounts, VAT and totals stand as the
    // payment gives them and leaving the receipts recomputes nothing.
    void startFromPayment(const StavkaKpi &prepared);

    // Whether "Prihvati" saved the entry.
    bool isSaved() const { return m_saved; }
    // The share of VAT in an amount with VAT at the general rate.
    double faktorPdv() const { return m_faktorPdv; }

    QLineEdit *amountField(KpiIznos iznos) const { return m_amounts[static_cast<int>(iznos)]; }

    QLineEdit *const numberEdit; // Text1
    QLineEdit *const dateEdit; // Text2
    QLineEdit *const voucherEdit; // Text3
    QLineEdit *const descriptionEdit; // Text4
    kit::BoundCombo *const typeCombo; // DBCombo1
    QPushButton *const typesButton; // Command3 "..."
    QGroupBox *const receiptsFrame; // Frame1 "Primici"
    QGroupBox *const expendituresFrame; // Frame2 "Izdaci"
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    enum class Mode { New, Change, FromPayment };

    void layOut();
    void readTypes();
    void editTypes();
    void show(const StavkaKpi &stavka);
    StavkaKpi entry() const;
    void checkNumber();
    // What leaving an amount does once its text is a number.
    void amountLeft(KpiIznos iznos);
    void recomputeReceipts(bool withVat);
    void recomputeExpenditures(bool withVat);
    void setAmount(KpiIznos iznos, double value);
    double amount(KpiIznos iznos) const;
    void accept() override;

    db::Database &m_db;
    const int m_godina;
    const QString m_formatBrojeva;
    QSqlQueryModel *m_types;
    std::array<QLineEdit *, kpiIznosa> m_amounts {};
    Mode m_mode = Mode::New;
    int m_redniBroj = 0;
    double m_faktorPdv = 0;
    bool m_saved = false;
};

// A payment of a firm taxed on what it collects, into the book: the entry
// the payment prepared, under the year's next number, shown modally for
// the clerk to confirm or correct. Whether it was saved.
bool upisiPlacanjeUKpi(
    db::Database &db, int godina, const QString &formatBrojeva, StavkaKpi prepared, QWidget *parent = nullptr);

} // namespace velto::books
