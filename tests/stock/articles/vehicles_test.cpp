/*
 * Checks the vehicle data of an article from the stored row up to the dialog that edits it.
 * Ticking the article adds a row to ARTIKLI_VOZILA, writing fills that row, and unticking deletes
 * it, so a tick has to come before a write. The data travel as one PodaciVozila, an array in which
 * the position ties a dialog field to its value: 0 is the vehicle kind combo, and i from 1 up is
 * the line edit named Text followed by i. Whole arrays are compared, so a swapped or lost field
 * shows up.
 */
#include "db/error.h"
#include "masterdata/codelisttesting.h"
#include "state/programstate.h"
#include "stock/articles/vehicledatadialog.h"
#include "stock/articles/vehicles.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Every value differs, so a field written to the wrong column shows.
const stock::PodaciVozila golf { "Novo osobno vozilo", "Golf", "1.6 TDI Comfortline", "WVWZZZ1KZ8W000123", "Siva",
    "1290 kg", "Klima, navigacija", "2024", "Limuzina / 5", "5", "1598 ccm", "85 kW", "540 kg", "NR-2024/17" };

// Holds one article that is not yet a vehicle; a test ticks it itself or through storeGolf(). Its
// code in sifra is the key passed to the functions and the dialog.
class VozilaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        sifra = int(company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Golf 1.6 TDI')")));
    }

    db::Database &db() { return company.db(); }
    int rows() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI_VOZILA")).toInt(); }
    // The stored row as the dialog would show it; an empty text for no value.
    stock::PodaciVozila stored() { return stock::podaciVozila(db(), sifra).value(); }
    // The tick comes first because upisiPodatkeVozila only fills an existing row and throws when
    // there is none.
    void storeGolf()
    {
        stock::oznaciVozilo(db(), sifra, true);
        stock::upisiPodatkeVozila(db(), sifra, golf);
    }
    // Reads the dialog back into the layout used by stored() and golf, so the three compare
    // directly. The loop starts at 1, as entry 0 is the combo, and with the 14 values of golf it
    // ends at Text13.
    static stock::PodaciVozila shown(const stock::VehicleDataDialog &dialog)
    {
        stock::PodaciVozila podaci;
        podaci[0] = dialog.vehicleKindCombo->currentText();
        for (std::size_t i = 1; i < podaci.size(); ++i)
            podaci[i] = test::child<QLineEdit>(&dialog, QStringLiteral("Text%1").arg(i))->text();
        return podaci;
    }

    test::TempCompany company;
    int sifra = 0;
};

TEST_F(VozilaTest, TickingAddsOneRowAndUntickingDeletesItWithItsData)
{
    EXPECT_FALSE(stock::jeVozilo(db(), sifra));
    stock::oznaciVozilo(db(), sifra, true);
    stock::oznaciVozilo(db(), sifra, true);
    EXPECT_EQ(rows(), 1) << "a second tick adds no second row";
    EXPECT_TRUE(stock::jeVozilo(db(), sifra));
    EXPECT_EQ(stored(), stock::PodaciVozila {});
    // stored() shows a column without a value as an empty text, so the comparison above cannot
    // tell NULL from ''. The query can. ORDER is an SQL keyword and has to be quoted.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI_VOZILA WHERE SIFRA = ? AND MODEL IS NULL "
                                         "AND \"ORDER\" IS NULL"),
                      { sifra })
                  .toInt(),
        1)
        << "a new row holds SIFRA alone";

    stock::upisiPodatkeVozila(db(), sifra, golf);
    EXPECT_EQ(stored(), golf);
    stock::oznaciVozilo(db(), sifra, false);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(stock::jeVozilo(db(), sifra));
    // No row gives an empty optional, while a row just ticked gives an array of empty texts; the
    // two must not be confused.
    EXPECT_FALSE(stock::podaciVozila(db(), sifra).has_value());
    stock::oznaciVozilo(db(), sifra, false); // nothing left to delete

    stock::oznaciVozilo(db(), sifra, true);
    EXPECT_EQ(stored(), stock::PodaciVozila {}) << "the old data do not come back";
}

