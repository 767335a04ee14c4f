#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::kit {
class BoundCombo;
class Proportions;
}
namespace velto::stock {
class ArticlePick;
}

namespace velto::production {

class ReworkOrderWindow;
struct LotOfArticle;

// "Upis" of a line of the rework order in the making, a consumed article or
// a product: the article picked by group, its quantity, the stock and the
// prices of its lot in the current warehouse, and "Prihvati" that refuses a
// line without an article or a quantity before the rule writes it and the
// order's grids are read again.
class ReworkLineDialog : public QDialog
{
    Q_OBJECT
public:
    kit::BoundCombo *const groupCombo; // DBCombo2 "Grupa art. :"
    QPushButton *const newGroupButton; // Command4 "..."
    kit::BoundCombo *const articleCombo; // DBCombo1
    QPushButton *const newArticleButton; // Command3 "..."
    QLineEdit *const quantityEdit; // Text2
    QLabel *const unitLabel; // Label4
    QLabel *const stockLabel; // Label6
    QLabel *const purchasePriceCaption; // Label7 "Nabavna cijena :"
    QLabel *const purchasePriceLabel; // Label8
    QLabel *const sellingPriceCaption; // Label9 "Prodajna cijena :"
    QLabel *const sellingPriceLabel; // Label10
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

    virtual void prihvati() = 0;

protected:
    ReworkLineDialog(ReworkOrderWindow &window, const char *objectName);

    // A number as the program's number format shows it.
    static QString shownAsNumber(double value);

    // Enter walks the group to the article and the article to the
    // quantity; an article picked, or typed and left, is shown.
    void followArticle();
    // The article chosen, shown by the dialog.
    virtual void articleChosen() = 0;

    // The lots of the article in the current warehouse and year, and one
    // of them as it stands.
    QList<int> lotoviArtikla(int artikal);
    LotOfArticle stanjeLota(int artikal, int primka);
    // The article's unit, "Stanje zaliha" (the lot's quantity + the rest of
    // the article's stock) and the lot's purchase and selling price, 0 for
    // a lot the article does not have.
    void showLot(const LotOfArticle &lot);

    // The article and a quantity other than nothing, or the message that
    // refuses the line, the focus in its field.
    struct Line
    {
        int sifra = 0;
        double kolicina = 0;
    };
    std::optional<Line> chosenLine();
    // Writes the line, a refusal shown; the order's grids are read again
    // and the dialog closes.
    void write(const std::function<void()> &rule);

    ReworkOrderWindow &m_window;
    // Where the shared controls stand: the group, article and quantity on
    // the left, the lot's stock and prices on the right, the buttons
    // below; each dialog places its own controls beside them.
    kit::Proportions *const m_placement;
    stock::ArticlePick *m_pick = nullptr;
    int m_izabraniArtikal = 0;
};

} // namespace velto::production
