/*
 * Tests the entering of a reservation's article lines on two levels: the functions that write a
 * temporary line and read an article's stock, and the dialog that a user types into. The fixture
 * gives each test three articles, of which only Sok has stock, and helpers that drive the open
 * dialog by keys and collect the message boxes it raises. Typed input goes through the dialog into
 * STAVKE_REZERVACIJA_PRIVREMENO, and the tests read that table back, since a line counts as
 * entered only if its row is there. The dialog's lineWritten signal is counted beside it. The
 * helpers for typing and picking need open() to have run first, because they work on the dialog it
 * leaves in the fixture.
 */
#include "db/database.h"
#include "kit/boundcombo.h"
#include "sales/reservations/reservationline.h"
#include "sales/reservations/reservationlinedialog.h"
#include "sales/salesfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <limits>

using namespace velto;
using sales::ReservationLine;
using sales::ReservationLineDialog;
using sales::ReservationLineRefused;

namespace {

constexpr int brojRezervacije = 7;
constexpr int veleprodaja = 2; // TIP_OPOREZIVANJA 10
constexpr int oslobodeno = 4; // "Oslobođeno poreza", TIP_OPOREZIVANJA 9

// Holds one dialog at a time together with the spy on it. The dialog takes its display settings
// from the program state set in SetUp, so a test that needs another setting changes the state
// before it calls open().
class ReservationLineTest : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, as the settings and rows below are laid on the state and database
        // it provides.
        SalesFixture::SetUp();
        ProgramState &s = state();
        // Two decimals decide more than the display here: a quantity that this format shows as
        // 0,00 is refused as nought.
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        s.PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        sok = article("Sok", "S1", "3850001", "kom");
        voda = article("Voda", "V1", "3850002", "l");
        kruh = article("Kruh", "K1", "3850003", "kg");
        // Two lots on hand; one of another warehouse and one of another
        // year are not; a reserved quantity is not taken off.
        lot(sok, skladiste, godina, 3, 1000);
        // With the lot above this makes 1000 + 234.5 = 1234.5, the figure the stock tests expect.
        // Each wrong way of counting would show: 1274.5 with the other warehouse's lot, 1284.5
        // with the other year's, 1134.5 with the reserved 100 taken off.
        lot(sok, skladiste, godina, 5, 234.5);
        lot(sok, skladiste + 1, godina, 5, 40);
        lot(sok, skladiste, godina - 1, 5, 50);
        db().exec(QStringLiteral("UPDATE ARTIKLI SET REZERVIRANO = 100 WHERE SIFRA = ?"), { sok });
    }

    void TearDown() override
    {
        // The dialog has to go before the base takes down what it works on. In a test that never
        // opened one the pointer is null, and deleting null does nothing.
        delete dialog;
        SalesFixture::TearDown();
    }

    // Returns the new row's key, which the tests use as the article's code. The text in opis is
    // not that code; it is what the Pause key's other namings show beside the name.
    int article(const char *naziv, const char *opis, const char *barkod, const char *jedinica)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD, JED_M) VALUES (?, ?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(opis), QString::fromUtf8(barkod),
                QString::fromUtf8(jedinica) }));
    }

    void lot(int artikal, int sklad, int god, int broj, double kolicina)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) "
                                 "VALUES (?, ?, ?, ?, ?)"),
            { sklad, god, broj, artikal, kolicina });
    }

    // The 10 is the tax treatment, the same one that the condition veleprodaja stands for, so rows
    // written directly and through the dialog compare alike.
    ReservationLine line(int artikal, double kolicina, int multiuser = instanceCode)
    {
        return { skladiste, godina, brojRezervacije, artikal, kolicina, 10, multiuser };
    }

    // The instance's temporary lines as "article quantity treatment",
    // each checked to carry the reservation's warehouse, year and number.
    QStringList lines(int multiuser = instanceCode)
    {
        QStringList found;
        QSqlQuery q = db().select(QStringLiteral("SELECT SIFRA_ARTIKLA, KOLICINA, TIP_OPOREZIVANJA, SKLADISTE, "
                                                 "GODINA, BROJ_REZERVACIJE FROM STAVKE_REZERVACIJA_PRIVREMENO "
                                                 "WHERE Multiuser_sifra = ? ORDER BY SIFRA_ARTIKLA"),
            { multiuser });
        // These checks run per row found, so an empty result passes them without testing anything;
        // the caller's comparison of the list is what catches a missing line.
        while (q.next()) {
            EXPECT_EQ(q.value(3).toInt(), skladiste);
            EXPECT_EQ(q.value(4).toInt(), godina);
            EXPECT_EQ(q.value(5).toInt(), brojRezervacije);
            // QString::number keeps six significant digits: 1500.25 just fits, while 12345.67
            // would come out as 12345.7 and no longer match a row() written in full.
            found << QStringLiteral("%1 %2 %3")
                         .arg(q.value(0).toString(), QString::number(q.value(1).toDouble()), q.value(2).toString());
        }
        return found;
    }

    // The quantity is given as text and must be spelt as lines() prints it, with a point and no
    // trailing zeros: "2.125", not "2,125" or "2.1250".
    QString row(int artikal, const char *kolicina, int tip)
    {
        return QStringLiteral("%1 %2 %3").arg(artikal).arg(QString::fromUtf8(kolicina)).arg(tip);
    }

    // The dialog as the reservation window's "Upis" opens it, shown
    // without its own modality, so that only message boxes are the modal
    // windows the test answers.
    ReservationLineDialog *open(int uvjet = veleprodaja)
    {
        // Opening again replaces the dialog, so nothing chosen in the earlier one carries over.
        delete dialog;
        dialog = new ReservationLineDialog(skladiste, godina, brojRezervacije, uvjet);
        dialog->setModal(false);
        // A new spy for each dialog, so the count starts from nought at every open().
        written = std::make_unique<QSignalSpy>(dialog.data(), &ReservationLineDialog::lineWritten);
        test::activate(dialog);
        dialog->articleCombo->setFocus();
        return dialog;
    }

    // Selects the old text first so that the keys replace it instead of being added to it. A combo
    // box has to be editable for this, as the selection is made in its line edit.
    static void typeInto(QWidget *field, const QString &text)
    {
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        QTest::keyClicks(field, text);
    }

    // Looks up the focused widget at the moment of the press, so that two presses in a row can
    // land on two widgets when the first one moves the focus.
    void press(Qt::Key key) { QTest::keyClick(test::focused(dialog->window()), key); }

    void pickFromList(int artikal)
    {
        dialog->articleCombo->setBoundValue(artikal);
        // Setting the value from code does not count as a user's choice in Qt, so the signal is
        // sent by hand to make the dialog react as it does to a pick.
        emit dialog->articleCombo->activated(dialog->articleCombo->currentIndex());
    }

    // The quantity typed, then Enter to "Prihvati" and Enter on it.
    QStringList enter(const QString &kolicina)
    {
        dialog->quantityEdit->setFocus();
        dialog->quantityEdit->selectAll();
        // The Backspace matters for an empty quantity: keyClicks then types nothing, and without
        // it the selected old number would stay in the field.
        QTest::keyClick(dialog->quantityEdit, Qt::Key_Backspace);
        QTest::keyClicks(dialog->quantityEdit, kolicina);
        // Both presses are inside the one call, so the texts come back in the order told, whether
        // leaving the field or accepting the line raised them.
        return test::messagesDuring([&] {
            press(Qt::Key_Return);
            press(Qt::Key_Return);
        });
    }

    int sok = 0, voda = 0, kruh = 0;
    // Turns null by itself when the dialog is destroyed, which keeps the deletes in open() and
    // TearDown from hitting a dialog already gone.
    QPointer<ReservationLineDialog> dialog;
    std::unique_ptr<QSignalSpy> written;
};

