#pragma once

#include "sales/invoices/cancellationlist.h"
#include "stock/documents/describednumberchooser.h"

namespace velto::sales {

// "Izbor storno dokumenta": the cancellations of the working warehouse and
// year by their ordinal, the chosen one's date and description beside the
// list. "Prihvati" prints the chosen cancellation again in a new preview
// and closes the list. The list stands beside the main window, not modal,
// and stays open while the user works elsewhere.
class CancellationListWindow : public stock::DescribedNumberView
{
    Q_OBJECT
public:
    explicit CancellationListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Storno dokumenti": the one list, its rows read anew
    // each time and brought to the front.
    static void showList();

    // The rows read again with the first of them chosen; false, once told,
    // when they cannot be read.
    bool readRows();

    // "Prihvati", Enter and a double click: the cancellation the labels
    // show, the first one until another is chosen, is previewed; the list
    // closes in every case.
    void acceptChoice() override;

protected:
    QList<int> numbers(db::Database &db) override;
    // Also makes the row of the ordinal the chosen one.
    std::optional<Described> described(db::Database &db, int rbr) override;

private:
    QList<StornoDokument> m_rows;
    qsizetype m_chosen = -1;
};

} // namespace velto::sales
