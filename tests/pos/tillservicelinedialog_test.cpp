/*
 * Drives the till's service dialog by key presses and then checks the temporary receipt tables,
 * the till's amount and the messages told. The fixture adds one service and two employees to what
 * the till fixture sets up, and fill() walks the dialog as far as the discount, so that each test
 * picks the key that ends it. The dialog runs while the F7 press is still being handled, so its
 * callback is registered before the press; the employee dialog behind F2 is nested in the same
 * way. The service is stored at 100 and shown at 125, and the expected amounts are built on 125.
 */
#include "admin/employeedialog.h"
#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "pos/tillservicelinedialog.h"
#include "tillfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

using namespace velto;

namespace {

// The members hold the keys the inserts gave out, so stored rows are compared with them and not
// with fixed numbers. GoogleTest builds a new fixture object for each test, so SetUp fills them
// anew.
class ServiceLineDialogTest : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        sisanje = int(db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) "
                                                 "VALUES ('Šišanje', 'kom', 100, ?)"),
            { test::pdv }));
        ana = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
        ivo = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ivo')")));
    }

    // Chooses the service, types the quantity, moves on by Enter and types
    // the discount; Enter in the discount is left to the caller.
    void fill(QWidget *dialog, const QString &kolicina, const QString &popust)
    {
        // The cast is unchecked: the caller has to pass the service dialog itself, not one nested
        // in it.
        auto *d = static_cast<pos::TillServiceLineDialog *>(dialog);
        // No window manager gives the activation back after a nested dialog.
        test::activate(dialog);
        d->serviceList->setBoundValue(sisanje);
        QTest::keyClick(d->serviceList, Qt::Key_Return);
        // QTest sends a key to the widget it is given, focused or not. Without this check the
        // typing below would succeed even if Enter had moved nowhere.
        EXPECT_EQ(QApplication::focusWidget(), d->quantityEdit);
        // Selected, the shown value is replaced by the typing. An empty kolicina types nothing, so
        // the old value stays.
        d->quantityEdit->selectAll();
        QTest::keyClicks(d->quantityEdit, kolicina);
        QTest::keyClick(d->quantityEdit, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->discountEdit);
        d->discountEdit->selectAll();
        QTest::keyClicks(d->discountEdit, popust);
    }

    int count(const char *table)
    {
        // A table name can't be bound as a parameter, so it is put into the text; callers pass
        // literals.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    int sisanje = 0, ana = 0, ivo = 0;
};

TEST_F(ServiceLineDialogTest, F7AddsTheServiceAndTheTillShowsTheNewAmount)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    QString price;
    test::whenModalShown([&](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form120"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upis usluge"));
        auto *d = static_cast<pos::TillServiceLineDialog *>(dialog);
        EXPECT_FALSE(d->employeesLabel->isVisible());
        fill(dialog, QStringLiteral("2"), QStringLiteral("10"));
        // Read while the dialog is still up, because the Enter that follows ends it.
        price = d->priceLabel->text();
        QTest::keyClick(d->discountEdit, Qt::Key_Return);
    });
    EXPECT_TRUE(messagesOf([] { press(Qt::Key_F7); }).isEmpty());
    EXPECT_EQ(price, core::formatCurrency(125));
    // 2 x 125 = 250, less the discount of 10 % = 225.
    EXPECT_NEAR(till->iznos(), 225, 1e-9);
    EXPECT_EQ(till->amountLabel->text(), core::formatCurrency(225));
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));
    EXPECT_EQ(lines->rowCount(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Multiuser_sifra FROM STAVKE_RACUNA_PRIVREMENO")).toInt(),
        till->MultiuserRacun());

    // The same service again is a line of its own.
    test::activate(till);
    test::whenModalShown([&](QWidget *dialog) {
        // Written as typed, not as the two decimals shown.
        fill(dialog, QStringLiteral("1,255"), QStringLiteral("0"));
        QTest::keyClick(static_cast<pos::TillServiceLineDialog *>(dialog)->discountEdit, Qt::Key_Return);
    });
    press(Qt::Key_F7);
    EXPECT_EQ(lines->rowCount(), 2);
    // Compared exactly on purpose: a quantity rounded to two decimals on its way to the table
    // would fail here, while a tolerance could hide it.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_RACUNA_PRIVREMENO WHERE RBR_STAVKE = 2")).toDouble(),
        1.255);
    // The second line adds 125 x 1.255 = 156.875 without discount, so the receipt comes to
    // 381.875.
    EXPECT_NEAR(till->iznos(), 225 + 125 * 1.255, 1e-9);
}