TEST_F(ReservationLineTest, ALineIsWrittenAsTypedOncePerArticleOfAnInstance)
{
    sales::UpisiStavkuRezervacijePrivremeno(db(), line(sok, 2.125), state().FormatBrojeva);
    // Another instance's reservation holds its own line of the article.
    sales::UpisiStavkuRezervacijePrivremeno(db(), line(sok, 4, instanceCode + 1), state().FormatBrojeva);
    try {
        sales::UpisiStavkuRezervacijePrivremeno(db(), line(sok, 3), state().FormatBrojeva);
        ADD_FAILURE() << "a second line of the article was written";
    } catch (const ReservationLineRefused &refused) {
        EXPECT_EQ(refused.reason(), ReservationLineRefused::Reason::AlreadyEntered);
        EXPECT_EQ(refused.message(), QStringLiteral("Ova stavka je već upisana."));
    }
    // The refused 3 neither replaced the quantity nor was added to make 5.125, and the first line
    // kept its third decimal although the format shows two.
    EXPECT_EQ(lines(), QStringList { row(sok, "2.125", 10) });
    EXPECT_EQ(lines(instanceCode + 1), QStringList { row(sok, "4", 10) });
}

TEST_F(ReservationLineTest, ALineWithoutArticleOrWithANoughtNegativeOrUntypableQuantityIsRefused)
{
    using Reason = ReservationLineRefused::Reason;
    const QString nula = QStringLiteral("Količina ne može biti nula !");
    const struct
    {
        const char *what;
        int artikal; // 0 for none
        double kolicina;
        const char *format;
        // Separates two kinds of failure: a refusal with a reason the caller can act on, and a
        // plain Error for a number that could not have been typed.
        std::optional<Reason> reason; // none for an untypable number
        QString message; // its start
    } cases[] = {
        { "no article", 0, 5, "#,##0.00", Reason::NoArticle, QStringLiteral("Nije izabran artikal !") },
        { "nought", 1, 0, "#,##0.00", Reason::Quantity, nula },
        { "shown as nought", 1, 0.001, "#,##0.00", Reason::Quantity, nula },
        { "below nought, shown as nought", 1, -0.001, "#,##0.00", Reason::Quantity, nula },
        { "below nought", 1, -2, "#,##0.00", Reason::Quantity, QStringLiteral("Količina ne može biti negativna !") },
        { "beyond any typed number", 1, 1e12, "#,##0.00", std::nullopt,
            QStringLiteral("Broj u polju \"Količina\" nije u dopuštenom rasponu") },
        { "not a number", 1, std::nan(""), "#,##0.00", std::nullopt,
            QStringLiteral("Broj u polju \"Količina\" nije u dopuštenom rasponu") },
        { "infinite", 1, std::numeric_limits<double>::infinity(), "#,##0.00", std::nullopt,
            QStringLiteral("Broj u polju \"Količina\" nije u dopuštenom rasponu") },
    };
    // The quantity is judged as the format shows it before its sign is looked at: -0.001 becomes
    // 0.00 and is told as nought, while -2 is told as negative.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The table's artikal is only a switch. For "no article" the sum of the three codes is
            // used, which is above each of them and so belongs to none: codes 1, 2 and 3 would
            // give 6.
            sales::UpisiStavkuRezervacijePrivremeno(
                db(), line(c.artikal ? sok : sok + kruh + voda, c.kolicina), QString::fromUtf8(c.format));
            ADD_FAILURE() << "written";
        } catch (const ReservationLineRefused &refused) {
            ASSERT_TRUE(c.reason);
            EXPECT_EQ(refused.reason(), *c.reason);
            EXPECT_EQ(refused.message(), c.message);
        } catch (const Error &error) {
            EXPECT_FALSE(c.reason);
            EXPECT_TRUE(error.message().startsWith(c.message)) << error.message().toStdString();
        }
        // Checked after each case, which also means that no case finds a line left by the one
        // before it and gets refused for that instead.
        EXPECT_EQ(lines(), QStringList());
    }
    // The same small quantity is no nought where the format shows it.
    sales::UpisiStavkuRezervacijePrivremeno(db(), line(sok, 0.001), QStringLiteral("#,##0.000"));
    EXPECT_EQ(lines(), QStringList { row(sok, "0.001", 10) });
}

