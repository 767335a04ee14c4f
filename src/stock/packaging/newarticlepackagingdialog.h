#pragma once

#include "stock/packaging/packagingkinddialog.h"

namespace velto::stock {

// "Upis ambalaže": ties a packaging kind to an article with the quantity
// that goes with one unit of it. The opener sets the article and shows it
// modally; "Prihvati" writes the tie and closes, also when the write
// failed (that is shown).
class NewArticlePackagingDialog : public PackagingKindDialog
{
    Q_OBJECT
public:
    explicit NewArticlePackagingDialog(QWidget *parent = nullptr);

    int Artikal() const { return m_artikal; }
    void setArtikal(int artikal) { m_artikal = artikal; }

private:
    void write(db::Database &db, int ambalaza, double kolicina) override;

    int m_artikal = 0;
};

} // namespace velto::stock
