#pragma once

#include "db/database.h"
#include "kit/boundcombo.h"
#include "ledgers/customerpaymentfields.h"
#include "ledgers/customerpayments.h"
#include "ledgers/outgoinginvoicepaymentdialog.h"
#include "support/gui.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

// Posted outgoing invoices to be paid, and Form92 typed as the clerk types it.
namespace velto::test {

// A posted invoice of one line of this base and total, of the customer and
// terms of sale.
inline ledgers::KljucRacuna postedInvoice(db::Database &db, const ledgers::KljucRacuna &racun, int kupac, double osnovica,
    double ukupno, int uvjet = 2)
{
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\", "
                           "\"UVJET PRODAJE\", DATUM) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        { racun.skladiste, racun.ira, racun.godina, racun.broj, kupac, uvjet,
            QStringLiteral("%1-03-02").arg(racun.godina) });
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, VRIJEDNOST_, UKUPNO_) VALUES (?, ?, ?, ?, 'ART', 1, 0, ?, ?)"),
        { racun.skladiste, racun.ira, racun.godina, racun.broj, osnovica, ukupno });
    return racun;
}

inline int rowCount(db::Database &db, const char *table)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).toInt();
}

// Date, kind (the how-manieth of the list; a card takes the last card
// type), document and amount typed into Form92, each ended by Enter, then
// Enter on "Prihvati".
inline void typeInvoicePayment(ledgers::OutgoingInvoicePaymentDialog &dialog, const QString &datum, int vrsta,
    const QString &dokument, const QString &iznos)
{
    const auto press = [](Qt::Key key) { QTest::keyClick(focused(), key); };
    dialog.fields().dateEdit->setFocus();
    retype(focused(), datum);
    press(Qt::Key_Enter);
    press(Qt::Key_Home);
    for (int i = 0; i < vrsta; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Enter);
    if (dialog.fields().cardTypeCombo->isVisible()) {
        press(Qt::Key_End);
        press(Qt::Key_Enter);
    }
    retype(focused(), dokument);
    press(Qt::Key_Enter);
    retype(focused(), iznos);
    press(Qt::Key_Enter);
    EXPECT_EQ(focused(), dialog.acceptButton);
    press(Qt::Key_Enter);
}

} // namespace velto::test