TEST_F(ReservationLineTest, TheStockShownIsOnHandInTheWarehouseAndYearWithTheUnit)
{
    const std::optional<sales::ReservationArticleStock> stanje
        = sales::stanjeArtiklaRezervacije(db(), skladiste, godina, sok);
    ASSERT_TRUE(stanje);
    EXPECT_DOUBLE_EQ(stanje->kolicina, 1234.5);
    EXPECT_EQ(stanje->jedinicaMjere, QStringLiteral("kom"));
    // An article without lots still has a stock, of 0; only a code that no article has gives an
    // empty result, as the next check shows.
    EXPECT_DOUBLE_EQ(sales::stanjeArtiklaRezervacije(db(), skladiste, godina, voda)->kolicina, 0);
    EXPECT_FALSE(sales::stanjeArtiklaRezervacije(db(), skladiste, godina, sok + voda + kruh));
}

TEST_F(ReservationLineTest, ArticlesAreTakenFromTheListByCodeAndByBarcode)
{
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Form95"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upis"));
    EXPECT_EQ(dialog->quantityEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog->stockLabel->text(), QString());
    EXPECT_EQ(dialog->articleCombo->count(), 3); // every article, whatever its stock

    // From the list: its stock on hand and unit in the company's format.
    pickFromList(sok);
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("1.234,50 kom"));
    // More than the 1.234,50 on hand, and still written without a message: the stock is shown for
    // information and does not limit the reservation.
    EXPECT_EQ(enter(QStringLiteral("1.500,25")), QStringList());
    EXPECT_EQ(dialog->quantityEdit->text(), QStringLiteral("1.500,25"));
    EXPECT_TRUE(dialog->isVisible());
    // After a line is written the dialog stays open with the old quantity in its field and the
    // focus back on the article, ready for the next one.
    EXPECT_EQ(test::focused(dialog), dialog->articleCombo);

    // By its code, Enter going on to the quantity.
    typeInto(dialog->articleCombo, QString::number(voda));
    press(Qt::Key_Return);
    EXPECT_EQ(test::focused(dialog), dialog->quantityEdit);
    EXPECT_EQ(dialog->article(), voda);
    EXPECT_EQ(dialog->articleCombo->currentText(), QStringLiteral("Voda"));
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("0,00 l"));
    // Typed unrounded: the field shows it in the format, the line keeps it.
    EXPECT_EQ(enter(QStringLiteral("2,125")), QStringList());
    // 2.125 is exact in binary, so this is a true half rounded away from zero; rounding to even
    // would show 2,12.
    EXPECT_EQ(dialog->quantityEdit->text(), QStringLiteral("2,13"));

    // By its barcode, as a scanner types it with Enter.
    dialog->articleCombo->setFocus();
    typeInto(dialog->articleCombo, QStringLiteral("3850003"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->article(), kruh);
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("0,00 kg"));
    EXPECT_EQ(enter(QStringLiteral("3")), QStringList());

    EXPECT_EQ(lines(), (QStringList { row(sok, "1500.25", 10), row(voda, "2.125", 10), row(kruh, "3", 10) }));
    EXPECT_EQ(written->count(), 3);
}

