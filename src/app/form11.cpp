/*
 * Lets the user pick a warehouse and prepares the shared program state for working in it. The list
 * is read through a connection the dialog keeps, while accepting opens a second one for the
 * start-of-work steps. The warehouse code in state() is the signal that ties the methods together:
 * 0 means nothing is chosen, and done() ends the process on it. It is therefore set only once the
 * choice has been loaded, just before the dialog hides.
 */
#include "app/form11.h"

#include "app/companysettings.h"
#include "app/endprogram.h"
#include "app/startofwork.h"
#include "app/state/companydata.h"
#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "core/multiuser.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "masterdata/newwarehousedialog.h"
#include "masterdata/tecaj.h"
#include "stock/poreznegrupestavki.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>

namespace velto::app {

Form11::Form11(QWidget *parent)
    : QDialog(parent)
    , m_warehouses(new QSqlQueryModel(this))
    , DBCombo1(new kit::BoundCombo(this))
    , Command1(new QPushButton(QStringLiteral("Prihvati"), this))
    , Command2(new QPushButton(QStringLiteral("..."), this))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Izbor skladišta"));
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Izaberite skladište"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Kliknite ovdje za potvrdu izbora skladišta"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Kliknite ovdje za upis novog skladišta"));

    auto *row = new QHBoxLayout;
    row->addWidget(DBCombo1, 1);
    row->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    setTabOrder(DBCombo1, Command1);
    kit::enterMovesFocus(this);
    // Enter in the list moves on to "Prihvati" and presses nothing.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &Form11::prihvati);
    connect(Command2, &QPushButton::clicked, this, &Form11::noviSkladiste);
    loadWarehouses();
}

void Form11::changeEvent(QEvent *event)
{
    // The base class handles the event first; the reset follows. Coming back to the visible
    // dialog, for example after a message box, thus clears an earlier choice.
    QDialog::changeEvent(event);
    // Only a shown dialog is the user's: the rate questions asked after it
    // hid hand the activation back to it.
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        state().SifraSkladista = 0;
}

void Form11::done(int result)
{
    // Accepting, Cancel by Escape and closing the window all arrive here, so this one test covers
    // each way out.
    QDialog::done(result);
    // Without a chosen warehouse there is no work to do.
    if (state().SifraSkladista == 0)
        ZavrsiProgramOdmah();
}

Form11::~Form11() = default;

void Form11::loadWarehouses()
{
    try {
        // Opened once and kept, because the model goes on using this connection; later reloads
        // reuse it.
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_warehouses->setQuery(
            QStringLiteral("SELECT SIFRA, NAZIV FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")),
            m_db->connection());
        // setQuery reports failure only through lastError, so it is turned into an exception to
        // share the catch below.
        if (m_warehouses->lastError().isValid())
            throw db::DbError(m_warehouses->lastError().text());
        // Column 1, the name, is the text shown; column 0, the code, is what boundValue gives to
        // prihvati.
        DBCombo1->bind(m_warehouses, 1, 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Runs after a failed load too, so no code from earlier work survives in the state.
    state().SifraSkladista = 0;
}

void Form11::noviSkladiste()
{
    masterdata::NewWarehouseDialog dialog(this);
    dialog.exec();
    // The list is read again however the dialog was closed.
    loadWarehouses();
}

void Form11::prihvati()
{
    ProgramState &s = state();
    const auto report = [this](const QString &text) { kit::inform(this, text); };
    try {
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        // This step and the settings step below have their own catch: a failure is shown and the
        // start of work goes on. Errors outside them reach the outer catch.
        try {
            stock::DopuniPorezneGrupeStavki(db);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
        CompanySettingsMenus menus;
        try {
            UcitajPostavkeTvrtke(db, s, menus, report);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
        if (menus.hideEmployeeItems) {
            setMenuItemsVisible({QStringLiteral("Sifarnici_Djelatnici"), QStringLiteral("Rekapitulacija_vremena_po_djelatnicima")},
                            false);
        }
        // An empty optional leaves the menu item as it is; only a value given by the settings
        // shows or hides it.
        if (menus.wordDokumentiVisible)
            setMenuItemsVisible({QStringLiteral("Word_dokumenti")}, *menus.wordDokumentiVisible);
        // Called before the choice is tested, so it runs even when no warehouse is picked.
        callHook(mainWindowHooks().refillWarehouses);
        s.MultiuserSifra = core::NovaMultiuserSifra(db);
        s.MultiuserSifraProizvodnje = core::NovaMultiuserSifra(db);
        s.MultiuserSifraMeduskladisnice = core::NovaMultiuserSifra(db);
        // UcitajPodatkeFirme takes the state as well as returning the flag that shows or hides
        // these items.
        setMenuItemsVisible(tradesmanBookItems(), UcitajPodatkeFirme(db, s));

        const QVariant chosen = DBCombo1->boundValue();
        // An empty result means no usable warehouse, either because nothing is selected or because
        // UcitajSkladiste gave none. A false inside the optional is a valid warehouse, which is
        // why the test below looks at the optional and not at its value.
        const std::optional<bool> consignment = chosen.isNull() ? std::nullopt : UcitajSkladiste(db, chosen.toInt(), s);
        if (!consignment) {
            kit::inform(this, QStringLiteral("Nije izabrano skladište."));
            DBCombo1->setFocus();
            return;
        }
        setMenuItemsVisible(consignmentItems(), *consignment);
        s.SifraSkladista = chosen.toInt();
        s.NazivSkladista = DBCombo1->currentText();
        callHook(mainWindowHooks().showWarehouse, s.NazivSkladista);
        // Must come after the code is set and before the rate questions: while hidden, the dialog
        // ignores activation changes, so the code is not reset to 0.
        hide();

        masterdata::ProvjeriTecaj(
            db, QDate::currentDate(), QString(), [this](const QString &prompt) { return kit::askNumber(this, prompt); },
            report);
    } catch (const Error &error) {
        kit::showError(this, error);
        // A code of 0 means the failure came before the choice was stored, so the dialog stays
        // open for another try. Otherwise only the rate check failed, and work starts regardless.
        if (s.SifraSkladista == 0)
            return;
    }
    callHook(mainWindowHooks().setCaption);
    accept();
}

} // namespace velto::app
