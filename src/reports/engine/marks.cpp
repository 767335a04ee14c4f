/*
 * Turns a mark of a query's text into an SQL IN condition, over a list's own statement or the
 * codes stored in OZNAKE_ISPISA, and appends the bound values in the order of their question
 * marks.
 */
#include "reports/engine/marks.h"

#include "db/error.h"

#include <QRegularExpression>

namespace velto::reports {

QString oznaceno(const QString &mark, const Oznacene &oznake, QVariantList &values)
{
    const qsizetype colon = mark.indexOf(u':');
    const QString tablica = mark.left(colon).trimmed();
    const QString izraz = colon < 0 ? QString() : mark.mid(colon + 1).trimmed();
    static const QRegularExpression word(QStringLiteral("^\\w+$"));
    // Only word characters pass, since tablica is put between quotes in the SQL below; without a
    // colon izraz is empty and this throws.
    if (!word.match(tablica).hasMatch() || izraz.isEmpty())
        throw Error(QStringLiteral("Oznaka {oznake: u upitu izvještaja nema tablice i izraza."));
    const auto svi = oznake.svi.constFind(tablica);
    if (svi != oznake.svi.cend()) {
        // Every row of the list: its statement, read where the marks would be.
        values += svi->values;
        return QStringLiteral("%1 IN (%2)").arg(izraz, svi->sql);
    }
    values << oznake.sifra;
    return QStringLiteral("%1 IN (SELECT O.SIFRA FROM OZNAKE_ISPISA O "
                          "WHERE O.Multiuser_sifra = CAST(? AS INTEGER) AND O.TABLICA = '%2')")
        .arg(izraz, tablica);
}

} // namespace velto::reports
