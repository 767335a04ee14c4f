/*
 * Stores what was paid on invoices, and takes it back again. A payment is a row in UPLATE, and the
 * row in NAPLATA that closes an invoice with it carries the payment's key in "Sifra uplate", so
 * the payment has to be inserted first. KnjiziNaplatu splits a receipt's payment into cash, cheque
 * and card and sends each part through that pair of inserts, or into NAPLATA_DETALJNO alone while
 * retail receipts are being summed. obrisiZatvaranje undoes a closing and, on request, the payment
 * behind it.
 */
#include "pos/payments.h"

#include "core/cashtakings.h"
#include "core/money.h"
#include "core/postingerror.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/values.h"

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

QString opisNaplate(int brojRacuna)
{
    return QStringLiteral("Račun m. br. ") + QString::number(brojRacuna);
}

namespace {

// A missing card type is bound as a null of type int, whatever kind of null the caller left in the
// field.
QVariant cardTypeValue(const UplataRacuna &u)
{
    return u.tipKartice.isNull() ? QVariant(QMetaType::fromType<int>()) : u.tipKartice;
}

} // namespace

// The returned key is what ties the closing to this payment; upisiUplatuRacuna passes it straight
// on to upisiZatvaranje.
qint64 upisiUplatu(db::Database &db, const UplataRacuna &u)
{
    return db.insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos, "
                                    "\"Tip kartice\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { u.skladiste, u.godina, u.partner, u.tip, db::isoDate(u.datum), u.opis, u.iznos, cardTypeValue(u) });
}

void upisiZatvaranje(db::Database &db, const UplataRacuna &u, qint64 sifraUplate)
{
    // A godinaRacuna of 0 means that the invoice is of the payment's own year. With godina 2024
    // and godinaRacuna 2023 the closing goes to the 2023 invoice, while the row in UPLATE stays in
    // 2024.
    db.exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                           "\"Opis dokumenta\", Iznos, \"Tip kartice\", \"Sifra uplate\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { u.skladiste, u.ira, u.godinaRacuna != 0 ? u.godinaRacuna : u.godina, u.brojRacuna, u.tip,
            db::isoDate(u.datum), u.opis, u.iznos, cardTypeValue(u), sifraUplate });
}

void upisiUplatuRacuna(db::Database &db, const UplataRacuna &u)
{
    // The description is filled in on a copy, so that both rows get the same text and the caller's
    // value stays untouched.
    UplataRacuna uplata = u;
    if (uplata.opis.isEmpty())
        uplata.opis = opisNaplate(u.brojRacuna);
    upisiZatvaranje(db, uplata, upisiUplatu(db, uplata));
}

QDate obrisiZatvaranje(db::Database &db, const ZatvaranjeZaBrisanje &z, bool sUplatom)
{
    // The row identity is checked together with the invoice's key and the payment's key. An
    // identity that meanwhile belongs to another closing then matches nothing, instead of deleting
    // the wrong row.
    const QString ofRow = QStringLiteral(" WHERE %1 = ? AND \"Skladište\" = ? AND IRA = ? AND Godina = ? "
                                         "AND \"Broj računa\" = ? AND COALESCE(\"Sifra uplate\", 0) = ?")
                              .arg(db.rowIdentity());
    // A closing without a payment has a null key. It is compared as 0 on both sides, since null =
    // null is not true in SQL.
    const QVariantList rowValues { z.red, z.skladiste, z.ira, z.godina, z.brojRacuna,
        z.sifraUplate.isNull() ? 0 : z.sifraUplate.toLongLong() };
    // Date and amount are read before the delete: the date is the result, and the amount is needed
    // to recognise the payment below.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Datum, Iznos FROM NAPLATA") + ofRow, rowValues);
    if (!q.next())
        throw Error(closingGoneMessage);
    const QDate datum = db::dateFromIso(q.value(0));
    const QVariant iznos = q.value(1);
    db.exec(QStringLiteral("DELETE FROM NAPLATA") + ofRow, rowValues);
    // This must follow the delete above, or NOT EXISTS would still find the closing itself. A
    // payment of 100 whose only closing was 100 goes too; one of 100 with a closing of 60 stays,
    // as does one that still closes another invoice.
    if (sUplatom && !z.sifraUplate.isNull()) {
        // The amounts compare as stored: the payment was typed for this closing.
        db.exec(QStringLiteral("DELETE FROM UPLATE WHERE Sifra = ? AND Iznos = ? AND NOT EXISTS "
                               "(SELECT 1 FROM NAPLATA N WHERE N.\"Sifra uplate\" = UPLATE.Sifra)"),
            { z.sifraUplate, iznos });
    }
    return datum;
}

QSqlQuery tipoviKartica(db::Database &db)
{
    return db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM TIPOVI_KARTICA ORDER BY ")
                     + db::croatianOrder(QStringLiteral("NAZIV")));
}

PaymentCheck provjeriIznosNaplate(double iznosRacuna, double upisaniIznos)
{
    // Both sides are rounded to cents first, so that remainders of the arithmetic do not count.
    // Against an invoice of 100.00, an entry of 100.004 matches, 99.99 differs and 100.01 exceeds.
    const double upisano = core::roundToEvenCent(upisaniIznos);
    const double racun = core::roundToEvenCent(iznosRacuna);
    if (upisano > racun)
        return PaymentCheck::Exceeds;
    return upisano == racun ? PaymentCheck::Matches : PaymentCheck::Differs;
}

bool nedostajeTipKartice(const Payment &payment)
{
    return payment.kartica != 0 && payment.tipKartice.isNull();
}

void KnjiziNaplatu(db::Database &db, const PaymentBooks &books, const PaymentTarget &target,
                   const Payment &payment)
{
    // The card type is checked before the first insert, so a refusal for it leaves no part of the
    // payment written.
    core::postingStep(paymentStep, [&] {
        if (nedostajeTipKartice(payment))
            throw Error(noCardTypeMessage);
        const PaymentKind kinds[] = {
            { u"gotovina", payment.gotovina, QVariant() },
            { u"ček", payment.cekovi, QVariant() },
            { u"kartica", payment.kartica, payment.tipKartice },
        };
        const QString opis = opisNaplate(target.brojRacuna);
        const QString datum = db::isoDate(target.datumRacuna);
        const QVariant noType(QMetaType::fromType<int>());
        for (const PaymentKind &kind : kinds) {
            // Only an exact zero is skipped; a negative amount is posted like any other. Cash 50,
            // cheque 0 and card 30 give two postings.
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
            // No description is passed, so upisiUplatuRacuna supplies the same text that the
            // detailed rows get from opis.
            upisiUplatuRacuna(db, { books.skladiste, books.godina, target.ira, target.brojRacuna,
                                    target.sifraPartnera, tip, target.datumRacuna, kind.iznos, kind.tipKartice });
        }
        // Detailed receipts enter the book when they are summed.
        if (!books.sumiranjeMaloprodajnihRacuna)
            core::KnjiziGotovinskiPrometUKpi(db, target.datumRacuna, books.godina, books.formatBrojeva);
    });
}

} // namespace velto::pos
