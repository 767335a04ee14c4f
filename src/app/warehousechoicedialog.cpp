/*
 * Lists the open company's warehouses, lets the user choose or add one, and turns the choice into
 * the start of work. The methods are tied together by SifraSkladista in the program state: loading
 * the list and each activation of the shown dialog set it to 0, and acceptChoice sets it to the
 * chosen code. done reads it last, and 0 there ends the program. The list has to be loaded before
 * a warehouse is proposed or put back into the combo.
 */
#include "app/warehousechoicedialog.h"

#include "app/companydatabase.h"
#include "app/endprogram.h"
#include "app/recentdatabases.h"
#include "app/startofwork.h"
#include "books/incominginvoices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/designindexes.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/windowplacing.h"
#include "masterdata/dailyrates.h"
#include "masterdata/newwarehousedialog.h"
#include "state/companydata.h"
#include "state/instancecodes.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"
#include "state/settingsreading.h"
#include "state/userrights.h"
#include "stock/engine/linetaxgroups.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>

namespace velto::app {

WarehouseChoiceDialog::WarehouseChoiceDialog(QWidget *parent)
    : QDialog(parent)
    , m_warehouses(new QSqlQueryModel(this))
    , m_warehouseCombo(new kit::BoundCombo(this))
    , m_acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , m_newWarehouseButton(new QPushButton(QStringLiteral("..."), this))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Izbor skladišta"));
    m_warehouseCombo->setObjectName(QStringLiteral("DBCombo1"));
    m_warehouseCombo->setToolTip(QStringLiteral("Izaberite skladište"));
    m_acceptButton->setObjectName(QStringLiteral("Command1"));
    m_acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za potvrdu izbora skladišta"));
    m_newWarehouseButton->setObjectName(QStringLiteral("Command2"));
    m_newWarehouseButton->setToolTip(QStringLiteral("Kliknite ovdje za upis novog skladišta"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_warehouseCombo, 1);
    row->addWidget(m_newWarehouseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_acceptButton, 0, Qt::AlignRight);
    setTabOrder(m_warehouseCombo, m_acceptButton);
    kit::tabAfter(m_warehouseCombo, m_newWarehouseButton);
    kit::placeOnScreen(this, 0.2, 0.3, 0.6, 0.4);
    kit::enterMovesFocus(this);
    // Enter in the list moves on to "Prihvati" and presses nothing.
    m_acceptButton->setAutoDefault(false);
    m_newWarehouseButton->setAutoDefault(false);

    connect(m_acceptButton, &QPushButton::clicked, this, &WarehouseChoiceDialog::acceptChoice);
    connect(m_newWarehouseButton, &QPushButton::clicked, this, &WarehouseChoiceDialog::addWarehouse);
    loadWarehouses();
    proposeWarehouse();
}

// Collects the codes from column 0 of the rows already loaded and hands them over with the
// database path. Without a proposal the combo stays as loadWarehouses left it.
void WarehouseChoiceDialog::proposeWarehouse()
{
    QList<int> skladista;
    for (int row = 0; row < m_warehouses->rowCount(); ++row)
        skladista << m_warehouses->index(row, 0).data().toInt();
    if (const std::optional<int> proposed = predlozenoSkladiste(state().PutanjaBaze, skladista))
        m_warehouseCombo->setBoundValue(*proposed);
}

void WarehouseChoiceDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only a shown dialog is the user's: the rate questions asked after it
    // hid hand the activation back to it.
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        state().SifraSkladista = 0;
}

// QDialog brings accept and reject here alike, so one check covers the button, Escape and the
// window's close box.
void WarehouseChoiceDialog::done(int result)
{
    QDialog::done(result);
    // Without a chosen warehouse there is no work to do. The program ends
    // at once, but the company it opened stays in the recent list and its
    // lock file goes, as when the company is closed.
    if (state().SifraSkladista == 0) {
        ZapamtiZadnjuBazu(state().PutanjaBaze);
        zatvoriBazu();
        ZavrsiProgramOdmah();
    }
}

