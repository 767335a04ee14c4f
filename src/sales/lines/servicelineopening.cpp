/*
 * Gathers what a sales document window shows into a target, runs the modal service-line dialog on
 * it and, once that is accepted, reads the lines and totals back into the window. The same target
 * serves the dialog and the later display, so both address one document. Its correction flag
 * decides whether temporary or posted lines are read.
 */
#include "sales/lines/servicelineopening.h"

#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "kit/totallabels.h"
#include "sales/correction/salescorrection.h"
#include "sales/lines/servicelinedialog.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "stock/engine/customerprice.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

namespace {

// A delivery note has no book.
int bookOf(const SalesDocumentWindow &window)
{
    // Only an empty book on an Otpremnica becomes 0; a filled one is read as a number like that of
    // the other document types.
    if (window.TipDokumenta == u"Otpremnica" && window.bookCombo->boundText().isEmpty())
        return 0;
    return core::wholeNumber(window.bookCombo->boundText());
}

ServiceLineTarget targetOf(const SalesDocumentWindow &window)
{
    ServiceLineTarget t;
    t.caption = window.windowTitle();
    t.uvjetNaziv = window.conditionCombo->currentText();
    t.vrijednostDokumenta = window.valueLabel->text();
    t.ispravak = window.isCorrection();
    t.posted = postedKind(window);
    t.document = { window.SkladisteRacuna, bookOf(window), window.Godina,
        core::wholeNumber(window.numberEdit->text()), window.MultiuserRacun };
    return t;
}

// An Otpremnica is summed without the book, as its key has none. Ponuda leaves the switch for the
// final return, so every path yields totals.
core::SalesTotals postedTotals(db::Database &db, core::SalesDocument kind, const stock::DocumentLines &d)
{
    switch (kind) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        return core::ZbrojRacuna(db, d.skladiste, d.ira, d.godina, d.brojRacuna, kind);
    case core::SalesDocument::Predracun:
        return core::ZbrojPredracuna(db, d.skladiste, d.ira, d.godina, d.brojRacuna);
    case core::SalesDocument::Otpremnica:
        return core::ZbrojOtpremnice(db, d.skladiste, d.godina, d.brojRacuna);
    case core::SalesDocument::Ponuda:
        break;
    }
    return core::ZbrojPonude(db, d.skladiste, d.ira, d.godina, d.brojRacuna);
}

// The grid's column widths stay as the user left them.
void showServiceLines(SalesDocumentWindow &window, const core::ItemBinding &binding)
{
    // The widths are read before the new binding replaces the columns, and are put back by
    // position. The smaller count bounds the loop: with 8 saved widths and 10 new columns, the
    // first 8 are restored.
    QHeaderView *header = window.serviceGrid->horizontalHeader();
    QList<int> widths;
    for (int column = 0; column < header->count(); ++column)
        widths << header->sectionSize(column);
    window.bindLines(core::SalesLines::Usluge, binding);
    for (int column = 0; column < std::min(int(widths.size()), header->count()); ++column)
        header->resizeSection(column, widths[column]);
}

void showWritten(SalesDocumentWindow &window, const ServiceLineTarget &target)
{
    db::Database &db = window.database();
    if (!target.ispravak) {
        // Temporary lines are found by the multiuser number alone, while posted ones need
        // warehouse, book, year and document number.
        showServiceLines(window, privremeneStavke(core::SalesLines::Usluge, target.document.multiuser, priceRights()));
        window.postButton->setEnabled(true);
        kit::showSalesTotals(
            window.totalLabels(), [&] { return core::ZbrojPrivremenogRacuna(db, target.document.multiuser); },
            state().DozvoljenaPromjenaCijene, kit::KeepTotal::InTag);
        return;
    }
    // Under correction the target must hold a posted kind, since it is read here without a test.
    const core::SalesDocument kind = *target.posted;
    const stock::DocumentLines &d = target.document;
    showServiceLines(window,
        core::postedSalesLines(kind, core::SalesLines::Usluge, { d.skladiste, d.ira, d.godina, d.brojRacuna },
            priceRights()));
    kit::showSalesTotals(
        window.totalLabels(), [&] { return postedTotals(db, kind, d); }, state().DozvoljenaPromjenaCijene);
}

} // namespace

void openServiceLineDialog(SalesDocumentWindow &window)
{
    try {
        const ServiceLineTarget target = targetOf(window);
        ServiceLineDialog dialog(window.database(), target, &window);
        // A customer with no discount on record gets 0, so the field holds a number.
        dialog.setDiscount(
            core::formatNumber(
                stock::RabatKupca(window.database(), window.customerCombo->boundValue()).value_or(0), QString()));
        if (dialog.exec() != QDialog::Accepted)
            return;
        showWritten(window, target);
    } catch (const Error &error) {
        // Errors from reading the target, the dialog's setup and the refresh all end here. An
        // error during the refresh does not undo a line already written.
        kit::showError(&window, error);
    }
}

} // namespace velto::sales
