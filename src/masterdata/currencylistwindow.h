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
class Form132 : public CodeListWindow
{
    Q_OBJECT
public:
    explicit Form132(QWidget *parent = nullptr);

    QLineEdit *const Text1;
    kit::BoundGrid *const DBGrid1;
    TecajeviModel *const Data2;

    // The grid's caption: "Tečaj " and the currency's name.
    QString gridCaption() const;

    // The menu item "Valute": the one window of the list.
    static void Sifarnici_valute_Click();

protected:
    std::optional<QString> refusedDeletion() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void showEntryDialog() override;
    void rowChanged() override;

private:
    QLabel *const m_caption;
};

} // namespace velto::masterdata