// Defaulted here and not in the header, where db::Database is only declared: the unique_ptr needs
// the complete type to delete it.
WarehouseChoiceDialog::~WarehouseChoiceDialog() = default;

void WarehouseChoiceDialog::loadWarehouses()
{
    try {
        // addWarehouse comes here again and reuses the connection opened the first time. If
        // opening it failed, m_db is still empty and the next call tries again.
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_warehouses->setQuery(
            QStringLiteral("SELECT SIFRA, NAZIV FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")),
            m_db->connection());
        if (m_warehouses->lastError().isValid())
            throw db::DbError(m_warehouses->lastError().text());
        // Column 1, NAZIV, is what the list shows and column 0, SIFRA, is the bound value, so
        // boundValue gives a code and currentText the name.
        m_warehouseCombo->bind(m_warehouses, 1, 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    state().SifraSkladista = 0;
}

void WarehouseChoiceDialog::addWarehouse()
{
    const QVariant chosen = m_warehouseCombo->boundValue();
    const QVariant added = masterdata::NewWarehouseDialog(this).addRow();
    loadWarehouses();
    // The warehouse just added is the one to work in; read again, the list
    // keeps the choice otherwise.
    m_warehouseCombo->setBoundValue(added.isValid() ? added : chosen);
}

void WarehouseChoiceDialog::acceptChoice()
{
    ProgramState &s = state();
    const auto report = [this](const QString &text) { kit::inform(this, text); };
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        // These steps have a try of their own: a failure is shown and skips the ones after it, but
        // the start of work goes on below.
        try {
            books::DopuniStupceKnjigeUlaznihRacuna(db);
            books::DopuniKnjiguZaVlastituPotrosnju(db);
            stock::DopuniPorezneGrupeStavki(db);
            DopuniStupcePrava(db);
            db::addMissingDesign(db);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
        primijeniPostavkeTvrtke(this, db);
        callHook(mainWindowHooks().refillWarehouses);
        drawInstanceCodes(db);
        setMenuItemsVisible(tradesmanBookItems(), UcitajPodatkeFirme(db, s));

        const QVariant chosen = m_warehouseCombo->boundValue();
        // There are two ways to have no warehouse: nothing chosen in the combo, or no value from
        // UcitajSkladiste for the code. In both the dialog stays open, and the next click runs all
        // the steps above again. A value of false is still a warehouse; it only hides the
        // consignment items.
        const std::optional<bool> consignment = chosen.isNull() ? std::nullopt : UcitajSkladiste(db, chosen.toInt(), s);
        if (!consignment) {
            kit::inform(this, QStringLiteral("Nije izabrano skladište."));
            m_warehouseCombo->setFocus();
            return;
        }
        setMenuItemsVisible(consignmentItems(), *consignment);
        s.SifraSkladista = chosen.toInt();
        s.NazivSkladista = m_warehouseCombo->currentText();
        ZapamtiZadnjeSkladiste(s.PutanjaBaze, s.SifraSkladista);
        callHook(mainWindowHooks().showWarehouse, s.NazivSkladista);
        // The dialog has to be hidden before the rates are asked for. Were it still visible,
        // getting the activation back after a question would set the code to 0 again, and done
        // would end the program.
        hide();

        masterdata::ProvjeriTecaj(
            db, QDate::currentDate(), QString(), [this](const QString &prompt) { return kit::askNumber(this, prompt); },
            report);
    } catch (const Error &error) {
        kit::showError(this, error);
        // With the code still 0 no warehouse was taken, and the dialog stays open for another try.
        // A later error, such as one from the daily rates, does not stop the work: the dialog is
        // accepted all the same.
        if (s.SifraSkladista == 0)
            return;
    }
    callHook(mainWindowHooks().setCaption);
    accept();
}

} // namespace velto::app
