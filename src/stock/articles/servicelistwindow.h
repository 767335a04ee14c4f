#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::stock {

class UslugeArtikliModel;

// "Usluge": the services, edited in place. A service that an invoice line
// names is not deleted. With the company setting "Specifikacije usluga"
// on, it also keeps the articles that one unit of the chosen service
// consumes.
class ServiceListWindow : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit ServiceListWindow(QWidget *parent = nullptr);
    ~ServiceListWindow() override;

    QLineEdit *const nameEdit;
    QLineEdit *const unitEdit;
    QLineEdit *const priceEdit; // price without tax
    QLineEdit *const priceWithTaxEdit; // price with tax, not stored
    kit::BoundCombo *const taxGroupCombo;
    QPushButton *const newTaxGroupButton; // "..."
    QLabel *const durationCaption;
    QLineEdit *const durationEdit; // duration in minutes
    kit::BoundGrid *const articleGrid; // the articles of the current service
    QPushButton *const addArticleButton; // "Upis"
    QPushButton *const deleteArticleButton; // "Izbriši" of the articles

    // The code (SIFRA) of the current service; invalid while the list is
    // empty.
    QVariant currentService() const;
    // Reads the articles of the current service into the grid again, its
    // first row marked; throws db::DbError.
    void readServiceArticles();

    // The menu item "Usluge": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void rowChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readTaxGroups();
    // The stored tax group of the service shown in the combo; its rate,
    // none when the code names no group.
    std::optional<double> showTaxGroup();
    void priceLeft();
    void priceWithTaxLeft();
    void novaGrupaPoreza();
    void upisArtikla();
    void izbrisiArtikal();

    QSqlQueryModel *const taxGroupRows;
    UslugeArtikliModel *const articleRows;
};

} // namespace velto::stock
