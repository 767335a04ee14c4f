/*
 * Holds the checks shared by entries that apply a payment to an invoice, and the partner lookups
 * for the payment dialogs. A refusal is thrown as RefusedPayment, whose Reason tells which check
 * failed. Amounts are rounded to cents before they are compared, so that remainders of
 * floating-point sums do not decide.
 */
#include "ledgers/partnerpayments.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"

#include <algorithm>

namespace velto::ledgers {

QSqlQuery partneriZaUplatu(db::Database &db)
{
    // The dialog binds its combo to these two columns by name, so they cannot be renamed here
    // alone.
    return db.select(
        QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV")));
}

QString nazivPartnera(db::Database &db, int partner, const QString &refusal)
{
    const QVariant naziv = db.scalar(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), { partner });
    if (!naziv.isValid())
        throw RefusedPayment(RefusedPayment::Reason::NoPartner, refusal);
    return naziv.toString();
}

bool preplacuje(double ukupnoRacuna, double placenoSIznosom)
{
    // Paying exactly the total is allowed: with a total of 100, 60 paid and 40 more passes, while
    // 40.01 more is too much.
    return core::roundToEvenCent(placenoSIznosom) > core::roundToEvenCent(ukupnoRacuna);
}

double otvorenoRacuna(double ukupnoRacuna, double placeno)
{
    // An invoice of 100 with 60 paid has 40 open; with 105 paid it has 0, not -5.
    return std::max(0.0, core::round2(core::roundToEvenCent(ukupnoRacuna) - core::roundToEvenCent(placeno)));
}

RefusedPayment preplata(const QString &poruka, double ukupnoRacuna, double placeno)
{
    return RefusedPayment(RefusedPayment::Reason::Overpaid,
        poruka
            + QStringLiteral("\nOtvoreno je još %1.").arg(core::formatCurrency(otvorenoRacuna(ukupnoRacuna, placeno))));
}

// Moves the query to its next row, so it must be executed and not yet read. The column numbers
// come from the caller, and no row gives nullopt, which provjeriZatvaranje refuses as a missing
// payment.
std::optional<OstatakUplate> ostatakIzReda(QSqlQuery &q, int iznos, int zatvoreno)
{
    if (!q.next())
        return std::nullopt;
    return OstatakUplate { q.value(iznos).toDouble(), q.value(zatvoreno).toDouble() };
}

void provjeriZatvaranje(
    const std::optional<OstatakUplate> &uplata, double ukupnoRacuna, double placenoRacuna, double iznos)
{
    using Reason = RefusedPayment::Reason;
    if (!uplata)
        throw RefusedPayment(Reason::NoPayment, noPaymentMessage);
    // A payment of 100 with 70 already used has 30 left, so 40 is refused here and 30 goes on to
    // the next checks.
    if (core::round2(uplata->iznos) - core::round2(uplata->zatvoreno) < iznos)
        throw RefusedPayment(Reason::NotCovered, notCoveredMessage);
    if (iznos == 0)
        throw RefusedPayment(Reason::Zero, zeroAmountMessage);
    // The check includes the new amount, but the message gets what was paid without it, so it
    // names the sum that can still be entered.
    if (preplacuje(ukupnoRacuna, placenoRacuna + iznos))
        throw preplata(closingOverpaidMessage, ukupnoRacuna, placenoRacuna);
}

} // namespace velto::ledgers
