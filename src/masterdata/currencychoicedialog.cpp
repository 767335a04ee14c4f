#include "masterdata/currencychoicedialog.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/currencies.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::masterdata {

CurrencyChoiceDialog::CurrencyChoiceDialog(const QDate &datum, ValutaITecaj &prozor, QWidget *parent)
    : QDialog(parent)
    , currencyList(new kit::BoundList(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
    , currencies(new QSqlQueryModel(this))
    , Prozor(prozor)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form83"));
    setWindowTitle(QStringLiteral("Izbor valute"));
    currencyList->setObjectName(QStringLiteral("List1"));
    kit::placeOnArea(this, clientArea(), 0.25, 0.2, 0.5, 0.7);
    (new kit::Proportions(this))
        ->place(currencyList, 0.05, 0.05, 0.90, 0.70)
        .place(cancelButton, 0.50, 0.80, 0.20)
        .place(acceptButton, 0.75, 0.80, 0.20);
    kit::setTabOrder({ currencyList, acceptButton, cancelButton });

    connect(acceptButton, &QPushButton::clicked, this, &CurrencyChoiceDialog::acceptChoice);
    connect(currencyList, &QAbstractItemView::doubleClicked, this, &CurrencyChoiceDialog::acceptChoice);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(currencies, valuteSTecajemNaDan(*m_db, datum));
        currencyList->bind(currencies, QStringLiteral("NAZIV"), QStringLiteral("TECAJ"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

CurrencyChoiceDialog::~CurrencyChoiceDialog()
{
    // The list's rows go before the connection they are read through.
    currencies->clear();
}

void CurrencyChoiceDialog::choose(const QDate &datum, ValutaITecaj &prozor, QWidget *parent)
{
    prozor.Valuta.clear();
    CurrencyChoiceDialog(datum, prozor, parent).exec();
}

void CurrencyChoiceDialog::acceptChoice()
{
    // Only a highlighted currency is chosen; the list's cursor alone is not.
    if (currencyList->currentRow() < 0 || !currencyList->selectionModel()->isSelected(currencyList->currentIndex())) {
        kit::inform(this, QStringLiteral("Nije izabrana valuta."), QMessageBox::Critical);
        return;
    }
    Prozor.Valuta = currencyList->currentIndex().data().toString();
    Prozor.Tecaj = currencyList->boundValue().toDouble();
    accept();
}

} // namespace velto::masterdata
