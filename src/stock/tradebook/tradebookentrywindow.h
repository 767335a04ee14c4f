#pragma once

#include "stock/engine/tradebook.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::stock {

// "Upis u TK veleprodaje" and "Upis u TK maloprodaje": one row written by
// hand into a trade book of the warehouse and year, continuing its running
// value. The amounts are checked as they are typed and formatted as they
// are left; "Prihvati" saves and closes, and a row the book does not take
// keeps the window open with what was typed.
class TradeBookEntryWindow : public QDialog
{
    Q_OBJECT
public:
    TradeBookEntryWindow(db::Database &db, TrgovackaKnjiga knjiga, int skladiste, int godina,
        const QString &formatBrojeva, QWidget *parent = nullptr);

    // Whether "Prihvati" saved the row.
    bool isSaved() const { return m_saved; }

    QLineEdit *const dateEdit; // Text2
    QLineEdit *const descriptionEdit; // Text3
    QLineEdit *const purchaseValueEdit; // Text4
    QLineEdit *const purchaseTaxEdit; // Text5 of the retail book; null in the wholesale one
    QLineEdit *const salesValueEdit; // Text5, retail Text6
    QLineEdit *const salesTaxEdit; // Text6, retail Text7
    QPushButton *const acceptButton; // Command2 "Prihvati"

private:
    void layOut();
    QList<QLineEdit *> amountFields() const;
    void save();

    db::Database &m_db;
    const TrgovackaKnjiga m_knjiga;
    const int m_skladiste;
    const int m_godina;
    const QString m_formatBrojeva;
    bool m_saved = false;
};

} // namespace velto::stock
