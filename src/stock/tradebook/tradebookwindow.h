#pragma once

#include "stock/engine/tradebook.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

// "Trgovačka knjiga veleprodaje" and "Trgovačka knjiga maloprodaje": the
// book of the warehouse and year over a period. "Prihvati" lists the
// period, "Izvještaj" prints it in a new preview, "Upis" writes a row by
// hand; the Delete key deletes a row written by hand after a question and
// recomputes the running value, and the period is listed again.
class TradeBookWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TradeBookWindow(TrgovackaKnjiga knjiga, QWidget *parent = nullptr);
    ~TradeBookWindow() override;

    // The menu items: the one window of each book.
    static void openWholesale();
    static void openRetail();

    QLineEdit *const fromEdit; // Text1
    QLineEdit *const toEdit; // Text2
    QPushButton *const listButton; // Command1 "Prihvati"
    QPushButton *const printButton; // Command2 "Izvještaj"
    QPushButton *const entryButton; // Command3 "Upis"
    kit::BoundGrid *const grid; // DBGrid1

private:
    // The two dates as typed; a date that is none is told, the first one
    // only.
    bool readPeriod(QDate &od, QDate &doDana);
    void list();
    void readRows();
    void print();
    void writeEntry();
    void deleteRow();

    const TrgovackaKnjiga m_knjiga;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_rows;
    QDate m_od;
    QDate m_do;
};

// The selection formula of the book's print for the warehouse, year and
// period, as the layout reads it.
QString tradeBookSelection(TrgovackaKnjiga knjiga, int skladiste, int godina, const QDate &od, const QDate &doDana);

} // namespace velto::stock
