#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "codelisttesting.h"
#include "db/values.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/pricelistwindow.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/partneri.h"
#include "support/tempcompany.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

#include <functional>
#include <memory>

using namespace velto;

namespace {

class PartnerWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.path();
        state().NoviPartnerNaziv = QStringLiteral("Zadnji");
        state().NoviPartnerSifra = 77;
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
    QVariant column(int sifra, const QString &name)
    {
        return company.db().scalar(QStringLiteral("SELECT \"%1\" FROM PARTNERI WHERE SIFRA = ?").arg(name), { sifra });
    }

    // A click on the box itself, left of its text.
    static void clickBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }

    // A dialog with a name, an address and a town: all it needs to pass.
    static void fillRequired(masterdata::Form2 &dialog)
    {
        dialog.Text2->setText(QStringLiteral("Beta"));
        dialog.Text3->setText(QStringLiteral("Vukovarska 2"));
        dialog.Text4->setText(QStringLiteral("Osijek"));
    }

    test::TempCompany company;
    int dostava = 0;
    int sifraAlfa = 0;
};

TEST_F(PartnerWindows, Form2RefusesTheFirstBadFieldAndPutsTheFocusBackInIt)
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
    const int before = count();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field + (": " + c.text.left(12)).toStdString());
        masterdata::Form2 dialog;
        fillRequired(dialog);
        auto *field = test::child<QLineEdit>(&dialog, QLatin1String(c.field));
        field->setText(c.text);
        test::showActive(dialog);
        dialog.Text5->setFocus();

        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.Command1->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + QString::fromUtf8(c.message));
        EXPECT_EQ(dialog.focusWidget(), field);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(count(), before);
        EXPECT_EQ(state().NoviPartnerNaziv, QStringLiteral("Zadnji"));
        EXPECT_EQ(state().NoviPartnerSifra, 77);
    }
}

TEST_F(PartnerWindows, Form2TypedThroughWithEnterStoresThePartnerAndHandsItBack)
{
    masterdata::Form2 dialog;
    test::showActive(dialog);
    EXPECT_EQ(dialog.Text8->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Text9->text(), QStringLiteral("15"));
    EXPECT_TRUE(dialog.Check1->isChecked());
    EXPECT_TRUE(dialog.Check2->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), dialog.Text2);
    clickBox(dialog.Check2); // not a supplier
    dialog.Text2->setFocus();

    const QStringList typed { "Gama d.d.", "Riva 3", "Rijeka", "051/111", "22222222222", "0303", "HR99", "stalni kupac",
        "2,5", "30", "Dostava" };
    for (const QString &text : typed) {
        QWidget *field = QApplication::focusWidget();
        ASSERT_TRUE(field);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), dialog.Command1);
    QTest::keyClick(dialog.Command1, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state().NoviPartnerNaziv, QStringLiteral("Gama d.d."));
    const int sifra = state().NoviPartnerSifra;
    QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM PARTNERI WHERE SIFRA = ?"), { sifra });
    ASSERT_TRUE(q.next());
    const QSqlRecord r = q.record();
    QStringList stored;
    for (const char *name : { "NAZIV", "ADRESA", "MJESTO", "TELEFON", "OIB", "MB/JMBG", "ZIRO_RACUN", "OSTALO" })
        stored << r.value(QLatin1String(name)).toString();
    EXPECT_EQ(stored, typed.first(8));
    EXPECT_DOUBLE_EQ(r.value("RABAT").toDouble(), 2.5);
    EXPECT_EQ(r.value("ODGODA").toInt(), 30);
    EXPECT_EQ(r.value("NacinIsporuke").toInt(), dostava);
    EXPECT_EQ(r.value("Kupac").toInt(), -1);
    EXPECT_EQ(r.value("Dobavljac").toInt(), 0);
}

