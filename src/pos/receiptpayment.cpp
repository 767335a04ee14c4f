/*
 * Turns one payment into its database rows and works out the change. KnjiziNaplatu runs a single
 * loop over the three kinds of payment, and the summing setting decides both which tables the loop
 * fills and whether the day's takings are booked after it. That booking comes last because it has
 * to find the new rows.
 */
#include "pos/receiptpayment.h"

#include "core/cashtakings.h"
#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "ledgers/invoicepaymentrows.h"

namespace velto::pos {

namespace {

// One kind of payment as its rows name it.
struct PaymentKind
{
    const char16_t *tip;
    double iznos;
    QVariant tipKartice;
};

} // namespace

// For a cash part of 137.55, 200 handed over gives 62.45 and 100 gives -37.55.
double zaVratiti(double kupacJeDao, double gotovina)
{
    // + 0.0 turns a rounded -0 into 0, which shows without its sign.
    return core::round2(kupacJeDao - gotovina) + 0.0;
}

bool nedostajeTipKartice(const Payment &payment)
{
    // The test is for non-zero, so a negative card refund needs a type as well.
    return payment.kartica != 0 && payment.tipKartice.isNull();
}

void KnjiziNaplatu(db::Database &db, const PaymentBooks &books, const PaymentTarget &target,
                   const Payment &payment)
{
    core::postingStep(paymentStep, [&] {
        // Checked before the first insert, so a refusal leaves no cash or cheque row behind.
        if (nedostajeTipKartice(payment))
            throw Error(noCardTypeMessage);
        const PaymentKind kinds[] = {
            { u"gotovina", payment.gotovina, QVariant() },
            { u"ček", payment.cekovi, QVariant() },
            { u"kartica", payment.kartica, payment.tipKartice },
        };
        const QString opis = ledgers::opisNaplate(target.brojRacuna);
        const QString datum = db::isoDate(target.datumRacuna);
        // A null that still carries the integer type, for the kinds without a card.
        const QVariant noType(QMetaType::fromType<int>());
        for (const PaymentKind &kind : kinds) {
            // Cash 50, cheques 0 and card 87.55 make two payments, not three.
            if (kind.iznos == 0)
                continue;
            const QString tip = QString::fromUtf16(kind.tip);
            const QVariant tipKartice = kind.tipKartice.isNull() ? noType : kind.tipKartice;
            if (books.sumiranjeMaloprodajnihRacuna) {
                // A detailed receipt has no customer payment behind it.
                db.exec(QStringLiteral("INSERT INTO NAPLATA_DETALJNO (\"Skladište\", IRA, Godina, \"Broj računa\", "
                                       "Tip, Datum, \"Opis dokumenta\", Iznos, \"Tip kartice\") "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        { books.skladiste, target.ira, books.godina, target.brojRacuna, tip, datum, opis,
                          kind.iznos, tipKartice });
                continue;
            }
            ledgers::upisiUplatuRacuna(db, { books.skladiste, books.godina, target.ira, target.brojRacuna,
                                    target.sifraPartnera, tip, target.datumRacuna, kind.iznos, kind.tipKartice });
        }
        // Detailed receipts enter the book when they are summed.
        if (!books.sumiranjeMaloprodajnihRacuna)
            core::KnjiziGotovinskiPrometUKpi(db, target.datumRacuna, books.godina, books.formatBrojeva);
    });
}

} // namespace velto::pos
