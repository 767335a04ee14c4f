#pragma once

#include "stock/documents/stockdocumentwindow.h"
#include "stock/notes/stocknotes.h"

class QCheckBox;
class QPushButton;

namespace velto::stock {

// The window of an issue or return note. A new note (one window per kind,
// reused by every opening) is written line by line through the line
// dialog and posted; a posted note opens in a window of its own for
// correction, where only its date and description change, each written
// into the header as the field is left, and it can be printed.
class StockNoteWindow : public StockDocumentWindow
{
    Q_OBJECT
public:
    StockNote kind() const { return m_kind; }

    QLineEdit *const descriptionEdit; // Text3
    QPushButton *const entryButton; // Command2 "Upis"
    QPushButton *const deleteLineButton; // Command6 "Brisanje"
    QPushButton *const postButton; // Command1 "Proknjiži"
    QPushButton *const printButton; // Command4 "Ispis"
    QCheckBox *const printCheck; // Check1 " Ispis dokumenta"

    // The number under which the note is being posted.
    int KnjizeniBroj() const { return m_knjizeniBroj; }

    // A posted note in a new window of its kind, for correction; a number
    // without a posted note opens nothing ("Ne postoji proknjižena ...").
    static StockNoteWindow *otvoriZaIspravak(StockNote kind, int broj);

    // The line dialog added a line: the grid shows it, posting is offered.
    void lineAdded();

    void post();
    void deleteLine();
    // The print menu of a posted note; its items print to a preview.
    void showPrintMenu();

protected:
    StockNoteWindow(
        StockNote kind, const QString &objectName, const QString &caption, const QString &numberLabel, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

private:
    void enterLine();
    void leaveNumber();
    void leaveDate();
    void leaveDescription();
    void showCorrection(int broj, const NoteHeader &header);

    StockNote m_kind;
    int m_knjizeniBroj = 0;
};

} // namespace velto::stock
