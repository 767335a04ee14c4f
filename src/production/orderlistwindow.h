#pragma once

#include "stock/documents/describednumberchooser.h"

namespace velto::production {

struct OrderKind;

// The list of the posted work orders or rework orders of the working
// warehouse and year: the chosen one's date and description, and
// "Izbriši", which cancels it after a question, as if it had never been
// posted (a products' note already gone only when the user says so).
class OrderListWindow : public stock::DescribedNumberChooser
{
    Q_OBJECT
public:
    void deleteChoice() override;

protected:
    OrderListWindow(
        QWidget *parent, const char *objectName, const QString &caption, const QString &listTip, const OrderKind &kind);

    std::optional<kit::PagedList> pagedNumbers() const override;
    std::optional<Described> described(db::Database &db, int broj) override;

private:
    const OrderKind &m_kind;
};

} // namespace velto::production
