/*
 * Drives the window of a saved situation against a temporary company: rows go in through the
 * saving routine, the window is opened for correction, its controls are found by object name and
 * clicked, and the outcome is read back from the SITUACIJE table or from the document window that
 * opened. Every test starts with situation 5 of partner 10 already saved, so the expected counts
 * and numbers build on that one row. Windows are looked up by form name, which is why they are
 * closed after each test, before the next one looks for the same name.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "sales/situations.h"
#include "sales/situationwindow.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

class Situation : public ::testing::Test
{
protected:
    // The opening routine takes no database argument, unlike the saving one, so the company has to
    // be logged on before a test opens a window. The partner goes in before the situation that
    // refers to it by its code 10.
    void SetUp() override
    {
        test::logOn(company.path());
        test::insertRow(company.db(), QStringLiteral("PARTNERI"),
            { { QStringLiteral("SIFRA"), 10 }, { QStringLiteral("NAZIV"), QStringLiteral("Gradnja d.o.o.") } });
        save(5, QVariant(10), QStringLiteral("Kuća Horvat"));
    }
    void TearDown() override { test::closeDocumentWindows(); }

    // Warehouse, year and the date 2 April 2024 are fixed, so situations differ only in number,
    // partner and description. A null QVariant as partner means none.
    void save(int broj, const QVariant &partner, const QString &opis)
    {
        sales::SnimiSituaciju(company.db(), test::skladiste, test::godina, broj, QDate(2024, 4, 2), partner, opis);
    }
    // The cast gives null when no Form188 is open and also when it is of another class, so callers
    // assert the result before using it.
    sales::SituationWindow *open(int broj)
    {
        sales::OtvoriSituacijuZaIspravak(test::skladiste, test::godina, broj);
        return qobject_cast<sales::SituationWindow *>(test::documentWindow(QStringLiteral("Form188")));
    }
    // A column name cannot be bound as a parameter, so it is put into the text and must be one of
    // the tests' own literals; the three key values are bound.
    QVariant column(const char *name, int broj)
    {
        return company.db().scalar(
            QStringLiteral("SELECT %1 FROM SITUACIJE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?")
                .arg(QLatin1String(name)),
            { test::skladiste, test::godina, broj });
    }

    test::TempCompany company;
};

TEST_F(Situation, OpensTheSavedSituationWithOnlyTheNumberFixed)
{
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Tag(), QLatin1String(core::correctionTag));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Situacija br.5 - Gradnja d.o.o."));
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text1"));
    EXPECT_EQ(number->text(), QStringLiteral("5"));
    // The number is part of the key the row is found by, so it is shown but locked, while the
    // partner can still be changed.
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text2"))->text(), QStringLiteral("02.04.2024"));
    EXPECT_EQ(test::child<QLineEdit>(window, QStringLiteral("Text3"))->text(), QStringLiteral("Kuća Horvat"));
    auto *partner = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    EXPECT_EQ(partner->currentText(), QStringLiteral("Gradnja d.o.o."));
    EXPECT_TRUE(partner->isEnabled());
    for (const char *button : { "Command1", "Command2", "Command3", "Command4" })
        EXPECT_TRUE(test::child<QPushButton>(window, QLatin1String(button))->isEnabled()) << button;
}

// A NULL partner leaves the combo at index -1, nothing chosen, and the title keeps its " - " with
// nothing after it.
TEST_F(Situation, WithoutPartnerTheListIsEmptyAndTheCaptionEndsWithTheDash)
{
    save(6, QVariant(), QStringLiteral("bez partnera"));
    sales::SituationWindow *window = open(6);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Situacija br.6 - "));
    EXPECT_EQ(test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->currentIndex(), -1);
}

TEST_F(Situation, MissingSituationIsToldAndOpensNothing)
{
    // Only number 5 exists here. The message alone would not show that no window was left behind,
    // so the open windows are counted as well.
    EXPECT_EQ(test::messageOf([this] { open(9); }), QStringLiteral("Ne postoji situacija broj 9"));
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form188")), 0);
}

TEST_F(Situation, SnimiChangesTheSavedRow)
{
    // The second partner is inserted before the window opens so that the window's list can offer
    // it.
    test::insertRow(company.db(), QStringLiteral("PARTNERI"),
        { { QStringLiteral("SIFRA"), 11 }, { QStringLiteral("NAZIV"), QStringLiteral("Aron obrt") } });
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    test::child<QLineEdit>(window, QStringLiteral("Text3"))->setText(QStringLiteral("Kuća Horvat, II. faza"));
    // Typed without leading zeros and read day first: it is stored as 2024-04-03, where a
    // month-first reading would give 4 March.
    test::child<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("3.4.2024"));
    test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Aron obrt"));
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);

    EXPECT_EQ(column("OPIS", 5).toString(), QStringLiteral("Kuća Horvat, II. faza"));
    EXPECT_EQ(column("DATUM", 5).toString(), QStringLiteral("2024-04-03"));
    // The name chosen in the combo is stored as the partner's code, 11.
    EXPECT_EQ(column("PARTNER", 5).toInt(), 11);
    // SetUp left one row and there is still one, so the save changed row 5 and added no second.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SITUACIJE")).toInt(), 1);
}

TEST_F(Situation, SnimiRefusesADateThatIsNoDate)
{
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    test::child<QLineEdit>(window, QStringLiteral("Text2"))->setText(QStringLiteral("sutra"));
    EXPECT_EQ(test::messageOf([window] {
        QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
    }),
        QStringLiteral("Datum nije ispravno upisan."));
    // The row still holds the date from SetUp, so the refusal comes before anything is written.
    EXPECT_EQ(column("DATUM", 5).toString(), QStringLiteral("2024-04-02"));
}

// The saving routine is called directly, without a window: for a number that has no row it inserts
// one, and a null partner ends up as NULL, not as 0.
TEST_F(Situation, SavingANewNumberAddsTheRowWithoutPartner)
{
    save(7, QVariant(), QStringLiteral("nova"));
    EXPECT_EQ(column("OPIS", 7).toString(), QStringLiteral("nova"));
    EXPECT_TRUE(column("PARTNER", 7).isNull());
}

TEST_F(Situation, ListsItsDocumentsAndAddsNewOnesUnderItsNumber)
{
    // Gives document 50 to situation 5 and document 60 to situation 6. The list of situation 5
    // must show only the first, while the next free number, 61, follows the highest of both;
    // numbering within the situation would give 51.
    for (int situacija : { 5, 6 })
        test::insertRow(company.db(), QStringLiteral("RASHODI"),
            { { QStringLiteral("SKLADISTE"), test::skladiste }, { QStringLiteral("GODINA"), test::godina },
                { QStringLiteral("BROJ_RASHODA"), situacija * 10 }, { QStringLiteral("SITUACIJA"), situacija } });
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    window->PrikaziDokumente();
    EXPECT_EQ(test::rows(window, "Data2"), 1);

    test::child<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("Rashod"));
    QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
    kit::DocumentWindow *rashod = test::documentWindow(QStringLiteral("Form144"));
    ASSERT_TRUE(rashod);
    EXPECT_EQ(rashod->Situacija(), 5);
    EXPECT_EQ(test::child<QLineEdit>(rashod, QStringLiteral("Text2"))->text(), QStringLiteral("61"));
}

TEST_F(Situation, AddsEveryKindThroughItsOpeningRoutine)
{
    // Each text has to match an entry of Combo1. In a list that cannot be edited, setCurrentText
    // leaves the old choice for an unknown text, so a misspelt kind would open the previous kind
    // again and the lookup by form name would fail.
    const std::pair<const char *, const char *> kinds[] = {
        { "Radni nalog", "Form57" },
        { "Radni nalog dorada", "Form152" },
        { "Specifikacija", "Form85" },
        { "Izdatnica", "Form190" },
        { "Povratnica", "Form192" },
    };
    sales::SituationWindow *window = open(5);
    ASSERT_TRUE(window);
    for (const auto &[kind, form] : kinds) {
        test::child<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentText(QString::fromUtf8(kind));
        QTest::mouseClick(test::child<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        kit::DocumentWindow *document = test::documentWindow(QLatin1String(form));
        // Stops the whole test at the first kind that opens nothing, because the next line uses
        // the pointer; the streamed kind tells which one it was.
        ASSERT_TRUE(document) << kind;
        EXPECT_EQ(document->Situacija(), 5) << kind;
    }
}

} // namespace
