#pragma once

#include "reports/limits/reportlimitskit.h"
#include "reports/prints/stockstateprints.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QStandardItemModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::reports {

// What the stock dialog accepted: the group chosen, none for every group,
// and the limits (of the stock on a day the last date alone).
struct StockStateChoice
{
    std::optional<ArticleGroup> grupa;
    ArticleRecapLimits limits;
};

// "Određivanje ograničenja izvještaja" of two reports, for every article
// group (the group list left empty) or one: the stock on a day ("Stanje":
// the day alone) and the recapitulation of the articles sold on invoices
// ("Rekapitulacija": invoice numbers and a period). "..." adds a group,
// which can be chosen at once. "Prihvati" checks the dates (and the
// numbers of the recapitulation) and hands them back.
class StockStateDialog : public LimitDialog
{
    Q_OBJECT
public:
    enum class Mode { Stanje, Rekapitulacija };
    // Adds a group in the new-group dialog over the parent.
    using NewGroup = std::function<void(QWidget *parent)>;

    StockStateDialog(Mode mode, NewGroup newGroup, QWidget *parent = nullptr);

    // The default period of the year (and the first and the last invoice
    // of book 1 of the warehouse), shown modally; what was accepted, none
    // when cancelled.
    static std::optional<StockStateChoice> ask(Mode mode, const NewGroup &newGroup, QWidget *parent = nullptr);

    std::optional<ArticleGroup> chosenGroup() const;

    kit::BoundCombo *const groupCombo;
    QPushButton *const newGroupButton;
    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
    QLineEdit *const firstDateEdit;
    QLineEdit *const lastDateEdit;

private:
    void loadGroups();

    const NewGroup m_newGroup;
    QStandardItemModel *const m_groups;
};

} // namespace velto::reports
