/*
 * Writes and removes the rows of customers' payments: the money received in UPLATE and its
 * application to an invoice in NAPLATA, linked by the payment's Sifra. upisiUplatuRacuna makes
 * both rows from one UplataRacuna, while upisiUplatu and upisiZatvaranje can be called apart. No
 * function here begins or commits a transaction, so a caller whose rows must stand or fall
 * together has to hold one around the calls.
 */
#include "ledgers/invoicepaymentrows.h"

#include "core/money.h"
#include "db/columnlimits.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

namespace velto::ledgers {

QString opisNaplate(int brojRacuna)
{
    return QStringLiteral("Račun m. br. ") + QString::number(brojRacuna);
}

namespace {

// The null still carries the type int, so that an empty card type is bound as a whole number
// without a value.
QVariant cardTypeValue(const UplataRacuna &u)
{
    return u.tipKartice.isNull() ? QVariant(QMetaType::fromType<int>()) : u.tipKartice;
}

} // namespace

qint64 upisiUplatu(db::Database &db, const UplataRacuna &u)
{
    db::checkDate(QStringLiteral("UPLATE"), QStringLiteral("Datum"), u.datum);
    db::checkText(QStringLiteral("UPLATE"), QStringLiteral("Opis"), u.opis);
    return db.insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos, "
                                    "\"Tip kartice\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { u.skladiste, u.godina, u.partner, u.tip, db::isoDate(u.datum), u.opis, u.iznos, cardTypeValue(u) });
}

void upisiZatvaranje(db::Database &db, const UplataRacuna &u, qint64 sifraUplate)
{
    db::checkDate(QStringLiteral("NAPLATA"), QStringLiteral("Datum"), u.datum);
    db::checkText(QStringLiteral("NAPLATA"), QStringLiteral("Opis dokumenta"), u.opis);
    // The invoice may be of an earlier year than its payment: with godina 2025 and godinaRacuna
    // 2024 the closing gets 2024, while UPLATE got 2025. A godinaRacuna of 0 means the same year.
    db.exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                           "\"Opis dokumenta\", Iznos, \"Tip kartice\", \"Sifra uplate\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { u.skladiste, u.ira, u.godinaRacuna != 0 ? u.godinaRacuna : u.godina, u.brojRacuna, u.tip,
            db::isoDate(u.datum), u.opis, u.iznos, cardTypeValue(u), sifraUplate });
}

void upisiUplatuRacuna(db::Database &db, const UplataRacuna &u)
{
    UplataRacuna uplata = u;
    if (uplata.opis.isEmpty())
        uplata.opis = opisNaplate(u.brojRacuna);
    // The inner call runs first, because the closing needs the Sifra it returns. Both rows get the
    // description filled in above.
    upisiZatvaranje(db, uplata, upisiUplatu(db, uplata));
}

QDate obrisiZatvaranje(db::Database &db, const ZatvaranjeZaBrisanje &z, bool sUplatom)
{
    // In SQL a comparison with NULL is never true, so a closing without a payment is matched by 0
    // on both sides.
    const QString ofRow = QStringLiteral(" WHERE %1 = ? AND \"Skladište\" = ? AND IRA = ? AND Godina = ? "
                                         "AND \"Broj računa\" = ? AND COALESCE(\"Sifra uplate\", 0) = ?")
                              .arg(db.rowIdentity());
    const QVariantList rowValues { z.red, z.skladiste, z.ira, z.godina, z.brojRacuna,
        z.sifraUplate.isNull() ? 0 : z.sifraUplate.toLongLong() };
    // Date and amount are read before the row goes: the date is returned, and the amount decides
    // about the payment.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Datum, Iznos FROM NAPLATA") + ofRow, rowValues);
    if (!q.next())
        throw Error(closingGoneMessage);
    const QDate datum = db::dateFromIso(q.value(0));
    const QVariant iznos = q.value(1);
    db.exec(QStringLiteral("DELETE FROM NAPLATA") + ofRow, rowValues);
    // The closing must be deleted first, or NOT EXISTS would find it and keep the payment. A
    // payment of 100 closed by 60 and 40 stays when the 60 is removed: the amounts differ and the
    // 40 still draws on it.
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

// Both sides are rounded before they are compared, so 99.996 entered against 100.00 gives Matches;
// 100.01 gives Exceeds and 99.99 gives Differs.
PaymentCheck provjeriIznosNaplate(double iznosRacuna, double upisaniIznos)
{
    const double upisano = core::roundToEvenCent(upisaniIznos);
    const double racun = core::roundToEvenCent(iznosRacuna);
    if (upisano > racun)
        return PaymentCheck::Exceeds;
    return upisano == racun ? PaymentCheck::Matches : PaymentCheck::Differs;
}

} // namespace velto::ledgers
