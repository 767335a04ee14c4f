/*
 * Passes the checked entry on to UpisiPovratAmbalaze, for the document described by the copy of
 * the constructor's lines argument held in m_lines.
 */
#include "stock/packaging/packagingreturndialog.h"

#include "stock/packaging/packagingreturn.h"

namespace velto::stock {

PackagingReturnDialog::PackagingReturnDialog(const DocumentLines &lines, QWidget *parent)
    : PackagingKindDialog(QStringLiteral("Form186"), QStringLiteral("Povrat ambalaže"), parent)
    , m_lines(lines)
{ }

void PackagingReturnDialog::write(db::Database &db, int ambalaza, double kolicina)
{
    UpisiPovratAmbalaze(db, m_lines, ambalaza, kolicina);
}

} // namespace velto::stock
