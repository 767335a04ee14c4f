/*
 * Drives the partner list and the new-partner dialog with simulated keys, clicks and focus
 * changes, then reads the tables with SQL to see what was really stored. A message box or modal
 * dialog holds up the code that opens it, so its answer is registered before the click or focus
 * change that brings it up. Moving the focus or choosing another partner is often the step under
 * test, because that is when the list window writes. Changes by another user are made past the
 * window, between the moment it loads a row and the moment it stores it.
 */
#include "codelisttesting.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/partners.h"
#include "masterdata/pricelistwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

#include <functional>
#include <memory>

using namespace velto;

namespace {

// googletest builds a new fixture object for each test, so a test may change or delete partners
// without harm to the next. Beside "Alfa" the company holds the two built-in partners "Kupac u
// maloprodaji" and "Prijenos iz prošle godine", so the table starts with three rows.
class PartnerWindows : public ::testing::Test
{
protected:
    // The windows are built without arguments, so the global path is set here, before a test can
    // open one. The delivery method is stored before the partner because the partner's row keeps
    // its code. Tests rely on these exact values: the duplicate checks need the name and the OIB,
    // the length checks count the letters of "Alfa" and "Ilica 1".
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        dostava = masterdata::upisiNacinIsporuke(company.db(), QStringLiteral("Dostava"));
        masterdata::NoviPartner alfa;
        alfa.naziv = QStringLiteral("Alfa");
        alfa.adresa = QStringLiteral("Ilica 1");
        alfa.mjesto = QStringLiteral("Zagreb");
        alfa.oib = QStringLiteral("11111111111");
        alfa.nacinIsporuke = dostava;
        sifraAlfa = masterdata::upisiNovogPartnera(company.db(), alfa);
    }

    int count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(); }
    // The column name goes into the text of the query because a placeholder can stand only for a
    // value. The double quotes let a name with a slash, such as MB/JMBG, pass as one identifier. A
    // row that does not exist shows as an invalid variant, which the delete test uses.
    QVariant column(int sifra, const QString &name)
    {
        return company.db().scalar(QStringLiteral("SELECT \"%1\" FROM PARTNERI WHERE SIFRA = ?").arg(name), { sifra });
    }

    // A click on the box itself, left of its text.
    static void clickBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }

    // A dialog with a name, an address and a town: all it needs to pass.
    static void fillRequired(masterdata::NewPartnerDialog &dialog)
    {
        dialog.nameEdit->setText(QStringLiteral("Beta"));
        dialog.addressEdit->setText(QStringLiteral("Vukovarska 2"));
        dialog.placeEdit->setText(QStringLiteral("Osijek"));
    }

    test::TempCompany company;
    // Both codes are given out by the insert functions in SetUp; 0 holds only until then.
    int dostava = 0;
    int sifraAlfa = 0;
};

// Each case starts from a dialog that would pass and spoils one field, so the message can only
// come from that field. The long texts are one character over the limit: 81 for 80, 41 for 40, 256
// for 255. The last two cases are well formed and are refused because "Alfa" from SetUp already
// has that name or OIB.
TEST_F(PartnerWindows, NewPartnerDialogRefusesTheFirstBadFieldAndPutsTheFocusBackInIt)
{
    const struct
    {
        const char *field;
        QString text;
        const char *message;
    } cases[] = {
        { "Text2", QString(), "Naziv je duži od 80 znakova ili nije upisan" },
        { "Text2", QString(81, u'n'), "Naziv je duži od 80 znakova ili nije upisan" },
        { "Text3", QString(), "Adresa je duža od 80 znakova ili nije upisana" },
        { "Text4", QString(81, u'm'), "Mjesto je duže od 80 znakova ili nije upisano" },
        { "Text5", QString(81, u'5'), "Telefon je duži od 80 znakova" },
        { "Text12", QString(41, u'1'), "OIB je duži od 40 znakova" },
        { "Text6", QString(41, u'6'), "MB/JMBG je duži od 40 znakova" },
        { "Text7", QString(81, u'7'), "Žiro račun je duži od 80 znakova" },
        { "Text1", QString(256, u'o'), "Ostalo je duže od 255 znakova" },
        { "Text8", QString(), "Rabat nije upisan kao broj" },
        { "Text9", QStringLiteral("petnaest"), "Odgoda plaćanja nije upisana kao broj" },
        { "Text2", QStringLiteral("Alfa"), "Partner sa nazivom 'Alfa' je već upisan." },
        { "Text12", QStringLiteral("11111111111"), "Partner sa OIB-om '11111111111' je već upisan." },
    };
    // Taken once before the loop, since no case may add a row.
    const int before = count();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field + (": " + c.text.left(12)).toStdString());
        masterdata::NewPartnerDialog dialog;
        fillRequired(dialog);
        // Found by object name, so the table can name the field before any dialog exists.
        auto *field = test::child<QLineEdit>(&dialog, QLatin1String(c.field));
        field->setText(c.text);
        test::showActive(dialog);
        // The focus is parked here so that finding it later in another field shows that the
        // refusal moved it there.
        dialog.phoneEdit->setFocus();

        QString message;
        // Has to come before the click, which does not return until the message box is answered.
        // The box's title and text arrive joined by a bar, as in "Velto|Rabat nije upisan kao
        // broj".
        test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + QString::fromUtf8(c.message));
        // Asks the dialog for its own focus child, which it remembers even when its window is not
        // the active one.
        EXPECT_EQ(dialog.focusWidget(), field);
        EXPECT_TRUE(dialog.isVisible());
        // The refused text stays for the user to correct, and the dialog hands back neither code
        // nor name.
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(count(), before);
        EXPECT_FALSE(dialog.addedCode().isValid());
        EXPECT_EQ(dialog.addedName(), QString());
    }
}

