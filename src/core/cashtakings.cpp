#include "core/cashtakings.h"

#include "core/firstlastnumbers.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "core/receiptcents.h"
#include "core/postingerror.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::core {

namespace {

const QString takingsDescription = QStringLiteral("promet u gotovini");

// The collections with their invoices, and those of a date on retail
// invoices of the year.
const QString collectionsWithInvoices =
    QString::fromUtf8(" FROM NAPLATA N JOIN RACUNI R ON R.SKLADISTE = N.\"Skladište\" AND R.IRA = N.IRA "
                      "AND R.GODINA = N.Godina AND R.\"BROJ RACUNA\" = N.\"Broj računa\"");
const QString retailOfTheDay = QStringLiteral(" WHERE N.Datum = ? AND R.GODINA = ? AND R.\"UVJET PRODAJE\" = 1");
// The kinds of payment the takings are made of.
const QString takingsKinds = QString::fromUtf8(" AND N.Tip IN ('gotovina', 'ček', 'kartica')");

} // namespace

QString upitOsnoviceNaplata()
{
    // Each invoice once, with what the day's takings paid of it, then its
    // lines' base and total in the cents the receipt shows at each rate, in
    // one walk along their key. An invoice whose lines give no base has no
    // tax to split off: its takings count whole.
    const QString placeno = QStringLiteral("(SELECT R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\" AS BROJ, "
                                           "SUM(N.Iznos) AS NAPLACENO")
        + collectionsWithInvoices + retailOfTheDay + takingsKinds
        + QStringLiteral(" GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\") P"
                         " LEFT JOIN STAVKE_RACUNA L ON L.SKLADISTE = P.SKLADISTE AND L.IRA = P.IRA"
                         " AND L.GODINA = P.GODINA AND L.BROJ_RACUNA = P.BROJ");
    return QStringLiteral("SELECT SUM(CASE WHEN COALESCE(Q.OSNOVICA, 0) = 0 OR COALESCE(Q.UKUPNO, 0) = 0 "
                          "THEN Q.NAPLACENO ELSE Q.NAPLACENO * Q.OSNOVICA / Q.UKUPNO END) FROM ("
                          "SELECT C.NAPLACENO, SUM(C.OSNOVICA) AS OSNOVICA, SUM(C.UKUPNO) AS UKUPNO FROM (")
        + centiRacunaPoStopama(QStringLiteral("P.SKLADISTE, P.IRA, P.GODINA, P.BROJ, P.NAPLACENO"), placeno)
        + QStringLiteral(") C GROUP BY C.SKLADISTE, C.IRA, C.GODINA, C.BROJ, C.NAPLACENO) Q");
}

QString upitNaplataPoVrsti()
{
    return QStringLiteral("SELECT N.Tip, SUM(N.Iznos)") + collectionsWithInvoices + retailOfTheDay + takingsKinds
        + QStringLiteral(" GROUP BY N.Tip");
}

void KnjiziGotovinskiPrometUKpi(db::Database &db, const QDate &datum, int godina, const QString &formatBrojeva)
{
    postingStep(cashTakingsStep, [&] {
        if (db.scalar(QStringLiteral("SELECT OZNAKA_NA_RACUNU FROM PODACI_FIRME")).toString() != u"R-2")
            return;
        db::checkDate(QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), QStringLiteral("NADNEVAK PRIMITKA / IZDATKA"),
            datum);
        const QString dan = db::isoDate(datum);
        // The row is replaced whole: a caller without a transaction of its
        // own does not lose the date's row to a failed insert.
        db::Transaction transaction(db);

        // The base in the takings: each invoice's lines once, weighed by the
        // share of it the date's takings paid, so that one paid in parts or
        // cancelled on the day weighs no more than what it took.
        QSqlQuery base = db.exec(upitOsnoviceNaplata(), {dan, godina});
        base.next();
        const double osnovica = base.value(0).toDouble();

        double gotovina = 0, cek = 0, kartica = 0;
        QSqlQuery kinds = db.exec(upitNaplataPoVrsti(), {dan, godina});
        while (kinds.next()) {
            const QString tip = kinds.value(0).toString();
            double &sum = tip == u"gotovina" ? gotovina : tip == u"kartica" ? kartica : cek;
            sum = kinds.value(1).toDouble();
        }

        const QString ofTheDate = QString::fromUtf8(" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ? "
                                                    "AND \"NADNEVAK PRIMITKA / IZDATKA\" = ? AND \"OPIS ISPRAVA\" = ?");
        const QVariantList dateKey{godina, dan, takingsDescription};
        const QVariant kept = db.scalar(QStringLiteral("SELECT MIN(\"REDNI BROJ\")") + ofTheDate, dateKey);
        const int redniBroj = kept.isNull() ? ZadnjiBrojDokumenta(db, 0, godina, QStringLiteral("KPI")) + 1
                                            : kept.toInt();
        db.exec(QStringLiteral("DELETE") + ofTheDate, dateKey);
        if (round2(gotovina) == 0 && round2(cek) == 0 && round2(kartica) == 0) {
            transaction.commit();
            return;
        }

        const double primici = gotovina + cek + kartica;
        const double bezPoreza = asFormatted(osnovica, formatBrojeva);
        db.exec(QString::fromUtf8("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", "
                                  "\"NADNEVAK PRIMITKA / IZDATKA\", \"BROJ TEMELJNICE\", \"OPIS ISPRAVA\", "
                                  "\"PRIMICI U GOTOVINI\", \"PRIMICI NA ZIRO RACUN\", \"PRIMICI U NARAVI\", "
                                  "\"PDV U PRIMICIMA\", \"UKUPNI PRIMICI\", \"IZDACI U GOTOVINI\", "
                                  "\"IZDACI PUTEM ZIRO RACUNA\", \"IZDACI U NARAVI\", \"PDV U IZDACIMA\", "
                                  "\"IZDACI IZ CL 19\", \"UKUPNO DOPUSTENI IZDACI\", TIP_UPISA) "
                                  "VALUES (?, ?, ?, '-', ?, ?, 0, 0, ?, ?, 0, 0, 0, 0, 0, 0, 1)"),
                {godina, redniBroj, dan, takingsDescription, asFormatted(primici, formatBrojeva), primici - bezPoreza,
                 bezPoreza});
        transaction.commit();
    });
}

void KnjiziSveGotovinskePrometeUKpi(db::Database &db, int godina, const QString &formatBrojeva)
{
    db::Transaction transaction(db);
    QList<QDate> dates;
    // The dates that keep a takings row too: one whose collections are all
    // gone since loses it.
    QSqlQuery collected = db.exec(QStringLiteral("SELECT N.Datum") + collectionsWithInvoices
            + QStringLiteral(" WHERE R.GODINA = ? AND R.\"UVJET PRODAJE\" = 1"
                             " UNION SELECT \"NADNEVAK PRIMITKA / IZDATKA\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"
                             " WHERE GODINA = ? AND \"OPIS ISPRAVA\" = ? ORDER BY 1"),
        { godina, godina, takingsDescription });
    while (collected.next())
        dates << db::dateFromIso(collected.value(0));
    for (const QDate &datum : dates)
        KnjiziGotovinskiPrometUKpi(db, datum, godina, formatBrojeva);
    transaction.commit();
}

} // namespace velto::core
