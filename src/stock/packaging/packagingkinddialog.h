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

// The entry of a packaging kind with a quantity, as the dialogs that tie
// packaging to an article and that return packaging at the till share it:
// the kinds by name with the chosen one's unit and price, the quantity
// (starting at 0) and "Prihvati" / "Odustani". "Prihvati" checks that a
// kind is chosen and the quantity is a number other than 0, then has the
// dialog write the entry and closes, also when the write failed (it shows
// why).
class PackagingKindDialog : public QDialog
{
    Q_OBJECT
public:
    ~PackagingKindDialog() override;

    kit::BoundCombo *const kindCombo; // packaging kind
    QPushButton *const newKindButton; // "..."
    QLineEdit *const quantityEdit;
    QLabel *const unitLabel; // unit of the kind
    QLabel *const priceLabel; // price of the kind
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

protected:
    PackagingKindDialog(const QString &objectName, const QString &caption, QWidget *parent);

    // Writes the checked entry on the dialog's connection; a failure is
    // shown by the dialog.
    virtual void write(db::Database &db, int ambalaza, double kolicina) = 0;

private:
    void readKinds();
    // "...": a new kind through "Upis nove ambalaže", then the kinds again.
    void addKind();
    bool ProvjeriAmbalazu();
    void PrikaziPodatkeAmbalaze(const QVariant &sifra);
    void prihvati();

    double m_kolicina = 0;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const kindRows;
};

} // namespace velto::stock