TEST_F(PartnerWindows, Form2CancelAndCloseBoxWriteNothingAndHandNothingBack)
{
    const int before = count();
    for (const bool closeBox : { false, true }) {
        masterdata::Form2 dialog;
        fillRequired(dialog);
        dialog.show();
        if (closeBox)
            dialog.close();
        else
            dialog.Command2->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(count(), before);
        EXPECT_EQ(state().NoviPartnerNaziv, QStringLiteral("Zadnji"));
        EXPECT_EQ(state().NoviPartnerSifra, 77);
    }
}

TEST_F(PartnerWindows, Form2OffersADeliveryMethodAddedThroughTheButtonAtOnce)
{
    masterdata::Form2 dialog;
    fillRequired(dialog);
    dialog.show();
    test::whenModalShown([](QWidget *form158) {
        test::child<QLineEdit>(form158, QStringLiteral("Text1"))->setText(QStringLiteral("Kurir"));
        test::child<QPushButton>(form158, QStringLiteral("Command1"))->click();
    });
    dialog.Command3->click();
    EXPECT_EQ(dialog.DBCombo1->currentText(), QStringLiteral("Kurir")) << "the added method is the one chosen";
    const int row = dialog.DBCombo1->findText(QStringLiteral("Kurir"));
    ASSERT_GE(row, 0);
    dialog.DBCombo1->setCurrentIndex(row);
    dialog.Command1->click();
    EXPECT_EQ(column(state().NoviPartnerSifra, QStringLiteral("NacinIsporuke")),
        company.db().scalar(QStringLiteral("SELECT SIFRA FROM NACINI_ISPORUKE WHERE NAZIV = 'Kurir'")));
}

TEST_F(PartnerWindows, Form1RefusesToDeleteTheBuiltInPartnersAndLocksTheirNames)
{
    masterdata::Form1 window;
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
        EXPECT_EQ(window.Text2->text(), QString::fromUtf8(c.name));
        EXPECT_FALSE(window.Text2->isEnabled());
        EXPECT_TRUE(window.Text3->isEnabled());

        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        if (c.backspace) {
            window.List1->setFocus();
            QTest::keyClick(window.List1, Qt::Key_Backspace);
        } else {
            window.Command2->click();
        }
        EXPECT_EQ(message, QStringLiteral("Velto|") + QString::fromUtf8(c.message));
        EXPECT_EQ(count(), before);
    }
    test::choose(window, QStringLiteral("Alfa"));
    EXPECT_TRUE(window.Text2->isEnabled());
}

TEST_F(PartnerWindows, Form1DeletesAnotherPartnerOnlyAfterYes)
{
    masterdata::Form1 window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));

    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    window.Command2->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati partnera Alfa ?"));
    EXPECT_TRUE(column(sifraAlfa, QStringLiteral("NAZIV")).isValid());

    test::answerMessage(QStringLiteral("Da"));
    window.Command2->click();
    EXPECT_FALSE(column(sifraAlfa, QStringLiteral("NAZIV")).isValid());
    EXPECT_EQ(test::listed(window), (QStringList { "Kupac u maloprodaji", "Prijenos iz prošle godine" }));
    EXPECT_EQ(window.Text2->text(), QStringLiteral("Kupac u maloprodaji"));
}

TEST_F(PartnerWindows, Form1EditsOfTheFieldsReachTheTable)
{
    masterdata::Form1 window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));

    // The name is written on every key and the list follows it.
    window.Text2->setFocus();
    window.Text2->end(false);
    QTest::keyClicks(window.Text2, QStringLiteral(" plus"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NAZIV")).toString(), QStringLiteral("Alfa plus"));
    EXPECT_TRUE(test::listed(window).contains(QStringLiteral("Alfa plus")));

    // The other fields are written when they are left.
    const struct
    {
        QLineEdit *field;
        const char *column;
        QString typed;
        QVariant stored;
    } cases[] = {
        { window.Text3, "ADRESA", QStringLiteral("Savska 9"), QStringLiteral("Savska 9") },
        { window.Text6, "MB/JMBG", QStringLiteral("0505"), QStringLiteral("0505") },
        { window.Text8, "RABAT", QStringLiteral("7,5"), 7.5 },
        { window.Text9, "ODGODA", QStringLiteral("45"), 45 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        c.field->setFocus();
        c.field->selectAll();
        QTest::keyClicks(c.field, c.typed);
        window.Text1->setFocus();
        EXPECT_EQ(column(sifraAlfa, QLatin1String(c.column)).toString(), c.stored.toString());
    }

    // A ticked box goes with the row when another partner is chosen; coming
    // back shows what is stored.
    clickBox(window.Check3);
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("Dobavljac")).toInt(), 0);
    test::choose(window, QStringLiteral("Alfa plus"));
    EXPECT_EQ(window.Text3->text(), QStringLiteral("Savska 9"));
    EXPECT_FALSE(window.Check3->isChecked());

    // Enter walks down the fields; from the payment delay it goes to "Dodaj".
    window.Text12->setFocus();
    QTest::keyClick(window.Text12, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.Text6);
    window.Text9->setFocus();
    QTest::keyClick(window.Text9, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.Command1);
}