TEST_F(ReservationLineTest, TheDialogRefusesNoArticleAndANoughtNegativeOrUnreadableQuantity)
{
    open();
    const QString nula = QStringLiteral("Količina ne može biti nula !");
    const QString notANumber = QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");
    // The quantity is still 0,00 here as well, yet only the article is told: it is checked first,
    // and a refusal stops at the first fault and puts the focus on the field concerned.
    EXPECT_EQ(test::messagesDuring([&] { dialog->acceptButton->click(); }),
        QStringList { QStringLiteral("Nije izabran artikal !") });
    EXPECT_EQ(test::focused(dialog), dialog->articleCombo);

    const struct
    {
        const char *typed;
        // Two texts where the input cannot be read: the field is first told to be set to nought,
        // and that nought is then refused in its turn.
        QStringList told;
    } cases[] = {
        { "0", { nula } }, { "0,001", { nula } }, // shown as 0,00
        { "-2", { QStringLiteral("Količina ne može biti negativna !") } }, { "", { notANumber, nula } },
        { "-", { notANumber, nula } },
        { "38500010000113850002000018", { notANumber, nula } }, // two barcodes scanned into it
    };
    // Picked once for the whole loop, so the cases also show that a refused quantity leaves the
    // chosen article in place.
    pickFromList(sok);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(enter(QString::fromUtf8(c.typed)), c.told);
        EXPECT_EQ(test::focused(dialog), dialog->quantityEdit);
    }

    // A barcode no article has leaves none chosen and the stock as shown.
    dialog->articleCombo->setFocus();
    typeInto(dialog->articleCombo, QStringLiteral("9999999999999"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->article(), 0);
    EXPECT_EQ(dialog->stockLabel->text(), QStringLiteral("1.234,50 kom"));
    EXPECT_EQ(enter(QStringLiteral("2")), QStringList { QStringLiteral("Nije izabran artikal !") });
    EXPECT_EQ(test::focused(dialog), dialog->articleCombo);

    EXPECT_EQ(lines(), QStringList());
    EXPECT_EQ(written->count(), 0);
}

