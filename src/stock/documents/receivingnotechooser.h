#pragma once

#include "reports/browser/postednumberchooser.h"

#include <array>

class QLabel;

namespace velto::stock {

// "Izbor primke": the posted receiving notes of the working warehouse and
// year, with the chosen note's date, supplier and supplier's document
// beside the list. What "Prihvati" does is the picker's own.
class ReceivingNoteChooser : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    QLabel *dateLabel;
    QLabel *supplierLabel;
    QLabel *documentLabel;
    QLabel *documentDateLabel;

protected:
    // The tops of the eight labels beside the list, as shares of the
    // height, captions and values in turn: date, supplier, supplier's
    // document, its date.
    ReceivingNoteChooser(QWidget *parent, const char *objectName, const std::array<double, 8> &labelTops);

    std::optional<kit::PagedList> pagedNumbers() const override;
    // The labels of the typed number; empty when it is no posted note.
    void showChosenNote() override;
};

} // namespace velto::stock
