#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundGrid;
}

namespace velto::sales {

// "Upis artikla": the article line dialog of the sales document window.
// The window hands it the customer's discount, the naming of the article
// list and the list itself (the window's article pick list) before it
// shows it; the dialog reads the rest of the document through FormaRacuna.
class ArticleLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ArticleLineDialog(QWidget *parent = nullptr);

    // The list's columns and its order, in the company's article naming.
    QString ArtPolja;
    QString ArtRaspored;

    // The article list; the window keeps it.
    void setArticles(QSqlQueryModel *articles);
    // The customer's discount in percent, kept unrounded and shown in the
    // company's number format.
    void setDiscount(double rabat);
    double discount() const { return m_rabat; }

    QLineEdit *const discountEdit;
    kit::BoundGrid *const articleGrid;
    QPushButton *const cancelButton; // "Odustani"

private:
    double m_rabat = 0;
};

} // namespace velto::sales