TEST_F(ServiceLineDialogTest, EscAndFailedWritesLeaveTheReceiptAsItWas)
{
    // Set before the dialog opens; the cases below need F2 to name an employee, so that the
    // employees' table has something to lose.
    state().DjelatniciITrajanjeUsluga = true;
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const struct
    {
        const char *name;
        QString kolicina;
        Qt::Key last;
        QStringList told;
    } cases[] = {
        { "Esc", QStringLiteral("2"), Qt::Key_Escape, {} },
        { "quantity 0", QStringLiteral("0"), Qt::Key_Return,
            { QStringLiteral("Količina usluge ne smije biti nula."), db::failedTransactionMessage } },
        { "quantity empty", QString(), Qt::Key_Return, { QString(), db::failedTransactionMessage } },
    };
    // The cases share one till. Each has to leave the receipt empty, or the counts of the next
    // would start wrong.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::activate(till);
        test::whenModalShown([&](QWidget *dialog) {
            auto *d = static_cast<pos::TillServiceLineDialog *>(dialog);
            // Employees named, then dropped with the line.
            test::whenModalShown([&](QWidget *employees) {
                auto *e = static_cast<admin::EmployeeDialog *>(employees);
                e->employeeCombo->setBoundValue(ana);
                QTest::keyClick(e->employeeCombo, Qt::Key_Return);
                e->acceptButton->click();
            });
            QTest::keyClick(d->serviceList, Qt::Key_F2);
            EXPECT_EQ(d->djelatnici().size(), 1);
            fill(dialog, c.kolicina, QStringLiteral("10"));
            // fill() typed nothing and left the old quantity standing, so the field is emptied by
            // hand. The focus is already in the discount, where the last key goes.
            if (c.kolicina.isEmpty())
                d->quantityEdit->clear();
            QTest::keyClick(QApplication::focusWidget(), c.last);
        });
        QStringList told = messagesOf([] { press(Qt::Key_F7); });
        if (c.kolicina.isEmpty() && !told.isEmpty())
            told[0].clear(); // the reader's own wording of an empty number
        // A refused quantity gives two messages in this order, the reason and then the failed
        // transaction; Esc gives none.
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);
        EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI_PRIVREMENO"), 0);
        EXPECT_EQ(till->iznos(), 0);
    }
}

TEST_F(ServiceLineDialogTest, F2NamesEachEmployeeOnceAndOdustaniDropsThem)
{
    state().DjelatniciITrajanjeUsluga = true;
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    QStringList duplicate;
    test::whenModalShown([&](QWidget *dialog) {
        auto *d = static_cast<pos::TillServiceLineDialog *>(dialog);
        EXPECT_TRUE(d->employeesLabel->isVisible());
        // One round in the employee dialog. The copied initializer_list still points to the
        // caller's array, which lives until the call of name() ends; F2 is pressed inside that
        // call, so the callback reads valid codes.
        const auto name = [&](std::initializer_list<int> codes, bool cancel) {
            test::whenModalShown([&, codes, cancel](QWidget *employees) {
                auto *e = static_cast<admin::EmployeeDialog *>(employees);
                EXPECT_EQ(e->windowTitle(), QStringLiteral("Upis djelatnika"));
                for (int code : codes) {
                    e->employeeCombo->setBoundValue(code);
                    // Messages of every round are gathered in one list, so the check at the end
                    // also shows that no later round told of a duplicate.
                    duplicate += messagesOf([&] { QTest::keyClick(e->employeeCombo, Qt::Key_Return); });
                }
                (cancel ? e->cancelButton : e->acceptButton)->click();
            });
            QTest::keyClick(d->serviceList, Qt::Key_F2);
        };
        // The second ana is refused with a message and the round goes on: three entries, two
        // employees.
        name({ ana, ivo, ana }, false);
        EXPECT_EQ(d->djelatnici().size(), 2);
        name({}, true);
        EXPECT_TRUE(d->djelatnici().isEmpty());
        // Both can be named again without a message because the cancelled round emptied the list.
        name({ ivo, ana }, false);
        fill(dialog, QStringLiteral("1"), QStringLiteral("0"));
        QTest::keyClick(d->discountEdit, Qt::Key_Return);
    });
    press(Qt::Key_F7);
    EXPECT_EQ(duplicate, QStringList { QStringLiteral("Ovaj djelatnik je već upisan.") });
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 1);
    QSqlQuery rows = db().exec(QStringLiteral("SELECT DJELATNIK, Multiuser_sifra, SIFRA "
                                              "FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO ORDER BY DJELATNIK"));
    QList<int> named;
    while (rows.next()) {
        named << rows.value(0).toInt();
        EXPECT_EQ(rows.value(1).toInt(), till->MultiuserRacun());
        EXPECT_EQ(rows.value(2).toInt(), sisanje);
    }
    // Named as ivo, ana but read back by key; this relies on ana, inserted first, having the lower
    // one.
    EXPECT_EQ(named, (QList<int> { ana, ivo }));
}

} // namespace
