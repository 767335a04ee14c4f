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

// "Određivanje ograničenja izvještaja" of two reports it prints itself,
// for every article group (the group list left empty) or one: the stock
// on a day ("Stanje": the day alone) and the recapitulation of the
// articles sold on invoices ("Rekapitulacija": invoice numbers and a
// period). "..." adds a group, which can be chosen at once. "Prihvati"
// checks the dates (and the numbers of the recapitulation), hands the
// dates back as every limit dialog does and, once the dialog has closed,
// prints into a new window. IzvjestajOdustani stays -1 unless accepted.
class StockStateDialog : public LimitDialog
{
    Q_OBJECT
public:
    enum class Mode { Stanje, Rekapitulacija };
    // Adds a group in the new-group dialog over the parent.
    using NewGroup = std::function<void(QWidget *parent)>;

    StockStateDialog(Mode mode, NewGroup newGroup, QWidget *parent = nullptr);

    // The menus' call: the default period of the year (and the first and
    // the last invoice of book 1 of the warehouse), shown modally, then the
    // report when accepted.
    static void open(Mode mode, const NewGroup &newGroup, QWidget *parent = nullptr);

    std::optional<ArticleGroup> chosenGroup() const;
    // The report of the mode over the accepted limits.
    void print() const;

    kit::BoundCombo *const groupCombo;
    QPushButton *const newGroupButton;
    QLineEdit *const firstNumberEdit;
    QLineEdit *const lastNumberEdit;
    QLineEdit *const firstDateEdit;
    QLineEdit *const lastDateEdit;

protected:
    void handOver(const Limits &limits) override;

private:
    void loadGroups();

    const Mode m_mode;
    const NewGroup m_newGroup;
    QStandardItemModel *const m_groups;
    Limits m_accepted;
};

} // namespace velto::reports
