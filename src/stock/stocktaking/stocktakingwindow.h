#pragma once

#include "kit/documentwindow.h"

#include <QHash>
#include <QPair>
#include <QSqlQueryModel>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

class StocktakingLineDialog;

// The lots of a count as the grid shows them, read once. A lot counted
// since shows its new count at once, without reading the whole count
// again: a warehouse of a hundred thousand lots is counted scan by scan.
class CountRowsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;

    // The row of a lot, by receiving-note number and article; -1 when the
    // count has none.
    int rowOf(int brojPrimke, int sifraArtikla);
    void showCounted(int row, double stvarnoKolicina, double stvarnoVrijednost);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    void queryChange() override;

private:
    QHash<QPair<int, int>, int> m_rows;
    QHash<int, QPair<double, double>> m_counted;
    int m_quantityColumn = -1;
    int m_valueColumn = -1;
};

// "Inventura" (Form47): a new stock-taking of the current warehouse and
// year being counted (one shared window), or a posted one opened from its
// list for its date and prints (a window of its own, Tag "ISPRAVAK").
class StocktakingWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit StocktakingWindow(QWidget *parent = nullptr);
    ~StocktakingWindow() override;

    // The main menu's "Inventura": the count prepared afresh in the one
    // shared window, after the question whether counting starts from a
    // fixed quantity.
    static void ZapocniInventuru();
    // A posted stock-taking in a new window.
    static StocktakingWindow *openPosted(int broj, const QString &datum);

    // The counted quantities began at a fixed quantity: counting adds.
    bool PrikazStanjaNula = false;

    // A lot counted by the line entry: its row and the totals follow.
    void lotCounted(int brojPrimke, int sifraArtikla, double stvarnoKolicina, double stvarnoVrijednost);

    QSqlQueryModel *lines() const { return m_lines; }
    kit::BoundGrid *grid() const { return m_grid; }
    QPushButton *postButton() const { return m_post; }
    QPushButton *entryButton() const { return m_entry; }
    QPushButton *printButton() const { return m_print; }

    // "Upis": the line entry, modal.
    void enterLines();
    // "Proknjiži".
    void post();

private:
    void prepare(std::optional<double> postavljenaKolicina);
    void showTotals(double nabavna, double prodajna);
    void readTotals();
    void print();

    CountRowsModel *m_lines;
    kit::BoundGrid *m_grid;
    QLabel *m_purchaseTotal;
    QLabel *m_saleTotal;
    QCheckBox *m_printAfter;
    QPushButton *m_countList;
    QPushButton *m_print;
    QPushButton *m_entry;
    QPushButton *m_post;
    StocktakingLineDialog *m_dialog = nullptr;
};

} // namespace velto::stock
