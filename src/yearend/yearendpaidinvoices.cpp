#include "yearend/yearendpaidinvoices.h"

#include "core/money.h"
#include "db/database.h"

#include <QSqlQuery>

#include <utility>

namespace velto::yearend {

namespace {

bool placen(const QVariant &dug)
{
    return !dug.isNull() && core::round10(dug.toDouble()) == 0;
}

// One side's invoices and their payments: outgoing ones closed by NAPLATA
// rows paid from UPLATE, incoming ones closed by PLACANJA paid from
// UPLATE_URA.
struct PaidInvoices
{
    QString debts; // the invoices' key columns, then what is still owed
    int keyColumns;
    QString closings; // the closing rows' table
    QString closingKey; // " WHERE ..." of one invoice's closing rows
    QString paymentColumn; // the closing row's payment code
    QString payments; // the payments' table
    QString invoiceDeletion; // the invoice by its key
};

// Deletes the paid invoices of one side with their closing rows, and each
// payment that paid exactly one of them; returns how many went.
int deletePaid(db::Database &db, const PaidInvoices &side)
{
    QList<QVariantList> paid;
    QSqlQuery q = db.exec(side.debts);
    while (q.next()) {
        if (!placen(q.value(side.keyColumns)))
            continue;
        QVariantList key;
        for (int column = 0; column < side.keyColumns; ++column)
            key << q.value(column);
        paid << key;
    }
    for (const QVariantList &key : paid) {
        QSqlQuery closings = db.exec(
            QStringLiteral("SELECT Iznos, %1 FROM %2").arg(side.paymentColumn, side.closings) + side.closingKey, key);
        QList<std::pair<double, QVariant>> uplate;
        while (closings.next())
            uplate.append({closings.value(0).toDouble(), closings.value(1)});
        // A payment that paid this invoice alone goes with it; one spread
        // over several invoices is larger than any one closing row and stays.
        for (const auto &[iznos, sifra] : uplate) {
            if (sifra.isNull())
                continue;
            const QVariant uplata
                = db.scalar(QStringLiteral("SELECT Iznos FROM %1 WHERE Sifra = ?").arg(side.payments), {sifra});
            if (!uplata.isNull() && core::round10(uplata.toDouble() - iznos) == 0)
                db.exec(QStringLiteral("DELETE FROM %1 WHERE Sifra = ?").arg(side.payments), {sifra});
        }
        db.exec(QStringLiteral("DELETE FROM %1").arg(side.closings) + side.closingKey, key);
        db.exec(side.invoiceDeletion, key);
    }
    return int(paid.size());
}

} // namespace

int ObrisiPlaceneRacune(db::Database &db)
{
    const PaidInvoices izlazni{
        QStringLiteral("SELECT \"Skladište\", IRA, GODINA, Broj, Dug FROM \"Query računi\""),
        4,
        QStringLiteral("NAPLATA"),
        QStringLiteral(" WHERE \"Skladište\" = ? AND IRA = ? AND Godina = ? AND \"Broj računa\" = ?"),
        QStringLiteral("\"Sifra uplate\""),
        QStringLiteral("UPLATE"),
        QStringLiteral("DELETE FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
    };
    const PaidInvoices ulazni{
        QStringLiteral("SELECT URA, Godina, \"Redni broj\", \"Dug:\" FROM \"Query UFA dugovi1\""),
        3,
        QStringLiteral("PLACANJA"),
        QStringLiteral(" WHERE URA = ? AND GODINA = ? AND \"Redni broj knjige UFA\" = ?"),
        QStringLiteral("\"Sifra uplate URA\""),
        QStringLiteral("UPLATE_URA"),
        QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ? AND \"Redni broj\" = ?"),
    };
    // The outgoing invoices, then the incoming ones.
    const int deleted = deletePaid(db, izlazni);
    return deleted + deletePaid(db, ulazni);
}

} // namespace velto::yearend
