#pragma once

#include "kit/documentwindow.h"
#include "kit/pagedrows.h"

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

class StocktakingLineDialog;

// The lines the window shows a page at a time, in the order of their lots
// (receiving note, then article): the count being made under a multiuser
// code along the lots' own key, or a posted stock-taking along its lines'
// index.
kit::PagedList redoviInventureURadu(int skladiste, int godina, int broj, int multiuser);
kit::PagedList redoviInventure(int skladiste, int godina, int broj);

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
    void lotCounted(int brojPrimke, int sifraArtikla);

    kit::PagedRows *lines() const { return m_lines; }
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

    kit::PagedRows *m_lines;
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
