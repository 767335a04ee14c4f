/*
 * Drives the packaging entry dialog by clicks and typed text and reads the outcome from the
 * receiving window it was opened on. Both refusals, no packaging chosen and quantity zero, come
 * before the entry that succeeds, so the same dialog must survive them.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "purchasing/packagingentrydialog.h"
#include "purchasing/receivingnotewindow.h"
#include "receivingnotefixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;

namespace {

using PackagingEntry = test::ReceivingNotes;

TEST_F(PackagingEntry, OneLineAtThePackagingsPriceRefreshesTheWindow)
{
    purchasing::ReceivingNoteWindow window;
    window.startNewNote(7);
    window.bindNewNote();
    purchasing::PackagingEntryDialog dialog(window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upis ambalaže ( za evidentno praćenje )"));

    EXPECT_EQ(test::messageOf([&] { dialog.acceptButton->click(); }), QStringLiteral("Nije izabrana ambalaža !"));
    dialog.kindCombo->setBoundValue(gajba);
    // Qt sends activated only when a user picks an item, so after setting the value in code the
    // test emits it to fill the unit and price labels.
    dialog.kindCombo->activated(dialog.kindCombo->currentIndex());
    EXPECT_EQ(dialog.unitLabel->text(), QStringLiteral("kom"));
    EXPECT_EQ(dialog.priceLabel->text(), core::formatNumber(2.5, QString()));
    dialog.quantityEdit->setText(QStringLiteral("0"));
    EXPECT_EQ(test::messageOf([&] { dialog.acceptButton->click(); }), QStringLiteral("Količina ne može biti nula !"));
    // Neither refusal may leave a temporary line behind.
    EXPECT_EQ(temporaryLines(), 0);

    dialog.quantityEdit->setText(QStringLiteral("4"));
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(test::rows(&window, "Data3"), 1);
    EXPECT_TRUE(window.postButton->isEnabled());
    // 4 pieces at 2.5 make 10.
    EXPECT_EQ(window.saleTotal->text(), core::formatCurrency(10));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_PRIMKE FROM STAVKE_PRIMKE_PRIVREMENO")).toInt(), 7);
}

} // namespace
