#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "reports/salesprintfixture.h"
#include "sales/deliverynotelinks.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "sales/deliverynotes/deliverynotepicker.h"
#include "support/gui.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

namespace velto::test::deliverynotepicker {
namespace {

// Open delivery notes of warehouse 1, year 2012: 12 and 15 of the print
// fixture's customer (2 Jakna zimska at 100 less 10 % with 25 % tax, 1
// Knjiga o vrtu at 50 with 13 %: 281.50 with tax), 13 of a second customer
// (1 Jakna zimska at 100: 125.00), and note 20, already invoiced.
class DeliveryNotePicker : public SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        state().Korisnik = QStringLiteral("admin");
        state().ReportVeleprodajnogRacuna = QStringLiteral("racun.rpt");
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja')"));
        drugi = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO) VALUES ('Drugi d.o.o.', "
                                           "'Korzo 3', '51000 Rijeka')"));
        note(12, kupac, "2012-01-10", jakna, 2, 10, 25);
        note(13, drugi, "2012-03-01", jakna, 1, 0, 25);
        note(15, kupac, "2012-11-30", knjiga, 1, 0, 13);
        note(20, kupac, "2012-02-01", knjiga, 1, 0, 13);
        db().exec(QStringLiteral("UPDATE OTPREMNICE SET SKLADISTE_RACUNA = 1, IRA_RACUNA = 1, GODINA_RACUNA = 2012, "
                                 "BROJ_RACUNA = 3 WHERE BROJ_OTPREMNICE = 20"));
    }

    void note(int broj, qint64 partner, const char *datum, int sifra, double kolicina, double rabat, double porez)
    {
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                                 "\"UVJET PRODAJE\") VALUES (1, 2012, ?, ?, ?, 2)"),
            { broj, QLatin1String(datum), partner });
        salesLine(QStringLiteral("STAVKE_OTPREMNICA"),
            { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_OTPREMNICE") },
            { 1, 2012, broj }, 1, sifra, kolicina, sifra == jakna ? 100 : 50, rabat, porez);
    }

    sales::DeliveryNotePicker &picker(db::Database &on)
    {
        pickers.push_back(std::make_unique<sales::DeliveryNotePicker>(on, nullptr));
        activate(pickers.back().get());
        return *pickers.back();
    }

    // A grid's notes by number, in its order.
    static QString notes(const kit::BoundGrid *grid)
    {
        QStringList found;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            found << grid->model()->index(row, 0).data().toString();
        return found.join(u' ');
    }

    QString links() { return test::deliveryNoteLinks(db()); }

    int invoiceOf(int otpremnica)
    {
        return db()
            .scalar(QStringLiteral("SELECT BROJ_RACUNA FROM OTPREMNICE WHERE SKLADISTE = 1 AND GODINA = 2012 "
                                   "AND BROJ_OTPREMNICE = ?"),
                { otpremnica })
            .toInt();
    }

    struct Printed
    {
        int broj;
        QStringList shown;
    };

    // One preview open per invoice, whose PDF shows these texts.
    void expectPreviews(const QList<Printed> &expected)
    {
        const QList<reports::ReportPreviewWindow *> open = previews();
        ASSERT_EQ(open.size(), expected.size());
        for (const Printed &invoice : expected) {
            const QString caption = QStringLiteral("Ispis računa br. %1").arg(invoice.broj);
            SCOPED_TRACE(caption.toStdString());
            const auto preview = std::find_if(open.begin(), open.end(),
                [&](const reports::ReportPreviewWindow *p) { return p->windowTitle() == caption; });
            ASSERT_NE(preview, open.end());
            const QString text = pdfText((*preview)->report(), folder.filePath(QStringLiteral("racun.pdf")));
            ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
            for (const QString &shown : invoice.shown)
                EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        }
    }

    static QString yes(const QMessageBox &) { return QStringLiteral("Da"); }

    void TearDown() override
    {
        pickers.clear();
        SalesPrintFixture::TearDown();
    }

    qint64 drugi = 0;
    std::vector<std::unique_ptr<sales::DeliveryNotePicker>> pickers;
};

