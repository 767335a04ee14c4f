/*
 * Passes the checked kind and quantity from the base dialog on to upisiAmbalazuArtikla, for the
 * article last given to setArtikal, 0 until then.
 */
#include "stock/packaging/newarticlepackagingdialog.h"

#include "stock/packaging/articlepackaging.h"

namespace velto::stock {

NewArticlePackagingDialog::NewArticlePackagingDialog(QWidget *parent)
    : PackagingKindDialog(QStringLiteral("Form185"), QStringLiteral("Upis ambalaže"), parent)
{ }

void NewArticlePackagingDialog::write(db::Database &db, int ambalaza, double kolicina)
{
    upisiAmbalazuArtikla(db, m_artikal, ambalaza, kolicina);
}

} // namespace velto::stock