TEST_F(PartnerWindows, Form1WritesOnlyWhatThisUserChangedOverWhatAnotherStoredMeanwhile)
{
    company.db().exec(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja'), ('Akcija')"));
    const int akcija = company.db().scalar(QStringLiteral("SELECT SIFRA FROM CJENICI WHERE NAZIV = 'Akcija'")).toInt();
    masterdata::Form1 window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));
    const std::unique_ptr<db::Database> other = company.openAnother();
    other->exec(QStringLiteral("UPDATE PARTNERI SET ADRESA = 'Nova 5', RABAT = 12 WHERE SIFRA = ?"), { sifraAlfa });

    // The name is written; the other user's address and discount stay, and
    // the window now shows them.
    window.Text2->setFocus();
    window.Text2->end(false);
    QTest::keyClicks(window.Text2, QStringLiteral(" d.o.o."));
    window.Text1->setFocus();
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NAZIV")).toString(), QStringLiteral("Alfa d.o.o."));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("ADRESA")).toString(), QStringLiteral("Nova 5"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("RABAT")).toDouble(), 12.0);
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
    } cases[] = {
        { "town",
          [&] { other->exec(QStringLiteral("UPDATE PARTNERI SET MJESTO = 'Split' WHERE SIFRA = ?"), { sifraAlfa }); },
          [&] {
              window.Text4->setFocus();
              window.Text4->selectAll();
              QTest::keyClicks(window.Text4, QStringLiteral("Rijeka"));
              window.Text1->setFocus();
          },
          "MJESTO", QStringLiteral("Split"), true },
        { "same town",
          [&] { other->exec(QStringLiteral("UPDATE PARTNERI SET MJESTO = 'Pula' WHERE SIFRA = ?"), { sifraAlfa }); },
          [&] {
              window.Text4->setFocus();
              window.Text4->selectAll();
              QTest::keyClicks(window.Text4, QStringLiteral("Pula"));
              window.Text1->setFocus();
          },
          "MJESTO", QStringLiteral("Pula"), false },
        { "supplier box, set alike meanwhile and written with the row",
          [] {},
          [&] {
              clickBox(window.Check3);
              other->exec(QStringLiteral("UPDATE PARTNERI SET Dobavljac = ? WHERE SIFRA = ?"),
                          { db::yesNo(window.Check3->isChecked()), sifraAlfa });
              test::choose(window, QStringLiteral("Kupac u maloprodaji"));
              test::choose(window, QStringLiteral("Alfa d.o.o."));
          },
          "Dobavljac", window.Check3->isChecked() ? 0 : -1, false },
        { "price list combo",
          [&] { other->exec(QStringLiteral("UPDATE PARTNERI SET Cjenik = ? WHERE SIFRA = ?"), { akcija, sifraAlfa }); },
          [&] {
              window.DBCombo2->setFocus();
              window.DBCombo2->setCurrentIndex(window.DBCombo2->findText(QStringLiteral("Veleprodaja")));
              window.Text1->setFocus();
          },
          "Cjenik", akcija, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::showActive(window); // the message box of the case before took it
        c.otherWrites();
        QString told;
        if (c.told)
            test::answerMessage(QStringLiteral("U redu"), &told);
        c.userWrites();
        EXPECT_EQ(column(sifraAlfa, QLatin1String(c.column)), c.stored);
        EXPECT_EQ(c.told, told.contains(QStringLiteral("drugi korisnik"))) << qPrintable(told);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(window.Text4->text(), QStringLiteral("Pula"));
    EXPECT_EQ(window.DBCombo2->currentText(), QStringLiteral("Akcija"));

    // A partner deleted meanwhile: told when a field of it is left, and gone
    // from the list.
    other->exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = ?"), { sifraAlfa });
    test::showActive(window);
    QString told;
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.Text5->setFocus();
    QTest::keyClicks(window.Text5, QStringLiteral("01 234"));
    window.Text1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.contains(QStringLiteral("izbrisao drugi korisnik"))) << qPrintable(told);
    EXPECT_FALSE(test::listed(window).contains(QStringLiteral("Alfa d.o.o.")));
    EXPECT_EQ(count(), 2);
}

