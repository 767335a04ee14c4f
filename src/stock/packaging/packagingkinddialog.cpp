/*
 * Lets the user pick a packaging kind and a quantity, checks both and hands them to the derived
 * dialog's write. The constructor opens one connection, shared by the list, the unit and price
 * lookup, the check and the write. If opening fails the dialog still appears with m_db null, and
 * the handlers test for that before they use it. prihvati has to run ProvjeriAmbalazu first,
 * because a passed check is what puts the quantity into m_kolicina.
 */
#include "stock/packaging/packagingkinddialog.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"
#include "stock/packaging/articlepackaging.h"
#include "stock/packaging/newpackagingdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

PackagingKindDialog::PackagingKindDialog(const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent)
    , kindCombo(kit::boundCombo(this, "DBCombo1", "Izaberite ambalažu"))
    , newKindButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis nove ambalaže"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu ambalaže"))
    , unitLabel(kit::label(this, "Label4", ""))
    , priceLabel(kit::label(this, "Label6", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Ovdje kliknite za odustajanje od upisa ambalaže"))
    , kindRows(new QSqlQueryModel(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    priceLabel->setToolTip(QStringLiteral("Cijena ambalaže (samo evidentno praćenje)"));
    // Enter belongs to the fields; no button takes it as the default one.
    for (QPushButton *b : { acceptButton, cancelButton, newKindButton })
        b->setAutoDefault(false);

    kit::placeOnScreen(this, 0.05, 0.3, 0.9, 0.4);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Ambalaža :"), 0.04, 0.10, 0.20)
        .place(kindCombo, 0.28, 0.10, 0.60)
        .place(newKindButton, 0.88, 0.10, 0.04)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.25, 0.20)
        .place(quantityEdit, 0.28, 0.25, 0.20)
        .place(unitLabel, 0.52, 0.25, 0.20)
        .place(kit::label(this, "Label5", "Cijena :"), 0.04, 0.40, 0.20)
        .place(priceLabel, 0.28, 0.40, 0.20)
        .place(cancelButton, 0.60, 0.75, 0.15)
        .place(acceptButton, 0.80, 0.75, 0.15);
    kit::tabAfter(kindCombo, newKindButton);
    // "..." is as high as the list.
    newKindButton->setFixedHeight(kindCombo->sizeHint().height());
    kit::setTabOrder({ kindCombo, quantityEdit, acceptButton, cancelButton, newKindButton });

    kit::enterMovesFocus(this);
    kit::enterMovesTo(kindCombo, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(quantityEdit);

    // The activated signal comes from the user's own choice and not from setCurrentIndex, so
    // clearing the choice in readKinds runs no price query.
    connect(kindCombo, &QComboBox::activated, this, [this] { PrikaziPodatkeAmbalaze(kindCombo->boundValue()); });
    connect(newKindButton, &QPushButton::clicked, this, &PackagingKindDialog::addKind);
    connect(acceptButton, &QPushButton::clicked, this, &PackagingKindDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // A failure is caught here so that the dialog is still built: without a connection m_db stays
    // null, after a failed reading the connection is kept and the list stays empty.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readKinds();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    quantityEdit->setText(core::formatNumber(0, state().FormatBrojeva));
}

void PackagingKindDialog::readKinds()
{
    kit::showRows(kindRows,
        m_db->select(QStringLiteral("SELECT * FROM AMBALAZA ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"))));
    kindCombo->bind(kindRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // With no row current the user has to choose; otherwise a kind nobody picked could be written
    // unnoticed.
    kindCombo->setCurrentIndex(-1);
}

void PackagingKindDialog::addKind()
{
    NewPackagingDialog(this).exec();
    if (!m_db)
        return;
    // A kind just made can be chosen; the choice made before is kept.
    const QVariant chosen = kindCombo->boundValue();
    // The choice had to be taken before this, because readKinds ends with no row current. It is
    // kept by code and not by row, since a new name can shift the rows: with one added ahead of
    // it, row 2 becomes row 3.
    try {
        readKinds();
        kindCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// kindRows is a child of the dialog and is deleted by the base class destructor, which runs after
// m_db has been destroyed, so it has to let go of its query here.
PackagingKindDialog::~PackagingKindDialog()
{
    // The rows go before the connection they were read on.
    kindRows->clear();
}

void PackagingKindDialog::PrikaziPodatkeAmbalaze(const QVariant &sifra)
{
    bool ok = false;
    // A value that does not convert to an int, such as an invalid QVariant, ends the lookup and
    // the labels keep their text.
    const int ambalaza = sifra.toInt(&ok);
    if (!ok || !m_db)
        return;
    try {
        QSqlQuery query
            = m_db->exec(QStringLiteral("SELECT JED_M, CIJENA FROM AMBALAZA WHERE SIFRA = ?"), { ambalaza });
        if (query.next()) {
            unitLabel->setText(query.value(0).toString());
            priceLabel->setText(core::tekstCijene(query.value(1).toDouble()));
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool PackagingKindDialog::ProvjeriAmbalazu()
{
    try {
        // A missing connection is refused like a missing choice, as the list cannot have been
        // filled; true marks the kind as the part at fault, so the focus goes to kindCombo.
        if (!m_db)
            throw OdbijenaAmbalaza(true, QStringLiteral("Nije izabrana ambalaža !"));
        m_kolicina = provjeriAmbalazu(*m_db, kindCombo->boundValue(), quantityEdit->text());
        return true;
    } catch (const OdbijenaAmbalaza &refused) {
        kit::inform(this, refused.message());
        if (refused.ambalaza())
            kindCombo->setFocus();
        else
            quantityEdit->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    return false;
}

void PackagingKindDialog::prihvati()
{
    if (!ProvjeriAmbalazu())
        return;
    try {
        // m_db can be dereferenced here because ProvjeriAmbalazu returns false without a
        // connection.
        write(*m_db, kindCombo->boundValue().toInt(), m_kolicina);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Reached after a failed write too, so an Accepted result does not tell the opener that the
    // entry was stored.
    accept();
}

} // namespace velto::stock
