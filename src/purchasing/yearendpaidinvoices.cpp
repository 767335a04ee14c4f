/*
 * Deletes the outgoing and incoming invoices whose remaining debt is zero, together with the rows
 * that closed them and the payments that equal such a row. Both halves work alike: the debt query
 * is read to its end into a list of keys, then for each invoice the payments, the closing rows and
 * the invoice itself go in that order. No transaction is opened here, so a caller that needs all
 * or nothing has to hold one.
 */
#include "purchasing/yearendpaidinvoices.h"

#include "core/money.h"
#include "db/database.h"

#include <QSqlQuery>

#include <utility>

namespace velto::purchasing {

namespace {

bool placen(const QVariant &dug)
{
    return !dug.isNull() && core::round10(dug.toDouble()) == 0;
}

} // namespace

int ObrisiPlaceneRacune(db::Database &db)
{
    int deleted = 0;
    struct Key
    {
        QVariant a, b, c, d;
    };
    QList<Key> izlazni;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"Skladište\", IRA, GODINA, Broj, Dug FROM \"Query računi\""));
    while (q.next())
        if (placen(q.value(4)))
            izlazni.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    for (const Key &r : izlazni) {
        const QVariantList key{r.a, r.b, r.c, r.d};
        const QString where
            = QStringLiteral(" WHERE \"Skladište\" = ? AND IRA = ? AND Godina = ? AND \"Broj računa\" = ?");
        QSqlQuery naplate = db.exec(QStringLiteral("SELECT Iznos, \"Sifra uplate\" FROM NAPLATA") + where, key);
        QList<std::pair<double, QVariant>> uplate;
        while (naplate.next())
            uplate.append({naplate.value(0).toDouble(), naplate.value(1)});
        // A payment that paid this invoice alone goes with it; one spread
        // over several invoices is larger than any one closing row and stays.
        for (const auto &[iznos, sifra] : uplate) {
            if (sifra.isNull())
                continue;
            // A payment of 100 with a closing row of 100 is deleted; one of 250 with rows of 100
            // and 150 differs from both and stays. Null means the payment is not there, for
            // instance because an earlier row already took it away.
            const QVariant uplata = db.scalar(QStringLiteral("SELECT Iznos FROM UPLATE WHERE Sifra = ?"), {sifra});
            if (!uplata.isNull() && core::round10(uplata.toDouble() - iznos) == 0)
                db.exec(QStringLiteral("DELETE FROM UPLATE WHERE Sifra = ?"), {sifra});
        }
        db.exec(QStringLiteral("DELETE FROM NAPLATA") + where, key);
        db.exec(QStringLiteral("DELETE FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND "
                               "\"BROJ RACUNA\" = ?"),
                key);
        ++deleted;
    }
    QList<Key> ulazni;
    q = db.exec(QStringLiteral("SELECT URA, Godina, \"Redni broj\", \"Dug:\" FROM \"Query UFA dugovi1\""));
    // An incoming invoice is keyed by three values, so d stays empty and is left out of the
    // bindings below.
    while (q.next())
        if (placen(q.value(3)))
            ulazni.append({q.value(0), q.value(1), q.value(2), {}});
    for (const Key &r : ulazni) {
        const QVariantList key{r.a, r.b, r.c};
        const QString where = QStringLiteral(" WHERE URA = ? AND GODINA = ? AND \"Redni broj knjige UFA\" = ?");
        QSqlQuery placanja = db.exec(QStringLiteral("SELECT Iznos, \"Sifra uplate URA\" FROM PLACANJA") + where, key);
        QList<std::pair<double, QVariant>> uplate;
        while (placanja.next())
            uplate.append({placanja.value(0).toDouble(), placanja.value(1)});
        for (const auto &[iznos, sifra] : uplate) {
            if (sifra.isNull())
                continue;
            const QVariant uplata = db.scalar(QStringLiteral("SELECT Iznos FROM UPLATE_URA WHERE Sifra = ?"), {sifra});
            if (!uplata.isNull() && core::round10(uplata.toDouble() - iznos) == 0)
                db.exec(QStringLiteral("DELETE FROM UPLATE_URA WHERE Sifra = ?"), {sifra});
        }
        db.exec(QStringLiteral("DELETE FROM PLACANJA") + where, key);
        db.exec(QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ? AND \"Redni broj\" = ?"),
                key);
        ++deleted;
    }
    return deleted;
}

} // namespace velto::purchasing
