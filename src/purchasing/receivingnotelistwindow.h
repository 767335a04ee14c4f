#pragma once

#include "stock/documents/receivingnotechooser.h"

class QPushButton;

namespace velto::purchasing {

// "Izbor primke": the posted receiving notes of the working warehouse and
// year by number, the chosen note's header, and the commands on it. It is
// modal over the main window and closes when another window of the
// program takes the activation.
class ReceivingNoteListWindow : public stock::ReceivingNoteChooser
{
    Q_OBJECT
public:
    explicit ReceivingNoteListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Primke" of the main menu.
    static void showList();

    QPushButton *stornoButton;
    QPushButton *deleteButton;
    QPushButton *tableButton;

    // "Prihvati": the chosen note opens for correction and the list closes.
    void acceptChoice() override;
    // "Storno": the chosen note, after a question, posted again in minus
    // under a new number; the list stays open as it was.
    void cancelChoice();
    // "Izbriši": the chosen note deleted, after a question; the list is
    // read again.
    void deleteChoice();
    // "Tablično": every note of the warehouse and year with the sums of its
    // lines, in a new document browser; the list closes.
    void showTable();
};

} // namespace velto::purchasing
