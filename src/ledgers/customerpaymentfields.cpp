/*
 * Adds a card type to the common payment fields and turns the typed text into an UplataKupca,
 * which record() hands to the caller's write function.
 */
#include "ledgers/customerpaymentfields.h"

#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/modelrows.h"
#include "ledgers/invoicepaymentrows.h"

#include <QComboBox>
#include <QSqlQueryModel>

namespace velto::ledgers {

CustomerPaymentFields::CustomerPaymentFields(QWidget *window, db::Database &db, const CustomerPaymentFieldNames &names)
    : PaymentFields(window, names.fields, vrsteUplate())
    , cardTypeCombo(kit::boundCombo(window, names.cardType, "Izaberite tip kartice"))
    , m_cardTypes(new QSqlQueryModel(this))
{
    kit::showRows(m_cardTypes, tipoviKartica(db));
    cardTypeCombo->bind(m_cardTypes, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Nothing is preselected, so the card type has to be a deliberate choice.
    cardTypeCombo->setCurrentIndex(-1);
    cardTypeCombo->hide();
    connect(kindCombo, &QComboBox::currentTextChanged, this,
        [this](const QString &kind) { cardTypeCombo->setVisible(kind == cardKind); });
    focusFor(RefusedPayment::Reason::NoCardType, cardTypeCombo);
    kindDetail = cardTypeCombo;
}

CustomerPaymentFields::~CustomerPaymentFields()
{
    // The rows go before the connection they were read on.
    m_cardTypes->clear();
}

UplataKupca CustomerPaymentFields::typed() const
{
    const UpisanaUplata typed = PaymentFields::typed();
    UplataKupca uplata { typed.tip, typed.datum, typed.dokument, typed.iznos, {} };
    // A card type picked before the kind was changed stays in the hidden combo, so it is taken
    // only for a card. A card without one leaves the field null, which provjeriUplatu refuses.
    if (uplata.tip == cardKind && !cardTypeCombo->boundValue().isNull())
        uplata.tipKartice = cardTypeCombo->boundValue().toInt();
    return uplata;
}

bool CustomerPaymentFields::record(db::Database &db, const Write &write)
{
    // The fields are read inside the callback, so a refusal thrown by typed() arises within the
    // base's record(), just like one from the write.
    return PaymentFields::record(db, [&] { return write(typed()); });
}

} // namespace velto::ledgers
