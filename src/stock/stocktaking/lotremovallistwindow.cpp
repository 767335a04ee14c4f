/*
 * Lets the clerk pick a posted lot-removal document by its number and either reopen it for
 * correction or delete it. The three static entry points run the same modal dialog and differ in
 * what they hand it: a RemovalKind with the tables and messages, a Texts with the captions and
 * tips, and a factory for the document's window. The numbers and descriptions shown come from the
 * two protected overrides. Opening and deleting both read the chosen number again from a database
 * of their own, and the deletion runs in one transaction.
 */
#include "stock/stocktaking/lotremovallistwindow.h"

#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/stocktaking/lotremovals.h"
#include "stock/stocktaking/writeoffwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

// Filled by position in the order of Texts. The strings are UTF-8 and are decoded in the
// constructor, except the object name, which goes to the base class as it is.
const LotRemovalListWindow::Texts LotRemovalListWindow::writeOffs { "Form146", "Rashodi", "Izaberite rashod",
    "Kliknite ovdje za otvaranje izabranog rashoda",
    "Kliknite ovdje za brisanje izabranog rashoda (kao da nikad nije bila ni upisana)" };
const LotRemovalListWindow::Texts LotRemovalListWindow::stockRemovals { "Form156", "Odjave", "Izaberite odjavu",
    "Kliknite ovdje za otvaranje izabrane odjave",
    "Kliknite ovdje za brisanje izabrane odjave (kao da nikad nije bila ni upisana)" };
const LotRemovalListWindow::Texts LotRemovalListWindow::supplierReturns { "Form139", "Povratnice dobavljačima",
    "Izaberite povratnicu dobavljaču", "Kliknite ovdje za otvaranje izabrane povratnice dobavljaču",
    "Kliknite ovdje za brisanje izabrane povratnice dobavljaču (kao da nikad nije bila ni upisana)" };

// The kind is kept by reference and must outlive the dialog; those given by the show functions are
// function statics that last until the program ends.
LotRemovalListWindow::LotRemovalListWindow(
    const RemovalKind &kind, const Texts &texts, std::function<LotRemovalWindow *()> makeWindow, QWidget *parent)
    : DescribedNumberChooser(parent, texts.objectName, QString::fromUtf8(texts.caption),
          QString::fromUtf8(texts.listTip), kind.supplierColumn ? "Dobavljač :" : nullptr)
    , m_kind(kind)
    , m_makeWindow(std::move(makeWindow))
{
    acceptButton->setToolTip(QString::fromUtf8(texts.acceptTip));
    deleteButton->setToolTip(QString::fromUtf8(texts.deleteTip));
    // Called here because m_kind is set by now and virtual calls reach this class's overrides,
    // which is not so while the base constructor runs.
    loadNumbers();
}

void LotRemovalListWindow::showWriteOffs()
{
    kit::setStatusText(QStringLiteral(" Pregled rashoda"));
    LotRemovalListWindow list(
        rashod(), writeOffs, [] { return new WriteOffWindow; }, QApplication::activeWindow());
    list.exec();
}

void LotRemovalListWindow::showStockRemovals()
{
    kit::setStatusText(QStringLiteral(" Pregled odjava"));
    LotRemovalListWindow list(
        odjava(), stockRemovals, [] { return new StockRemovalWindow; }, QApplication::activeWindow());
    list.exec();
}

void LotRemovalListWindow::showSupplierReturns()
{
    kit::setStatusText(QStringLiteral(" Pregled povratnica dobavljačima"));
    LotRemovalListWindow list(povratnicaDobavljacu(), supplierReturns, [] { return new SupplierReturnWindow; },
        QApplication::activeWindow());
    list.exec();
}

std::optional<kit::PagedList> LotRemovalListWindow::pagedNumbers() const
{
    return numbersOfTheYear(QLatin1String(m_kind.header), QLatin1String(m_kind.numberColumn));
}

auto LotRemovalListWindow::described(db::Database &db, int broj) -> std::optional<Described>
{
    const std::optional<RemovalHeader> header
        = zaglavljeOtpisa(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, broj);
    if (!header)
        return std::nullopt;
    // A kind without a supplier column has 0 in header->dobavljac, so the partner is looked up
    // only for returns.
    const QString dobavljac = m_kind.supplierColumn
        ? db.scalar(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), { header->dobavljac }).toString()
        : QString();
    return Described { header->datum, header->opis, dobavljac };
}

void LotRemovalListWindow::acceptChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    const std::optional<int> broj = chosenNumber();
    // Stays empty when the text gives no number, when nothing is posted under it and when the read
    // fails; each of these ends in the same notice below.
    std::optional<RemovalHeader> header;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        if (broj)
            header = zaglavljeOtpisa(db, m_kind, state().SifraSkladista, state().GodinaKnjizenja, *broj);
    } catch (const Error &) { }
    if (!header) {
        kit::inform(this, m_kind.notPosted + numberEdit->text());
        return;
    }
    // Closing only hides the list here: the show functions keep it on their stack until exec
    // returns, so m_makeWindow can still be called.
    close();
    LotRemovalWindow *window = m_makeWindow();
    try {
        window->showPostedDocument(*broj, *header);
    } catch (const Error &error) {
        // The window already exists when the document fails to load, so the error is shown over it
        // and it is still handed on to showChildWindow.
        kit::showError(window, error);
    }
    showChildWindow(window);
}

void LotRemovalListWindow::deleteChoice()
{
    if (numberEdit->text().isEmpty())
        return;
    if (!kit::ask(this, m_kind.deleteQuestion, QStringLiteral("Storno")))
        return;
    const std::optional<int> broj = chosenNumber();
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        db::Transaction transaction(db);
        // Thrown rather than shown on the spot, so that text giving no number takes the same way
        // out as a number ObrisiOtpis refuses, with the busy cursor already gone.
        if (!broj)
            throw RefusedRemovalDeletion(m_kind.notPosted + numberEdit->text());
        ObrisiOtpis(db, m_kind, s.SifraSkladista, s.GodinaKnjizenja, *broj, s.DebugMode);
        transaction.commit();
    } catch (const RefusedRemovalDeletion &refusal) {
        // Caught ahead of Error, its base class: a refusal explains itself and needs no notice of
        // a failed transaction.
        kit::showError(this, refusal);
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Reached only after the commit, since both handlers return.
    forgetDeleted();
}

} // namespace velto::stock