TEST_F(ReservationLineTest, ALineCarriesTheTaxTreatmentOfTheConditionChosenForIt)
{
    open();
    EXPECT_EQ(dialog->conditionCombo->boundValue().toInt(), veleprodaja);
    pickFromList(sok);
    enter(QStringLiteral("1"));
    // Another condition for this line holds for the lines after it while
    // the dialog stays open.
    dialog->conditionCombo->setBoundValue(oslobodeno);
    emit dialog->conditionCombo->activated(dialog->conditionCombo->currentIndex());
    pickFromList(voda);
    enter(QStringLiteral("2"));
    pickFromList(kruh);
    enter(QStringLiteral("3"));
    EXPECT_EQ(lines(), (QStringList { row(sok, "1", 10), row(voda, "2", 9), row(kruh, "3", 9) }));

    // Opened again, the lines take the reservation's condition again.
    db().exec(QStringLiteral("DELETE FROM STAVKE_REZERVACIJA_PRIVREMENO"));
    // The rows were deleted just before, as Sok would otherwise be refused as already entered and
    // its old treatment 10 would remain.
    open(oslobodeno);
    EXPECT_EQ(dialog->conditionCombo->boundValue().toInt(), oslobodeno);
    pickFromList(sok);
    enter(QStringLiteral("1"));
    EXPECT_EQ(lines(), QStringList { row(sok, "1", 9) });
}

