#pragma once

#include "masterdata/codelistwindow.h"

class QLabel;

namespace velto::kit {
class BoundGrid;
}

namespace velto::masterdata {

class TecajeviModel;

// "Valute": the company's currencies, renamed in place, and beside the
// list the grid of the chosen currency's rates day by day, in which rates
// are changed and new days typed.
class CurrencyListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit CurrencyListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    kit::BoundGrid *const rateGrid;
    TecajeviModel *const rates;

    // The grid's caption: "Tečaj " and the currency's name.
    QString gridCaption() const;

    // The menu item "Valute": the one window of the list.
    static void open();

protected:
    std::optional<QString> refusedDeletion() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    QVariant showEntryDialog() override;
    void rowChanged() override;

private:
    QLabel *const m_caption;
};

} // namespace velto::masterdata
