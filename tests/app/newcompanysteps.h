#pragma once

#include "kit/boundcombo.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// The dialogs a user goes through to make a new company and to open one,
// answered as the user answers them.
namespace velto::test {

inline void pressButtonOf(QWidget *dialog, const char *button)
{
    QTest::mouseClick(child<QPushButton>(dialog, QLatin1String(button)), Qt::LeftButton);
}

inline void typeInto(QWidget *dialog, const char *field, const QString &text)
{
    auto *edit = child<QLineEdit>(dialog, QLatin1String(field));
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The field set whole, as pasted: the test's keys give no Croatian letter.
inline void pasteInto(QWidget *dialog, const char *field, const QString &text)
{
    child<QLineEdit>(dialog, QLatin1String(field))->setText(text);
}

// The password the tests give the "admin" of a company they make.
inline const QString newAdminPassword = QStringLiteral("Prvi-2026");

// The log-on as "admin" with the password (a company made from the
// template keeps the design's empty one), then the choice of the named
// warehouse.
inline void logOnAsAdminAndChoose(const QString &warehouse, const QString &password = {})
{
    whenModalShown([warehouse, password](QWidget *login) {
        whenModalShown([warehouse](QWidget *warehouseChoice) {
            child<kit::BoundCombo>(warehouseChoice, QStringLiteral("DBCombo1"))->setShownText(warehouse);
            pressButtonOf(warehouseChoice, "Command1");
        });
        typeInto(login, "txtUserName", QStringLiteral("admin"));
        typeInto(login, "txtPassword", password);
        pressButtonOf(login, "cmdOK");
    });
}

// The new company's "admin" password asked before the company is made,
// typed twice; `next` readies what comes after it.
inline void whenAdminPasswordAsked(std::function<void()> next)
{
    whenModalShown([next](QWidget *first) {
        whenModalShown([next](QWidget *again) {
            next();
            static_cast<QInputDialog *>(again)->setTextValue(newAdminPassword);
            static_cast<QInputDialog *>(again)->accept();
        });
        static_cast<QInputDialog *>(first)->setTextValue(newAdminPassword);
        static_cast<QInputDialog *>(first)->accept();
    });
}

enum class WarehouseKind { Wholesale, Retail };

// What follows the new company's place: its data, the administrator's
// log-on (offered as "admin", with the password given before), and a first
// warehouse of this name made and chosen; a retail one with
// " Maloprodajno skladište" ticked by Space.
inline void whenNewCompanyDataAsked(const QString &warehouse, WarehouseKind kind = WarehouseKind::Wholesale)
{
    whenModalShown([warehouse, kind](QWidget *companyData) {
        whenModalShown([warehouse, kind](QWidget *login) {
            whenModalShown([warehouse, kind](QWidget *warehouseChoice) {
                whenModalShown([warehouse, kind, warehouseChoice](QWidget *newWarehouse) {
                    pasteInto(newWarehouse, "Text2", warehouse);
                    pasteInto(newWarehouse, "Text3", QStringLiteral("Ilica 1"));
                    pasteInto(newWarehouse, "Text4", QStringLiteral("01 555 0101"));
                    if (kind == WarehouseKind::Retail)
                        keyOn(newWarehouse, child<QCheckBox>(newWarehouse, QStringLiteral("Check1")), Qt::Key_Space);
                    pressButtonOf(newWarehouse, "Command1");
                    QTimer::singleShot(0, warehouseChoice, [warehouse, warehouseChoice] {
                        child<kit::BoundCombo>(warehouseChoice, QStringLiteral("DBCombo1"))->setShownText(warehouse);
                        pressButtonOf(warehouseChoice, "Command1");
                    });
                });
                pressButtonOf(warehouseChoice, "Command2");
            });
            EXPECT_EQ(child<QLineEdit>(login, QStringLiteral("txtUserName"))->text(), QStringLiteral("admin"));
            typeInto(login, "txtPassword", newAdminPassword);
            pressButtonOf(login, "cmdOK");
        });
        pasteInto(companyData, "Text1", QStringLiteral("Trgovina d.o.o."));
        pasteInto(companyData, "Text8", QStringLiteral("HR1210010051863000160"));
        pressButtonOf(companyData, "Command1");
    });
}

} // namespace velto::test
