/*
 * Follows a partner's contacts from storing and listing through editing and deleting to the
 * printed reports. The fixture makes a temporary company with two partners; kontakt() writes
 * contacts past the window, rows() reads what a window's grid shows and count() what the table
 * holds, so that a test can tell a stale grid from a missing row. The model and the print requests
 * are checked first without a window, then the window, its dialog and the report previews as the
 * user works them. Answers to modal dialogs are arranged before the click that opens them.
 */
#include "core/numberformat.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/statustext.h"
#include "masterdata/contacts.h"
#include "masterdata/contactsmodel.h"
#include "masterdata/contactswindow.h"
#include "masterdata/newcontactdialog.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/report.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/childwindows.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/enginesql.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

using Kind = reports::ReportLine::Kind;

class Kontakti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program state outlives a single test, so it is emptied before this company's path
        // and year go in.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = 2012;
        // The reports are made with the test's program folder set; TearDown takes it back, since
        // it is not part of the fixture.
        setProgramFolder(test::programDir());
        alfa = partner("Alfa d.o.o.");
        beta = partner("Beta obrt");
    }
    void TearDown() override
    {
        setProgramFolder(QString());
        // A report preview is a top-level window of its own and stays open when a test stops at a
        // failed assertion. Left there, it would be found by the next search for Form33.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("Form33"))
                window->close();
    }

    // Returns the new partner's code, which the contacts then carry in PARTNER.
    int partner(const char *naziv)
    {
        return int(company.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), {QString::fromUtf8(naziv)}));
    }

    // Without a type the choice is left to upisiKontakt, which the first test expects to store
    // type 1.
    void kontakt(int partner, const QDate &datum, const char *napomena, std::optional<int> tip = std::nullopt)
    {
        masterdata::upisiKontakt(company.db(), partner, datum, QString::fromUtf8(napomena), tip);
    }

    // The grid's rows as "date|note|type".
    static QStringList rows(const masterdata::ContactsWindow &window)
    {
        QStringList all;
        const QAbstractItemModel *model = window.contactGrid->model();
        // The grid may have no model while no partner is chosen; that counts as no rows.
        for (int row = 0; model && row < model->rowCount(); ++row)
            all << QStringList{model->index(row, 0).data().toString(), model->index(row, 1).data().toString(),
                               model->index(row, 2).data().toString()}
                       .join(u'|');
        return all;
    }

    // The condition goes into the SQL as it stands; without one every contact is counted, also
    // those that no grid lists.
    int count(const QString &where = QStringLiteral("1=1"))
    {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KONTAKTI WHERE ") + where).toInt();
    }

    // Runs the action and answers every message box it shows with the
    // button of this text; returns the boxes' texts.
    static QStringList answering(const QString &button, const std::function<void()> &action)
    {
        return test::messagesDuring(action, [button](const QMessageBox &) { return button; });
    }

    static void choose(masterdata::ContactsWindow &window, const QString &naziv)
    {
        // The name must be one the combo offers, letter for letter: findText gives -1 for any
        // other, and then no partner is chosen.
        window.partnerCombo->setCurrentIndex(window.partnerCombo->findText(naziv));
    }

    test::TempCompany company;
    int alfa = 0;
    int beta = 0;
};

