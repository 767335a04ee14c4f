#pragma once

#include "core/itemgridbinding.h"
#include "core/salesdocument.h"
#include "reports/browser/postednumberchooser.h"

#include <memory>

class QLabel;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::sales {

// "Izbor ponude" and "Izbor predračuna": the posted offers or pro-formas
// of one book of the working warehouse and year by number, the chosen
// one's date, customer and sales condition (an offer's realised mark
// too), and what can be done with it: opened for correction, deleted,
// shown with the others as a table, or turned into a new invoice. Modal
// over the main window; it closes when another window takes the
// activation.
class OfferPickerWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    // `vrsta` is Ponuda or Predracun.
    explicit OfferPickerWindow(core::SalesDocument vrsta, QWidget *parent = nullptr);
    ~OfferPickerWindow() override;

    // "Pregledi" / "Ponude" and "Predračuni" of the main menu: book 1 is
    // chosen.
    static void showOffers();
    static void showProFormas();

    kit::BoundCombo *const bookCombo; // DBCombo1
    QLabel *const dateLabel; // Label3
    QLabel *const customerLabel; // Label4
    QLabel *const conditionLabel; // Label6
    QLabel *const realisedLabel; // Label5, offers only
    QPushButton *const deleteButton; // Command2 "Izbriši"
    QPushButton *const invoiceButton; // Command3 "Račun"
    QPushButton *const tableButton; // Command4 "Tablično"

    // "Prihvati": the chosen document opens for correction; the list closes.
    void acceptChoice() override;
    // "Izbriši", after the question; the list is read again.
    void deleteChoice();
    // "Tablično": the book's documents with their sums in a new document
    // browser; the list closes.
    void showTable();
    // "Račun": the list closes and a new invoice takes the document's
    // customer, condition and lines.
    void makeInvoice();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    void showChosenNote() override;

private:
    int chosenBook() const;
    core::SalesDocumentKey chosenKey(int broj) const;
    void clearLabels();

    const core::SalesDocument m_vrsta;
    std::unique_ptr<db::Database> m_db; // holds the book list
    QSqlQueryModel *const m_books;
};

} // namespace velto::sales