// The texts go to whatever widget has the focus, not to named fields, so the order in which Enter
// walks the dialog is tested too: one step out of order and a text lands in the wrong column.
TEST_F(PartnerWindows, NewPartnerDialogTypedThroughWithEnterStoresThePartnerAndHandsItBack)
{
    masterdata::NewPartnerDialog dialog;
    test::showActive(dialog);
    // These presets matter for the typing below. "30" has to replace the preset "15"; added after
    // it the field would read "1530" and the check of ODGODA would fail.
    EXPECT_EQ(dialog.discountEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.paymentDaysEdit->text(), QStringLiteral("15"));
    EXPECT_TRUE(dialog.customerCheck->isChecked());
    EXPECT_TRUE(dialog.supplierCheck->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), dialog.nameEdit);
    clickBox(dialog.supplierCheck); // not a supplier
    // The click may have taken the focus to the box, and the walk has to start at the name.
    dialog.nameEdit->setFocus();

    // Eight texts for the text columns, then discount, payment delay and the delivery method,
    // which SetUp has stored. The leading zero of "0303" shows that this number is kept as text:
    // stored as a number it would come back as "303".
    const QStringList typed { "Gama d.d.", "Riva 3", "Rijeka", "051/111", "22222222222", "0303", "HR99", "stalni kupac",
        "2,5", "30", "Dostava" };
    for (const QString &text : typed) {
        // Read anew in each pass, because the Enter of the pass before has moved the focus.
        QWidget *field = QApplication::focusWidget();
        // Without a focused widget there is nothing to send keys to, so the test stops here.
        ASSERT_TRUE(field);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The boxes are walked too, their choices kept.
    for (QCheckBox *box : { dialog.customerCheck, dialog.supplierCheck }) {
        ASSERT_EQ(QApplication::focusWidget(), box);
        // Enter must move on without toggling the box; the values of Kupac and Dobavljac checked
        // at the end would show a toggle.
        QTest::keyClick(box, Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    QTest::keyClick(dialog.acceptButton, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.addedName(), QStringLiteral("Gama d.d."));
    // The row is looked up by the code the dialog hands back, which proves that the code belongs
    // to the partner just stored.
    const int sifra = dialog.addedCode().toInt();
    QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM PARTNERI WHERE SIFRA = ?"), { sifra });
    ASSERT_TRUE(q.next());
    const QSqlRecord r = q.record();
    QStringList stored;
    for (const char *name : { "NAZIV", "ADRESA", "MJESTO", "TELEFON", "OIB", "MB/JMBG", "ZIRO_RACUN", "OSTALO" })
        stored << r.value(QLatin1String(name)).toString();
    // The columns above are read in the order of typing, so the first eight texts can be compared
    // as one list.
    EXPECT_EQ(stored, typed.first(8));
    EXPECT_DOUBLE_EQ(r.value("RABAT").toDouble(), 2.5);
    EXPECT_EQ(r.value("ODGODA").toInt(), 30);
    EXPECT_EQ(r.value("NacinIsporuke").toInt(), dostava);
    // A ticked box is stored as -1 and an empty one as 0, so a test for 1 would fail.
    EXPECT_EQ(r.value("Kupac").toInt(), -1);
    EXPECT_EQ(r.value("Dobavljac").toInt(), 0);
}

// The dialog is filled so that it could be accepted. A missing row is then due to the cancelling
// and not to a refused field.
TEST_F(PartnerWindows, NewPartnerDialogCancelAndCloseBoxWriteNothingAndHandNothingBack)
{
    const int before = count();
    for (const bool closeBox : { false, true }) {
        masterdata::NewPartnerDialog dialog;
        fillRequired(dialog);
        dialog.show();
        // Closing the window has to end like the cancel button: with the result Rejected and
        // nothing handed back.
        if (closeBox)
            dialog.close();
        else
            dialog.cancelButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(count(), before);
        EXPECT_FALSE(dialog.addedCode().isValid());
        EXPECT_EQ(dialog.addedName(), QString());
    }
}

TEST_F(PartnerWindows, NewPartnerDialogOffersADeliveryMethodAddedThroughTheButtonAtOnce)
{
    masterdata::NewPartnerDialog dialog;
    fillRequired(dialog);
    dialog.show();
    // Registered first, because the click on the button below returns only when the inner dialog
    // has closed.
    test::whenModalShown([](QWidget *form158) {
        test::child<QLineEdit>(form158, QStringLiteral("Text1"))->setText(QStringLiteral("Kurir"));
        test::child<QPushButton>(form158, QStringLiteral("Command1"))->click();
    });
    dialog.newDeliveryMethodButton->click();
    EXPECT_EQ(dialog.deliveryMethodCombo->currentText(), QStringLiteral("Kurir")) << "the added method is the one chosen";
    // The text of a combo that can be typed in need not be one of its rows. Finding the row and
    // choosing it shows that the new method really joined the list.
    const int row = dialog.deliveryMethodCombo->findText(QStringLiteral("Kurir"));
    ASSERT_GE(row, 0);
    dialog.deliveryMethodCombo->setCurrentIndex(row);
    dialog.acceptButton->click();
    // The code is looked up by name, so the check does not depend on which number the new method
    // was given.
    EXPECT_EQ(column(dialog.addedCode().toInt(), QStringLiteral("NacinIsporuke")),
        company.db().scalar(QStringLiteral("SELECT SIFRA FROM NACINI_ISPORUKE WHERE NAZIV = 'Kurir'")));
}

// Every caption ends where its field begins, also in a narrow dialog and
// with the one caption "OIB      MB/JMBG :" of the two numbers: none lies
// over the OIB field or any other, where the field would hide part of it.
TEST_F(PartnerWindows, NewPartnerDialogPutsNoCaptionOverAField)
{
    for (const QSize size : {QSize(480, 420), QSize(900, 600)}) {
        SCOPED_TRACE(size.width());
        masterdata::NewPartnerDialog dialog;
        dialog.show();
        dialog.resize(size);
        // Lets the layout settle at the new size before positions are read.
        QCoreApplication::processEvents();
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            // A hidden label covers nothing, whatever its geometry says.
            if (!label->isVisible())
                continue;
            // Positions are relative to the parent, so only widgets with the same parent can be
            // compared. That also leaves out the line edit inside a combo, whose parent is the
            // combo.
            for (const QWidget *field : dialog.findChildren<QWidget *>())
                if ((qobject_cast<const QLineEdit *>(field) || qobject_cast<const QComboBox *>(field))
                    && field->isVisible() && field->parentWidget() == label->parentWidget()) {
                    // Touching is allowed: a label at 0 with a width of 100 covers the pixels 0 to
                    // 99 and does not intersect a field that starts at 100.
                    EXPECT_FALSE(label->geometry().intersects(field->geometry()))
                        << label->text().toStdString() << " over " << field->objectName().toStdString();
                }
        }
    }
}

// Deleting is tried once with the button and once with Backspace in the list, and both ways have
// to end in a refusal with the text meant for that partner.
TEST_F(PartnerWindows, PartnerListRefusesToDeleteTheBuiltInPartnersAndLocksTheirNames)
{
    masterdata::PartnerListWindow window;
    test::showActive(window);
    const int before = count();
    const struct
    {
        const char *name;
        bool backspace;
        const char *message;
    } cases[] = {
        { "Kupac u maloprodaji", false, "Kupca u maloprodaji ne možete izbrisati" },
        { "Prijenos iz prošle godine", true, "Prijenos iz prošle godine ne možete izbrisati" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::choose(window, QString::fromUtf8(c.name));
        EXPECT_EQ(window.nameEdit->text(), QString::fromUtf8(c.name));
        EXPECT_FALSE(window.nameEdit->isEnabled());
        // Only the name is locked; the other data of a built-in partner can still be edited.
        EXPECT_TRUE(window.addressEdit->isEnabled());

        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        if (c.backspace) {
            window.nameList->setFocus();
            QTest::keyClick(window.nameList, Qt::Key_Backspace);
        } else {
            window.deleteButton->click();
        }
        EXPECT_EQ(message, QStringLiteral("Velto|") + QString::fromUtf8(c.message));
        EXPECT_EQ(count(), before);
    }
    test::choose(window, QStringLiteral("Alfa"));
    // The lock belongs to the chosen row, so it has to be lifted when an ordinary partner is
    // chosen.
    EXPECT_TRUE(window.nameEdit->isEnabled());
}

// The same partner is deleted twice, first answered with "Ne" and then with "Da", so the only
// difference between keeping and losing the row is the answer.
TEST_F(PartnerWindows, PartnerListDeletesAnotherPartnerOnlyAfterYes)
{
    masterdata::PartnerListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));

    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    window.deleteButton->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati partnera Alfa ?"));
    // Any stored name gives a valid variant, so this says that the row is still there.
    EXPECT_TRUE(column(sifraAlfa, QStringLiteral("NAZIV")).isValid());

    test::answerMessage(QStringLiteral("Da"));
    window.deleteButton->click();
    EXPECT_FALSE(column(sifraAlfa, QStringLiteral("NAZIV")).isValid());
    // The open window has to drop the name by itself and move to a partner that still exists, here
    // the first one in the list.
    EXPECT_EQ(test::listed(window), (QStringList { "Kupac u maloprodaji", "Prijenos iz prošle godine" }));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Kupac u maloprodaji"));
}