TEST_F(Kontakti, StoredContactsAreListedForTheirPartnerWhenTheirTypeExists)
{
    kontakt(alfa, QDate(2012, 3, 5), "Sastanak");
    kontakt(alfa, QDate(2012, 1, 2), "", 1);
    kontakt(beta, QDate(2012, 2, 1), "Beta");
    // A contact whose type is gone, as a file from before types in use were
    // kept may hold: the design refuses writing one now.
    test::setForeignKeys(company.db(), false);
    kontakt(alfa, QDate(2012, 4, 1), "Tip koji ne postoji", 99);
    // Switched back on at once, so that all later writes in the test run under the usual rule.
    test::setForeignKeys(company.db(), true);
    // Sastanak and Beta got type 1 by default and the contact with the empty note by name; the one
    // of type 99 is not counted.
    EXPECT_EQ(count(QStringLiteral("TIP_KONTAKTA = 1")), 3) << "type 1 unless another is given";

    masterdata::KontaktiModel model(company.db());
    model.prikaziPartnera(alfa);
    // Alfa has three contacts stored, but the one whose type has no row is left out.
    ASSERT_EQ(model.rowCount(), 2);
    // The rows come by date: 2 January stands before 5 March although it was stored after it.
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("02.01.2012"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QString()) << "an empty note is kept";
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("Sastanak"));
    EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("Općenito"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tip kontakta"));

    // The day and the note change in place; the type's name does not.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Sastanak u 10")));
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("6.3.2012")));
    // A text that is no date is refused and the cell keeps its value, so the count below still
    // finds 6 March.
    EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("32.13.2012")));
    EXPECT_FALSE(model.flags(model.index(1, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(count(QStringLiteral("NAPOMENA = 'Sastanak u 10' AND DATUM = '2012-03-06'")), 1);

    EXPECT_TRUE(model.removeRow(0));
    EXPECT_EQ(model.rowCount(), 1);
    // Four contacts were stored and one removed. The three left include the one of type 99, which
    // the model never showed.
    EXPECT_EQ(count(), 3);

    // The code arrives as text, so an empty one and one that is no number have to come out as no
    // partner, just like a number without a row.
    for (const auto &[sifra, exists] : {std::pair{QString(), false}, std::pair{QStringLiteral("x"), false},
                                        std::pair{QStringLiteral("999"), false}, std::pair{QString::number(beta), true}})
        EXPECT_EQ(masterdata::postojiPartner(company.db(), sifra), exists) << sifra.toStdString();
}

TEST_F(Kontakti, PrintRequestsNameThePartnerAndTheInclusivePeriod)
{
    // Each end of the period is held twice: as the title shows it, and as the year, month and day
    // that go between the brackets of DATE() in the selection.
    const masterdata::PeriodIspisa period{QStringLiteral("1.1.2012"), QStringLiteral("31.3.2012"),
                                          QStringLiteral("2012,1,1"), QStringLiteral("2012,3,31")};
    const QString razdoblje = QStringLiteral("{KONTAKTI.DATUM}>=DATE(2012,1,1) AND {KONTAKTI.DATUM}<=DATE(2012,3,31)");
    // An empty partner code drops both the partner's condition and the words "sa Alfa d.o.o." from
    // the title, although the name itself is passed in every case. The kind of print decides the
    // report and the title's wording.
    const struct
    {
        masterdata::IspisKontakata ispis;
        QString partner;
        QString report;
        QString formula;
        QString selection;
    } cases[] = {
        {masterdata::IspisKontakata::Popis, QStringLiteral("17"), QStringLiteral("kontakti"),
         QStringLiteral("NASLOV= 'Ispis kontakata sa Alfa d.o.o. od 1.1.2012 do 31.3.2012'"),
         QStringLiteral("{KONTAKTI.PARTNER}=17 AND ") + razdoblje},
        {masterdata::IspisKontakata::Popis, QString(), QStringLiteral("kontakti"),
         QStringLiteral("NASLOV= 'Ispis kontakata od 1.1.2012 do 31.3.2012'"), razdoblje},
        {masterdata::IspisKontakata::Rekapitulacija, QStringLiteral("17"), QStringLiteral("kontakti_ukupno"),
         QStringLiteral("NASLOV= 'Ispis rekapitulacije kontakata sa Alfa d.o.o. od 1.1.2012 do 31.3.2012'"),
         QStringLiteral("{KONTAKTI.PARTNER}=17 AND ") + razdoblje},
        {masterdata::IspisKontakata::Rekapitulacija, QString(), QStringLiteral("kontakti_ukupno"),
         QStringLiteral("NASLOV= 'Ispis rekapitulacije kontakata od 1.1.2012 do 31.3.2012'"), razdoblje},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        const reports::ReportRequest request =
            masterdata::zahtjevIspisaKontakata(c.ispis, c.partner, QStringLiteral("Alfa d.o.o."), period);
        EXPECT_EQ(request.name, c.report);
        EXPECT_EQ(request.formulas, QStringList{c.formula});
        EXPECT_EQ(request.selection, c.selection);
    }
    // This title has no place for a partner; the preview window carries it even when the report
    // inside is of one partner.
    EXPECT_EQ(masterdata::naslovIspisaKontakata(period), QStringLiteral("Ispis kontakata od 1.1.2012 do 31.3.2012"));
}

// Both contact reports group the partners in Croatian order, letter case
// not counting.
TEST_F(Kontakti, ReportsGroupThePartnersInCroatianOrder)
{
    // Č and ć follow c as letters of their own, dž comes after d and before đ, and š and ž follow
    // s and z. Small and capital first letters are mixed, so an order by character codes would not
    // match.
    const QStringList order { "cvijet", "Čakovec", "ćup", "džep", "Đuro", "sol", "Šime", "zora", "Žabac" };
    // Stored from last to first, so that neither the partners' codes nor the order of writing can
    // yield the expected order by chance. The index is signed, which lets the loop end below zero.
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        kontakt(partner(order[i].toUtf8().constData()), QDate(2012, 5, 1), "Posjet");
    for (const char *name : { "kontakti", "kontakti_ukupno" }) {
        SCOPED_TRACE(name);
        // The empty selection takes in all contacts. The fixture's own two partners have none in
        // this test and so make no group.
        const reports::Report report = reports::makeReport(
            company.db(), { QString::fromUtf8(name), { QStringLiteral("NASLOV= 'Kontakti'") }, QString() });
        QStringList groups;
        for (const reports::ReportPage &page : report.pages) {
            for (const reports::ReportLine &line : page.lines) {
                if (line.kind == Kind::Group)
                    groups << line.cells.join(u'|');
            }
        }
        EXPECT_EQ(groups, order);
    }
}

TEST_F(Kontakti, AFreshWindowHasNoPartnerAndUpisRefusesWithoutOne)
{
    masterdata::ContactsWindow window;
    window.show();
    // The combo shows a prompt in place of a name until a partner is chosen.
    EXPECT_EQ(window.partnerCombo->currentText(), QStringLiteral("Izaberite partnera"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kontakti"));
    EXPECT_TRUE(rows(window).isEmpty());

    const QStringList shown = answering(QStringLiteral("U redu"), [&] { window.newButton->click(); });
    EXPECT_EQ(shown, QStringList{QStringLiteral("Nije izabran partner !")});
    EXPECT_TRUE(answering(QStringLiteral("U redu"), [&] { window.deleteButton->click(); }).isEmpty())
        << "Brisanje before a partner was chosen does nothing";
}

TEST_F(Kontakti, UpisStoresTheContactOfTheChosenPartnerAndReloadsTheGrid)
{
    masterdata::ContactsWindow window;
    window.show();
    choose(window, QStringLiteral("Alfa d.o.o."));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kontakti : Alfa d.o.o."));

    // Runs inside the click on the new-contact button below, while the dialog is open, and fills
    // it in as the user would. The dialog starts with today's date and the type Općenito.
    test::whenModalShown([](QWidget *dialog) {
        auto *form = qobject_cast<masterdata::NewContactDialog *>(dialog);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Upis kontakta"));
        EXPECT_EQ(form->typeCombo->currentText(), QStringLiteral("Općenito"));
        EXPECT_EQ(form->dateEdit->text(), core::formatDate(QDate::currentDate()));
        form->dateEdit->setText(QStringLiteral("5.3.2012"));
        form->noteEdit->setPlainText(QStringLiteral("Sastanak\ns direktorom"));
        form->acceptButton->click();
    });
    window.newButton->click();
    // The day typed as 5.3.2012 is shown with two-digit day and month, and the line break in the
    // note is kept.
    EXPECT_EQ(rows(window), QStringList{QStringLiteral("05.03.2012|Sastanak\ns direktorom|Općenito")});
    EXPECT_EQ(count(QStringLiteral("PARTNER = %1 AND DATUM = '2012-03-05' AND TIP_KONTAKTA = 1").arg(alfa)), 1);

    // "Odustani" stores nothing, and the grid is read again all the same.
    kontakt(alfa, QDate(2012, 3, 6), "Drugi korisnik");
    test::whenModalShown([](QWidget *dialog) {
        test::child<QPlainTextEdit>(dialog, QStringLiteral("Text2"))->setPlainText(QStringLiteral("Ne"));
        test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
    });
    window.newButton->click();
    // The second row was written past the window, so it can only be seen because the grid was read
    // again after the cancelled dialog.
    EXPECT_EQ(rows(window).size(), 2);
    // Two contacts and not three: the note typed before cancelling was never stored.
    EXPECT_EQ(count(), 2);

    // Two windows show two partners.
    masterdata::ContactsWindow other;
    other.show();
    choose(other, QStringLiteral("Beta obrt"));
    EXPECT_TRUE(rows(other).isEmpty());
    // Choosing Beta in the other window leaves this one on Alfa's two contacts.
    EXPECT_EQ(rows(window).size(), 2);
}

TEST_F(Kontakti, TheDateFieldPutsTodayInPlaceOfAnythingButADate)
{
    // The first text is no date, so a message comes and today is put in. The second is a date with
    // a short year, read as 2012 and written out in full without a message.
    const struct
    {
        QString typed;
        QString after;
        bool message;
    } cases[] = {
        {QStringLiteral("32.13.2012"), core::formatDate(QDate::currentDate()), true},
        {QStringLiteral("5.3.12"), QStringLiteral("05.03.2012"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        masterdata::NewContactDialog dialog(alfa);
        dialog.show();
        dialog.activateWindow();
        // Focus moves between fields only count in the active window, and the date is checked when
        // its field loses the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.dateEdit->setFocus();
        // The field already holds today's date; with all of it selected, the typed text replaces
        // it and does not join it.
        dialog.dateEdit->selectAll();
        QTest::keyClicks(dialog.dateEdit, c.typed);
        // Moving to the note is what sets off the check, so the message, if one comes, appears
        // within this call.
        const QStringList shown = answering(QStringLiteral("U redu"), [&] { dialog.noteEdit->setFocus(); });
        EXPECT_EQ(dialog.dateEdit->text(), c.after);
        const QStringList expected = c.message ? QStringList{QStringLiteral(
                                                     "Nije ispravno upisan datum. Biti će postavljen današnji datum.")}
                                               : QStringList();
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Kontakti, DeletingAsksInTheGridAndBrisanjeDeletesAtOnce)
{
    kontakt(alfa, QDate(2012, 3, 5), "Prvi");
    kontakt(alfa, QDate(2012, 3, 6), "Drugi");
    masterdata::ContactsWindow window;
    window.show();
    choose(window, QStringLiteral("Alfa d.o.o."));
    window.contactGrid->selectRow(0);

    // The Delete key asks first, and "Ne" leaves both contacts in place.
    EXPECT_EQ(answering(QStringLiteral("Ne"), [&] { QTest::keyClick(window.contactGrid, Qt::Key_Delete); }),
              QStringList{QStringLiteral("Želite li izbrisati kontakt ?")});
    EXPECT_EQ(count(), 2);
    // The same row is still chosen after the refusal, so "Da" deletes the contact of 5 March and
    // the one of 6 March remains.
    answering(QStringLiteral("Da"), [&] { QTest::keyClick(window.contactGrid, Qt::Key_Delete); });
    EXPECT_EQ(rows(window), QStringList{QStringLiteral("06.03.2012|Drugi|Općenito")});

    // The button works on the grid's current row, so the remaining contact is made current after
    // the deletion.
    window.contactGrid->setCurrentIndex(window.contactGrid->model()->index(0, 1));
    EXPECT_TRUE(answering(QStringLiteral("U redu"), [&] { window.deleteButton->click(); }).isEmpty());
    EXPECT_EQ(count(), 0);
    // The partner is still chosen but has no contact left, and this time the button says so; in a
    // window where no partner was ever chosen it stays silent.
    EXPECT_EQ(answering(QStringLiteral("U redu"), [&] { window.deleteButton->click(); }),
              QStringList{QStringLiteral("Nema označenog kontakta za brisanje.")});
}

TEST_F(Kontakti, PrintingShowsTheContactsOfThePeriodInANewReportWindow)
{
    // Alfa's contacts lie on both ends of the period from 1 January to 31 March 2012 and one day
    // outside each, so a bound that was left out or set too wide would show in the rows.
    kontakt(alfa, QDate(2011, 12, 31), "Prije");
    kontakt(alfa, QDate(2012, 1, 1), "Prvi dan");
    kontakt(alfa, QDate(2012, 3, 31), "Zadnji dan");
    kontakt(alfa, QDate(2012, 4, 1), "Poslije");
    kontakt(beta, QDate(2012, 2, 1), "Beta");
    QLabel status;
    // The label lives only as long as this test, so it is taken back from the status text at the
    // end.
    kit::setStatusLabel(&status);
    masterdata::ContactsWindow window;
    window.show();

    // Presses the given print button, accepts the period from 1.1.2012 to 31.3.2012 and returns
    // the preview found, or null when none is open. The search goes by window name alone, so one
    // preview has to be gone before the next print.
    const auto print = [&](QPushButton *button) -> reports::ReportPreviewWindow * {
        test::whenModalShown([](QWidget *dialog) {
            test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("1.1.2012"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("31.3.2012"));
            test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
        });
        button->click();
        return qobject_cast<reports::ReportPreviewWindow *>(findChildWindow(QStringLiteral("Form33")));
    };
    // Collects the lines of one kind over all pages, the cells of each joined by bars.
    const auto lines = [](const reports::ReportPreviewWindow *report, Kind kind) {
        QStringList texts;
        for (const reports::ReportPage &page : report->report().pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == kind)
                    texts << line.cells.join(u'|');
        return texts;
    };

    choose(window, QStringLiteral("Alfa d.o.o."));
    reports::ReportPreviewWindow *report = print(window.printButton);
    ASSERT_TRUE(report);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Ispis kontakata"));
    // The window's title leaves the partner out; the title printed in the report names him.
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Ispis kontakata od 1.1.2012 do 31.3.2012"));
    EXPECT_EQ(lines(report, Kind::Title), QStringList{QStringLiteral("Ispis kontakata sa Alfa d.o.o. od 1.1.2012 do 31.3.2012")});
    EXPECT_EQ(lines(report, Kind::Row), (QStringList{QStringLiteral("01.01.2012|Prvi dan|Općenito"),
                                                     QStringLiteral("31.03.2012|Zadnji dan|Općenito")}));
    report->close();
    // Deletes the closed window now and not at some later turn of the event loop, so that the next
    // search cannot find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without a partner the recapitulation covers everybody.
    window.partnerCombo->setEditText(QStringLiteral("Nitko"));
    // Nitko is no partner's name, so typing it over Alfa leaves the window without a partner and
    // the report takes in everybody.
    report = print(window.printSummaryButton);
    ASSERT_TRUE(report);
    EXPECT_EQ(lines(report, Kind::Title), QStringList{QStringLiteral("Ispis rekapitulacije kontakata od 1.1.2012 do 31.3.2012")});
    EXPECT_EQ(lines(report, Kind::Group), (QStringList{QStringLiteral("Alfa d.o.o."), QStringLiteral("Beta obrt")}));
    // The cells are the type, the number of contacts and the first and last day. Alfa has two
    // within the period, 1 January and 31 March; Beta's single contact gives the same day twice.
    EXPECT_EQ(lines(report, Kind::Row), (QStringList{QStringLiteral("Općenito|2|01.01.2012|31.03.2012"),
                                                     QStringLiteral("Općenito|1|01.02.2012|01.02.2012")}));
    // Two contacts of Alfa and one of Beta make three; the total has no days, so its last two
    // cells are empty.
    EXPECT_EQ(lines(report, Kind::GrandTotal), QStringList{QStringLiteral("Sveukupno|3||")});
    report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A cancelled period makes no report window.
    test::clickOnModal(QStringLiteral("Odustani"));
    window.printButton->click();
    // Holds only because both earlier previews were closed and deleted above.
    EXPECT_EQ(findChildWindow(QStringLiteral("Form33")), nullptr);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Ispis kontakata"));
    kit::setStatusLabel(nullptr);
}

} // namespace
