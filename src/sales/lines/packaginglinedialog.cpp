/*
 * Adds a packaging line to the document of a sales window and refreshes the window's packaging
 * grid. openPackagingLineDialog runs the sequence: lock the number, check a new document, run the
 * dialog, show the lines, allow posting. Writing and showing make the same choice between posted
 * and temporary lines, so the grid shows the rows that were written.
 */
#include "sales/lines/packaginglinedialog.h"

#include "core/documenttotals.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/messages.h"
#include "sales/correction/salescorrection.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "stock/packaging/packagingreturn.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

namespace {

// The lines are keyed by the window's warehouse and year, so that a
// document of another warehouse or year under correction gets them too.
stock::DocumentLines documentOf(const SalesDocumentWindow &window)
{
    // A delivery note being written keeps the book chosen for it.
    const QString book = window.bookCombo->boundText();
    // A window with no book chosen gives book 0 instead of passing an empty text to wholeNumber.
    return { window.SkladisteRacuna, book.isEmpty() ? 0 : core::wholeNumber(book), window.Godina,
        core::wholeNumber(window.numberEdit->text()), window.MultiuserRacun };
}

void showPackagingLines(SalesDocumentWindow &window)
{
    // The column widths are taken before the lines are bound again and put back afterwards. The
    // smaller of the two column counts bounds the loop, so a list with a different number of
    // columns is not indexed past its end.
    QHeaderView *header = window.packagingGrid->horizontalHeader();
    QList<int> widths;
    for (int column = 0; column < header->count(); ++column)
        widths << header->sectionSize(column);
    const core::SalesDocumentKey key = window.documentKey();
    const std::optional<core::SalesDocument> posted = postedKind(window);
    window.bindLines(core::SalesLines::Ambalaza,
        window.isCorrection() && posted
            ? core::postedSalesLines(*posted, core::SalesLines::Ambalaza, key, priceRights())
            : privremeneStavke(core::SalesLines::Ambalaza, window.MultiuserRacun, priceRights()));
    for (int column = 0; column < std::min(int(widths.size()), header->count()); ++column)
        header->resizeSection(column, widths[column]);
}

} // namespace

PackagingLineDialog::PackagingLineDialog(SalesDocumentWindow &window)
    : stock::PackagingKindDialog(
        QStringLiteral("Form43"), QStringLiteral("Upis ambalaže ( za evidentno praćenje )"), &window)
    , m_window(window)
{ }

void PackagingLineDialog::write(db::Database &db, int ambalaza, double kolicina)
{
    // Keep this condition equal to the one in showPackagingLines; if they differed, a line could
    // be written to one set and the other set shown.
    const std::optional<core::SalesDocument> posted = postedKind(m_window);
    if (m_window.isCorrection() && posted)
        stock::UpisiAmbalazuNaDokument(db, *posted, documentOf(m_window), ambalaza, kolicina);
    else
        stock::UpisiAmbalazuNaRacun(db, documentOf(m_window), ambalaza, kolicina);
}

void openPackagingLineDialog(SalesDocumentWindow &window)
{
    // The number is part of the key the lines are written under, so it is locked before the dialog
    // can write anything.
    window.numberEdit->setEnabled(false);
    if (!window.isCorrection() && !window.provjeriDokument())
        return;
    PackagingLineDialog dialog(window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        showPackagingLines(window);
    } catch (const Error &error) {
        // A failed refresh is reported and does not stop the step below, because the dialog has
        // already been accepted.
        kit::showError(&window, error);
    }
    if (!window.isCorrection())
        window.postButton->setEnabled(true);
}

} // namespace velto::sales
