#include "admin/companydatadialog.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;

namespace {

class CompanyDataDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.path();
        mainWindowHooks().setMenuItemVisible = [this](const QString &item, bool visible) { items[item] = visible; };
    }
    void TearDown() override { mainWindowHooks() = MainWindowHooks(); }

    QString accept(admin::CompanyDataDialog &dialog)
    {
        QString told;
        test::whenModalShown([&told](QWidget *box) {
            told = static_cast<QMessageBox *>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);
        return told;
    }
    QLineEdit *field(admin::CompanyDataDialog &dialog, const char *name)
    {
        return test::child<QLineEdit>(&dialog, QLatin1String(name));
    }

    test::TempCompany company;
    QHash<QString, bool> items;
};

TEST_F(CompanyDataDialogTest, NameComesBeforeTheBankAccount)
{
    admin::CompanyDataDialog dialog;
    dialog.show();
    field(dialog, "Text1")->clear();
    field(dialog, "Text8")->clear();
    EXPECT_EQ(accept(dialog), QStringLiteral("Naziv mora biti upisan."));
    field(dialog, "Text1")->setText(QStringLiteral("   "));
    EXPECT_EQ(accept(dialog), QStringLiteral("Žiro račun mora biti upisan.")) << "blanks are a name";
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CompanyDataDialogTest, AcceptingSavesTheRowAndAppliesMarkAndPickLists)
{
    admin::CompanyDataDialog dialog;
    dialog.show();
    field(dialog, "Text1")->setText(QStringLiteral("Trgovina d.o.o."));
    field(dialog, "Text8")->setText(QStringLiteral("HR1210010051863000160"));
    field(dialog, "Text10")->setText(QStringLiteral("0123456"));
    test::child<QComboBox>(&dialog, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("R-2"));
    test::child<QComboBox>(&dialog, QStringLiteral("Combo2"))->setCurrentText(QStringLiteral("po šifri i nazivu"));
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QSqlQuery row = company.db().exec(QStringLiteral("SELECT NAZIV, ZIRO_RACUN, \"MB/JMBG\", OZNAKA_NA_RACUNU, ARTIKLI FROM PODACI_FIRME"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Trgovina d.o.o."));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("HR1210010051863000160"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("0123456"));
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("R-2"));
    EXPECT_TRUE(items.value(QStringLiteral("KPI")));
    EXPECT_TRUE(items.value(QStringLiteral("Knjiga_prometa")));
    EXPECT_EQ(state().PrikazArtikalaRaspored, QStringLiteral("CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV)"));
}

} // namespace
