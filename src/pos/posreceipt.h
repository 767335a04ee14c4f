#pragma once

#include "pos/posprinter.h"
#include "pos/receipttext.h"

#include <QString>

class QWidget;

namespace velto {
struct ProgramState;
}
namespace velto::db {
class Database;
}

// Printing a posted retail receipt on the POS printer: the cash drawer
// first when asked, then the receipt's text through pos.txt, and the
// company's additional text on the customer display.
namespace velto::pos {

struct PosReceiptPrint
{
    PosReceiptKey key;
    bool otvoriLadicu = false;
    QString drawerHexCode;
    PosReceiptSettings text;
    PosPrinterSettings printer;
    QString folder; // where pos.txt is written
};

// The receipt's text settings as the program state sets them up.
PosReceiptSettings posReceiptSettings(const ProgramState &state);

// The print of a receipt as the program state sets it up, pos.txt in the
// program's data folder.
PosReceiptPrint posReceiptPrint(const ProgramState &state, const PosReceiptKey &key, bool otvoriLadicu);

// Prints the receipt. Every failure is shown here (a print failure with
// posPrintFailedMessage) and none reaches the caller, so that a posting
// already made stands whatever the printer does. A failure before the text
// is complete (no receipt, a row it names missing, a wrong drawer code, a
// port that cannot be written) sends nothing and leaves the display as it
// was.
void IspisPosRacuna(QWidget *parent, db::Database &db, const PosReceiptPrint &print);

} // namespace velto::pos
