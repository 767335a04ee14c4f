#pragma once

#include <QDialog>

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
}

namespace velto::stock {

// "Upis ambalaže": ties a packaging kind to an article with the quantity
// that goes with one unit of it. The opener sets the article and shows it
// modally; "Prihvati" writes the tie and closes, also when the write
// failed (that is shown).
class NewArticlePackagingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewArticlePackagingDialog(QWidget *parent = nullptr);
    ~NewArticlePackagingDialog() override;

    int Artikal() const { return m_artikal; }
    void setArtikal(int artikal) { m_artikal = artikal; }

    kit::BoundCombo *const kindCombo; // packaging kind
    QPushButton *const newKindButton; // "..."
    QLineEdit *const quantityEdit;
    QLabel *const unitLabel; // unit of the kind
    QLabel *const priceLabel; // price of the kind
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    bool ProvjeriAmbalazu();
    void PrikaziPodatkeAmbalaze(const QVariant &sifra);
    void UpisiAmbalazuArtikla();
    void prihvati();

    int m_artikal = 0;
    double m_kolicina = 0;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const kindRows;
};

} // namespace velto::stock
