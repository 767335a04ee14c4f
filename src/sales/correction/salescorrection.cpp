/*
 * Turns a loaded correction into a filled sales window and shows it only when everything has
 * succeeded. otvoriZaIspravak makes the window first, because the load runs on that window's
 * connection, then applySalesCorrection fills it.
 */
#include "sales/correction/salescorrection.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "sales/salesdocumentwindow.h"
#include "sales/windowdocument.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <memory>

namespace velto::sales {

namespace {

// Controls named by a correction that this window does not have are left
// alone.
void forEachNamed(SalesDocumentWindow &window, const QStringList &names, const std::function<void(QWidget *)> &action)
{
    for (const QString &name : names) {
        if (QWidget *control = window.findChild<QWidget *>(name))
            action(control);
    }
}

} // namespace

void applySalesCorrection(SalesDocumentWindow &window, const core::SalesCorrection &c)
{
    // Grids and lists are bound first: chooseRow below needs the lists' rows to choose from.
    window.bindLines(core::SalesLines::Artikli, c.articleLines);
    window.bindLines(core::SalesLines::Usluge, c.serviceLines);
    window.bindLines(core::SalesLines::Ambalaza, c.packagingLines);
    window.bindLists(c.customerList, c.conditionList, c.bookList);

    window.setTag(QLatin1String(core::correctionTag));
    window.TipDokumenta = tipDokumenta(c.vrsta);
    window.DetaljniRacun = c.vrsta == core::SalesDocument::RacunDetaljno;
    window.SkladisteRacuna = c.SkladisteRacuna;
    window.Godina = c.Godina;

    window.numberEdit->setText(c.number);
    window.dateEdit->setText(c.date);
    if (c.customer)
        chooseRow(*window.customerCombo, *c.customer);
    chooseRow(*window.conditionCombo, c.condition);
    if (c.book)
        chooseRow(*window.bookCombo, *c.book);
    window.postButton->setText(c.postButtonCaption);
    window.postButton->setEnabled(true);
    window.setWindowTitle(c.Caption);

    window.valueLabel->setText(core::formatCurrency(c.totals.value));
    window.taxLabel->setText(core::formatCurrency(c.totals.tax));
    window.totalLabel->setText(core::formatCurrency(c.totals.total));

    // This order matters: a control named in both hidden and shown ends up visible. Coming last,
    // the step can also lock the button enabled above.
    forEachNamed(window, c.disabled, [](QWidget *w) { w->setEnabled(false); });
    forEachNamed(window, c.hidden, [](QWidget *w) { w->setVisible(false); });
    forEachNamed(window, c.shown, [](QWidget *w) { w->setVisible(true); });
}

void otvoriZaIspravak(const std::function<core::SalesCorrection(db::Database &)> &load)
{
    // Owned here until it is shown, so the early return after an error destroys the window.
    auto window = std::make_unique<SalesDocumentWindow>();
    core::SalesCorrection correction;
    try {
        kit::BusyCursor busy;
        correction = load(window->database());
        applySalesCorrection(*window, correction);
    } catch (const Error &error) {
        kit::showError(childArea(), error);
        return;
    }
    // Outside the try block, so the notice appears only for a document that was loaded and filled,
    // and after the busy cursor has ended.
    if (!correction.notice.isEmpty())
        kit::inform(childArea(), correction.notice);
    // Ownership leaves the unique_ptr here; otherwise the window would be destroyed at the end of
    // this function.
    showChildWindow(window.release());
}

core::PriceRights priceRights()
{
    return { state().VidljiveNabavneCijene, state().DozvoljenaPromjenaCijene };
}

} // namespace velto::sales