// The window writes at three different moments: the name while it is typed, other fields when they
// lose the focus, and a box when the row is left. Each part of the test does just the step that
// should cause the write and then reads the table.
TEST_F(PartnerWindows, PartnerListEditsOfTheFieldsReachTheTable)
{
    masterdata::PartnerListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));

    // The name is written on every key and the list follows it.
    window.nameEdit->setFocus();
    // Puts the cursor at the end and drops any selection, so the typing adds to "Alfa" and does
    // not replace it.
    window.nameEdit->end(false);
    QTest::keyClicks(window.nameEdit, QStringLiteral(" plus"));
    // The focus has not moved yet, so the keys alone must have caused this write.
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NAZIV")).toString(), QStringLiteral("Alfa plus"));
    EXPECT_TRUE(test::listed(window).contains(QStringLiteral("Alfa plus")));

    // The other fields are written when they are left.
    const struct
    {
        // Points at a field of the window above, so the table can be built only once the window
        // exists.
        QLineEdit *field;
        const char *column;
        QString typed;
        QVariant stored;
    } cases[] = {
        { window.addressEdit, "ADRESA", QStringLiteral("Savska 9"), QStringLiteral("Savska 9") },
        { window.registrationNumberEdit, "MB/JMBG", QStringLiteral("0505"), QStringLiteral("0505") },
        { window.discountEdit, "RABAT", QStringLiteral("7,5"), 7.5 },
        { window.paymentDaysEdit, "ODGODA", QStringLiteral("45"), 45 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        c.field->setFocus();
        c.field->selectAll();
        QTest::keyClicks(c.field, c.typed);
        // Leaving the field is what stores it. The notes field is not among the cases, so this is
        // a real change of focus each time.
        window.notesEdit->setFocus();
        // Compared as text, so the number type of the column does not matter: "7,5" typed with a
        // comma is stored as 7.5 and reads "7.5" on both sides.
        EXPECT_EQ(column(sifraAlfa, QLatin1String(c.column)).toString(), c.stored.toString());
    }

    // A ticked box goes with the row when another partner is chosen; coming
    // back shows what is stored.
    clickBox(window.supplierCheck);
    // Leaving the row writes the box. The click above turned it off, hence the 0.
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("Dobavljac")).toInt(), 0);
    // The partner has to be chosen by its new name, since the edit above renamed it in the list.
    test::choose(window, QStringLiteral("Alfa plus"));
    EXPECT_EQ(window.addressEdit->text(), QStringLiteral("Savska 9"));
    EXPECT_FALSE(window.supplierCheck->isChecked());

    // Enter walks down the fields; from the payment delay it goes to "Dodaj".
    window.oibEdit->setFocus();
    QTest::keyClick(window.oibEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.registrationNumberEdit);
    window.paymentDaysEdit->setFocus();
    QTest::keyClick(window.paymentDaysEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.addButton);
}

