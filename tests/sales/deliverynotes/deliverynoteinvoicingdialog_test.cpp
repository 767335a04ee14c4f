#include "kit/boundcombo.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;

namespace deliverynoteinvoicingdialog {

// "Prihvati" without a customer asks about all of them, and No keeps the
// dialog open with nothing made; with a customer chosen it asks nothing,
// makes that customer's invoice and offers to preview it; once answered,
// the keys go to the window the dialog was opened over.
TEST(DeliveryNoteInvoicingDialog, InvoicesTheChosenCustomerOrAllAfterAsking)
{
    test::TempCompany company;
    db::Database &db = company.db();
    ProgramState &s = state();
    s.SifraSkladista = 1;
    s.GodinaKnjizenja = 2026;
    db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja')"));
    const int kupac = int(db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ODGODA, Kupac) VALUES ('Ana', 8, -1)")));
    db.exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                           "\"UVJET PRODAJE\") VALUES (1, 2026, 7, '2026-11-05', ?, 2)"),
        { kupac });
    db.exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA, VRIJEDNOST_BEZ_RABATA, VRIJEDNOST_, UKUPNO_) "
                           "VALUES (1, 2026, 7, 'ART', 3, 0, 2, 20, 20, 25)"));

    QWidget list;
    auto *listField = new QLineEdit(&list);
    test::activate(&list);
    listField->setFocus();
    sales::DeliveryNoteInvoicingDialog dialog(db, &list);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Form151"));
    dialog.fromEdit->setText(QStringLiteral("01.11.2026"));
    dialog.toEdit->setText(QStringLiteral("30.11.2026"));
    EXPECT_EQ(test::messagesDuring([&] { dialog.acceptButton->click(); }),
        QStringList { QStringLiteral("Želite li napraviti račune za otvorene otpremnice svih kupaca ?") });
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(), 0);

    dialog.customerCombo->setBoundValue(kupac);
    EXPECT_EQ(test::messagesDuring([&] { dialog.acceptButton->click(); }),
        QStringList { QStringLiteral("Želite li isprintati napravljene račune?") });
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(test::focused(), listField);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT OTPREMNICA FROM RACUNI WHERE \"SIFRA PARTNERA\" = ?"), { kupac })
                  .toString(),
        QStringLiteral("7"));
}

} // namespace deliverynoteinvoicingdialog
