/*
 * Opens saved letters for correction and checks what the window shows, what it locks and what it
 * writes back. Each test starts from letter 4 with partner 10, opens it through
 * OtvoriDopisZaIspravak and then finds the window by its name, Form64. Changes made in the fields
 * are read back from DOPISI with a query of their own, so a value that merely stayed on screen
 * does not pass.
 */
#include "admin/letters.h"
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "kit/boundcombo.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

class LetterCorrection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        test::insertRow(company.db(), QStringLiteral("PARTNERI"),
            { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") } });
        letter(4, 10);
    }
    void TearDown() override { test::closeDocumentWindows(); }

    // The partner is a QVariant so that a test can store NULL as well as a code.
    void letter(int broj, const QVariant &partner)
    {
        test::insertRow(company.db(), QStringLiteral("DOPISI"),
            { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_DOPISA"), broj }, { QStringLiteral("DATUM"), QStringLiteral("2024-02-29") },
                { QStringLiteral("SIFRA_PARTNERA"), partner },
                { QStringLiteral("TEKST"), QStringLiteral("Poštovani,\nšaljemo ponudu.") } });
    }
    // Returns null when no letter window is open, which is how a refused letter looks to the
    // caller.
    kit::DocumentWindow *open(int broj)
    {
        admin::OtvoriDopisZaIspravak(test::skladiste, test::godina, broj);
        return test::documentWindow(QStringLiteral("Form64"));
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text and must be a
    // plain literal. The three key values are bound.
    QString column(const char *name, int broj)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT %1 FROM DOPISI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_DOPISA = ?")
                        .arg(QLatin1String(name)),
                { test::skladiste, test::godina, broj })
            .toString();
    }

    test::TempCompany company;
};

TEST_F(LetterCorrection, OpensTheLetterWithNumberAndPartnerFixed)
{
    kit::DocumentWindow *window = open(4);
    ASSERT_TRUE(window);
    // The tag is what marks the window as correcting a saved letter and not writing a new one.
    EXPECT_EQ(window->Tag(), QLatin1String(core::correctionTag));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dopis br.4 - Gradnja d.o.o."));
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text3"));
    EXPECT_EQ(number->text(), QStringLiteral("4"));
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(test::child<QPlainTextEdit>(window, QStringLiteral("Text2"))->toPlainText(),
        QStringLiteral("Poštovani,\nšaljemo ponudu."));
    auto *partner = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    EXPECT_EQ(partner->currentText(), QStringLiteral("Gradnja d.o.o."));
    EXPECT_FALSE(partner->isEnabled());
    // Command1, which saves a new letter, is locked here; changes go out through Command4 or on
    // closing.
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command3"))->isEnabled());
    EXPECT_TRUE(test::child<QPushButton>(window, QStringLiteral("Command2"))->isVisible());
    EXPECT_TRUE(test::child<QPushButton>(window, QStringLiteral("Command4"))->isVisible());
    EXPECT_FALSE(test::child<QCheckBox>(window, QStringLiteral("Check1"))->isVisible());
}

TEST_F(LetterCorrection, LetterWithoutPartnerOpensWithAnEmptyList)
{
    // NULL and 0 both stand for no partner: the title ends after the dash and the combo has no
    // current row.
    letter(5, QVariant());
    letter(6, 0);
    for (int broj : { 5, 6 }) {
        kit::DocumentWindow *window = open(broj);
        ASSERT_TRUE(window) << broj;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Dopis br.%1 - ").arg(broj));
        EXPECT_EQ(test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->currentIndex(), -1);
        // Closed before the next round, so the lookup by name cannot return the window of letter 5
        // when letter 6 is meant.
        test::closeDocumentWindows();
    }
}

TEST_F(LetterCorrection, ChangesOfDateAndTextAreWrittenIntoTheLetter)
{
    kit::DocumentWindow *window = open(4);
    ASSERT_TRUE(window);
    test::child<QPlainTextEdit>(window, QStringLiteral("Text2"))->setPlainText(QStringLiteral("Novi tekst"));
    // The text is read back while the window is still open, so Command4 itself must have written
    // it.
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_EQ(column("TEKST", 4), QStringLiteral("Novi tekst"));

    test::child<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("1.3.2024"));
    // Closing writes as well, without a click on Command4. The typed 1.3.2024 is read day first
    // and stored as 2024-03-01.
    window->close();
    EXPECT_EQ(column("DATUM", 4), QStringLiteral("2024-03-01"));
}

TEST_F(LetterCorrection, MissingLetterIsToldAndOpensNothing)
{
    // The number is not in DOPISI, so the message is shown and no window is created.
    EXPECT_EQ(test::messageOf([this] { open(9); }), QStringLiteral("Ne postoji proknjiženi dopis broj 9"));
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form64")), 0);
}

TEST_F(LetterCorrection, TwoCallsGiveTwoWindows)
{
    // The second call must not bring the first window forward in place of opening its own.
    open(4);
    open(4);
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form64")), 2);
}

} // namespace
