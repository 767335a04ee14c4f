#pragma once

#include "reports/limits/reportlimitskit.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QStandardItemModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::reports {

// The books a report on invoices is limited to: of outgoing invoices
// (KNJIGE_IRA, the dialog "Form142") or of incoming ones (KNJIGE_URA,
// "Form143").
enum class InvoiceBook { Outgoing, Incoming };

// How the report's caller presets the number range.
struct BookNumbers
{
    enum class Preset {
        FirstAndLastOfTheBook, // the first and the last number of book 1
        Given,                 // the caller's own, of the documents the report covers
        Hidden,                // none asked: 0 and 0, not shown
    };
    Preset preset = Preset::FirstAndLastOfTheBook;
    int od = 0;
    int doBroja = 0;
    int knjiga = 1; // the book chosen to begin with
};

// What the dialog handed back.
struct InvoiceBookLimits
{
    int brojOd = 0;
    int brojDo = 0;
    QString datumOd;
    QString datumDo;
    QString datumOdCR;
    QString datumDoCR;
    int knjiga = 0;
};

// "Određivanje ograničenja izvještaja" of a report on a book of invoices:
// a number range, a period and the book, chosen from the company's books
// by name (book 1 to begin with). Choosing a book (or clicking the list
// again) fills the numbers with its first and last invoice of the
// warehouse and year (of incoming invoices: its first and last entry of
// the year). "Prihvati" also wants a book; for outgoing invoices it first
// renumbers the chosen book in date order (PoredajKnjiguIra): a
// renumbering that fails is shown, and the dialog stays open as a cancel.
// The range, the period and the book's code are handed back; of incoming
// invoices an accepted -1 in both numbers is a cancel.
class InvoiceBookLimitsDialog : public LimitDialog
{
    Q_OBJECT
public:
    explicit InvoiceBookLimitsDialog(InvoiceBook book, QWidget *parent = nullptr);

    // The call of every report on a book: the dialog with the default
    // period, the book and the numbers preset as asked; the limits accepted,
    // none when cancelled.
    static std::optional<InvoiceBookLimits> ask(InvoiceBook book, const BookNumbers &numbers = {},
                                                QWidget *parent = nullptr);

    void hideNumbers();
    // The first and the last number of the book chosen into the number
    // fields, also while they are hidden.
    void fillNumbersOfBook();

    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
    QLineEdit *const firstDateEdit;
    QLineEdit *const lastDateEdit;
    QLabel *const numbersLabel;
    kit::BoundCombo *const bookCombo;

protected:
    bool furtherLimitsValid() const override;
    void onAccepted(const Limits &limits) override;

private:
    void loadBooks();

    const InvoiceBook m_book;
    QStandardItemModel *const m_books;
};

} // namespace velto::reports
