// The till's end of the day: X prints the takings, Z prints them again and
// closes the day step by step. Each step stands on its own: what one
// committed stays when a later one fails or is declined, and Z can be run
// again at any time.
#include "pos/tillwindow.h"

#include "core/cashtakings.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/dayclosing.h"
#include "pos/deferreddeduction.h"
#include "pos/posprinter.h"
#include "pos/posreports.h"
#include "pos/receiptsumming.h"
#include "state/programstate.h"
#include "stock/engine/stocklots.h"
#include "stock/transfers/transfermerge.h"

#include <QDate>
#include <QDesktopServices>
#include <QInputDialog>
#include <QUrl>

namespace velto::pos {

namespace {

bool isAdmin(const ProgramState &s)
{
    return s.Korisnik == QLatin1String("admin");
}

} // namespace

// Anyone but "admin" chooses between the whole turnover and their own.
void TillWindow::xReport()
{
    const bool sviProdavaci = isAdmin(state())
        || kit::ask(this, QStringLiteral("Želite li ukupni ispis za sve prodavače ?"));
    PrometUMaloprodajiPos(this, database(), state().SumiranjeMaloprodajnihRacuna, sviProdavaci);
}

// A Z that could not take the waiting receipts off the stock is refused
// before its report, so that no day is closed without them.
void TillWindow::zReport()
{
    const ProgramState &s = state();
    try {
        provjeriZatvaranjeDana(database(),
            { s.SifraSkladista, s.GodinaKnjizenja, s.SkladisnaMetoda, s.SumiranjeMaloprodajnihRacuna,
                s.NaknadnoSkidanjeArtikalaPos });
    } catch (const Error &error) {
        kit::showError(this, error);
        focusScanField();
        return;
    }
    xReport();
    if (!s.SumiranjeMaloprodajnihRacuna) {
        try {
            bookTakingsIntoKpi();
        } catch (const core::PostingError &error) {
            kit::showPostingError(this, error);
            focusScanField();
            return;
        }
    }
    if (!isAdmin(s)) {
        focusScanField();
        return;
    }
    if (s.SumiranjeMaloprodajnihRacuna) {
        if (kit::ask(this, QStringLiteral("Želite li sumirati maloprodajne račune ?")))
            sumRetailReceipts();
    } else if (s.NaknadnoSkidanjeArtikalaPos
        && kit::ask(this, QStringLiteral("Želite li napraviti skidanje artikala sa skladišta ?"))) {
        deductDeferredReceipts();
    }
    if (s.SumiranjeMeduskladisnicaIPrimki && s.SkladisnaMetoda != stock::metodaFifo
        && kit::ask(this, QStringLiteral("Želite li sumirati međuskladišnice i primke ?"))) {
        QInputDialog entry(this);
        entry.setWindowTitle(QStringLiteral("Unos datuma"));
        entry.setLabelText(QStringLiteral("Upišite datum za sumiranje međuskladišnica i primki."));
        entry.setTextValue(core::formatDate(QDate::currentDate()));
        const bool accepted = entry.exec() == QDialog::Accepted;
        const QDate dan = core::parseDate(entry.textValue().trimmed());
        if (!accepted || !dan.isValid())
            kit::inform(this,
                QStringLiteral("Datum za sumiranje međuskladišnica i primki nije ispravno upisan. Pokušajte ponovo."));
        else
            mergeTransfers(dan);
    }
    focusScanField();
}

// The day's row of the book is deleted and written again, so both happen
// or neither.
void TillWindow::bookTakingsIntoKpi()
{
    const ProgramState &s = state();
    core::postingStep(core::cashTakingsStep, [&] {
        kit::BusyCursor busy;
        db::Transaction transaction(database());
        core::KnjiziGotovinskiPrometUKpi(database(), QDate::currentDate(), s.GodinaKnjizenja, s.FormatBrojeva);
        transaction.commit();
    });
}

// The problem list is written anew by every run (empty after a clean one)
// and opened in the desktop's text editor when it holds anything.
void TillWindow::deductDeferredReceipts()
{
    const ProgramState &s = state();
    DeferredDeduction run { posting(), s.AutomatskiRadniNalozi, s.DomacaValuta };
    QStringList problems;
    try {
        kit::BusyCursor busy;
        problems = NaknadnoSkidanje(database(), run);
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
    }
    QString list;
    try {
        list = writeProblemList(posFolder(), problems);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    if (problems.isEmpty())
        return;
    if (!list.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(list));
    kit::inform(this, naknadnoSkidanjeProblemi, QMessageBox::Critical);
    kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
}

// The period is asked with both days today; cancelling it sums nothing
// and says nothing.
void TillWindow::sumRetailReceipts()
{
    const std::optional<reports::Razdoblje> razdoblje = pitajRazdobljeOdDanas(this);
    if (!razdoblje)
        return;
    const ProgramState &s = state();
    const ReceiptSumming run { s.SifraSkladista, s.GodinaKnjizenja, s.SkladisnaMetoda, s.Korisnik, razdoblje->od,
        razdoblje->doDana, s.DebugMode };
    try {
        kit::BusyCursor busy;
        SumirajMaloprodajneRacune(database(), run);
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, sumiranjeGreska, QMessageBox::Critical);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    kit::inform(this, sumiranjeUspjelo);
}

void TillWindow::mergeTransfers(const QDate &dan)
{
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        stock::SumirajMeduskladisniceIPrimke(database(), { s.SifraSkladista, s.GodinaKnjizenja, dan, s.DebugMode });
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, stock::sumiranjeMeduskladisnicaGreska, QMessageBox::Critical);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    kit::inform(this, stock::sumiranjeMeduskladisnicaUspjelo);
}

} // namespace velto::pos
