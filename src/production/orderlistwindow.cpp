/*
 * Lists the posted orders of one kind and cancels the chosen one. The base class asks pagedNumbers
 * for the list and described for the date and text of a number; both take the table from m_kind,
 * so one class serves both kinds. A cancel opens its own database connection, may need a second
 * question, and ends by reading the list again.
 */
#include "production/orderlistwindow.h"

#include "db/database.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "production/orderkind.h"
#include "production/workordercancel.h"
#include "production/workorders.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>

namespace velto::production {

OrderListWindow::OrderListWindow(
    QWidget *parent, const char *objectName, const QString &caption, const QString &listTip, const OrderKind &kind)
    : DescribedNumberChooser(parent, objectName, caption, listTip)
    , m_kind(kind)
{ }

std::optional<kit::PagedList> OrderListWindow::pagedNumbers() const
{
    return numbersOfTheYear(m_kind.zaglavlja, QStringLiteral("BROJ_RADNOG_NALOGA"));
}

auto OrderListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<WorkOrderHeader> h
        = zaglavljeRadnogNaloga(db, state().SifraSkladista, state().GodinaKnjizenja, broj, m_kind);
    // No value means that no such order is posted in the working warehouse and year.
    if (!h)
        return std::nullopt;
    return Described { h->datum, h->opis };
}

void OrderListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const QString caption = QStringLiteral("Storno");
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati %1!").arg(m_kind.naziv), caption))
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = chosenNumber();
    try {
        // Text that gives no number is refused by the same route as a refusal from the cancelling
        // itself, and quoted as typed.
        if (!broj)
            throw RefusedWorkOrderCancel(
                QStringLiteral("Ne postoji proknjiženi %1 broj ").arg(m_kind.naziv) + numberEdit->text());
        db::Database db(s.PutanjaBaze);
        PostedWorkOrderKey key { s.SifraSkladista, s.GodinaKnjizenja, *broj };
        key.kind = &m_kind;
        try {
            kit::BusyCursor busy;
            // The first attempt passes false, so a products' note that is gone ends it with
            // ProductsNoteGone; after a yes the same key is tried again with true.
            StornirajRadniNalog(db, key, false, s.DebugMode);
        } catch (const ProductsNoteGone &gone) {
            // The busy cursor of the first attempt has ended with its block, so the question
            // appears under the normal cursor.
            if (!kit::ask(this, gone.message(), caption))
                return;
            kit::BusyCursor busy;
            StornirajRadniNalog(db, key, true, s.DebugMode);
        }
    } catch (const RefusedWorkOrderCancel &refusal) {
        kit::inform(this, refusal.message());
        return;
    } catch (const Error &error) {
        kit::showFailedPosting(this, error);
        return;
    }
    // Committed: a list that cannot be read again must not look as if the
    // order were still posted.
    dateLabel->clear();
    descriptionLabel->clear();
    if (!loadNumbers()) {
        // The name is stored in lower case for use inside sentences; here it opens one, as in
        // "Radni nalog broj 12 je storniran.". It must not be empty.
        QString naziv = m_kind.naziv;
        naziv[0] = naziv[0].toUpper();
        kit::inform(this, QStringLiteral("%1 broj %2 je storniran.").arg(naziv).arg(*broj));
    }
}

} // namespace velto::production
