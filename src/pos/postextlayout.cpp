/*
 * Supplies the formatting and the line buffer for the POS reports. The free functions shape single
 * columns, while PosText collects whole lines, converting those passed to text() and leaving those
 * passed to plain() alone. A report adds its lines in printing order and calls finished() last,
 * which appends the paper feed and returns them.
 */
#include "pos/postextlayout.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "pos/posletters.h"

#include <QSqlQuery>

namespace velto::pos {

PosPeriod PosPeriod::of(const QDate &od, const QDate &doDana)
{
    return { od, doDana, core::formatDate(od), core::formatDate(doDana) };
}

QString PosPeriod::firstIso() const
{
    return db::isoDate(od);
}

QString PosPeriod::afterLastIso() const
{
    // An exclusive bound: for a last day of 31 March it is 1 April, so a sale at 23:59 on the 31st
    // is still inside.
    return db::isoDate(doDana.addDays(1));
}

QString posAmount(double value)
{
    return core::formatNumber(value, QStringLiteral("0.00"));
}

QString posQuantity(double value)
{
    // 1.5 becomes 1,50 and 0.125 becomes 0,125.
    return core::formatNumber(value, QStringLiteral("0.00#"));
}

QString rightAligned(const QString &text, int width)
{
    // Only pads: a text wider than the column keeps all its characters.
    return text.rightJustified(width, u' ');
}

QString cutPadded(const QString &text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

QString labelledAmount(const QString &label, double value)
{
    const QString iznos = posAmount(value);
    // With the amount 12,50 the room is 35 columns. A label of 34 characters fits with one blank;
    // one of 35 is cut to 34, which again leaves that blank.
    const qsizetype room = posReportWidth - iznos.size();
    if (label.size() < room)
        return label + rightAligned(iznos, int(posReportWidth - label.size()));
    return label.left(std::max<qsizetype>(room - 1, 0)) + u' ' + iznos;
}

void PosText::text(const QString &line)
{
    m_lines << PripremiTekstZaPos(line, m_settings.codePage);
}

void PosText::plain(const QString &line)
{
    m_lines << line;
}

QStringList PosText::finished()
{
    // The feed lines are added to the buffer itself, so a second call would add them again. A
    // count of zero or less adds none.
    for (int i = 0; i < m_settings.lineFeedNumber; ++i)
        m_lines << QString();
    return m_lines;
}

namespace {

QString requiredCompanyField(const QVariant &value, const QString &what)
{
    // A null field converts to an empty text, so null and empty are refused alike.
    const QString text = value.toString();
    if (text.isEmpty())
        throw Error(QStringLiteral("Za ispis izvještaja nedostaje %1.").arg(what));
    return text;
}

} // namespace

void PosText::companyHeading(db::Database &db, const QString &title, const PosPeriod &period)
{
    QSqlQuery firma
        = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, OIB, \"MB/JMBG\", TELEFON FROM PODACI_FIRME"));
    if (!firma.next())
        throw Error(QStringLiteral("Podaci o firmi nisu upisani."));
    text(requiredCompanyField(firma.value(0), QStringLiteral("naziv firme")));
    text(requiredCompanyField(firma.value(1), QStringLiteral("adresa firme")));
    text(requiredCompanyField(firma.value(2), QStringLiteral("mjesto firme")));
    // Unlike the three fields above, these may be empty; the line then carries its label alone.
    text(QStringLiteral("OIB:") + firma.value(3).toString());
    text(QStringLiteral("MB:") + firma.value(4).toString());
    text(QStringLiteral("Tel.:") + firma.value(5).toString());
    plain(posStars);
    text(title);
    text(QStringLiteral("od ") + period.odTekst + QStringLiteral(" do ") + period.doTekst);
    plain(posStars);
}

} // namespace velto::pos
