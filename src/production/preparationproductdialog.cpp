/*
 * Lets the user pick a composite article and a quantity and adds them to the owning window's
 * preparation. The constructor opens a database connection of the dialog's own and fills the combo
 * from it; each accept passes the entries to DodajProizvod with that connection, then has the
 * window redraw its grids. The dialog keeps no list itself, so closing it loses nothing already
 * added.
 */
#include "production/preparationproductdialog.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "production/billkeeping.h"
#include "production/preparationwindow.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::production {

PreparationProductDialog::PreparationProductDialog(PreparationWindow &window)
    : QDialog(&window)
    , articleCombo(kit::boundCombo(this, "DBCombo1", "Izaberite složeni artikal"))
    , quantityEdit(kit::lineEdit(this, "Text1"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
    , m_window(window)
    , m_articles(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form135"));
    setWindowTitle(QStringLiteral("Upis složenog artikla"));
    kit::placeOnScreen(this, 0.10, 0.45, 0.80, 0.25);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Složeni artikal :"), 0.05, 0.10, 0.70)
        .place(articleCombo, 0.05, 0.30, 0.70)
        .place(kit::label(this, "Label2", "Količina :"), 0.80, 0.10, 0.15)
        .place(quantityEdit, 0.80, 0.30, 0.15)
        .place(cancelButton, 0.60, 0.65, 0.15)
        .place(acceptButton, 0.80, 0.65, 0.15);
    kit::setTabOrder({ articleCombo, quantityEdit, acceptButton, cancelButton });
    // A push button in a QDialog is auto-default, so Enter in a field could click it instead of
    // moving the focus on.
    for (QPushButton *button : { acceptButton, cancelButton })
        button->setAutoDefault(false);
    kit::enterMovesFocus(this);
    kit::enterMovesTo(articleCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &PreparationProductDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A failure here is shown but does not stop the dialog from opening. If the connection itself
    // could not be made, m_db stays null and prihvati reports that.
    try {
        kit::BusyCursor busy;
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_articles, slozeniArtikli(*m_db));
        articleCombo->bind(m_articles, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Starts with no article selected, so that the first in the list is not taken by
        // oversight.
        articleCombo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    articleCombo->setFocus();
}

PreparationProductDialog::~PreparationProductDialog()
{
    // The model is a child object, deleted only in the base class destructor, after m_db is gone.
    // Clearing it here releases its query while the connection still exists.
    m_articles->clear();
}

void PreparationProductDialog::prihvati()
{
    try {
        kit::BusyCursor busy;
        if (!m_db)
            throw Error(QStringLiteral("Baza podataka nije otvorena."));
        DodajProizvod(*m_db, m_window.priprema, articleCombo->boundValue(), quantityEdit->text());
    } catch (const NeispravnaKolicina &refused) {
        kit::inform(this, refused.message());
        quantityEdit->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only after a successful addition. The entries are left as they are, so accepting 2
    // twice adds 4.
    m_window.showLists();
}

} // namespace velto::production
