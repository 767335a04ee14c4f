/*
 * Checks when the rate of a tax group is locked, and how the list window and the entry dialog
 * edit, add and delete groups. The fixture's helpers write groups and articles straight to the
 * database and read back what a window has stored. The windows are given no database; they find
 * the company through the program state, which SetUp points at it. Message boxes and the entry
 * dialog opened from the list are modal, so their answers are armed before the click that opens
 * them.
 */
#include "codelisttesting.h"
#include "kit/statustext.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/taxgrouplistwindow.h"
#include "masterdata/taxgroups.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace velto;

namespace {

// The two tax groups the system relies on: "Neoporezivo" (1, 0 %) and
// "PDV" (25 %), without the template's groups of the other rates.
class GrupePoreza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        // With just these two groups left, the tests can expect exact lists and counts, such as
        // two groups at the start.
        db().exec(QStringLiteral("DELETE FROM GRUPE_POREZA WHERE NAZIV NOT IN ('Neoporezivo', 'PDV')"));
    }
    void TearDown() override { state() = ProgramState(); }

    db::Database &db() { return company.db(); }

    // Returns the code of the new group, which artikal() then takes as its second argument.
    int grupa(const QString &naziv, double stopa) { return masterdata::upisiGrupuPoreza(db(), naziv, stopa); }
    int artikal(const QString &naziv, int grupaP)
    {
        return db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, ?)"), { naziv, grupaP });
    }
    QVariant stopa(int sifra)
    {
        return db().scalar(QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { sifra });
    }
    int groups() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPE_POREZA")).toInt(); }

    test::TempCompany company;
};

// One posted document of each family that moves an article or not.
struct Kretanje
{
    const char *naziv;
    QStringList sql; // ? is the article's code
    // Whether the statements above must lock the rate of the group the article belongs to.
    bool zakljucava;
};

// The cases come in near pairs: the same receiving note locks with an 'ART' line and not with an
// 'AMB' one, and the same invoice locks with 'ART' and not with 'USL'. A check by code alone,
// without the kind of line, would fail here.
const Kretanje kretanja[] = {
    { "primka",
        { "INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, TIP_PRIMKE) VALUES (1, 2026, 1, "
          "'2026-03-01', 1)",
            "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA) "
            "VALUES (1, 2026, 1, 'ART', ?, 10)",
            "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) VALUES (1, 2026, 1, ?, 10)" },
        true },
    { "račun",
        { "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (1, 1, 2026, 1, '2026-03-02')",
            "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA) "
            "VALUES (1, 1, 2026, 1, 'ART', ?, 1, 2)" },
        true },
    { "rashod",
        { "INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, DATUM) VALUES (1, 2026, 1, '2026-03-03')",
            "INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA) "
            "VALUES (1, 2026, 1, ?, 1, 1)" },
        true },
    // Packaging of the same code on a receiving note is no movement of the article.
    { "ambalaža s istom šifrom",
        { "INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, TIP_PRIMKE) VALUES (1, 2026, 1, "
          "'2026-03-01', 1)",
            "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA) "
            "VALUES (1, 2026, 1, 'AMB', ?, 10)" },
        false },
    // A service line is no movement, even under the article's code.
    { "usluga iste šifre",
        { "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (1, 1, 2026, 1, '2026-03-02')",
            "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA) "
            "VALUES (1, 1, 2026, 1, 'USL', ?, 0, 1)" },
        false },
    // A line still being entered has not moved anything yet.
    { "stavka u upisu",
        { "INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
          "KOLICINA, Multiuser_sifra) VALUES (1, 1, 2026, 1, 'ART', ?, 1, 2, 7)" },
        false },
};

