/*
 * Reads the lowest and highest wholesale invoice number of the current warehouse and year, lets
 * the user change that range, and passes it on with a callback that prints a single number.
 */
#include "reports/prints/wholesaleinvoicerange.h"

#include "core/firstlastnumbers.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "reports/limits/numberrangedialog.h"
#include "reports/prints/invoiceprint.h"
#include "reports/prints/retailinvoicerange.h"
#include "state/programstate.h"

namespace velto::reports {

void IspisVeleprodajnihRacunaOdDo(QWidget *parent)
{
    kit::setStatusText(QStringLiteral(" Ispis računa od-do"));
    const ProgramState &s = state();
    // Warehouse and year are copied before the dialog opens, so the numbers offered and the
    // invoices printed belong to the same pair.
    const int skladiste = s.SifraSkladista;
    const int godina = s.GodinaKnjizenja;
    int od = 0;
    int doBroja = 0;
    try {
        // The database object lives only in this block, so it is gone before the dialog waits for
        // the user.
        db::Database db(s.PutanjaBaze);
        const QString vrsta = QStringLiteral("Veleprodajni račun");
        od = core::PrviBrojDokumenta(db, skladiste, godina, vrsta);
        doBroja = core::ZadnjiBrojDokumenta(db, skladiste, godina, vrsta);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    const std::optional<std::pair<int, int>> range = NumberRangeDialog::ask(parent, od, doBroja);
    if (!range)
        return;
    constexpr int knjiga = 1;
    constexpr int printer = 1;
    printInvoiceRange(parent, skladiste, knjiga, godina, range->first, range->second,
                      [&](int broj) { IspisRacuna(skladiste, knjiga, godina, broj, printer); });
}

} // namespace velto::reports
