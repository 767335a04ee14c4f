#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QStandardItemModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::menus {

// An article's stock in a warehouse valued by its lots and by its card.
struct PurchaseValueRow
{
    int skladiste = 0;
    int artikal = 0;
    QString naziv;
    double nabaveNIznos = 0;  // purchase value per lots
    double karticaNIznos = 0; // purchase value per article card
    double nabaveIznos = 0;   // selling value per lots
    double karticaIznos = 0;  // selling value per article card
};

// Every warehouse's articles of the year, lots beside cards.
QList<PurchaseValueRow> ProvjeraNabavnihVrijednosti(db::Database &db, int godina);

// Recomputes the purchase prices of one article over the year, in a
// transaction of its own.
void SrediNabavneCijeneArtikla(db::Database &db, int skladiste, int godina, int artikal);

// Recomputes every row whose two purchase values differ; a row that fails
// is passed over. Returns what failed, one text a row.
QStringList SrediNabavneCijene(db::Database &db, int godina, const QList<PurchaseValueRow> &rows);

// "Provjera": the rows above, "Sredi nabavne" for every row that differs,
// a double-click for the row alone. Shown modally by "Administracija".
class PurchaseValueCheckWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PurchaseValueCheckWindow(QWidget *parent = nullptr);

    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const repairButton; // Command1 "Sredi nabavne"

    const QList<PurchaseValueRow> &rows() const { return m_rows; }
    // Recomputes the row, after the question.
    void repairRow(int row);

private:
    void repairAll();
    bool confirmed();

    QList<PurchaseValueRow> m_rows;
    QStandardItemModel *const m_model;
};

} // namespace velto::menus
