/*
 * Keeps the register DONESENI_DOKUMENTI, which ties a sender's note to the company's note made
 * from it, so that one note is not brought in twice. senderOf gives the sender's identity for an
 * Origin, refuseTwice checks it before a note is posted, and recordOrigin stores it with the new
 * number afterwards.
 */
#include "exchange/packageorigins.h"

#include "db/database.h"
#include "db/error.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace velto::exchange::packages {

namespace {

// An OIB is its eleven digits: written with the country's "HR" before
// it, or with blanks, it is the same firm's.
QString oibDigits(const QString &oib)
{
    // The prefix is optional and its letter case does not matter; the digits are captured without
    // it.
    static const QRegularExpression shape(QStringLiteral("^(?:HR)?(\\d{11})$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString plain = oib.trimmed();
    // Blanks are dropped just for the test: "HR 12345678901" gives 12345678901, while a text of
    // another shape comes back trimmed but with its inner blanks.
    const QRegularExpressionMatch m = shape.match(QString(plain).remove(QLatin1Char(' ')));
    return m.hasMatch() ? m.captured(1) : plain;
}

// Whom a record names: the OIB before the sign, else the whole record.
QString senderKey(const QString &posiljatelj)
{
    // A record may be a bare OIB, an OIB followed by the sign and more text, or the sign and a
    // name. The first two reduce to the same digits; the third has nothing before the sign and is
    // compared whole.
    const QString oib = posiljatelj.section(QLatin1Char('|'), 0, 0);
    return oib.isEmpty() ? posiljatelj : oibDigits(oib);
}

} // namespace

QString senderOf(db::Database &package)
{
    QSqlQuery q = package.exec(QStringLiteral("SELECT OIB, NAZIV FROM PODACI_FIRME"));
    if (!q.next())
        return QStringLiteral("|");
    const QString oib = oibDigits(q.value(0).toString());
    // Without an OIB the leading sign marks the text as a name, so it cannot be mistaken for an
    // OIB.
    return oib.isEmpty() ? QLatin1Char('|') + q.value(1).toString().trimmed() : oib;
}

void refuseTwice(db::Database &company, const Origin &o)
{
    // The sender is not part of the condition, because the same firm may be recorded in different
    // forms; those are compared through senderKey below.
    QSqlQuery q = company.exec(
        QStringLiteral("SELECT POSILJATELJ, SKLADISTE, BROJ FROM DONESENI_DOKUMENTI WHERE VRSTA = ? AND "
                       "SKLADISTE_POSILJATELJA = ? AND GODINA = ? AND BROJ_POSILJATELJA = ?"),
        { o.vrsta, o.skladiste, o.godina, o.broj });
    bool found = false;
    // found is tested before q.next(), so the query stays on the matching row, whose values are
    // read next.
    while (!found && q.next())
        found = senderKey(q.value(0).toString()) == senderKey(o.posiljatelj);
    if (!found)
        return;
    // The stored spelling is needed for the DELETE below, as it may differ from o.posiljatelj.
    const QString posiljatelj = q.value(0).toString();
    const int skladiste = q.value(1).toInt();
    const int broj = q.value(2).toInt();
    const bool primke = o.vrsta == vrstaPrimka;
    // The record alone does not refuse: the company's note it points to must still exist.
    const bool stands = company.scalar(primke ? QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                                               "AND \"BROJ PRIMKE\" = ?")
                                              : QStringLiteral("SELECT 1 FROM OTPREMNICE WHERE SKLADISTE = ? AND "
                                                               "GODINA = ? AND BROJ_OTPREMNICE = ?"),
                                       { skladiste, o.godina, broj }).isValid();
    if (stands)
        throw Error(primke ? QStringLiteral("Primka %1 već je donesena kao primka %2.").arg(o.broj).arg(broj)
                           : QStringLiteral("Otpremnica %1 već je donesena kao otpremnica %2.").arg(o.broj).arg(broj));
    // The note made earlier is gone, so its record is removed and the sender's note may be brought
    // again under a new one.
    company.exec(QStringLiteral("DELETE FROM DONESENI_DOKUMENTI WHERE VRSTA = ? AND POSILJATELJ = ? AND "
                                "SKLADISTE_POSILJATELJA = ? AND GODINA = ? AND BROJ_POSILJATELJA = ?"),
                 { o.vrsta, posiljatelj, o.skladiste, o.godina, o.broj });
}

void recordOrigin(db::Database &company, const Origin &o, int skladiste, int broj)
{
    // The first five values identify the sender's note, the last two the company's; the year is
    // shared by both.
    company.exec(QStringLiteral("INSERT INTO DONESENI_DOKUMENTI (VRSTA, POSILJATELJ, SKLADISTE_POSILJATELJA, GODINA, "
                                "BROJ_POSILJATELJA, SKLADISTE, BROJ) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 { o.vrsta, o.posiljatelj, o.skladiste, o.godina, o.broj, skladiste, broj });
}

} // namespace velto::exchange::packages
