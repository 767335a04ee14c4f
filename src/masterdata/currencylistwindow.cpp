#include "masterdata/currencylistwindow.h"

#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/currencies.h"
#include "masterdata/newcurrencydialog.h"
#include "masterdata/ratesmodel.h"
#include "state/childwindows.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member valute {
    "Form132",
    "Valute",
    "VALUTE",
    "SELECT * FROM VALUTE ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Kliknite na naziv valute",
    "Kliknite ovdje za upis nove valute",
    "Za brisanje valute najprije kliknite na njen naziv sa liste a zatim kliknite ovdje",
    "Sigurno želite izbrisati valutu ",
};

} // namespace

CurrencyListWindow::CurrencyListWindow(QWidget *parent)
    : CodeListWindow(valute, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv valute možete izmijeniti", Save::OnKeyRelease))
    , rateGrid(new kit::BoundGrid(this))
    , rates(new TecajeviModel(this))
    , m_caption(label("DBGrid1Caption", "Tečaj"))
{
    // The column holds at most this many characters.
    nameEdit->setMaxLength(najduziNazivValute);
    rateGrid->setObjectName(QStringLiteral("DBGrid1"));
    rateGrid->setStyleSheet(QStringLiteral("QTableView { background-color: #ffffc0; }"));
    rateGrid->horizontalHeader()->setVisible(true);
    rateGrid->setColumns({ kit::textColumn("datum", "datum"), kit::textColumn("tečaj", "tečaj") });
    rateGrid->setModel(rates);
    kit::numberColumn(rateGrid, TecajeviModel::Tecaj);
    rates->setErrorHandler([this](const Error &error) { kit::showError(this, error); });
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.08, 0.40)
        .place(m_caption, 0.55, 0.12, 0.40)
        .place(rateGrid, 0.55, 0.15, 0.40, 0.62)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    kit::enterMovesFocus(this);
    load();
}

QString CurrencyListWindow::gridCaption() const
{
    return m_caption->text();
}

void CurrencyListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o valutama"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form132"), [] { return new CurrencyListWindow; });
}

std::optional<QString> CurrencyListWindow::refusedDeletion()
{
    if (currentRow() < 0)
        return std::nullopt;
    return odbijenoBrisanjeValute(
        database(), current(QStringLiteral("SIFRA")).toInt(), current(QStringLiteral("NAZIV")).toString());
}

void CurrencyListWindow::deleteRow(db::Database &db, const QVariant &sifra)
{
    izbrisiValutu(db, sifra.toInt());
}

QVariant CurrencyListWindow::showEntryDialog()
{
    return NewCurrencyDialog(this).addRow();
}

void CurrencyListWindow::rowChanged()
{
    kit::BusyCursor busy;
    try {
        rates->setValuta(database(), current(QStringLiteral("SIFRA")).toInt(), nameEdit->text());
        m_caption->setText(QStringLiteral("Tečaj ") + nameEdit->text());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