TEST_F(GrupePoreza, RateIsLockedOnceAnArticleOfTheGroupHasMoved)
{
    for (const Kretanje &k : kretanja) {
        SCOPED_TRACE(k.naziv);
        // Each case gets its own company, because the cases reuse document number 1 and a lock
        // left by one would hide a missing lock in the next. The calls take this database directly
        // instead of the fixture's.
        test::TempCompany fresh;
        db::Database &d = fresh.db();
        const int opca = masterdata::upisiGrupuPoreza(d, QStringLiteral("Opća"), 13);
        const int druga = masterdata::upisiGrupuPoreza(d, QStringLiteral("Druga"), 5);
        const int sifra = d.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES ('Kava', ?)"), { opca });
        d.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES ('Čaj', ?)"), { druga });
        // The service shares the group with Kava, so the next check shows that merely having an
        // article and a service in a group does not lock its rate.
        d.insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P) VALUES ('Montaža', 'h', ?)"), { opca });
        EXPECT_FALSE(masterdata::stopaZakljucana(d, opca)) << "no movement yet";
        // Document headers have no placeholder and get an empty list; the article's code is bound
        // just where the statement asks for it.
        for (const QString &sql : k.sql)
            d.exec(sql, sql.contains(QLatin1Char('?')) ? QVariantList { sifra } : QVariantList {});
        EXPECT_EQ(masterdata::stopaZakljucana(d, opca), k.zakljucava);
        // Čaj belongs to this group and is in none of the documents, so a lock that ignored the
        // group would show up here.
        EXPECT_FALSE(masterdata::stopaZakljucana(d, druga)) << "another group is free";
    }
}

TEST_F(GrupePoreza, WindowGreysTheLockedRateAndStoresAFreeOneOnLeaving)
{
    const int opca = grupa(QStringLiteral("Opća"), 13);
    const int kava = artikal(QStringLiteral("Kava"), opca);
    db().exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA) VALUES (1, 2026, 1)"));
    db().exec(QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, KOLICINA) "
                             "VALUES (1, 2026, 1, ?, 1)"),
        { kava });

    masterdata::TaxGroupListWindow window;
    test::showActive(window);
    EXPECT_EQ(test::listed(window), (QStringList { "Neoporezivo", "Opća", "PDV" }));
    // Nothing has been chosen yet: the window opens on the first group of the list, Neoporezivo.
    EXPECT_TRUE(window.rateEdit->isEnabled()) << "Neoporezivo has no articles";

    test::choose(window, QStringLiteral("Opća"));
    EXPECT_EQ(window.rateEdit->text(), QStringLiteral("13"));
    EXPECT_FALSE(window.rateEdit->isEnabled());
    EXPECT_TRUE(window.nameEdit->isEnabled()) << "the name stays editable";

    test::choose(window, QStringLiteral("PDV"));
    // Simulated keys do nothing in a disabled field, so the test stops here instead of failing
    // later on the stored value.
    ASSERT_TRUE(window.rateEdit->isEnabled());
    window.rateEdit->setFocus();
    // The typed text has to replace the old 25; without the selection it would be added to it.
    window.rateEdit->selectAll();
    QTest::keyClicks(window.rateEdit, QStringLiteral("13,5"));
    window.nameList->setFocus(); // leaving the rate writes it
    // 880458552 is the code of PDV. The decimal comma typed as "13,5" must arrive in the table as
    // the number 13.5.
    EXPECT_DOUBLE_EQ(stopa(880458552).toDouble(), 13.5);

    // Coming back shows what was stored.
    test::choose(window, QStringLiteral("Neoporezivo"));
    test::choose(window, QStringLiteral("PDV"));
    EXPECT_EQ(window.rateEdit->text(), QStringLiteral("13,5"));
}

TEST_F(GrupePoreza, EnterInTheNameGoesToTheRateOrToDodajWhenTheRateIsLocked)
{
    const int opca = grupa(QStringLiteral("Opća"), 13);
    const int kava = artikal(QStringLiteral("Kava"), opca);
    // A row in NABAVE is enough to lock the rate here, with no receiving note or note line stored
    // beside it.
    db().exec(
        QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA) VALUES (1, 2026, 0, ?)"),
        { kava });
    masterdata::TaxGroupListWindow window;
    test::showActive(window);

    // The spies tell whether the key reached the line edit itself: returnPressed is emitted when
    // QLineEdit handles Enter, not when something takes the key first.
    QSignalSpy nameReturned(window.nameEdit, &QLineEdit::returnPressed);
    QSignalSpy rateReturned(window.rateEdit, &QLineEdit::returnPressed);
    window.nameEdit->setFocus();
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.rateEdit);
    EXPECT_EQ(nameReturned.count(), 0) << "the name field drops the key";

    QTest::keyClick(window.rateEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.addButton);
    EXPECT_EQ(rateReturned.count(), 1) << "the rate field gets the key as well";

    // The rate of Opća is disabled now, so the same key in the name has to skip it and land on the
    // button.
    test::choose(window, QStringLiteral("Opća"));
    window.nameEdit->setFocus();
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.addButton);
}