// The window keeps the values it loaded while a second connection changes the same row. A field
// the user did not touch must not be written back, and where both changed a field the value
// already in the table wins.
TEST_F(PartnerWindows, PartnerListWritesOnlyWhatThisUserChangedOverWhatAnotherStoredMeanwhile)
{
    company.db().exec(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja'), ('Akcija')"));
    const int akcija = company.db().scalar(QStringLiteral("SELECT SIFRA FROM CJENICI WHERE NAZIV = 'Akcija'")).toInt();
    masterdata::PartnerListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));
    // This second connection plays the other user. It writes after "Alfa" was chosen, so the
    // window still holds the old address and discount.
    const std::unique_ptr<db::Database> other = company.openAnother();
    other->exec(QStringLiteral("UPDATE PARTNERI SET ADRESA = 'Nova 5', RABAT = 12 WHERE SIFRA = ?"), { sifraAlfa });

    // The name is written; the other user's address and discount stay, and
    // the window now shows them.
    window.nameEdit->setFocus();
    window.nameEdit->end(false);
    QTest::keyClicks(window.nameEdit, QStringLiteral(" d.o.o."));
    window.notesEdit->setFocus();
    // Leaving the row gives the window its last chance to write. If it stored the whole row, the
    // address would go back from "Nova 5" to "Ilica 1".
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NAZIV")).toString(), QStringLiteral("Alfa d.o.o."));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("ADRESA")).toString(), QStringLiteral("Nova 5"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("RABAT")).toDouble(), 12.0);
    // The cases below work on this row and one of them finds it again by this name.
    test::choose(window, QStringLiteral("Alfa d.o.o."));

    // The same field changed by both: the other's value stays and is shown,
    // and the user is told; a field both set alike is no clash.
    const struct
    {
        const char *what;
        std::function<void()> otherWrites;
        std::function<void()> userWrites;
        const char *column;
        QVariant stored;
        bool told;
        QString named{}; // how the message names the field
    } cases[] = {
        { "town",
          [&] { other->exec(QStringLiteral("UPDATE PARTNERI SET MJESTO = 'Split' WHERE SIFRA = ?"), { sifraAlfa }); },
          [&] {
              // "Rijeka" is typed over a town that has become "Split" in the table meanwhile. The
              // write is tried when the field is left; "Split" stays and the user is told.
              window.placeEdit->setFocus();
              window.placeEdit->selectAll();
              QTest::keyClicks(window.placeEdit, QStringLiteral("Rijeka"));
              window.notesEdit->setFocus();
          },
          "MJESTO", QStringLiteral("Split"), true, QStringLiteral("Mjesto partnera") },
        { "same town",
          [&] { other->exec(QStringLiteral("UPDATE PARTNERI SET MJESTO = 'Pula' WHERE SIFRA = ?"), { sifraAlfa }); },
          [&] {
              // Both users arrive at "Pula", so there is nothing to settle and no message is due.
              window.placeEdit->setFocus();
              window.placeEdit->selectAll();
              QTest::keyClicks(window.placeEdit, QStringLiteral("Pula"));
              window.notesEdit->setFocus();
          },
          "MJESTO", QStringLiteral("Pula"), false },
        { "supplier box, set alike meanwhile and written with the row",
          [] {},
          [&] {
              // Here the order is turned round: the user clicks first, the other user then stores
              // the same state, and the window writes only when the row is left. The expected
              // value is worked out while the table is built, before this click, so it is the
              // opposite of the box at that moment: ticked then means 0 stored later.
              clickBox(window.supplierCheck);
              other->exec(QStringLiteral("UPDATE PARTNERI SET Dobavljac = ? WHERE SIFRA = ?"),
                          { db::yesNo(window.supplierCheck->isChecked()), sifraAlfa });
              test::choose(window, QStringLiteral("Kupac u maloprodaji"));
              test::choose(window, QStringLiteral("Alfa d.o.o."));
          },
          "Dobavljac", window.supplierCheck->isChecked() ? 0 : -1, false },
        { "price list combo",
          [&] { other->exec(QStringLiteral("UPDATE PARTNERI SET Cjenik = ? WHERE SIFRA = ?"), { akcija, sifraAlfa }); },
          [&] {
              // The other user has stored "Akcija" by now, so the choice of "Veleprodaja" clashes
              // when the combo is left.
              window.priceListCombo->setFocus();
              window.priceListCombo->setCurrentIndex(window.priceListCombo->findText(QStringLiteral("Veleprodaja")));
              window.notesEdit->setFocus();
          },
          "Cjenik", akcija, true, QStringLiteral("Cjenik partnera") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::showActive(window); // the message box of the case before took it
        c.otherWrites();
        QString told;
        // Prepared before the user's step, because leaving the field brings the message up. In a
        // case without a message the text stays empty.
        if (c.told)
            test::answerMessage(QStringLiteral("U redu"), &told);
        c.userWrites();
        EXPECT_EQ(column(sifraAlfa, QLatin1String(c.column)), c.stored);
        EXPECT_EQ(c.told, told.contains(QStringLiteral("drugi korisnik"))) << qPrintable(told);
        if (c.told) {
            // The field is named in brackets, for example "(Mjesto partnera)", so the user knows
            // which entry was not taken.
            EXPECT_TRUE(told.contains(u'(' + c.named + u')')) << qPrintable(told);
        }
        // Lets events still waiting in the queue run before the next case begins.
        QCoreApplication::processEvents();
    }
    // The window shows what the table holds after the last clash, not what the user chose.
    EXPECT_EQ(window.placeEdit->text(), QStringLiteral("Pula"));
    EXPECT_EQ(window.priceListCombo->currentText(), QStringLiteral("Akcija"));

    // A partner deleted meanwhile: told when a field of it is left, and gone
    // from the list.
    other->exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = ?"), { sifraAlfa });
    test::showActive(window);
    QString told;
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.phoneEdit->setFocus();
    QTest::keyClicks(window.phoneEdit, QStringLiteral("01 234"));
    window.notesEdit->setFocus();
    // Waiting events run first, so the list is read after the window has dealt with the loss.
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.contains(QStringLiteral("izbrisao drugi korisnik"))) << qPrintable(told);
    EXPECT_FALSE(test::listed(window).contains(QStringLiteral("Alfa d.o.o.")));
    // The two built-in partners remain: the late phone number did not bring the deleted row back.
    EXPECT_EQ(count(), 2);
}

