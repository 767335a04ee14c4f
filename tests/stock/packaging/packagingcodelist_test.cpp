/*
 * Checks the code list of packaging kinds at two levels: the functions that add and delete a kind,
 * called directly on a temporary company's database, and the list window with its new-kind dialog,
 * driven by clicks and keys. Two of the tests run a table of cases against one company, so a case
 * either compares row counts before and after or clears away what it wrote. The functions refuse
 * by throwing; in the dialog the same refusal appears as a message, and the focus goes to the
 * field at fault.
 */
#include "kit/boundcombo.h"
#include "state/programstate.h"
#include "stock/packaging/newpackagingdialog.h"
#include "stock/packaging/packagingkinds.h"
#include "stock/packaging/packaginglistwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace velto;
using stock::PodatakAmbalaze;

namespace {

class PackagingCodeList : public ::testing::Test
{
protected:
    void SetUp() override { test::logOn(company.path()); }

    db::Database &db() { return company.db(); }
    // Counted around a call to show whether it really added or removed a row, and not merely
    // whether it threw.
    int count() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM AMBALAZA")).toInt(); }

    test::TempCompany company;
};

// The checks of a new kind run in the order of the fields and stop at the
// first that fails, naming that field.
TEST_F(PackagingCodeList, NewKindIsCheckedFieldByField)
{
    // The longest name that is accepted. The fourth case adds one letter, and 41 are refused.
    const QString name40(40, u'a');
    // A name and unit of blanks pass while an empty name does not, so blanks count as something
    // written. The case with 41 letters also has a price that is no number: the answer must still
    // be the name, because the checks stop at the first failure.
    const struct
    {
        QString naziv, jedinica, cijena;
        // Empty when the kind is to be accepted; the message is then not looked at.
        std::optional<PodatakAmbalaze> refused;
        const char *message;
    } cases[] = {
        { name40, QStringLiteral("kom"), QStringLiteral("1,50"), std::nullopt, "" },
        { QStringLiteral("   "), QStringLiteral(" "), QStringLiteral("0"), std::nullopt, "" },
        { QStringLiteral("Boca"), QStringLiteral("kom"), QStringLiteral("-0,2"), std::nullopt, "" },
        { name40 + u'a', QStringLiteral("kom"), QStringLiteral("x"), PodatakAmbalaze::Naziv,
            "Naziv je duži od 40 znakova ili nije upisan" },
        { QString(), QStringLiteral("kom"), QStringLiteral("1"), PodatakAmbalaze::Naziv,
            "Naziv je duži od 40 znakova ili nije upisan" },
        { QStringLiteral("Gajba"), QStringLiteral("komd"), QStringLiteral("1"), PodatakAmbalaze::JedinicaMjere,
            "Jedinica mjere je duža od 3 znaka ili nije upisana" },
        { QStringLiteral("Gajba"), QStringLiteral("kom"), QString(), PodatakAmbalaze::Cijena,
            "Cijena nije ispravno upisana" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naziv.toStdString());
        // Taken anew for each case, since the accepted cases before it have added rows.
        const int before = count();
        try {
            stock::upisiNovuAmbalazu(db(), c.naziv, c.jedinica, c.cijena);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(count(), before + 1);
        } catch (const stock::NeispravnaAmbalaza &e) {
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(e.podatak(), *c.refused);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            // A refused kind must leave no row behind.
            EXPECT_EQ(count(), before);
        }
    }
    // Written by the third case: a price below zero is accepted and keeps its sign.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE NAZIV = 'Boca'")).toDouble(), -0.2);
}

// A kind goes only while nothing names it: neither an article's tie nor a
// packaging line of a document, handed out or taken back, posted or being
// written.
TEST_F(PackagingCodeList, KindIsDeletedOnlyWhileNothingNamesIt)
{
    const struct
    {
        const char *name;
        // May hold several statements separated by semicolons. A document's header comes before
        // its line.
        const char *naming; // %1: the kind's code
    } cases[] = {
        { "an article's tie", "INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (1, %1, 1)" },
        { "a crate taken back on an invoice",
            "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2024, 1);"
            "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA) "
            "VALUES (1, 1, 2024, 1, 'AMP', %1, 0, -1)" },
        { "an offer",
            "INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2024, 1);"
            "INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
            "KOLICINA) VALUES (1, 1, 2024, 1, 'AMB', %1, 0, 1)" },
        { "a document being written",
            "INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
            "BROJ_PRIMKE, KOLICINA, Multiuser_sifra) VALUES (1, 1, 2024, 1, 'AMB', %1, 0, 1, 9)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Made again in each case, because the previous case ended by deleting its kind. That is
        // why the counts below are exactly 1 and 0.
        const int kind
            = stock::upisiNovuAmbalazu(db(), QStringLiteral("Gajba"), QStringLiteral("kom"), QStringLiteral("2"));
        // The kind's code is filled in first, then the text is split and run one statement at a
        // time. A semicolon inside a statement would break this.
        for (const QString &sql : QString::fromUtf8(c.naming).arg(kind).split(u';'))
            db().exec(sql);
        EXPECT_THROW(stock::obrisiAmbalazu(db(), kind), Error);
        EXPECT_EQ(count(), 1);
        // Clears the tables of all four cases, whichever one ran. Document lines go before their
        // headers.
        for (const char *table : { "ARTIKLI_AMBALAZA", "STAVKE_RACUNA", "RACUNI", "STAVKE_PONUDA", "PONUDE",
                 "STAVKE_RACUNA_PRIVREMENO" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The kind refused above is now deleted with nothing else changed, so the row that named
        // it was the reason for the refusal.
        stock::obrisiAmbalazu(db(), kind);
        EXPECT_EQ(count(), 0);
    }
}

// "Dodaj" through the new-kind dialog, an edit in place kept as the field
// is left, and "Izbriši" after its question.
TEST_F(PackagingCodeList, WindowKeepsAddsAndDeletesKinds)
{
    stock::upisiNovuAmbalazu(db(), QStringLiteral("Gajba"), QStringLiteral("kom"), QStringLiteral("2"));
    stock::PackagingListWindow window;
    window.show();
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Gajba"));

    // Set up before the add button is clicked, since the dialog is open during that click.
    test::whenModalShown([](QWidget *dialog) {
        auto *d = qobject_cast<stock::NewPackagingDialog *>(dialog);
        ASSERT_TRUE(d);
        // The dialog must be the active window for the typed keys and the moves of focus to work
        // as they do for a user.
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::keyClicks(d->nameEdit, QStringLiteral("Boca"));
        QTest::keyClick(d->nameEdit, Qt::Key_Return);
        // The unit is missing: its field takes the focus.
        EXPECT_EQ(test::messageOf([&] { d->acceptButton->click(); }),
            QStringLiteral("Jedinica mjere je duža od 3 znaka ili nije upisana"));
        EXPECT_EQ(d->focusWidget(), d->unitEdit);
        QTest::keyClicks(d->unitEdit, QStringLiteral("kom"));
        QTest::keyClick(d->unitEdit, Qt::Key_Return);
        QTest::keyClicks(d->priceEdit, QStringLiteral("0,50"));
        QTest::keyClick(d->priceEdit, Qt::Key_Return);
        // Enter has led from field to field up to the button. This is asserted because the next
        // key is sent to the button directly.
        ASSERT_EQ(d->focusWidget(), d->acceptButton);
        // Accepts and closes the dialog, which lets the click on the add button return.
        QTest::keyClick(d->acceptButton, Qt::Key_Return);
    });
    window.addButton->click();
    EXPECT_EQ(count(), 2);
    // In order by name: "Boca" comes first and is shown.
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Boca"));

    test::activate(&window);
    window.priceEdit->setFocus();
    window.priceEdit->setText(QStringLiteral("0,75"));
    // Setting the text is not enough to store it; leaving the price field is what writes 0,75.
    window.unitEdit->setFocus();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE NAZIV = 'Boca'")).toDouble(), 0.75);

    // The answer is given in advance. The question must name the kind shown, so a delete of
    // another record would be noticed.
    const QStringList asked = test::answeredMessages({ QStringLiteral("Da") }, [&] { window.deleteButton->click(); });
    EXPECT_EQ(asked, QStringList { QStringLiteral("Sigurno želite izbrisati ambalažu Boca ?") });
    EXPECT_EQ(count(), 1);
    // With Boca gone, the window moves on to the kind that is left.
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Gajba"));
}

} // namespace