TEST_F(GrupePoreza, NameShowsInTheListWhileTypedAndPdvIsDeletedLikeAnyOther)
{
    masterdata::TaxGroupListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("PDV"));
    // The name is not selected, so the keys add to it: "PDV" becomes "PDV 25".
    QTest::keyClicks(window.nameEdit, QStringLiteral(" 25"));
    EXPECT_EQ(test::listed(window), (QStringList { "Neoporezivo", "PDV 25" }));
    // The focus has not moved, so the name is stored during typing, unlike the rate, which is
    // written on leaving its field.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NAZIV FROM GRUPE_POREZA WHERE SIFRA = 880458552")).toString(),
        QStringLiteral("PDV 25"));

    QString question;
    // The text comes back as title and message joined by a bar, and it must name the group as just
    // retyped.
    test::answerMessage(QStringLiteral("Da"), &question);
    window.deleteButton->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati grupu poreza PDV 25 ?"));
    EXPECT_EQ(test::listed(window), QStringList { "Neoporezivo" });
    EXPECT_EQ(groups(), 1);
}

TEST_F(GrupePoreza, AGroupThatArticlesOrServicesUseStaysAfterTheQuestion)
{
    const struct
    {
        const char *what;
        const char *sql; // ? is the group's code
        const char *message;
    } cases[] = {
        { "article", "INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES ('Kava', ?)",
            "Ovaj zapis nije moguće izbrisati jer ga još koriste artikli." },
        { "service", "INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P) VALUES ('Servis', 'h', ?)",
            "Ovaj zapis nije moguće izbrisati jer ga još koriste usluge." },
    };
    const int pdv = 880458552;
    for (const auto &c : cases) {
        // Just one kind of user exists in each pass; the deletes at the end of the loop see to
        // that. An article left over could otherwise bring up its own message in the service case.
        db().exec(QString::fromUtf8(c.sql), { pdv });
        masterdata::TaxGroupListWindow window;
        test::showActive(window);
        test::choose(window, QStringLiteral("PDV"));

        // The question is answered "Da", then the refusal is noted.
        QStringList seen;
        test::whenModalShown([&seen](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            // ASSERT_TRUE inside a lambda leaves just the lambda, not the test. The size check
            // after the click is what stops the test, before seen[0] and seen[1] are read.
            ASSERT_TRUE(box);
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            // The handler for the refusal is armed before "Da" is given, since that answer may
            // open the second box at once.
            test::whenModalShown([&seen](QWidget *next) {
                auto *refusal = qobject_cast<QMessageBox *>(next);
                ASSERT_TRUE(refusal);
                seen << refusal->text();
                refusal->buttons().value(0)->click();
            });
            test::answer(box, QStringLiteral("Da"));
        });
        window.deleteButton->click();
        ASSERT_EQ(seen.size(), 2) << c.what;
        EXPECT_EQ(seen[0], QStringLiteral("BRISANJE|Sigurno želite izbrisati grupu poreza PDV ?")) << c.what;
        EXPECT_EQ(seen[1], QString::fromUtf8(c.message)) << c.what;
        // Both groups are still there, so answering "Da" did not delete first and complain
        // afterwards.
        EXPECT_EQ(groups(), 2) << c.what;
        EXPECT_EQ(test::listed(window), (QStringList { "Neoporezivo", "PDV" })) << c.what;
        db().exec(QStringLiteral("DELETE FROM ARTIKLI"));
        db().exec(QStringLiteral("DELETE FROM USLUGE"));
    }
}

