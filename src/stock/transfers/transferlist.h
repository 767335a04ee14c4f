#pragma once

#include "reports/browser/postednumberchooser.h"

class QLabel;

namespace velto::stock {

// "Izbor međuskladišnice": the posted transfers of the working warehouse
// and year by number, the chosen one's date and target warehouse; it opens
// the chosen transfer for correction, cancels it, or shows all of them as
// a table in the document browser.
class TransferListWindow : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    explicit TransferListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Međuskladišnice" of the main menu.
    static void showList();

    QLabel *dateLabel;
    QLabel *targetLabel;
    QPushButton *deleteButton;
    QPushButton *tableButton;

    // "Prihvati", Enter and a double click: the transfer opens for
    // correction and the list closes.
    void acceptChoice() override;
    // "Izbriši": after a question the transfer is cancelled; the list is
    // read again.
    void izbrisi();
    // "Tablično": the transfers with their values in the document browser;
    // the list closes.
    void tablicno();

protected:
    std::optional<kit::PagedList> pagedNumbers() const override;
    void showChosenNote() override;
};

} // namespace velto::stock