TEST_F(VozilaTest, WritingTheDataOfAnArticleThatIsNoVehicleIsRefused)
{
    EXPECT_THROW(stock::upisiPodatkeVozila(db(), sifra, golf), Error);
    EXPECT_EQ(rows(), 0);
}

TEST_F(VozilaTest, DialogShowsTheStoredRowInItsFields)
{
    const struct
    {
        const char *what;
        bool filled;
        stock::PodaciVozila expected;
    } cases[] = {
        { "a row with data", true, golf },
        { "a row just ticked", false, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the row left by the case before, so the second case really starts from a new one.
        // In the first case there is nothing to delete, which is allowed.
        stock::oznaciVozilo(db(), sifra, false);
        if (c.filled)
            storeGolf();
        else
            stock::oznaciVozilo(db(), sifra, true);
        stock::VehicleDataDialog dialog(sifra);
        EXPECT_EQ(dialog.SIFRA, sifra);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Podaci o vozilu"));
        EXPECT_EQ(shown(dialog), c.expected);
        ASSERT_TRUE(dialog.vehicleKindCombo->isEditable());
        EXPECT_EQ(dialog.vehicleKindCombo->count(), 2);
        EXPECT_EQ(dialog.vehicleKindCombo->itemText(0), QStringLiteral("Novo osobno vozilo"));
        EXPECT_EQ(dialog.vehicleKindCombo->itemText(1), QStringLiteral("Polovno osobno vozilo"));
    }
}

TEST_F(VozilaTest, DialogStandsInTwoColumnsWithTheButtonsBelow)
{
    // The article has no vehicle row here; the places of the widgets do not depend on stored data.
    stock::VehicleDataDialog dialog(sifra);
    test::showActive(dialog);
    // Places are given as fractions of the size the dialog has once shown, so they hold for
    // whatever size that is. At a width of 800, Text1 would start at 0.55 * 800 = 440 and be 320
    // wide. The tolerance of 1 pixel absorbs the rounding.
    const double w = dialog.width();
    const double h = dialog.height();
    const struct
    {
        const char *name;
        double left, top, width;
    } places[] = {
        { "Label1", 0.05, 0.06, 0.40 },
        { "Combo1", 0.05, 0.10, 0.40 },
        { "Label2", 0.55, 0.06, 0.40 },
        { "Text1", 0.55, 0.10, 0.40 },
        { "Text12", 0.05, 0.70, 0.40 },
        { "Label14", 0.55, 0.66, 0.40 },
        { "Text13", 0.55, 0.70, 0.40 },
        { "Command2", 0.60, 0.82, 0.15 },
        { "Command1", 0.80, 0.82, 0.15 },
    };
    for (const auto &p : places) {
        SCOPED_TRACE(p.name);
        const QRect at = test::child<QWidget>(&dialog, QLatin1String(p.name))->geometry();
        EXPECT_NEAR(at.x(), p.left * w, 1);
        EXPECT_NEAR(at.y(), p.top * h, 1);
        EXPECT_NEAR(at.width(), p.width * w, 1);
    }
    EXPECT_EQ(test::child<QLabel>(&dialog, QStringLiteral("Label14"))->text(), QStringLiteral("Order :"));
    EXPECT_EQ(dialog.acceptButton->text(), QStringLiteral("Prihvati"));
    EXPECT_EQ(dialog.cancelButton->text(), QStringLiteral("Odustani"));
}

TEST_F(VozilaTest, PrihvatiStoresEveryFieldAsShownAndCloses)
{
    storeGolf();
    stock::VehicleDataDialog dialog(sifra);
    test::showActive(dialog);
    dialog.vehicleKindCombo->setEditText(QStringLiteral("polovno teretno vozilo")); // typed, not one of the list
    dialog.chassisNumberEdit->clear();
    dialog.orderEdit->setText(QStringLiteral("NR-2025/3"));
    // Taken before the click: three fields as changed above, the other eleven as loaded from golf.
    // A save that wrote only the changed fields, or emptied the others, would differ from it.
    const stock::PodaciVozila expected = shown(dialog);
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(stored()[0], QStringLiteral("polovno teretno vozilo"));
    // Read from the column itself, since stored() would show an empty text for both NULL and ''.
    EXPECT_TRUE(
        db().scalar(QStringLiteral("SELECT BROJ_SASIJE FROM ARTIKLI_VOZILA WHERE SIFRA = ?"), { sifra }).isNull())
        << "a cleared field leaves no value";
}

TEST_F(VozilaTest, OdustaniLeavesTheRowAsStored)
{
    storeGolf();
    stock::VehicleDataDialog dialog(sifra);
    test::showActive(dialog);
    // Touches the first two entries and the last one, so even a partial save would make the row
    // differ from golf.
    dialog.vehicleKindCombo->setCurrentIndex(1);
    dialog.modelEdit->setText(QStringLiteral("Passat"));
    dialog.orderEdit->clear();
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored(), golf);
}

