/*
 * Lets the user pick a partner and a kind of entry, and hands both to a write function given by
 * the creator, so the dialog itself knows neither customers nor suppliers. The payment fields come
 * from a second function and work on the dialog's own connection. Accepting runs the write through
 * the fields' record, and its result decides whether the window is cleared for the next entry or
 * left as it is.
 */
#include "ledgers/partnerpaymentdialog.h"

#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "ledgers/paymentfields.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <utility>

namespace velto::ledgers {

// The initializers run in the order the members are declared, so m_db must stay declared before
// m_fields, whose maker needs the open connection. Nothing is caught here: an error in opening the
// database or reading the partners reaches the creator.
PartnerPaymentDialog::PartnerPaymentDialog(
    QWidget *parent, const Names &names, const MakeFields &makeFields, Write write)
    : QDialog(parent)
    , partnerCombo(kit::boundCombo(this, names.partnerCombo, names.partnerTip))
    , entryKindCombo(new QComboBox(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa uplate"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_fields(makeFields(this, *m_db))
    , m_partners(new QSqlQueryModel(this))
    , m_write(std::move(write))
{
    kit::BusyCursor busy;
    setObjectName(QString::fromUtf8(names.window));
    setWindowTitle(QString::fromUtf8(names.caption));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    PaymentFields &f = *m_fields;
    entryKindCombo->setObjectName(QStringLiteral("Combo2"));
    // The texts must keep the order of Entry, because prihvati casts the chosen index straight
    // back to it: index 2, "Uplata", is Entry::Payment.
    entryKindCombo->addItems({ QStringLiteral("Početno stanje duguje"), QStringLiteral("Početno stanje potražuje"),
        QStringLiteral("Uplata") });
    entryKindCombo->setCurrentIndex(int(Entry::Payment));
    kit::showRows(m_partners, partneriZaUplatu(*m_db));
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    partnerCombo->setCurrentIndex(-1);

    kit::placeOnScreen(this, 0.05, 0.35, 0.9, 0.5);
    auto *proportions = new kit::Proportions(this);
    proportions->place(partnerCombo, 0.05, 0.15, 0.9)
        .place(f.kindCombo, 0.05, 0.55, 0.25)
        .place(entryKindCombo, 0.35, 0.55, 0.25)
        .place(cancelButton, 0.7, 0.8, 0.1, 0.12)
        .place(acceptButton, 0.85, 0.8, 0.1, 0.12);
    f.placeInRow(*proportions, 0.35);
    QList<QWidget *> order { partnerCombo, f.dateEdit, f.documentEdit, f.amountEdit, f.kindCombo };
    // Not every set of fields has this one; when it is null it gets neither a place nor a tab
    // stop.
    if (f.kindDetail) {
        proportions->place(f.kindDetail, 0.05, 0.72, 0.25);
        order << f.kindDetail;
    }
    order << entryKindCombo << acceptButton << cancelButton;

    // Buttons in a QDialog are auto-default, so Enter in a field would press one of them; here
    // Enter is meant to move the focus.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder(order);
    kit::enterMovesFocus(this);
    kit::enterMovesTo(f.amountEdit, { acceptButton }, kit::EnterKey::Dropped);
    f.setAmount(0);
    f.kindCombo->setCurrentIndex(0);
    f.focusFor(RefusedPayment::Reason::NoPartner, partnerCombo);

    connect(acceptButton, &QPushButton::clicked, this, &PartnerPaymentDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields hold on to the connection, so they are deleted by hand while m_db still exists, not
// left to the later destruction of child objects.
PartnerPaymentDialog::~PartnerPaymentDialog()
{
    // The rows go before the connection they were read on.
    delete m_fields;
    m_partners->clear();
}

void PartnerPaymentDialog::prihvati()
{
    const auto entry = Entry(entryKindCombo->currentIndex());
    // Without a chosen partner the code is 0, and it is left to the write function to deal with
    // that.
    const int partner = partnerCombo->boundCode().value_or(0);
    const bool recorded = m_fields->record(*m_db, [&] {
        // If the write throws, the message below is not reached, so a payment is not reported as
        // written when it was not.
        std::optional<books::StavkaKpi> kpi = m_write(entry, partner);
        if (entry == Entry::Payment)
            kit::inform(this, QStringLiteral("Plaćanje je upisano !"));
        return kpi;
    });
    // What was typed stays, so the user can correct it and accept again.
    if (!recorded)
        return;
    m_fields->setAmount(0);
    partnerCombo->setCurrentIndex(-1);
    partnerCombo->setFocus();
}

} // namespace velto::ledgers
