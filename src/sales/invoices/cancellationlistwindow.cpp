/*
 * Keeps one window of cancellations, fills it from StornoDokumenti and prints the chosen entry
 * again. The base class works with plain ordinals, so numbers() hands it those and keeps the full
 * rows in m_rows, and described() turns an ordinal back into a row and remembers its index in
 * m_chosen. acceptChoice() relies on that index to know which document to print.
 */
#include "sales/invoices/cancellationlistwindow.h"

#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/statustext.h"
#include "reports/prints/cancellationprint.h"
#include "reports/prints/documentprints.h"
#include "state/programstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace velto::sales {

CancellationListWindow::CancellationListWindow(QWidget *parent)
    : stock::DescribedNumberView(
        parent, "Form127", QStringLiteral("Izbor storno dokumenta"), QString(), { .closesWhenLeft = false })
{
    kit::asChosenValue(dateLabel);
    kit::asChosenValue(descriptionLabel);
}

void CancellationListWindow::showList()
{
    kit::setStatusText(QStringLiteral(" Pregled storno dokumenata"));
    static QPointer<CancellationListWindow> open;
    // The window deletes itself on closing, which clears the QPointer, so the next call makes a
    // new one. If the reading fails, a window just made is deleted unseen, while one that was
    // already open stays.
    const bool made = !open;
    if (made) {
        open = new CancellationListWindow(QApplication::activeWindow());
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!open->readRows()) {
        if (made)
            delete open.data();
        return;
    }
    open->show();
    open->raise();
    open->activateWindow();
}

bool CancellationListWindow::readRows()
{
    kit::BusyCursor busy;
    {
        // The field's signals are held back while it is emptied, so nothing connected to it reacts
        // before the rows are read again.
        const QSignalBlocker quiet(numberEdit);
        numberEdit->clear();
    }
    dateLabel->clear();
    descriptionLabel->clear();
    if (!loadNumbers())
        return false;
    // No cancellations is not a failure: the window then opens with an empty list.
    if (!m_rows.isEmpty())
        numberList->setCurrentRow(0);
    return true;
}

QList<int> CancellationListWindow::numbers(db::Database &db)
{
    // Rows and index are dropped before the query, so a query that throws leaves no index into
    // rows that are gone.
    m_rows.clear();
    m_chosen = -1;
    m_rows = StornoDokumenti(db, state().SifraSkladista, state().GodinaKnjizenja);
    QList<int> ordinals;
    for (const StornoDokument &row : m_rows)
        ordinals << row.rbr;
    return ordinals;
}

auto CancellationListWindow::described(db::Database &, int rbr) -> std::optional<Described>
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].rbr == rbr) {
            m_chosen = i;
            return Described { m_rows[i].datum, m_rows[i].opis };
        }
    }
    return std::nullopt;
}

void CancellationListWindow::acceptChoice()
{
    if (m_chosen >= 0) {
        const StornoDokument row = m_rows.at(m_chosen);
        const int skladiste = state().SifraSkladista;
        // The table name picks the print. Only an invoice needs its book; the other two are found
        // without one.
        if (row.tablica == u"RACUNI")
            reports::IspisStornaRacuna(skladiste, row.ira, state().GodinaKnjizenja, row.brDokumenta, 0);
        else if (row.tablica == u"IZMJENE_CIJENA")
            reports::IspisStornaIzmjeneCijena(skladiste, row.brDokumenta, 0);
        else if (row.tablica == u"SPECIFIKACIJE")
            reports::IspisStornaSpecifikacije(skladiste, row.brDokumenta, 0);
    }
    close();
}

} // namespace velto::sales
