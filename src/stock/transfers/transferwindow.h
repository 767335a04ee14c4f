#pragma once

#include "core/itemgridbinding.h"
#include "kit/documentwindow.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::stock {

struct TransferCorrection;
struct TransferTarget;

// "Međuskladišnica": the inter-warehouse transfer window, a new instance
// for every correction.
class TransferWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit TransferWindow(QWidget *parent = nullptr);

    // Shows a posted transfer for correction: its lines, number and target
    // warehouse locked, "Proknjiži" and "Uč. sklad." off, printing offered,
    // a changed date written into the transfer.
    void ispravak(const TransferCorrection &c);

    // A new transfer of the program's warehouse and year under its
    // multiuser code: the proposed number, today's date, the other
    // warehouses as targets, the lines the code holds and their total.
    // "Proknjiži" comes on once lines were added.
    void novaMeduskladisnica();

    // "Upis": with a target warehouse chosen, the line dialog.
    void upis();

    // "Proknjiži": posts the new transfer and closes the window; a number
    // another user took meanwhile is replaced and told.
    void proknjizi();

    // "...": the new-warehouse dialog, then the targets read again so that
    // a new warehouse can be chosen.
    void novoSkladiste();

    // "Ispis" of a posted transfer: with prices or quantities only, in a
    // preview window.
    void ispis();

    // "Brisanje": the chosen line goes; a posted one after a question,
    // with its goods back on the source lot and off the target note.
    void brisanje();

    // "Uč. sklad.": every lot of the warehouse into the new transfer.
    void ucitajSkladiste();

    // "Uč. primku": with a target warehouse chosen and a transfer number
    // typed, the picker of the working warehouse's receiving notes fills
    // the transfer; the number can no longer be changed.
    void ucitajPrimku();

    // The transfer a picker fills; nothing while the number field holds no
    // transfer number.
    std::optional<TransferTarget> transferTarget() const;

    // After a dialog wrote lines: the total, "Proknjiži" of a new
    // transfer, and the lines read again in the columns' widths.
    void stavkeUpisane();

    // The total of a new transfer's lines in the currency format; 0 when
    // it cannot be read.
    void ZBROJI_UKUPNO_STAVKE_MEDUSKLADISNICE_PRIVREMENO();

private:
    void refreshLines();
    bool targetChosen();
    void readTargets();
    void numberLeft();
    void deleteLine(bool asked);
    // The grid changes a line's ordinal number and nothing else.
    bool writeLineNumber(int row, int column, const QString &typed);

    int m_skladiste = 0;
    int m_godina = 0;
    core::ItemBinding m_lines;
    QSqlQueryModel *itemRows;
    QSqlQueryModel *warehouseRows;
    QLineEdit *numberEdit;
    QLineEdit *dateEdit;
    kit::BoundCombo *warehouseCombo;
    kit::BoundGrid *itemGrid;
    QPushButton *postButton;
    QPushButton *addButton;
    QPushButton *loadReceivingNoteButton;
    QPushButton *deleteButton;
    QPushButton *loadWarehouseButton;
    QPushButton *printButton;
    QPushButton *newWarehouseButton;
    QCheckBox *printCheck;
    QLabel *totalLabel;
};

} // namespace velto::stock
