#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::stock {

// "Grupe artikla": the article groups with the margins proposed for their
// articles. A group that articles or price lists still name is not deleted.
class ArticleGroupListWindow : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit ArticleGroupListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    QLineEdit *const wholesaleMarginEdit;
    QLineEdit *const retailMarginEdit;

    // The menu item "Grupe artikala": the one window of the list.
    static void open();

protected:
    QVariant showEntryDialog() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
};

} // namespace velto::stock
