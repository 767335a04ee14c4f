#pragma once

#include "purchasing/receivingitems.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::stock {
class ArticleNamingSwitch;
}

namespace velto::kit {
class PagedRows;
class BoundCombo;
}

namespace velto::purchasing {

class ReceivingNoteHost;

// The item entry of the receiving note ("Form18"), modal over the note's
// window: picks an article (from the list, by its code or its barcode),
// shows its unit, stock and latest selling price, and takes the quantity;
// with the short calculation ("Skraćena kalkulacija") also the purchase
// price and value and the selling price and value, which are hidden
// otherwise. "Prihvati" writes a new line of a note being entered (Upis),
// adds a line to a posted note (Ispravak) or changes a posted line
// (Promjena), whose other entries cannot be edited: as typed when the short
// calculation is on and both prices are there, otherwise through the price
// calculation.
//
// Each of the five number fields shows its value in the company's number
// format and keeps the unrounded number behind it, which is what the
// recomputations, the checks and the writes use.
class ReceivingItemDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Upis, Ispravak, Promjena };
    // The number fields in the order of their tab stops.
    enum NumberField { Kolicina, NabavnaCijena, NabavnaVrijednost, ProdajnaCijena, ProdajnaVrijednost };

    // brojPrimke and sifraArtikla name the posted line of a Promjena.
    ReceivingItemDialog(Mode mode, ReceivingNoteHost &host, int brojPrimke = 0, int sifraArtikla = 0,
                        QWidget *parent = nullptr);
    ~ReceivingItemDialog() override;

    kit::BoundCombo *const groupCombo; // "Grupa art. :", narrows the article list
    QPushButton *const newGroupButton; // "..."
    kit::BoundCombo *const articleCombo; // "Artikal :", bound to ARTIKLI.SIFRA
    QPushButton *const newArticleButton; // "..."
    QLineEdit *const quantityEdit;
    QLabel *const unitLabel;
    QLabel *const stockLabel; // "Zaliha : ..."
    QLabel *const priceLabel; // "Cijena : ..."
    QLineEdit *const purchasePriceEdit;
    QLineEdit *const purchaseValueEdit;
    QLineEdit *const sellingPriceEdit; // without tax
    QLineEdit *const sellingValueEdit; // without tax
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani", also Esc

    Mode mode() const { return m_mode; }
    // The unrounded number behind a field.
    double stored(NumberField field) const { return m_stored[field]; }
    // The latest selling price as shown, without its caption; empty for an
    // article without a lot.
    const QString &latestPrice() const { return m_latestPrice; }
    // The naming of the article list chosen with the Pause key: "Naziv"
    // (name first), "Sifra" (code first) or empty (the company's naming).
    QString naming() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout, the whole window (receivingitemdialog.cpp).
    void placeControls();
    void load();
    void prihvati();
    void upisiNovuStavku(const ReceivingLine &line);
    void knjiziStavku(const ReceivingLine &line);
    // The line is written as typed: the short calculation on and both
    // prices typed.
    bool takenDirectly() const;
    // The price calculation of the line, after which the entry closes.
    void calculate(int sifraArtikla);

    // The article and group lists (receivingitemdialogarticles.cpp).
    void readArticles();
    void readGroups();
    void groupChosen();
    void articleChosen();
    void articleLeft();
    void showStockAndPrice(int sifraArtikla);
    void novaGrupa();
    void noviArtikal();

    // The number fields (receivingitemdialognumbers.cpp).
    void setUpNumberFields();
    void clearFields(); // OcistiPolja
    void showNumber(NumberField field, double value, bool formatted = true);
    // Takes the field's text as its number, unless it still shows the
    // stored number; false (the user told why) when it reads as none.
    bool take(NumberField field);
    void fieldLeft(NumberField field);
    void showLine(const ReceivingLine &line); // as stored, not formatted
    ReceivingLine enteredLine(int sifraArtikla) const;

    const Mode m_mode;
    ReceivingNoteHost &m_host;
    const int m_brojPrimke;
    const int m_sifraArtikla;
    std::unique_ptr<db::Database> m_db;
    kit::PagedRows *const articleRows;
    QSqlQueryModel *const groupRows;
    stock::ArticleNamingSwitch *m_naming = nullptr; // the article list's columns and order
    QString m_latestPrice;
    std::array<QLineEdit *, 5> m_fields;
    std::array<double, 5> m_stored{};
};

} // namespace velto::purchasing
