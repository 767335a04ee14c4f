/*
 * Copies what a receipt print needs out of the program state, then carries the print out. The
 * drawer codes and the receipt text are prepared in one guarded step, and the display and the
 * printer follow only when that step succeeds.
 */
#include "pos/posreceipt.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/customerdisplay.h"
#include "pos/posdevice.h"
#include "state/devicesettings.h"
#include "state/programstate.h"

namespace velto::pos {

PosReceiptSettings posReceiptSettings(const ProgramState &state)
{
    PosReceiptSettings s;
    s.sifraSkladista = state.SifraSkladista;
    s.ispisVremena = state.IspisVremenaNaPosRacunu;
    s.dodatniTekst = state.DodatniTekst;
    s.podnozje = state.PodnozjePosRacuna;
    s.lineFeedNumber = state.PosPrinterLineFeedNumber;
    s.codePage = state.PosCodePage;
    return s;
}

PosReceiptPrint posReceiptPrint(const ProgramState &state, const PosReceiptKey &key, bool otvoriLadicu)
{
    PosReceiptPrint p;
    p.key = key;
    p.otvoriLadicu = otvoriLadicu;
    p.drawerHexCode = state.PosPrinterCashDrawerHexCode;
    p.text = posReceiptSettings(state);
    p.printer = posPrinterSettings(state);
    p.folder = posFolder();
    return p;
}

void IspisPosRacuna(QWidget *parent, db::Database &db, const PosReceiptPrint &print)
{
    // The drawer's codes and the text go to the port as one print.
    PosDevice device(print.printer.port);
    try {
        // Ends with the try block, so the busy cursor is gone before the handler opens its
        // message.
        kit::BusyCursor busy;
        if (print.otvoriLadicu)
            device.write(codeSequence(print.drawerHexCode));
        writePosFile(print.folder, tekstPosRacuna(db, print.key, print.text));
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    // Reached only with pos.txt written. The same device goes on to the file print, which keeps
    // the drawer codes ahead of the text.
    IspisNaDisplejKupca(parent, print.text.dodatniTekst, QString());
    PosIspisDatoteke(parent, print.folder, print.printer, &device);
}

} // namespace velto::pos