TEST_F(VozilaTest, PrihvatiAfterTheRowWasDeletedReportsAndStaysOpenWithTheTypedValues)
{
    storeGolf();
    stock::VehicleDataDialog dialog(sifra);
    test::showActive(dialog);
    dialog.modelEdit->setText(QStringLiteral("Passat"));
    // Done over a second connection and after the dialog has loaded its values, so the dialog
    // learns that the row is gone only when it saves.
    stock::oznaciVozilo(*company.openAnother(), sifra, false); // another user unticks the article

    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    dialog.acceptButton->click();
    EXPECT_TRUE(message.contains(QStringLiteral("Podaci o vozilu nisu spremljeni"))) << qPrintable(message);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.modelEdit->text(), QStringLiteral("Passat"));
    EXPECT_EQ(rows(), 0) << "the save brings no row back";
}

TEST_F(VozilaTest, EnterWalksTheFieldsInOrderSelectingEachTextAndEndsOnPrihvati)
{
    storeGolf();
    stock::VehicleDataDialog dialog(sifra);
    test::showActive(dialog);
    ASSERT_EQ(QApplication::focusWidget(), dialog.vehicleKindCombo) << "the focus starts in the vehicle kind";
    // By default Return in an editable QComboBox adds the typed text to its list. A kind outside
    // the list is typed so that the count at the end can show this does not happen.
    dialog.vehicleKindCombo->setEditText(QStringLiteral("Kombi"));

    const char *const walk[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
        "Text10", "Text11", "Text12", "Text13" };
    QSignalSpy returned(dialog.orderEdit, &QLineEdit::returnPressed);
    for (const char *name : walk) {
        SCOPED_TRACE(name);
        // The key goes to whichever widget has the focus, so each step starts where the last one
        // ended, and the first wrong hop stops the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Lets events still queued by the change of focus run before the selection is read.
        QCoreApplication::processEvents();
        auto *text = test::child<QLineEdit>(&dialog, QLatin1String(name));
        ASSERT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(text->selectedText(), text->text()) << "typing replaces the whole text";
    }
    // Enter in the last field moves on to the accept button without pressing it; the spy would
    // have counted a returnPressed signal.
    QTest::keyClick(dialog.orderEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    EXPECT_EQ(returned.count(), 0) << "the key is dropped";
    EXPECT_TRUE(dialog.isVisible()) << "Enter in a field never accepts";
    EXPECT_EQ(dialog.vehicleKindCombo->count(), 2) << "a typed kind is not added to the list";

    QTest::keyClick(dialog.acceptButton, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.cancelButton);
    QTest::keyClick(dialog.cancelButton, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.vehicleKindCombo) << "from Odustani back to the kind";
}

TEST_F(VozilaTest, AClickedTextFieldSelectsItsWholeText)
{
    storeGolf();
    stock::VehicleDataDialog dialog(sifra);
    test::showActive(dialog);
    // A real click and not setFocus(), because a mouse press in a QLineEdit normally places the
    // cursor and drops the selection. The whole text has to be selected in spite of that.
    test::clickAsUser(dialog.equipmentEdit, dialog.equipmentEdit->rect().center());
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), dialog.equipmentEdit);
    EXPECT_EQ(dialog.equipmentEdit->selectedText(), golf[6]);
}

} // namespace
