#pragma once

#include "stock/packaging/documentpackaging.h"
#include "stock/packaging/packagingkinddialog.h"

namespace velto::stock {

// "Povrat ambalaže": packaging a customer brings back, written as one
// packaging line of the open document with the quantity negated ('AMP'),
// at the next line number. "Odustani" writes nothing.
class PackagingReturnDialog : public PackagingKindDialog
{
    Q_OBJECT
public:
    PackagingReturnDialog(const DocumentLines &lines, QWidget *parent = nullptr);

private:
    void write(db::Database &db, int ambalaza, double kolicina) override;

    DocumentLines m_lines;
};

} // namespace velto::stock
