#include "production/reworkorderlistwindow.h"

#include "db/database.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "production/reworkorderwindow.h"
#include "production/workordercancel.h"
#include "production/workorders.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::production {

ReworkOrderListWindow::ReworkOrderListWindow(QWidget *parent)
    : DescribedNumberChooser(
        parent, "Form171", QStringLiteral("Izbor radnog naloga dorada"), QStringLiteral("Izaberite radni nalog dorada"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za otvaranje izabranog radnog naloga dorada"));
    deleteButton->setToolTip(
        QStringLiteral("Kliknite ovdje za brisanje izabranog radnog naloga dorada (kao da nikad nije ni bio upisan)"));
    loadNumbers();
}

void ReworkOrderListWindow::showReworkOrders()
{
    kit::setStatusText(QStringLiteral(" Pregled radnih naloga dorade"));
    ReworkOrderListWindow list(QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> ReworkOrderListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QStringLiteral("RADNI_NALOZI_DORADA"), QStringLiteral("BROJ_RADNOG_NALOGA"));
}

auto ReworkOrderListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<WorkOrderHeader> h
        = zaglavljeRadnogNaloga(db, state().SifraSkladista, state().GodinaKnjizenja, broj, radniNalogDorada());
    if (!h)
        return std::nullopt;
    return Described { h->datum, h->opis };
}

void ReworkOrderListWindow::acceptChoice()
{
    if (const std::optional<int> broj = chosenPosted(QStringLiteral("Ne postoji proknjiženi radni nalog broj "))) {
        ReworkOrderWindow::otvoriZaIspravak(*broj);
        accept();
    }
}

void ReworkOrderListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const QString caption = QStringLiteral("Storno");
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati radni nalog dorade!"), caption))
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = chosenNumber();
    try {
        if (!broj)
            throw RefusedWorkOrderCancel(
                QStringLiteral("Ne postoji proknjiženi radni nalog dorade broj ") + numberEdit->text());
        db::Database db(s.PutanjaBaze);
        PostedWorkOrderKey key { s.SifraSkladista, s.GodinaKnjizenja, *broj };
        key.kind = &radniNalogDorada();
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
        kit::inform(this, QStringLiteral("Radni nalog dorade broj %1 je storniran.").arg(*broj));
}

} // namespace velto::production
