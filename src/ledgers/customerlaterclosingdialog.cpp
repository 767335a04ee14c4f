#include "ledgers/customerlaterclosingdialog.h"

#include "core/saleslists.h"
#include "db/database.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/controls.h"
#include "kit/modaldialog.h"
#include "kit/modelrows.h"
#include "ledgers/customerpayments.h"

#include <QComboBox>
#include <QSqlQueryModel>

namespace velto::ledgers {

CustomerLaterClosingDialog::CustomerLaterClosingDialog(QWidget *parent)
    : LaterClosingWindow(parent,
        { "Izaberite kupca", "Upišite naplaćeni iznos", "Kliknite ovdje za prihvat upisa naplate",
            "Kliknite ovdje za odustajanje od upisa naplate", noInvoiceChosenMessage, noCustomerMessage })
    , bookCombo(kit::boundCombo(this, "DBCombo2", "Izaberite knjigu IRA"))
    , m_books(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form106"));
    setWindowTitle(QStringLiteral("Naknadno zatvaranje izlaznih računa"));
    invoiceGrid->setColumns({ kit::nameColumn("Skladiste", "Skladište"), kit::wholeColumn("Godina", "Godina"),
        kit::wholeColumn("Broj", "Broj"), kit::dateColumn("Datum", "Datum"), kit::amountColumn("Ukupno:", "Ukupno:"),
        kit::amountColumn("Naplaćeno:", "Naplaćeno:"), kit::amountColumn("Dugovanje:", "Dugovanje:") });
    kit::showRows(m_books, db().select(core::iraBookListSql()));
    bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    bookCombo->setBoundValue(1);
    arrange({ customerCombo, bookCombo }, kit::captioned(this, QStringLiteral("Uplate"), paymentGrid),
        kit::captioned(this, QStringLiteral("Računi"), invoiceGrid), bookCombo);

    // The customer's choice, typed or picked, and every pick of a book read
    // the lists again.
    connect(customerCombo, &QComboBox::currentIndexChanged, this, &CustomerLaterClosingDialog::showLists);
    connect(bookCombo, &QComboBox::activated, this, &CustomerLaterClosingDialog::showLists);
}

CustomerLaterClosingDialog::~CustomerLaterClosingDialog()
{
    // The rows go before the connection they were read on.
    m_books->clear();
}

std::optional<LaterClosingWindow::Lists> CustomerLaterClosingDialog::readLists(int partner)
{
    const std::optional<int> ira = bookCombo->boundCode();
    if (!ira)
        return std::nullopt;
    return Lists { uplateKupca(db(), partner), racuniIDugoviKupca(db(), *ira, partner) };
}

void CustomerLaterClosingDialog::zatvori(qint64 sifraUplate, double iznos)
{
    ZatvoriRacunUplatom(db(),
        { invoiceValue(QStringLiteral("SifraSkladista")).toInt(), *bookCombo->boundCode(),
            invoiceValue(QStringLiteral("Godina")).toInt(), invoiceValue(QStringLiteral("Broj")).toInt() },
        sifraUplate, iznos);
}

void naknadnoZatvoriRacun(QWidget *parent)
{
    kit::showModal<CustomerLaterClosingDialog>(parent);
}

} // namespace velto::ledgers