// A refused text must reach neither the table nor stay in the field: in each case the column keeps
// its earlier value and the field shows that value when the partner is chosen again.
TEST_F(PartnerWindows, PartnerListRefusesTextsBeyondTheColumnOrEmptyWhereANameIsNeeded)
{
    masterdata::PartnerListWindow window;
    test::showActive(window);
    // The lengths add up to just what the case needs: 80 and 1 make 81, "Alfa" and 90 make 94,
    // "Ilica 1" has 7 characters and 74 more make 81, and an empty note takes 256 at once.
    const struct
    {
        const char *what;
        QLineEdit *field;
        const char *column;
        QString before; // put in place, as shown
        QString typed; // then typed at the end, or emptied when null
        QString told;
    } cases[] = {
        { "name of 81", window.nameEdit, "NAZIV", QString(80, u'n'), QStringLiteral("x"), QStringLiteral("duži od 80") },
        { "name of 94 pasted", window.nameEdit, "NAZIV", QStringLiteral("Alfa"), QString(90, u'p'),
          QStringLiteral("duži od 80") },
        { "emptied name", window.nameEdit, "NAZIV", QStringLiteral("Alfa"), QString(),
          QStringLiteral("\"Naziv partnera\" ne smije ostati prazno") },
        { "address of 81", window.addressEdit, "ADRESA", QStringLiteral("Ilica 1"), QString(74, u'a'),
          QStringLiteral("duži od 80") },
        { "emptied town", window.placeEdit, "MJESTO", QStringLiteral("Zagreb"), QString(),
          QStringLiteral("\"Mjesto partnera\" ne smije ostati prazno") },
        { "note of 256", window.notesEdit, "OSTALO", QString(), QString(256, u'o'), QStringLiteral("duži od 255") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Written straight to the table, past the window, so that its own checks play no part in
        // preparing the case.
        company.db().exec(QStringLiteral("UPDATE PARTNERI SET \"%1\" = ? WHERE SIFRA = ?").arg(QLatin1String(c.column)),
                          { c.before, sifraAlfa });
        // The window still holds the values of the case before and has to read the row again.
        window.refresh();
        test::showActive(window);
        // Chosen by code, because the name itself differs between the cases.
        test::chooseCode(window, sifraAlfa);
        QString told;
        test::answerMessage(QStringLiteral("U redu"), &told);
        c.field->setFocus();
        // Tests for null and not just for empty: a null text is the table's sign for emptying the
        // field.
        if (c.typed.isNull()) {
            c.field->selectAll();
            QTest::keyClick(c.field, Qt::Key_Backspace);
        } else if (c.typed.size() > 1) {
            // A paste brings the whole text in one change. Typed key by key, the name would be
            // stored on the way, as "Alfap" and so on, and would no longer be "Alfa" in the table.
            QGuiApplication::clipboard()->setText(c.typed);
            c.field->end(false);
            QTest::keyClick(c.field, Qt::Key_V, Qt::ControlModifier);
        } else {
            c.field->end(false);
            QTest::keyClicks(c.field, c.typed);
        }
        // First the field is left and then the row, so the refusal has to hold at both moments
        // when the window could write.
        window.phoneEdit->setFocus();
        test::chooseCode(window, 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(told.contains(c.told)) << qPrintable(told);
        EXPECT_EQ(column(sifraAlfa, QLatin1String(c.column)).toString(), c.before);
        // Coming back loads the row again, so the field has to show the stored value and not the
        // refused one.
        test::chooseCode(window, sifraAlfa);
        EXPECT_EQ(c.field->text(), c.before) << "shown as stored";
    }
}

// Three ways of leaving a combo are told apart: with a row chosen its code is stored, emptied it
// stores null, and with a text that matches no row the stored choice stays.
TEST_F(PartnerWindows, PartnerListCombosShowAndStoreTheChoiceWhenLeft)
{
    company.db().exec(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')"));
    // The new company has no other price list, so the query needs no condition.
    const int cjenik = company.db().scalar(QStringLiteral("SELECT SIFRA FROM CJENICI")).toInt();
    masterdata::PartnerListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));
    EXPECT_EQ(window.deliveryMethodCombo->currentText(), QStringLiteral("Dostava"));
    // "Alfa" was stored without a price list, which shows as an empty text.
    EXPECT_EQ(window.priceListCombo->currentText(), QString());

    window.priceListCombo->setFocus();
    window.priceListCombo->setCurrentIndex(window.priceListCombo->findText(QStringLiteral("Veleprodaja")));
    // The write is expected when the focus leaves the combo.
    window.notesEdit->setFocus();
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("Cjenik")).toInt(), cjenik);

    // Emptied and left: no delivery method; a text of no row keeps the choice.
    window.deliveryMethodCombo->setFocus();
    window.deliveryMethodCombo->clearEditText();
    window.notesEdit->setFocus();
    // No choice is stored as null, not as the code 0.
    EXPECT_TRUE(column(sifraAlfa, QStringLiteral("NacinIsporuke")).isNull());
    window.priceListCombo->setFocus();
    window.priceListCombo->setEditText(QStringLiteral("Nepoznati"));
    window.notesEdit->setFocus();
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("Cjenik")).toInt(), cjenik);
    // The unknown text is replaced by the name of the choice still stored, so the window does not
    // show something the table lacks.
    EXPECT_EQ(window.priceListCombo->currentText(), QStringLiteral("Veleprodaja"));

    // Other partners show their own choice.
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));
    // This partner has no price list; "Veleprodaja" here would be left over from "Alfa".
    EXPECT_EQ(window.priceListCombo->currentText(), QString());
    test::choose(window, QStringLiteral("Alfa"));
    // The emptied delivery method has to stay empty after the row is loaded again.
    EXPECT_EQ(window.deliveryMethodCombo->currentText(), QString());
    EXPECT_EQ(window.priceListCombo->currentText(), QStringLiteral("Veleprodaja"));
}