TEST_F(PartnerWindows, Form1RefusesTextsBeyondTheColumnOrEmptyWhereANameIsNeeded)
{
    masterdata::Form1 window;
    test::showActive(window);
    const struct
    {
        const char *what;
        QLineEdit *field;
        const char *column;
        QString before; // put in place, as shown
        QString typed; // then typed at the end, or emptied when null
        QString told;
    } cases[] = {
        { "name of 81", window.Text2, "NAZIV", QString(80, u'n'), QStringLiteral("x"), QStringLiteral("duži od 80") },
        { "name of 94 pasted", window.Text2, "NAZIV", QStringLiteral("Alfa"), QString(90, u'p'),
          QStringLiteral("duži od 80") },
        { "emptied name", window.Text2, "NAZIV", QStringLiteral("Alfa"), QString(),
          QStringLiteral("\"Naziv partnera\" ne smije ostati prazno") },
        { "address of 81", window.Text3, "ADRESA", QStringLiteral("Ilica 1"), QString(74, u'a'),
          QStringLiteral("duži od 80") },
        { "emptied town", window.Text4, "MJESTO", QStringLiteral("Zagreb"), QString(),
          QStringLiteral("\"Mjesto partnera\" ne smije ostati prazno") },
        { "note of 256", window.Text1, "OSTALO", QString(), QString(256, u'o'), QStringLiteral("duži od 255") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        company.db().exec(QStringLiteral("UPDATE PARTNERI SET \"%1\" = ? WHERE SIFRA = ?").arg(QLatin1String(c.column)),
                          { c.before, sifraAlfa });
        window.refresh();
        test::showActive(window);
        test::chooseCode(window, sifraAlfa);
        QString told;
        test::answerMessage(QStringLiteral("U redu"), &told);
        c.field->setFocus();
        if (c.typed.isNull()) {
            c.field->selectAll();
            QTest::keyClick(c.field, Qt::Key_Backspace);
        } else if (c.typed.size() > 1) {
            QGuiApplication::clipboard()->setText(c.typed);
            c.field->end(false);
            QTest::keyClick(c.field, Qt::Key_V, Qt::ControlModifier);
        } else {
            c.field->end(false);
            QTest::keyClicks(c.field, c.typed);
        }
        window.Text5->setFocus();
        test::chooseCode(window, 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(told.contains(c.told)) << qPrintable(told);
        EXPECT_EQ(column(sifraAlfa, QLatin1String(c.column)).toString(), c.before);
        test::chooseCode(window, sifraAlfa);
        EXPECT_EQ(c.field->text(), c.before) << "shown as stored";
    }
}

TEST_F(PartnerWindows, Form1CombosShowAndStoreTheChoiceWhenLeft)
{
    company.db().exec(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')"));
    const int cjenik = company.db().scalar(QStringLiteral("SELECT SIFRA FROM CJENICI")).toInt();
    masterdata::Form1 window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));
    EXPECT_EQ(window.DBCombo1->currentText(), QStringLiteral("Dostava"));
    EXPECT_EQ(window.DBCombo2->currentText(), QString());

    window.DBCombo2->setFocus();
    window.DBCombo2->setCurrentIndex(window.DBCombo2->findText(QStringLiteral("Veleprodaja")));
    window.Text1->setFocus();
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("Cjenik")).toInt(), cjenik);

    // Emptied and left: no delivery method; a text of no row keeps the choice.
    window.DBCombo1->setFocus();
    window.DBCombo1->clearEditText();
    window.Text1->setFocus();
    EXPECT_TRUE(column(sifraAlfa, QStringLiteral("NacinIsporuke")).isNull());
    window.DBCombo2->setFocus();
    window.DBCombo2->setEditText(QStringLiteral("Nepoznati"));
    window.Text1->setFocus();
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("Cjenik")).toInt(), cjenik);
    EXPECT_EQ(window.DBCombo2->currentText(), QStringLiteral("Veleprodaja"));

    // Other partners show their own choice.
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));
    EXPECT_EQ(window.DBCombo2->currentText(), QString());
    test::choose(window, QStringLiteral("Alfa"));
    EXPECT_EQ(window.DBCombo1->currentText(), QString());
    EXPECT_EQ(window.DBCombo2->currentText(), QStringLiteral("Veleprodaja"));
}

