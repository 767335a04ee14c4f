#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class PagedRows;
} // namespace velto::kit

namespace velto::stock {
class ArticleNamingSwitch;
}

namespace velto::sales {

// "Upis": one article line of a reservation being entered. The clerk picks
// the article from the list (named as the company chose, or by name or
// code first after Pause), or types or scans its code or barcode; may pick
// another sales condition for this line, whose tax treatment the line
// carries; and types the quantity. The article's stock on hand and unit
// are shown beside it. "Prihvati" writes the line into the reservation's
// temporary lines at once and tells the window, which shows its lines
// again; the dialog closes after it when the company wants it so.
//
// The reservation window hands it the reservation's warehouse, year,
// number and sales condition, the line's default condition.
class ReservationLineDialog : public QDialog
{
    Q_OBJECT
public:
    ReservationLineDialog(int skladiste, int godina, int brojRezervacije, int uvjetProdaje, QWidget *parent = nullptr);
    ~ReservationLineDialog() override;

    kit::BoundCombo *const articleCombo; // "Artikal :"
    kit::BoundCombo *const conditionCombo; // "Uvjet prodaje :"
    QLineEdit *const quantityEdit; // "Količina :"
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"
    QPushButton *const newArticleButton; // "..."
    QPushButton *const newConditionButton; // "..."
    QLabel *const stockLabel; // the stock on hand and the unit

    int article() const { return m_artikal; }

signals:
    // A line of the article is among the reservation's lines: written
    // now, or refused as one entered before.
    void lineWritten();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeControls();
    void readArticles();
    void articlePicked();
    void chooseArticle(int artikal);
    void articleLeft();
    void conditionChosen();
    void quantityLeft();
    void prihvati();
    void noviArtikal();
    void noviUvjet();

    const int m_skladiste;
    const int m_godina;
    const int m_brojRezervacije;
    std::unique_ptr<db::Database> m_db;
    kit::PagedRows *const articleRows;
    QSqlQueryModel *const conditionRows;
    stock::ArticleNamingSwitch *m_naming = nullptr;
    int m_artikal = 0;
    QString m_shownArticle; // the article list's text once it was chosen
    int m_tipOporezivanja = 0; // of the condition chosen last
    double m_kolicina = 0; // as typed, unrounded
};

} // namespace velto::sales
