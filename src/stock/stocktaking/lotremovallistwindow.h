#pragma once

#include "stock/documents/describednumberchooser.h"

#include <functional>
#include <optional>

namespace velto::stock {

class LotRemovalWindow;
struct RemovalKind;

// "Rashodi" and "Odjave": the posted write-offs or stock removals of the
// working warehouse and year by number, the chosen one's date and
// description beside them. "Prihvati" opens the document for correction in
// a window of its own; "Izbriši" deletes it as if it had never been
// posted.
class LotRemovalListWindow : public DescribedNumberChooser
{
    Q_OBJECT
public:
    struct Texts
    {
        const char *objectName;
        const char *caption;
        const char *listTip;
        const char *acceptTip;
        const char *deleteTip;
    };

    static const Texts writeOffs;
    static const Texts stockRemovals;
    static const Texts supplierReturns;

    LotRemovalListWindow(const RemovalKind &kind, const Texts &texts, std::function<LotRemovalWindow *()> makeWindow,
        QWidget *parent = nullptr);

    // The menu items "Rashodi", "Odjave" and "Povratnice dobavljačima".
    static void showWriteOffs();
    static void showStockRemovals();
    static void showSupplierReturns();

    void acceptChoice() override;
    void deleteChoice() override;

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    std::optional<Described> described(db::Database &db, int broj) override;

private:
    const RemovalKind &m_kind;
    std::function<LotRemovalWindow *()> m_makeWindow;
};

} // namespace velto::stock