// The same article again is told and leaves the one line; the dialog then
// goes on as after a line written, closing where the company wants it so.
TEST_F(ReservationLineTest, TheSameArticleAgainLeavesOneLineAndTheDialogGoesOn)
{
    for (const bool closes : { false, true }) {
        SCOPED_TRACE(closes);
        db().exec(QStringLiteral("DELETE FROM STAVKE_REZERVACIJA_PRIVREMENO"));
        state().ZatvaranjeProzoraNakonStavke = closes;
        open();
        pickFromList(sok);
        EXPECT_EQ(enter(QStringLiteral("2")), QStringList());
        EXPECT_EQ(dialog->isVisible(), !closes);
        if (closes)
            open(); // the window's "Upis" again
        // Needed where the dialog stayed open, since its spy has already counted the first line;
        // after a reopening the spy is new anyway.
        written->clear();
        pickFromList(sok);
        EXPECT_EQ(enter(QStringLiteral("5")), QStringList { QStringLiteral("Ova stavka je već upisana.") });
        EXPECT_EQ(dialog->isVisible(), !closes);
        EXPECT_EQ(lines(), QStringList { row(sok, "2", 10) });
        // One signal although no row was added: lineWritten also follows the refusal of a repeated
        // article, so a receiver cannot take it as proof of a new row.
        EXPECT_EQ(written->count(), 1);
    }
}

TEST_F(ReservationLineTest, PauseListsTheArticlesByNameThenByCode)
{
    open();
    // Reads the list afresh at each call, as the Pause key changes the texts of the entries.
    const auto listed = [&] {
        QStringList names;
        for (int i = 0; i < dialog->articleCombo->count(); ++i)
            names << dialog->articleCombo->itemText(i);
        return names;
    };
    EXPECT_EQ(listed(), (QStringList { QStringLiteral("Kruh"), QStringLiteral("Sok"), QStringLiteral("Voda") }));
    QTest::keyClick(dialog->articleCombo, Qt::Key_Pause);
    EXPECT_EQ(listed(),
        (QStringList { QStringLiteral("Kruh - K1"), QStringLiteral("Sok - S1"), QStringLiteral("Voda - V1") }));
    QTest::keyClick(dialog->articleCombo, Qt::Key_Pause);
    EXPECT_EQ(listed(),
        (QStringList { QStringLiteral("K1 - Kruh"), QStringLiteral("S1 - Sok"), QStringLiteral("V1 - Voda") }));
    // A code typed after the switch shows the article in the new naming.
    dialog->articleCombo->setFocus();
    // What is typed is still the article's numeric key, not the "V1" that the new naming puts in
    // front.
    typeInto(dialog->articleCombo, QString::number(voda));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->articleCombo->currentText(), QStringLiteral("V1 - Voda"));
}

// "..." beside the article puts the article the new-article dialog handed
// back last into the list, also when it was closed without one: then the
// article added before in this run, or none before any was added.
TEST_F(ReservationLineTest, TheNewArticleButtonTakesTheArticleHandedBackLast)
{
    const struct
    {
        bool handedBack;
        const char *naziv;
        QStringList told;
    } cases[] = {
        { false, "", { QStringLiteral("Nije izabran artikal !") } },
        { true, "Voda", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naziv);
        // The handed-back article is passed through the program state, so setting it here stands
        // in for an article added earlier in the run.
        state().NoviArtikalSifra = c.handedBack ? voda : 0;
        state().NoviArtikalNaziv = QString::fromUtf8(c.naziv);
        open();
        // Arranged before the click, because the new-article dialog is shown and answered while
        // the click is still being handled. It is rejected in both cases, so what the list shows
        // afterwards can only come from the state.
        test::whenModalShown([](QWidget *newArticle) {
            EXPECT_EQ(newArticle->objectName(), QStringLiteral("Form4"));
            static_cast<QDialog *>(newArticle)->reject();
        });
        dialog->newArticleButton->click();
        EXPECT_EQ(dialog->articleCombo->currentText(), QString::fromUtf8(c.naziv));
        // The focus moves on to the quantity even when no article came back; the lack of one is
        // told only on accepting.
        EXPECT_EQ(test::focused(dialog), dialog->quantityEdit);
        EXPECT_EQ(enter(QStringLiteral("4")), c.told);
        EXPECT_EQ(lines(), c.handedBack ? QStringList { row(voda, "4", 10) } : QStringList());
    }
}

} // namespace
