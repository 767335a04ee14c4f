#pragma once

#include "sales/lines/articleline.h"
#include "sales/lines/articlelinefigures.h"
#include "sales/lines/articlelinewriter.h"
#include "sales/salesdocumentlines.h"
#include "state/articlelists.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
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
class BoundCombo;
}

namespace velto::sales {

class SalesDocumentWindow;

// "Upis artikla": the article line dialog over the sales document window
// (its parent). The clerk picks an article from the list (narrowed by
// group and stock), by its code or barcode, picks its lot and the line's
// sales condition, and types the quantity and the money; each figure left
// works the others out again (articlelinefigures.h). "Prihvati" adds the
// line to a new document's temporary lines with its packaging and its hold
// on the lot, and the window's grids and totals follow.
//
// The window hands it the customer's discount, the naming of the article
// list and the list itself before it shows it. The dialog deletes itself
// when it closes; the window makes it anew at the next opening.
//
// Over an external article source (another company's database, open
// while the dialog lives) it is "Form174": the articles, their groups,
// lots and stock come from the source's warehouse, priced by its lots
// (externalarticleline.h), the line's price stands as its purchase price,
// and "Prihvati" takes the article into this company, refuses a line
// already on the document, and closes after every line. The dialog holds
// the source open until it goes.
class ArticleLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ArticleLineDialog(QWidget *parent, std::unique_ptr<db::Database> vanjskaBaza = {});
    ~ArticleLineDialog() override;

    // The list's columns and its order, in the company's article naming.
    QString ArtPolja;
    QString ArtRaspored;

    // The article list the window offers, read a page at a time. Throws
    // db::DbError.
    void setArticles(const kit::PagedList &articles);
    // The articles the document offers at first, from where the dialog
    // takes them; a list that cannot be read is said and left empty.
    void offerArticles();
    // The customer's discount in percent, kept unrounded and shown in the
    // company's number format.
    void setDiscount(double rabat);
    double discount() const { return m_figures.rabatPosto; }

    // The figures of the line as kept, unrounded, and what the line rests on.
    const LineFigures &figures() const { return m_figures; }
    int article() const { return m_artikal; }
    int lot() const { return m_lot; }
    double stopaPoreza() const { return m_stopaPoreza; }
    // "NEMA IZMJENE" on a corrected invoice or delivery note without a
    // price change, else empty.
    const QString &mark() const { return m_mark; }

    kit::BoundCombo *const groupCombo; // "Grupa artikala :"
    QPushButton *const newGroupButton; // "..."
    kit::BoundCombo *const articleCombo; // "Artikal :"
    QPushButton *const newArticleButton; // "..."
    QComboBox *const lotCombo; // the receiving notes of the article's lots
    QCheckBox *const allCheck; // "svi"
    kit::BoundCombo *const conditionCombo; // "Uvjet prodaje :"
    QPushButton *const newConditionButton; // "..."
    QLineEdit *const quantityEdit;
    QLineEdit *const purchasePriceEdit;
    QLineEdit *const priceEdit; // without tax, before the discount
    QLineEdit *const valueEdit; // without tax, before the discount
    QLineEdit *const discountEdit; // percent
    QLineEdit *const discountAmountEdit;
    QLineEdit *const taxedPriceEdit; // after the discount
    QLineEdit *const taxedValueEdit;
    QLineEdit *const descriptionEdit;
    QLabel *const stockLabel; // lot + the other lots, and the unit
    QLabel *const purchaseValueLabel;
    QLabel *const maxDiscountLabel;
    QLabel *const currencyPriceLabel;
    QLabel *const discountCaption; // "Rabat % :" or "Popust %"
    QLabel *const discountAmountCaption; // "Rabat :" or "Popust"
    QLabel *const maxDiscountCaption;
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani", also Esc

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SalesDocumentWindow &document() const;
    // Where the articles, groups and lots come from: the external source,
    // or the company itself.
    db::Database &source() const { return m_vanjskaBaza ? *m_vanjskaBaza : *m_db; }
    // The chosen article as the company knows it: the external one taken
    // into the company; the chosen itself for the company's own.
    int companyArticle();
    bool external() const { return m_vanjskaBaza != nullptr; }
    void lockExternalCorrection();
    bool writeExternalTemporaryLine(const ArticleLineEntry &entry);
    bool isInvoiceCaption() const;
    bool takesOffStock() const;
    LineContext lineContext() const;

    // Opening and accepting (articlelinedialog.cpp).
    void placeControls();
    void applyRights();
    void load();
    void prihvati();
    bool provjeriStavku(int artikal);
    // What went in, none when nothing did.
    std::optional<WrittenLines> writeTemporaryLine(const ArticleLineEntry &entry);
    bool writePostedLine(const ArticleLineEntry &entry);
    bool writeUsedVehicle(const stock::DocumentLines &lines, const ArticleLineEntry &entry);
    bool askAdditionalData(const ArticleLineEntry &entry);
    stock::DocumentLines temporaryLines();
    void refreshDocument(const WrittenLines &written);
    void novaGrupa();
    void noviArtikal();
    void noviUvjet();

    // The lists (articlelinedialoglists.cpp).
    // The articles the document offers at first: every article, or those
    // holding goods where its book takes goods off stock.
    ArticleLots offeredLots() const;
    void readArticles(std::optional<int> grupa, ArticleLots lots);
    void groupChosen();
    void allClicked();
    // The list read again in the naming Pause switched to.
    void readInNaming();
    void articlePicked();
    void pickArticle(int artikal);
    void articleLeft();
    void lotChosen();
    void conditionChosen();
    void loadArticle();
    void checkLotQuantity();

    // The number fields (articlelinedialogfields.cpp).
    void setUpNumberFields();
    void setUpEnterMoves();
    void clearFields(); // OcistiPolja
    void clearFigures(); // the figures cleared, not shown yet
    void showFigures();
    void showNumber(LineField field);
    bool take(LineField field);
    void fieldLeft(LineField field);
    void quantityChanged();
    void quantityLeft();
    void setQuantity(double kolicina);
    QLineEdit *field(LineField f) const { return m_fields[size_t(f)]; }
    double &value(LineField f);

    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Database> m_vanjskaBaza;
    kit::PagedRows *const articleRows;
    QSqlQueryModel *const groupRows;
    QSqlQueryModel *const conditionRows;
    std::array<QLineEdit *, 8> m_fields;
    LineFigures m_figures;
    QString m_mark;
    stock::ArticleNamingSwitch *m_naming = nullptr;
    int m_artikal = 0;
    QString m_shownArticle; // the article list's text once it was picked
    int m_lot = 0;
    double m_stopaPoreza = 0;
    QString m_nazivGrupePoreza;
    LineCondition m_uvjet;
    double m_kolicinaLota = 0;
    double m_zalihaArtikla = 0;
    double m_minimalnaZaliha = 0;
    double m_rezerviranaKolicina = 0;
    QString m_jedinicaMjere;
};

} // namespace velto::sales