TEST_F(PartnerWindows, Form1DeliveryMethodAddedThroughItsButtonIsThePartnersChoice)
{
    masterdata::Form1 window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Alfa"));
    test::whenModalShown([](QWidget *form158) {
        test::child<QLineEdit>(form158, QStringLiteral("Text1"))->setText(QStringLiteral("Kurir"));
        test::child<QPushButton>(form158, QStringLiteral("Command1"))->click();
    });
    window.Command5->click();
    const QVariant kurir = company.db().scalar(QStringLiteral("SELECT SIFRA FROM NACINI_ISPORUKE WHERE NAZIV = 'Kurir'"));
    EXPECT_EQ(window.DBCombo1->currentText(), QStringLiteral("Kurir"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NacinIsporuke")), kurir);

    // Cancelled: nothing added, the partner's choice stays.
    test::clickOnModal(QStringLiteral("Odustani"));
    window.Command5->click();
    EXPECT_EQ(window.DBCombo1->currentText(), QStringLiteral("Kurir"));
    EXPECT_EQ(column(sifraAlfa, QStringLiteral("NacinIsporuke")), kurir);
}

TEST_F(PartnerWindows, Form1DodajListsTheNewPartnerAndCjeniciOpensThePriceLists)
{
    company.db().exec(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja'), ('Akcija')"));
    masterdata::Form1 window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Kupac u maloprodaji"));

    test::whenModalShown([](QWidget *dialog) {
        auto *form2 = qobject_cast<masterdata::Form2 *>(dialog);
        ASSERT_TRUE(form2);
        form2->Text2->setText(QStringLiteral("Aaa prvi"));
        form2->Text3->setText(QStringLiteral("Put 1"));
        form2->Text4->setText(QStringLiteral("Pula"));
        form2->Command1->click();
    });
    window.Command1->click();
    EXPECT_EQ(
        test::listed(window), (QStringList { "Aaa prvi", "Alfa", "Kupac u maloprodaji", "Prijenos iz prošle godine" }));
    EXPECT_EQ(window.Text2->text(), QStringLiteral("Aaa prvi"));

    window.Command3->click();
    auto *cjenici = qobject_cast<masterdata::Form126 *>(findChildWindow(QStringLiteral("Form126")));
    ASSERT_TRUE(cjenici);
    EXPECT_EQ(cjenici->windowTitle(), QStringLiteral("Cjenici"));
    EXPECT_EQ(cjenici->List1->model()->rowCount(), 2);
    EXPECT_EQ(
        cjenici->List1->model()->index(0, cjenici->List1->modelColumn()).data().toString(), QStringLiteral("Akcija"));
    window.Command3->click(); // the one window again
    EXPECT_EQ(findChildWindow(QStringLiteral("Form126")), cjenici);
    cjenici->close();
}

} // namespace
