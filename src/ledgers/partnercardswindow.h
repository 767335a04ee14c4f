#pragma once

#include "ledgers/partnercards.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QSqlQueryModel;
class QStandardItemModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class BoundGrid;
class PagedRows;
} // namespace velto::kit

namespace velto::ledgers {

// "Kartice kupaca" (Form176) and "Kartice dobavljača" (Form177): every
// partner's card totals (the analytics, sorted by a header click), the card
// of the chosen partner with its running balance and closing balance, and
// beside a customer's card the customer's contacts, invoices and the lines
// of the chosen invoice (a double-click opens it for correction). The
// analytics and the partner list are read a page at a time, a card when
// its partner is shown; the buttons lead to the payment dialogs and print
// the cards. It writes nothing.
class PartnerCardsWindow : public QWidget
{
    Q_OBJECT
public:
    // Customers' cards of every warehouse or of the current one alone;
    // the suppliers' know no warehouse.
    PartnerCardsWindow(Partneri kartice, bool skladistaOdvojeno, QWidget *parent = nullptr);
    ~PartnerCardsWindow() override;

    // "Kartice kupaca", "Kartice kupaca za izabrano skladište" and
    // "Kartice dobavljača": the one window of its kind, brought to the
    // front when open; a customer window opened in the other warehouse
    // mode reads its lists again in the new one.
    static void openCustomerCards();
    static void openCustomerCardsOfWarehouse();
    static void openSupplierCards();

    // The card on show.
    const QList<StavkaKartice> &shownCard() const { return m_kartica; }

    kit::BoundCombo *const partnerCombo; // dbcombo1
    kit::BoundGrid *const analyticsGrid; // DataGrid1
    kit::BoundGrid *const cardGrid; // DataGrid2
    kit::BoundGrid *const contactsGrid = nullptr; // DataGrid3, customers only
    kit::BoundGrid *const invoicesGrid = nullptr; // DataGrid4, customers only
    kit::BoundGrid *const invoiceLinesGrid = nullptr; // DataGrid5, customers only
    QLabel *const debitLabel; // Label1
    QLabel *const creditLabel; // Label2
    QPushButton *const paymentButton; // Command1 "Upis"
    QPushButton *const directClosingButton; // Command2 "Direktno z."
    QPushButton *const laterClosingButton; // Command3 "Naknadno z."
    QPushButton *const openingBalancesButton; // Command4 "Poč. stanja"
    QPushButton *const paymentsButton; // Command5 "Uplate"
    QPushButton *const printCardButton; // Command6 "Ispis 1 kart."
    QPushButton *const printCardsButton; // Command7 "Ispis kartica"
    QPushButton *const printAnalyticsButton; // Command8 "Ispis analit."

private:
    static void openCustomers(bool skladistaOdvojeno);
    void layOut();
    void connectButtons();
    // Reads the partner list and the analytics, and shows the first
    // partner's card.
    void load();
    void readAnalytics(RedAnalitike red);
    void printCards();
    void sortBy(int column);
    void choosePartner();
    std::optional<int> currentPartner() const;
    QString currentPartnerName() const;
    void showCard();
    void showCustomerLists(int partner);
    void showInvoiceLines();
    void openInvoice();
    std::optional<int> warehouse() const;

    const Partneri m_kartice;
    bool m_skladistaOdvojeno;
    bool m_sorting = false; // a re-sort moves the current row, not the card
    std::unique_ptr<db::Database> m_db;
    QList<StavkaKartice> m_kartica;
    kit::PagedRows *const m_partners;
    kit::PagedRows *const m_analytics;
    QStandardItemModel *const m_card;
    QSqlQueryModel *m_contacts = nullptr;
    QSqlQueryModel *m_invoices = nullptr;
    QSqlQueryModel *m_invoiceLines = nullptr;
};

} // namespace velto::ledgers
