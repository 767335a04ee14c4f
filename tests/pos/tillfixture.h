#pragma once

#include "db/database.h"
#include "pos/tillopening.h"
#include "pos/tillwindow.h"
#include "reports/running/reportcontrol.h"
#include "state/mainwindowhooks.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"
#include "support/tillkeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>

#include <gtest/gtest.h>

#include <functional>

// A retail warehouse open in the program state with a user at the till,
// the tills the test opened, and the cashier's keys.
namespace velto::test {

class TillFixture : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int instanceCode = 900; // this instance's MultiuserSifra

    void SetUp() override
    {
        ProgramState &s = state();
        s = ProgramState {};
        s.PutanjaBaze = company.location();
        s.Korisnik = QStringLiteral("admin");
        s.SifraSkladista = skladiste;
        s.SifraSkladistaZaliha = skladiste;
        s.GodinaKnjizenja = QDate::currentDate().year();
        s.MultiuserSifra = instanceCode;
        s.MaloprodajnoSkladiste = true;
        s.SkladisnaMetoda = QStringLiteral("FIFO");
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.PosMultiWindow = true;
        s.DozvoljenaPromjenaCijene = true;
        s.DozvoljenZKase = true;
        // Without a POS printer a posted receipt is printed as an invoice:
        // the program's own layouts, and a printer that keeps the reports.
        s.ReportMaloprodajnogRacuna = QStringLiteral("racun_m.rpt");
        setProgramFolder(programDir());
        reports::reportControl() = reports::ReportControl();
        reports::reportControl().setPrinterOutput(
            [this](const reports::Report &report) { invoicesPrinted << report; });
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (?, 'Trgovina', -1)"),
            { skladiste });
    }

    void TearDown() override
    {
        for (pos::TillWindow *till : tills())
            till->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindowHooks().logOnAgain = nullptr;
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
        state() = ProgramState {};
    }

    db::Database &db() { return company.db(); }
    int godina() const { return state().GodinaKnjizenja; }

    static QList<pos::TillWindow *> tills()
    {
        QList<pos::TillWindow *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *till = qobject_cast<pos::TillWindow *>(w); till && till->isVisible())
                open << till;
        return open;
    }

    // Opens a till as the menu does and makes it the active window.
    pos::TillWindow *openTill()
    {
        pos::TillWindow *till = pos::otvoriBlagajnu();
        if (till)
            activate(till);
        return till;
    }

    // The cashier's keys go to the control that has the focus.
    static void press(int key) { tillkeys::press(key); }
    static void type(const QString &text) { tillkeys::type(text); }

public:
    // Every message box the action shows, answered with its default, and
    // every other dialog handed to otherDialog; other tests of the till's
    // neighbours use it too.
    static QStringList messagesOf(const std::function<void()> &action,
                                  std::function<void(QWidget *dialog)> otherDialog = {})
    {
        return tillkeys::messagesOf(action, std::move(otherDialog));
    }

protected:
    // A barcode scanned into the search field, with no message.
    void scan(const char *barcode) { tillkeys::scan(QString::fromLatin1(barcode)); }

    // The posting's action, with the payment dialog that follows a retail
    // receipt paid in cash by Enter on the amount given and Enter on
    // "Prihvati".
    static QStringList postedAndPaid(const std::function<void()> &post) { return tillkeys::postedAndPaid(post); }

    int article(const QString &naziv, const QString &opis, const QString &barkod)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD, GRUPA_P, JED_M) "
                                              "VALUES (?, ?, ?, ?, 'kom')"),
            { naziv, opis, barkod, pdv }));
    }

    // A lot of the stock warehouse in the business year.
    void lot(int artikal, int brojPrimke, double kolicina, double cijena)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                 "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
            { skladiste, godina(), brojPrimke, artikal, kolicina, kolicina, cijena * 0.8, cijena });
    }

    TempCompany company;
    QList<reports::Report> invoicesPrinted; // what went to the printer as a report
};

} // namespace velto::test
