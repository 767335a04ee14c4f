#include "production/workorderlistwindow.h"

#include "db/database.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "production/workordercancel.h"
#include "production/workorders.h"
#include "production/workorderwindow.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::production {

WorkOrderListWindow::WorkOrderListWindow(QWidget *parent)
    : DescribedNumberChooser(
          parent, "Form59", QStringLiteral("Izbor radnog naloga"), QStringLiteral("Izaberite radni nalog"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog radnog naloga"));
    deleteButton->setToolTip(
        QStringLiteral("Kliknite ovdje za brisanje izabranog radnog naloga (kao da nikad nije ni bio upisan)"));
    loadNumbers();
}

void WorkOrderListWindow::showWorkOrders()
{
    kit::setStatusText(QStringLiteral(" Pregled radnih naloga"));
    WorkOrderListWindow list(QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> WorkOrderListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("RADNI_NALOZI"), QStringLiteral("BROJ_RADNOG_NALOGA"));
}

auto WorkOrderListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<WorkOrderHeader> h = zaglavljeRadnogNaloga(db, state().SifraSkladista, state().GodinaKnjizenja, broj);
    if (!h)
        return std::nullopt;
    return Described { h->datum, h->opis };
}

void WorkOrderListWindow::acceptChoice()
{
    if (const std::optional<int> broj = chosenPosted(QStringLiteral("Ne postoji proknjiženi radni nalog broj "))) {
        WorkOrderWindow::otvoriZaIspravak(*broj);
        accept();
    }
}

void WorkOrderListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const QString caption = QStringLiteral("Storno");
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati radni nalog!"), caption))
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = chosenNumber();
    try {
        if (!broj)
            throw RefusedWorkOrderCancel(QStringLiteral("Ne postoji proknjiženi radni nalog broj ") + numberEdit->text());
        db::Database db(s.PutanjaBaze);
        const PostedWorkOrderKey key { s.SifraSkladista, s.GodinaKnjizenja, *broj };
        try {
            kit::BusyCursor busy;
            StornirajRadniNalog(db, key, false, s.DebugMode);
        } catch (const ProductsNoteGone &gone) {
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
    if (!loadNumbers())
        kit::inform(this, QStringLiteral("Radni nalog broj %1 je storniran.").arg(*broj));
}

} // namespace velto::production
