/*
 * Asks for a date, an old and a new tax group, and hands them to ZapisnikPromjeneGrupePoreza(),
 * which makes the change. The dialog opens its own database connection in the constructor and
 * keeps it until it closes. It checks only that both groups are chosen; the rules on date and
 * groups are left to the called function, whose errors are shown while the dialog stays open.
 */
#include "stock/articles/taxgroupchangewindow.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/taxgroupchange.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

TaxGroupChangeWindow::TaxGroupChangeWindow(QWidget *parent)
    : QDialog(parent)
    , datumEdit(kit::lineEdit(this, "Text1"))
    , staraGrupaCombo(new kit::BoundCombo(this))
    , novaGrupaCombo(new kit::BoundCombo(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za knjiženje"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od knjiženja"))
    , m_stareGrupe(new QSqlQueryModel(this))
    , m_noveGrupe(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form201"));
    setWindowTitle(QStringLiteral("Zapisnici o promjeni grupe poreza"));
    staraGrupaCombo->setObjectName(QStringLiteral("DBCombo1"));
    novaGrupaCombo->setObjectName(QStringLiteral("DBCombo2"));
    // QDialog makes its push buttons auto-default, so Enter in a field could press one. Here Enter
    // is meant to move the focus, and a posting should start only from its button.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Datum :"), 0.05, 0.1, 0.15)
        .place(datumEdit, 0.2, 0.1, 0.25)
        .place(kit::label(this, "Label2", "Grupa poreza :"), 0.05, 0.35, 0.15)
        .place(staraGrupaCombo, 0.2, 0.35, 0.25)
        .place(kit::label(this, "Label3", "Nova grupa poreza :"), 0.5, 0.35, 0.2)
        .place(novaGrupaCombo, 0.7, 0.35, 0.25)
        .place(cancelButton, 0.55, 0.75, 0.18, 0.15)
        .place(acceptButton, 0.77, 0.75, 0.18, 0.15);
    kit::setTabOrder({ datumEdit, staraGrupaCombo, novaGrupaCombo, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    kit::keepDateOnLeaving(datumEdit);

    connect(acceptButton, &QPushButton::clicked, this, &TaxGroupChangeWindow::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    datumEdit->setText(core::formatDate(QDate::currentDate()));
    // If the connection cannot be opened, m_db stays null and prihvati() does nothing. If only a
    // query fails, the connection remains but a combo has no groups to choose from.
    try {
        kit::BusyCursor busy;
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        const QString sql = QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_POREZA ORDER BY ")
            + db::croatianKey(QStringLiteral("NAZIV"));
        // Each combo has its own model, filled by the same query run twice.
        kit::showRows(m_stareGrupe, m_db->select(sql));
        kit::showRows(m_noveGrupe, m_db->select(sql));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    staraGrupaCombo->bind(m_stareGrupe, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    novaGrupaCombo->bind(m_noveGrupe, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No group is preselected, so both have to be chosen deliberately; boundCode() then has no
    // value for a combo left alone.
    staraGrupaCombo->setCurrentIndex(-1);
    novaGrupaCombo->setCurrentIndex(-1);
    kit::placeOnArea(this, clientArea(), 0.2, 0.3, 0.6, 0.3);
}

TaxGroupChangeWindow::~TaxGroupChangeWindow()
{
    // The rows go before the connection they were read on.
    m_stareGrupe->clear();
    m_noveGrupe->clear();
}

void TaxGroupChangeWindow::showDialog()
{
    kit::setStatusText(QStringLiteral(" Knjiženje zapisnika o promjeni grupe poreza"));
    TaxGroupChangeWindow window(clientArea());
    window.exec();
}

// Closes the dialog only after the change has gone through. After a missing choice or an error it
// stays open with its entries, so the user can correct them and try again.
void TaxGroupChangeWindow::prihvati()
{
    if (!m_db)
        return;
    const std::optional<int> stara = staraGrupaCombo->boundCode();
    const std::optional<int> nova = novaGrupaCombo->boundCode();
    if (!stara || !nova) {
        // When both groups are missing, the message asks for the old one first.
        kit::inform(
            this, !stara ? QStringLiteral("Izaberite grupu poreza.") : QStringLiteral("Izaberite novu grupu poreza."));
        return;
    }
    // The date is not checked here: an invalid one, or one outside the posting year, is refused by
    // the call below before it writes anything.
    const QDate datum = core::parseDate(datumEdit->text());
    try {
        kit::BusyCursor busy;
        ZapisnikPromjeneGrupePoreza(*m_db, state().GodinaKnjizenja, datum, *stara, *nova);
    } catch (const Error &e) {
        kit::showError(this, e);
        return;
    }
    accept();
}

} // namespace velto::stock
