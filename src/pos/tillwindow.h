#pragma once

#include "pos/entryline.h"
#include "pos/receiptposting.h"
#include "pos/tilllines.h"
#include "pos/tillreceipt.h"

#include <QString>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::pos {

class ArticleSearchList;

// "POS Kasa": one till, one window. The cashier builds a receipt line by
// line from barcodes or the search list, sees its lines and the amount to
// pay, and works every command by a single key. The receipt's lines live
// in the temporary lines under the till's own code, apart from every other
// till. The controls keep the design's names as objectName (Form115,
// Text1...).
class TillWindow : public QWidget
{
    Q_OBJECT
public:
    // The codes are the till's own, drawn by the opener.
    explicit TillWindow(const TillCodes &codes, QWidget *parent = nullptr);
    ~TillWindow() override;

    // The opening: lists, defaults, number, date, rights, layout. A step
    // that fails is skipped and the next one runs.
    void otvori();

    const TillCodes &codes() const { return m_codes; }
    int MultiuserRacun() const { return m_codes.racun; }
    int SkladisteZaliha() const { return m_skladisteZaliha; }
    int SifraPartnera() const { return m_sifraPartnera; }
    int UvjetProdaje() const { return m_uvjetProdaje; }
    // The number in the caption.
    int brojBlagajne() const { return m_brojBlagajne; }
    // The amount to pay shown in Label5, unrounded.
    double iznos() const { return m_iznos; }
    // The mode's name, "EKRAN_1" to "EKRAN_3", or the list order after
    // Pause ("Naziv", "Sifra").
    const QString &Tag() const { return m_tag; }

    // The screen modes: barcode only, search, barcode and quantity.
    void EKRAN_1();
    void EKRAN_2();
    void EKRAN_3();
    // Places every control at its share of the window for the mode.
    void RasporediKontrole();

    void PostaviNaslov();
    // The logged-on user's till rights; a user without them closes every
    // till.
    void ProvjeriPravaPOS();

    // The line grid and the amount to pay, read again.
    void OsvjeziStavke();
    void ZbrojiUkupno();
    // Deletes the grid's current line.
    void ObrisiStavku();

    // The key table of the till: every key of the controls that hand it on
    // comes here first; the key still goes on to the control.
    void ObradiTipku(int key);

    // The receipt and the settings the till's rules read now.
    TillReceipt receipt() const;
    // What a posting of the receipt reads now.
    ReceiptPosting posting() const;

    // Posts the receipt (F12, "Proknjiži  F12") and starts the next one;
    // nothing happens while the till holds no line.
    void proknjiziRacun();
    TillSettings settings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Mode { Ekran1, Ekran2, Ekran3 };

    void buildControls();
    void connectControls();
    void setMode(Mode mode);
    void applyRights();
    void fillLists();
    // The customer and the terms-of-sale lists, read again.
    void readCustomers();
    void readTerms();
    db::Database &database();

    // The entry line.
    void showArticle(int artikal);
    void stockCap();
    void resetToZero(QLineEdit *field);
    void searchChanged();
    void searchEntered();
    void barcodeEntered();
    void quantityEntered();
    void discountEntered();
    void reorderArticles();
    void focusEntered(QWidget *field);
    // Where the next scan goes: the barcode field, or the search list in the
    // search mode, where the barcode field is hidden.
    QLineEdit *scanField() const;
    void focusScanField();
    void clearEntryLine();
    int lotArgument() const;
    bool upisiStavku(int artikal, double kolicina);
    void reloadArticles(const QString &naming, int form);

    // The header fields.
    void numberLeft();
    void dateLeft();
    void customerLeft();
    void termsLeft();
    void warehouseChanged();
    void newPartner();
    void newTerms();
    int nextRetailNumber();

    // The commands behind the keys.
    void logOnAgain();
    void openCashDrawer();
    void returnPackaging();
    // Home: a composite article sold as its components.
    void UpisiSlozeniProizvod();
    // The end of the day: the X report, and Z with its closing steps.
    void xReport();
    void zReport();
    void bookTakingsIntoKpi();
    void deductDeferredReceipts();
    void sumRetailReceipts();
    void mergeTransfers(const QDate &dan);
    void pripremiSljedeciRacun();

public:
    // The controls; each keeps its name in the design as objectName.
    QLabel *keyHelpLabel, *numberCaption, *dateCaption, *quantityCaption, *amountLabel, *priceLabel, *stockLabel, *articleNameLabel;
    QLineEdit *numberEdit, *dateEdit, *quantityEdit, *barcodeEdit, *discountEdit;
    kit::BoundCombo *customerCombo, *termsCombo, *stockWarehouseCombo;
    QComboBox *lotCombo;
    ArticleSearchList *searchList;
    kit::BoundGrid *lineGrid;
    QCheckBox *printCheck, *discountCheck;
    QPushButton *postButton, *xButton, *zButton, *drawerButton, *newPartnerButton, *newTermsButton;

private:
    TillCodes m_codes;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *lineRows, *customerRows, *termsRows, *warehouseRows;
    QString m_tag;
    Mode m_mode = Mode::Ekran2;
    int m_brojBlagajne = 0;
    int m_skladisteZaliha = 0;
    int m_sifraPartnera = 0;
    int m_uvjetProdaje = 1;
    int m_article = 0; // the current article of the search list
    StockLimit m_stockLimit; // what the entry caps the quantity at
    double m_iznos = 0;
    bool m_upisSkenerom = false;
    // The key the dispatcher saw at a control, which the window then gets
    // again when the control leaves it.
    const QEvent *m_dispatched = nullptr;
    bool m_opened = false;
};

} // namespace velto::pos
