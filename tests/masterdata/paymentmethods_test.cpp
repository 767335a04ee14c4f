#include "kit/boundgrid.h"
#include "masterdata/paymentmethodsdialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class NaciniPlacanja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // Two rows of one name: the table has no key, and a name may repeat.
        for (const char *naziv : {"čekom", "karticom", "karticom"})
            company.db().exec(QStringLiteral("INSERT INTO NACINI_PLACANJA (NAZIV) VALUES (?)"),
                              {QString::fromUtf8(naziv)});
    }

    QStringList stored()
    {
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT NAZIV FROM NACINI_PLACANJA"));
        while (q.next())
            all << q.value(0).toString();
        all.sort();
        return all;
    }

    static QStringList shown(const masterdata::PaymentMethodsDialog &dialog)
    {
        QStringList all;
        const QAbstractItemModel *model = dialog.grid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            all << model->index(row, 0).data().toString();
        return all;
    }

    // Types the text into the cell of this row, or into a new row at the
    // end for -1, and leaves it with Enter.
    static void type(masterdata::PaymentMethodsDialog &dialog, int row, const QString &text)
    {
        if (row < 0) {
            ASSERT_TRUE(dialog.grid->addRow());
        } else {
            const QModelIndex cell = dialog.grid->model()->index(row, 0);
            dialog.grid->setCurrentIndex(cell);
            dialog.grid->edit(cell);
        }
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(field);
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    test::TempCompany company;
};

TEST_F(NaciniPlacanja, ShowsTheMethodsByNameAndWritesNewAndChangedRows)
{
    masterdata::PaymentMethodsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Načini plaćanja"));
    EXPECT_EQ(shown(dialog), (QStringList{"čekom", "gotovinom", "karticom", "karticom", "virmanom"}));

    type(dialog, -1, QStringLiteral("kompenzacijom"));
    EXPECT_EQ(stored(), (QStringList{"gotovinom", "karticom", "karticom", "kompenzacijom", "virmanom", "čekom"}));

    // Renaming one of two equal rows leaves the other as it was.
    type(dialog, shown(dialog).indexOf(QStringLiteral("karticom")), QStringLiteral("debitnom karticom"));
    EXPECT_EQ(stored(),
              (QStringList{"debitnom karticom", "gotovinom", "karticom", "kompenzacijom", "virmanom", "čekom"}));
}

TEST_F(NaciniPlacanja, DeleteKeyTakesTheChosenRowWithoutAQuestion)
{
    masterdata::PaymentMethodsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // A question would be answered No and noted.
    bool asked = false;
    test::ModalWatch watch([&asked](QWidget *modal) {
        asked = true;
        modal->close();
    });
    dialog.grid->setFocus();
    dialog.grid->selectRow(shown(dialog).indexOf(QStringLiteral("karticom")));
    QTest::keyClick(dialog.grid, Qt::Key_Delete);
    EXPECT_FALSE(asked);
    // One of the two equal rows goes, not both.
    EXPECT_EQ(stored(), (QStringList{"gotovinom", "karticom", "virmanom", "čekom"}));
    EXPECT_EQ(shown(dialog).count(QStringLiteral("karticom")), 1);
}

} // namespace
