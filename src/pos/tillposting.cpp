// The till's posting key: the receipt is posted in one transaction, then
// the customer sees the amount, a retail receipt is paid and the till
// starts the next receipt.
#include "pos/tillwindow.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/customerdisplay.h"
#include "pos/receiptpaymentdialog.h"
#include "pos/posreceipt.h"
#include "pos/receiptposting.h"
#include "pos/tillheader.h"
#include "pos/tilllines.h"
#include "reports/prints/invoiceprint.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace velto::pos {

ReceiptPosting TillWindow::posting() const
{
    const ProgramState &s = state();
    ReceiptPosting p = ReceiptPosting::of(receipt());
    p.multiuserProizvodnje = s.MultiuserSifraProizvodnje;
    p.skladisteRadnihNaloga = s.SifraSkladistaRadnihNaloga;
    p.multiuserRadniNalog = m_codes.radniNalog;
    p.kupac = m_sifraPartnera;
    p.korisnik = s.Korisnik;
    p.skladisnaMetoda = s.SkladisnaMetoda;
    p.naknadnoSkidanje = s.NaknadnoSkidanjeArtikalaPos;
    p.sumiranje = s.SumiranjeMaloprodajnihRacuna;
    p.debugMode = s.DebugMode;
    return p;
}

void TillWindow::proknjiziRacun()
{
    try {
        if (!imaStavkiRacuna(database(), m_codes.racun))
            return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // A failed posting leaves the till as it was: lines, number, customer.
    const ReceiptPosting p = posting();
    int broj = 0;
    try {
        kit::BusyCursor busy;
        db::Transaction transaction(database());
        broj = KnjiziRacunBlagajne(database(), p);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        focusScanField();
        return;
    }
    IspisNaDisplejKupca(this, QStringLiteral("Za platiti:"), amountLabel->text());
    // Only a retail receipt is paid at once; the posting stands either way.
    if (p.uvjetProdaje == 1)
        platiRacun(this, { broj, tillBook, p.datum, p.kupac, core::round2(m_iznos), m_iznos });
    const ProgramState &s = state();
    if (printCheck->isChecked()) {
        if (s.PosPrinter)
            IspisPosRacuna(this, database(),
                posReceiptPrint(s, { p.sumiraSe(), p.skladiste, tillBook, p.godina, broj }, s.PosPrinterCashDrawer));
        // Without the POS printer the receipt goes to the printer as an
        // invoice. A summed receipt is no invoice until it is summed up: the
        // invoice report, which reads invoices only, would find nothing.
        else if (!p.sumiraSe())
            reports::IspisRacuna(p.skladiste, tillBook, p.godina, broj, 1);
    }
    pripremiSljedeciRacun();
}

// The receipt is posted: whatever fails here is told and the rest of the
// reset still runs.
void TillWindow::pripremiSljedeciRacun()
{
    kit::BusyCursor busy;
    const ProgramState &s = state();
    const auto step = [this](const auto &action) {
        try {
            action();
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    };
    step([&] { ObrisiPrivremeneRacune(database(), s.MultiuserSifra); });
    OsvjeziStavke();
    step([&] {
        m_sifraPartnera = kupacUMaloprodaji(database());
        customerCombo->setBoundValue(m_sifraPartnera);
    });
    m_uvjetProdaje = 1;
    termsCombo->setBoundValue(1);
    step([&] { numberEdit->setText(QString::number(nextRetailNumber())); });
    termsCombo->setEnabled(true);
    clearEntryLine();
    ZbrojiUkupno();
    IspisNaDisplejKupca(this, QStringLiteral("Dobro došli"), QStringLiteral("Welcome"));
    // Whatever had the focus when F12 was pressed, the next customer's first
    // scan goes where scans go.
    focusScanField();
}

} // namespace velto::pos
