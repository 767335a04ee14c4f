/*
 * Turns the old company's customer and supplier balances into opening entries of the new one. Both
 * halves work alike: a row is read, skipped if its balance rounds to zero, split by strane into
 * Duguje or Potražuje, and added to a batch. Customer entries also carry the warehouse; supplier
 * entries do not.
 */
#include "yearend/yearendbalances.h"

#include "core/money.h"
#include "db/database.h"
#include "db/streamedrows.h"
#include "db/tablerows.h"

#include <utility>

namespace velto::yearend {

void prenesiPocetnaStanja(db::Database &stara, db::Database &nova, int godina, const QDate &datum)
{
    const QString opis = QStringLiteral("Početno stanje");
    const auto strane = [](double saldo) {
        // Rounding decides just the side; the amount is passed on unrounded. A balance of 120.5
        // gives 120.5 and 0, one of -80 gives 0 and 80, so neither side is negative.
        return core::round2(saldo) > 0 ? std::pair{saldo, 0.0} : std::pair{0.0, -saldo};
    };
    db::StreamedRows kupci = stara.readForward(QStringLiteral(
        "SELECT \"Skladište\", \"Šifra kupca\", Saldo FROM \"Kartice kupaca analitika za prijenos\""));
    db::RowBatch kupciStanja(nova, QStringLiteral("\"PARTNERI POCETNO STANJE\""),
                         {QStringLiteral("Skladiste"), QStringLiteral("GODINA"), QStringLiteral("Partner"),
                          QStringLiteral("Datum"), QStringLiteral("Opis"), QStringLiteral("Duguje"),
                          QStringLiteral("\"Potražuje\"")});
    while (kupci.next()) {
        const double saldo = kupci.value(2).toDouble();
        // A remainder such as 0.004 makes no entry.
        if (core::round2(saldo) == 0)
            continue;
        const auto [duguje, potrazuje] = strane(saldo);
        // The values follow the column order given to the batch.
        kupciStanja.add({kupci.value(0), godina, kupci.value(1), datum, opis, duguje, potrazuje});
    }
    kupciStanja.finish();
    db::StreamedRows dobavljaci
        = stara.readForward(QStringLiteral("SELECT \"Šifra dobavljača\", Saldo FROM \"Kartice dobavljača analitika\""));
    db::RowBatch dobavljaciStanja(nova, QStringLiteral("\"DOBAVLJACI POCETNO STANJE\""),
                              {QStringLiteral("Partner"), QStringLiteral("GODINA"), QStringLiteral("Datum"),
                               QStringLiteral("Opis"), QStringLiteral("Duguje"), QStringLiteral("\"Potražuje\"")});
    while (dobavljaci.next()) {
        const double saldo = dobavljaci.value(1).toDouble();
        if (core::round2(saldo) == 0)
            continue;
        // The sign rule is the same as for customers: a supplier balance above zero goes to
        // Duguje.
        const auto [duguje, potrazuje] = strane(saldo);
        dobavljaciStanja.add({dobavljaci.value(0), godina, datum, opis, duguje, potrazuje});
    }
    dobavljaciStanja.finish();
}

} // namespace velto::yearend
