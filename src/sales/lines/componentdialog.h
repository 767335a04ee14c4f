#pragma once

#include "production/billdialogs.h"
#include "sales/lines/compositeline.h"

namespace velto::sales {

class CompositeLineDialog;

// "Upis artikla" of the composite-line dialog: a component with its
// quantity for the one sale, added to that dialog's components; nothing
// is written to the company.
class ComponentDialog : public production::BillArticleDialog
{
    Q_OBJECT
public:
    explicit ComponentDialog(CompositeLineDialog &opener);

    QLineEdit *const quantityEdit; // Text1

private:
    void write() override;
    void readWindow() override;

    CompositeLineDialog &m_opener;
    SastavniDio m_dio;
};

} // namespace velto::sales
