#include "reports/prints/retailinvoicerange.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/prints/invoiceprint.h"
#include "state/programstate.h"

#include <QLineEdit>

namespace velto::reports {

namespace {

constexpr int knjigaMaloprodaje = 1;
constexpr int printer = 1;

} // namespace

void fillRetailInvoiceRange(ReportLimitsDialog &dialog)
{
    dialog.presetRange(QStringLiteral("Maloprodajni račun"));
}

void forEachNumber(int od, int doBroja, const std::function<void(int)> &print)
{
    for (qint64 broj = od; broj <= doBroja; ++broj)
        print(int(broj));
}

void IspisMaloprodajnihRacunaOdDo(const PosInvoicePrint &posPrint, QWidget *parent)
{
    kit::setStatusText(QStringLiteral(" Ispis maloprodajnih računa od - do"));
    try {
        ReportLimitsDialog dialog(parent);
        fillRetailInvoiceRange(dialog);
        // The dates only pass its check.
        dialog.hideDates();
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    const ProgramState &s = state();
    if (s.IzvjestajBrojOd == -1 && s.IzvjestajBrojDo == -1)
        return;
    kit::BusyCursor busy;
    const int skladiste = s.SifraSkladista;
    const int godina = s.GodinaKnjizenja;
    const bool posPrinter = s.PosPrinter;
    forEachNumber(s.IzvjestajBrojOd, s.IzvjestajBrojDo, [&](int broj) {
        if (posPrinter)
            posPrint(skladiste, godina, broj);
        else
            IspisRacuna(skladiste, knjigaMaloprodaje, godina, broj, printer);
    });
}

} // namespace velto::reports