// The method added in the inner dialog is stored with the partner as soon as that dialog closes;
// the test leaves neither the combo nor the row before it reads the table.
TEST_F(PartnerWindows, PartnerListDeliveryMethodAddedThroughItsButtonIsThePartnersChoice)
{
    masterdata::PartnerListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));
    test::whenModalShown([](QWidget *form158) {
        test::child<QLineEdit>(form158, QStringLiteral("Text1"))->setText(QStringLiteral("Kurir"));
        test::child<QPushButton>(form158, QStringLiteral("Command1"))->click();
    });
    window.newDeliveryMethodButton->click();
    // Read after the click, since the row exists only once the inner dialog has stored it.
    const QVariant kurir = company.db().scalar(QStringLiteral("SELECT SIFRA FROM NACINI_ISPORUKE WHERE NAZIV = 'Kurir'"));
    EXPECT_EQ(window.deliveryMethodCombo->currentText(), QStringLiteral("Kurir"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NacinIsporuke")), kurir);

    // Cancelled: nothing added, the partner's choice stays.
    test::clickOnModal(QStringLiteral("Odustani"));
    window.newDeliveryMethodButton->click();
    EXPECT_EQ(window.deliveryMethodCombo->currentText(), QStringLiteral("Kurir"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NacinIsporuke")), kurir);
}

TEST_F(PartnerWindows, PartnerListChoosesOnlyTheMethodItsOwnDialogAddedNotOneAnotherUserAddedMeanwhile)
{
    // Another user adds "Pošta" while the dialog is open, after this user's
    // row if any: the newest row is not this user's.
    struct Case {
        const char *name;
        bool accepted;
        const char *expectedChoice;
    };
    const Case cases[] = {
        { "cancelled", false, "Dostava" },
        { "accepted", true, "Kurir" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own company, so "Kurir" and "Pošta" from one case cannot be found in
        // the next.
        test::TempCompany other;
        // Has to be set before the window is built, or the window would open the fixture's
        // company.
        state().PutanjaBaze = other.location();
        // A code is valid only in its own database, so the fixture's code is not used here.
        const int dostavaHere = masterdata::upisiNacinIsporuke(other.db(), QStringLiteral("Dostava"));
        masterdata::NoviPartner alfa;
        alfa.naziv = QStringLiteral("Alfa");
        alfa.adresa = QStringLiteral("Ilica 1");
        alfa.mjesto = QStringLiteral("Zagreb");
        alfa.nacinIsporuke = dostavaHere;
        const int sifra = masterdata::upisiNovogPartnera(other.db(), alfa);
        {
            // The window lives in its own block, so it is gone before the company it works on.
            masterdata::PartnerListWindow window;
            test::showActive(window);
            test::choose(window, QStringLiteral("Alfa"));
            test::whenModalShown([&](QWidget *form158) {
                // When accepted, "Kurir" is stored first and "Pošta" after it, so a window that
                // took the newest row would choose "Pošta". The window goes on only after this
                // function has returned, when both rows are in the table.
                if (c.accepted) {
                    test::child<QLineEdit>(form158, QStringLiteral("Text1"))->setText(QStringLiteral("Kurir"));
                    test::child<QPushButton>(form158, QStringLiteral("Command1"))->click();
                }
                masterdata::upisiNacinIsporuke(other.db(), QStringLiteral("Pošta"));
                // When cancelled, "Pošta" is already there as the one new row, and the partner
                // must still keep "Dostava".
                if (!c.accepted)
                    test::child<QPushButton>(form158, QStringLiteral("Command2"))->click();
            });
            window.newDeliveryMethodButton->click();
            EXPECT_EQ(window.deliveryMethodCombo->currentText(), QString::fromUtf8(c.expectedChoice));
        }
        // The join gives the name of the stored method, to compare with the name in the case. The
        // fixture's column() reads another company and cannot be used here.
        EXPECT_EQ(other.db().scalar(QStringLiteral("SELECT N.NAZIV FROM PARTNERI P JOIN NACINI_ISPORUKE N "
                                                   "ON N.SIFRA = P.NacinIsporuke WHERE P.SIFRA = ?"),
                      { sifra }),
            QString::fromUtf8(c.expectedChoice));
    }
    // The companies of the loop no longer exist, so the state goes back to the fixture's one.
    state().PutanjaBaze = company.location();
}

// The partner dialog is modal and is filled in from a function registered beforehand, while the
// price lists open as a separate window that is looked up afterwards by its key.
TEST_F(PartnerWindows, PartnerListDodajListsTheNewPartnerAndCjeniciOpensThePriceLists)
{
    company.db().exec(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja'), ('Akcija')"));
    masterdata::PartnerListWindow window;
    test::showActive(window);
    // Starts on another partner, so that the move to the new one can be seen.
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));

    test::whenModalShown([](QWidget *dialog) {
        auto *form2 = qobject_cast<masterdata::NewPartnerDialog *>(dialog);
        // Leaves this function when the dialog is of another kind, so the lines below do not use a
        // null pointer.
        ASSERT_TRUE(form2);
        // This name sorts before the others, so the list check fails if a new partner is just
        // added at the end.
        form2->nameEdit->setText(QStringLiteral("Aaa prvi"));
        form2->addressEdit->setText(QStringLiteral("Put 1"));
        form2->placeEdit->setText(QStringLiteral("Pula"));
        form2->acceptButton->click();
    });
    window.addButton->click();
    EXPECT_EQ(
        test::listed(window), (QStringList { "Aaa prvi", "Alfa", "Kupac u maloprodaji", "Prijenos iz prošle godine" }));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Aaa prvi"));

    window.priceListsButton->click();
    auto *cjenici = qobject_cast<masterdata::PriceListWindow *>(findChildWindow(QStringLiteral("Form126")));
    ASSERT_TRUE(cjenici);
    EXPECT_EQ(cjenici->windowTitle(), QStringLiteral("Cjenici"));
    EXPECT_EQ(cjenici->priceListCombo->count(), 2);
    // "Akcija" was inserted second and is expected first, so the lists are shown by name and not
    // by code.
    EXPECT_EQ(cjenici->priceListCombo->itemText(0), QStringLiteral("Akcija"));
    window.priceListsButton->click(); // the one window again
    // The same pointer means that the second click found the open window and built no other.
    EXPECT_EQ(findChildWindow(QStringLiteral("Form126")), cjenici);
    // Closed here, while the company it shows still exists.
    cjenici->close();
}

} // namespace
