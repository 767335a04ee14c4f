#pragma once

#include "reports/charts/salesfigures.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class PagedRows;
} // namespace velto::kit

namespace velto::reports {

class SalesChart;

// The monthly sales chart of the year being posted: of articles ("Form35")
// or of customers ("Form36"), of all or of the one picked, by the kind the
// opener gives ("GRAFIKON_MJESECI_KOLICINA", "GRAFIKON_MJESECI_ZARADA",
// "GRAFIKON_MJESECI_PROMET"; customers have no quantity). "Prihvati" and a
// pick in the list draw it; a drawing that fails says why and leaves the
// chart and title as they were. Ctrl+C on the customers' chart copies it.
class MonthlyChartWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MonthlyChartWindow(SalesSubject subject, QWidget *parent = nullptr);
    ~MonthlyChartWindow() override;

    // Opens one more window of the subject with this kind and caption.
    static void open(SalesSubject subject, const QString &kind, const QString &caption);

    // The chart kind, read when the window draws.
    QString kind;

    kit::BoundCombo *const pickCombo;
    QPushButton *const acceptButton;
    QComboBox *const styleCombo;
    SalesChart *const chart;

    // Draws the chart of the window's kind; another kind draws nothing.
    void prihvati();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draw(SalesMeasure measure);

    const SalesSubject m_subject;
    kit::PagedRows *const m_list;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::reports