// The lists are moved by keys: the arrows choose a note, Tab reaches the
// buttons and Space presses them; moved notes go to the end of the other
// list, an empty list moves nothing, and Esc leaves with nothing written.
TEST_F(DeliveryNotePicker, NotesMoveBetweenTheListsByKeys)
{
    sales::DeliveryNotePicker &w = picker(db());
    EXPECT_EQ(w.objectName(), QStringLiteral("Form181"));
    EXPECT_EQ(notes(w.openGrid), QStringLiteral("12 13 15"));
    EXPECT_EQ(notes(w.chosenGrid), QString());

    const struct
    {
        QWidget *chooseIn; // arrow down once in this grid first, or none
        QPushButton *button;
        const char *open;
        const char *chosen;
    } steps[] = {
        { w.openGrid, w.moveButton, "12 15", "13" },
        { nullptr, w.moveButton, "12", "13 15" }, // the next note became the current one
        { w.chosenGrid, w.moveBackButton, "12 15", "13" },
        { nullptr, w.moveAllButton, "", "13 12 15" },
        { nullptr, w.moveButton, "", "13 12 15" },
        { nullptr, w.moveAllBackButton, "13 12 15", "" },
        { nullptr, w.moveBackButton, "13 12 15", "" },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.button->text().toStdString() + " to " + step.chosen);
        if (step.chooseIn) {
            step.chooseIn->setFocus();
            QTest::keyClick(focused(&w), Qt::Key_Down);
        }
        EXPECT_TRUE(messagesDuring([&] { keyOn(&w, step.button, Qt::Key_Space); }).isEmpty());
        EXPECT_EQ(notes(w.openGrid), QLatin1String(step.open));
        EXPECT_EQ(notes(w.chosenGrid), QLatin1String(step.chosen));
    }
    QTest::keyClick(focused(&w), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(), 0);
}

// The chosen notes become one invoice per customer, linked to its notes;
// the window closes and, on Yes, each invoice opens in a preview that
// shows its notes' numbers and its total.
TEST_F(DeliveryNotePicker, ChosenNotesBecomeInvoicesShownInPreviews)
{
    sales::DeliveryNotePicker &w = picker(db());
    w.moveAllButton->click();
    EXPECT_EQ(messagesDuring([&] { w.acceptButton->click(); }, yes),
        QStringList { QStringLiteral("Želite li isprintati napravljene račune?") });
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);

    const int forKupac = invoiceOf(12), forDrugi = invoiceOf(13);
    EXPECT_EQ(forDrugi, forKupac + 1);
    EXPECT_EQ(links(), QStringLiteral("12>%1 13>%2 15>%1 20>3").arg(forKupac).arg(forDrugi));
    expectPreviews({ { forKupac, { QStringLiteral("Otpremnica: 12,15"), QStringLiteral("UKUPNO: 281,50") } },
        { forDrugi, { QStringLiteral("Otpremnica: 13"), QStringLiteral("UKUPNO: 125,00") } } });
}

// The period run makes its invoices the same way, from the notes dated in
// the period only, and previews them on Yes.
TEST_F(DeliveryNotePicker, APeriodsNotesBecomeInvoicesShownInPreviews)
{
    QWidget list;
    sales::DeliveryNoteInvoicingDialog dialog(db(), &list);
    dialog.fromEdit->setText(QStringLiteral("01.01.2012"));
    dialog.toEdit->setText(QStringLiteral("31.03.2012"));
    EXPECT_EQ(messagesDuring([&] { dialog.acceptButton->click(); }, yes),
        (QStringList { QStringLiteral("Želite li napraviti račune za otvorene otpremnice svih kupaca ?"),
            QStringLiteral("Želite li isprintati napravljene račune?") }));
    const int forKupac = invoiceOf(12), forDrugi = invoiceOf(13);
    EXPECT_EQ(links(), QStringLiteral("12>%1 13>%2 15>0 20>3").arg(forKupac).arg(forDrugi));
    expectPreviews({ { forKupac, { QStringLiteral("Otpremnica: 12"), QStringLiteral("UKUPNO: 225,00") } },
        { forDrugi, { QStringLiteral("Otpremnica: 13"), QStringLiteral("UKUPNO: 125,00") } } });
}

