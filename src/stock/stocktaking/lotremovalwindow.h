#pragma once

#include "stock/documents/stockdocumentwindow.h"

class QCheckBox;
class QPushButton;

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

struct RemovalKind;
struct RemovalHeader;

// The window of a write-off, a stock removal or a return to a supplier:
// one component in two configurations. A new document (one default
// instance) gathers lines through its line dialog and posts them; a posted
// one (a new instance per opening, Tag "ISPRAVAK") shows its lines
// read-only, stores a changed date, description or supplier at once and
// prints. A return names its supplier before its lines are entered.
class LotRemovalWindow : public StockDocumentWindow
{
    Q_OBJECT
public:
    // What tells the two configurations apart besides the kind.
    struct Texts
    {
        const char *objectName;
        const char *caption;
        const char *numberLabel;
        const char *dateTip; // none when null
        const char *printTip;
        const char *entryTip;
        const char *postTip;
        const char *lineDialogName;
        const char *lineAcceptTip;
        const char *newQuery; // the stored query of the lines being entered
        const char *postedQuery; // of a posted document's lines
        const char *postedNumberParameter;
        void (*print)(int skladiste, int broj, int odrediste);
    };

    LotRemovalWindow(const RemovalKind &kind, const Texts &texts, QWidget *parent = nullptr);

    const RemovalKind &kind() const { return m_kind; }
    const Texts &texts() const { return m_texts; }

    // Shows a posted document for correction.
    void showPostedDocument(int broj, const RemovalHeader &header);

    // The grid shows the lines anew, each column as wide as it was.
    void refreshLines();

    kit::BoundCombo *supplierCombo = nullptr; // DBCombo1, of a kind that names a supplier
    QLineEdit *descriptionEdit;
    QPushButton *entryButton;
    QPushButton *deleteButton;
    QPushButton *postButton;
    QPushButton *printButton;
    QCheckBox *printCheck;

private:
    void checkNumber();
    void checkDate();
    void writeDescription();
    void writeSupplier();
    void enterLines();
    void deleteLine();
    void post();
    void print();

    const RemovalKind &m_kind;
    const Texts &m_texts;
};

} // namespace velto::stock