TEST_F(GrupePoreza, EntryDialogChecksNameThenRate)
{
    const QString nameMessage = QStringLiteral("Naziv je duži od 60 znakova ili nije upisan");
    const QString rateMessage = QStringLiteral("Stopa nije ispravno upisana");
    // The limits are tried from both sides: 61 characters are refused and 60 are stored. The case
    // with an empty name and the rate "abc" breaks both rules and must report the name, which
    // proves the order. Rates of -5 and 150 are accepted, and so is a name that already exists.
    const struct
    {
        QString naziv;
        QString stopa;
        QString message; // empty: stored
        // Object name of the field that must have the focus after a refusal; null when the entry
        // is stored.
        const char *field;
        double stored;
    } cases[] = {
        { QString(), QStringLiteral("25"), nameMessage, "Text1", 0 },
        { QString(61, QLatin1Char('x')), QStringLiteral("25"), nameMessage, "Text1", 0 },
        { QString(), QStringLiteral("abc"), nameMessage, "Text1", 0 },
        { QStringLiteral("Snižena"), QStringLiteral("abc"), rateMessage, "Text2", 0 },
        { QStringLiteral("Snižena"), QString(), rateMessage, "Text2", 0 },
        { QString(60, QLatin1Char('x')), QStringLiteral("25"), {}, nullptr, 25 },
        { QStringLiteral("Snižena"), QStringLiteral("5,5"), {}, nullptr, 5.5 },
        { QStringLiteral("Minus"), QStringLiteral("-5"), {}, nullptr, -5 },
        { QStringLiteral("Sto pedeset"), QStringLiteral("150"), {}, nullptr, 150 },
        { QStringLiteral("PDV"), QStringLiteral("13"), {}, nullptr, 13 }, // a second "PDV"
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.naziv.left(10) + QLatin1Char('/') + c.stopa));
        // Counted anew in each pass, because every accepted case leaves one more group behind.
        const int before = groups();
        masterdata::NewTaxGroupDialog dialog;
        test::showActive(dialog);
        dialog.nameEdit->setText(c.naziv);
        dialog.rateEdit->setText(c.stopa);
        // The focus starts on the button, so finding it in a field afterwards shows that the
        // refusal moved it there.
        dialog.acceptButton->setFocus();
        QString message;
        // Armed just when a refusal is expected; an unused handler could otherwise answer a box of
        // a later case.
        if (!c.message.isEmpty())
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(groups(), before + 1);
            // Two groups are called PDV after the last case. The highest code is taken first, so
            // the new rate 13 is read and not the old 25.
            const QVariant stored = db().scalar(
                QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE NAZIV = ? ORDER BY SIFRA DESC"), { c.naziv });
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored);
        } else {
            EXPECT_EQ(message, QStringLiteral("Velto|") + c.message);
            // A refusal keeps the dialog open with the typed name, so the user can correct it.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.field));
            EXPECT_EQ(dialog.nameEdit->text(), c.naziv);
            EXPECT_EQ(groups(), before);
        }
    }
}

TEST_F(GrupePoreza, EntryDialogEnterDropsTheKeyAndOdustaniWritesNothing)
{
    masterdata::NewTaxGroupDialog dialog;
    test::showActive(dialog);
    // In the list window the rate field gets Enter as well as passing the focus on; in this dialog
    // the count must stay at 0.
    QSignalSpy returned(dialog.rateEdit, &QLineEdit::returnPressed);
    dialog.nameEdit->setFocus();
    QTest::keyClicks(dialog.nameEdit, QStringLiteral("Posebna"));
    QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.rateEdit);
    QTest::keyClicks(dialog.rateEdit, QStringLiteral("10"));
    QTest::keyClick(dialog.rateEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    EXPECT_EQ(returned.count(), 0);
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Both fields were filled in, so the unchanged count shows that nothing is stored before the
    // accept button is used.
    EXPECT_EQ(groups(), 2);
}

TEST_F(GrupePoreza, DodajAddsTheGroupAndTheMenuOpensOneWindow)
{
    // The label lives on the stack, so the status text must be detached from it before the test
    // ends, which the last line does.
    QLabel panel;
    kit::setStatusLabel(&panel);
    masterdata::TaxGroupListWindow::open();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Podaci o grupama poreza"));
    auto *window = qobject_cast<masterdata::TaxGroupListWindow *>(findChildWindow(QStringLiteral("Form12")));
    ASSERT_TRUE(window);
    masterdata::TaxGroupListWindow::open();
    // The second call must lead to the window already open, so the same pointer is found under the
    // same object name.
    EXPECT_EQ(findChildWindow(QStringLiteral("Form12")), window);

    test::whenModalShown([](QWidget *dialog) {
        // Read while the dialog is open, since the text belongs to the dialog and not to the list
        // behind it.
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Upis nove grupe poreza"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Avansi"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("25"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window->addButton->click();
    // The list is filled again after the dialog closes: Avansi stands in its alphabetical place,
    // and the name field shows that the new group is the chosen one.
    EXPECT_EQ(test::listed(*window), (QStringList { "Avansi", "Neoporezivo", "PDV" }));
    EXPECT_EQ(window->nameEdit->text(), QStringLiteral("Avansi"));
    window->close();
    kit::setStatusLabel(nullptr);
}

} // namespace