// Two program instances pick at once: each run takes only its own notes,
// neither waits on the other, and a note the first invoiced is left out of
// the second's run although still listed there.
TEST_F(DeliveryNotePicker, TwoInstancesPickingAtOnceKeepTheirNotesApart)
{
    const std::unique_ptr<db::Database> other = company.openAnother();
    sales::DeliveryNotePicker &first = picker(db());
    sales::DeliveryNotePicker &second = picker(*other);
    first.moveButton->click();
    second.moveAllButton->click();
    EXPECT_EQ(notes(first.chosenGrid), QStringLiteral("12"));
    EXPECT_EQ(notes(second.chosenGrid), QStringLiteral("12 13 15"));

    for (sales::DeliveryNotePicker *w : { &first, &second }) {
        activate(w);
        EXPECT_EQ(messagesDuring([&] { w->acceptButton->click(); }),
            QStringList { QStringLiteral("Želite li isprintati napravljene račune?") });
        EXPECT_EQ(w->result(), QDialog::Accepted);
    }
    const int ofFirst = invoiceOf(12), ofSecond = invoiceOf(15);
    EXPECT_NE(ofFirst, ofSecond);
    EXPECT_EQ(links(), QStringLiteral("12>%1 13>%2 15>%3 20>3").arg(ofFirst).arg(invoiceOf(13)).arg(ofSecond));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT OTPREMNICA FROM RACUNI WHERE \"BROJ RACUNA\" = ?"), { ofSecond }).toString(),
        QStringLiteral("15"));
}

// A run that fails (a customer deleted meanwhile) is rolled back and told;
// the window stays open with its lists, and the next run goes through.
TEST_F(DeliveryNotePicker, AFailedRunKeepsTheWindowAndItsLists)
{
    sales::DeliveryNotePicker &w = picker(db());
    w.moveAllButton->click();
    db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = ?"), { drugi });
    const QStringList told = messagesDuring([&] { w.acceptButton->click(); });
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1], QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(notes(w.chosenGrid), QStringLiteral("12 13 15"));
    EXPECT_EQ(links(), QStringLiteral("12>0 13>0 15>0 20>3"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA")).toInt(), 0);

    w.chosenGrid->setCurrentIndex(w.chosenGrid->model()->index(1, 0));
    w.moveBackButton->click();
    EXPECT_EQ(messagesDuring([&] { w.acceptButton->click(); }),
        QStringList { QStringLiteral("Želite li isprintati napravljene račune?") });
    EXPECT_EQ(links(), QStringLiteral("12>%1 13>0 15>%1 20>3").arg(invoiceOf(12)));
}

// "Izbor otp." closes the period dialog and opens the picker with every
// open note, whatever period and customer were typed.
TEST_F(DeliveryNotePicker, OpensFromThePeriodDialogWithEveryOpenNote)
{
    sales::DeliveryNoteInvoicingDialog dialog(db(), nullptr);
    dialog.fromEdit->setText(QStringLiteral("01.03.2012"));
    dialog.toEdit->setText(QStringLiteral("31.03.2012"));
    dialog.customerCombo->setBoundValue(drugi);
    QString listed;
    whenModalShown([&](QWidget *shown) {
        auto *w = qobject_cast<sales::DeliveryNotePicker *>(shown);
        if (w)
            listed = notes(w->openGrid);
        shown->close();
    });
    dialog.pickButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(listed, QStringLiteral("12 13 15"));
}

} // namespace
} // namespace velto::test::deliverynotepicker
