#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::stock {

// "Grupe artikla": the article groups with the margins proposed for their
// articles. A group that articles or price lists still name is not deleted.
class Form9 : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit Form9(QWidget *parent = nullptr);

    QLineEdit *const Text2; // name
    QLineEdit *const Text3; // wholesale margin
    QLineEdit *const Text4; // retail margin

    // The menu item "Grupe artikala": the one window of the list.
    static void Sifarnici_grupe_artikala_Click();

protected:
    QVariant showEntryDialog() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
};

} // namespace velto::stock
