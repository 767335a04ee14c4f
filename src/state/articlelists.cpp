/*
 * Builds the paged article and receiving note lists from a naming, that is, its column text and
 * its order text. Two parsers, stupciRasporeda and sastavTeksta, recognize the usual shapes of
 * those texts and return none for others; poljaPopisa uses them to narrow the columns, and
 * popisArtikala joins the result with the condition and the sort keys.
 */
#include "state/articlelists.h"

#include "db/croatian.h"

#include <QRegularExpression>

namespace velto {

std::optional<QStringList> stupciRasporeda(const QString &raspored)
{
    static const QRegularExpression dio(
        QStringLiteral("CROATIAN_KEY\\((?:COALESCE\\((\\w+), ''\\)|(\\w+))\\)(?:, |$)"));
    QStringList stupci;
    qsizetype procitano = 0;
    for (QRegularExpressionMatchIterator it = dio.globalMatch(raspored); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // globalMatch skips text it cannot match, so a gap before a match means the order holds
        // something else: "SIFRA, CROATIAN_KEY(NAZIV)" first matches at 7, not 0, and gives none.
        if (m.capturedStart() != procitano)
            return std::nullopt;
        procitano = m.capturedEnd();
        stupci << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    // Catches what follows the last key: in "CROATIAN_KEY(NAZIV), SIFRA" the match ends at 21 of
    // 26 characters.
    if (procitano == 0 || procitano != raspored.size())
        return std::nullopt;
    return stupci;
}

std::optional<SastavTeksta> sastavTeksta(const QString &polja, const QString &raspored)
{
    // "..., NAZIV AS NAZIV1", "..., NAZIV || ' - ' || COALESCE(OPIS, '') AS
    // NAZIV1" and the like (IFNULL in a state saved by an earlier version).
    static const QRegularExpression tekst(
        QStringLiteral("(?:^|, )(?:(?:COALESCE|IFNULL)\\((\\w+), ''\\)|(\\w+))"
                       "(?: \\|\\| ' - ' \\|\\| (?:(?:COALESCE|IFNULL)\\((\\w+), ''\\)|(\\w+)))? AS NAZIV1$"));
    const QRegularExpressionMatch m = tekst.match(polja);
    const std::optional<QStringList> stupci = stupciRasporeda(raspored);
    if (!m.hasMatch() || !stupci)
        return std::nullopt;
    SastavTeksta sastav;
    // Only one group of each pair can match, the wrapped column or the bare one; the other is
    // empty.
    sastav.prvi = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    sastav.drugi = m.captured(3).isEmpty() ? m.captured(4) : m.captured(3);
    if (stupci->first() != sastav.prvi)
        return std::nullopt;
    // True only when the trailing column is the second sort key: a text of NAZIV and OPIS ordered
    // by NAZIV alone leaves it false.
    sastav.drugiPoredan = !sastav.drugi.isEmpty() && stupci->size() > 1 && stupci->at(1) == sastav.drugi;
    return sastav;
}

QString poljaPopisa(const QString &polja, const QString &raspored)
{
    // A naming reads the whole row ("*, ") and then its own columns; the
    // whole row gives way to SIFRA and the columns the list is ordered and
    // searched by that the naming's own do not name already.
    static const QString cijeliRed = QStringLiteral("*, ");
    if (!polja.startsWith(cijeliRed))
        return polja;
    const QString vlastita = polja.mid(cijeliRed.size());
    // For "*, NAZIV || ' - ' || OPIS AS NAZIV1" ordered by NAZIV, this gathers SIFRA, NAZIV,
    // NAZIV, OPIS; the loop drops the repeat and puts SIFRA, NAZIV, OPIS before the naming's own
    // columns.
    QStringList stupci{QStringLiteral("SIFRA")};
    stupci << stupciRasporeda(raspored).value_or(QStringList());
    if (const std::optional<SastavTeksta> sastav = sastavTeksta(polja, raspored))
        stupci << sastav->prvi << sastav->drugi;
    QStringList potrebni;
    for (const QString &stupac : std::as_const(stupci)) {
        // A column counts as named only when it stands alone between separators; inside an
        // expression or before AS it does not, and is added.
        const QRegularExpression imenovan(QStringLiteral("(?:^|, )%1(?:, |$)").arg(stupac));
        if (!stupac.isEmpty() && !potrebni.contains(stupac) && !imenovan.match(vlastita).hasMatch())
            potrebni << stupac;
    }
    return potrebni.join(QStringLiteral(", ")) + QStringLiteral(", ") + vlastita;
}

namespace {

// The placeholders come out as group, warehouse, year, and the caller's values must match those
// asked for. With no group and Any the condition is empty.
QString uvjetPopisa(bool grupa, ArticleLots lots)
{
    QStringList uvjeti;
    if (grupa)
        uvjeti << QStringLiteral("GRUPA_A = ?");
    // EXISTS keeps an article with several lots to one row, which a join would repeat.
    if (lots != ArticleLots::Any)
        uvjeti << QStringLiteral("EXISTS (SELECT 1 FROM NABAVE WHERE NABAVE.SKLADISTE = ? AND NABAVE.GODINA = ? "
                                 "AND NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA%1)")
                      .arg(lots == ArticleLots::InStock ? QStringLiteral(" AND NABAVE.KOLICINA <> 0") : QString());
    return uvjeti.join(QStringLiteral(" AND "));
}

} // namespace

kit::PagedList popisArtikala(
    const QString &polja, const QString &raspored, bool grupa, ArticleLots lots, const QVariantList &vrijednosti)
{
    // Splits only at commas followed by another key, so the comma inside COALESCE(OPIS, '') stays
    // within its key.
    static const QRegularExpression izmedjuKljuceva(QStringLiteral(",\\s*(?=CROATIAN_KEY\\()"));
    return { db::withCroatianKeys(poljaPopisa(polja, raspored)), QStringLiteral("ARTIKLI"), uvjetPopisa(grupa, lots),
        vrijednosti, raspored.split(izmedjuKljuceva) };
}

kit::PagedList popisPrimkiSaZalihom(bool artikal, const QVariantList &vrijednosti)
{
    // A warehouse's notes hold many lots each: the list steps from note to
    // note along the key rather than reading every lot.
    kit::PagedList list { QStringLiteral("BROJ_PRIMKE"), QStringLiteral("NABAVE"),
        QStringLiteral("SKLADISTE = ? AND GODINA = ?%1 AND KOLICINA <> 0")
            .arg(artikal ? QStringLiteral(" AND SIFRA_ARTIKLA = ?") : QString()),
        vrijednosti, { QStringLiteral("BROJ_PRIMKE") } };
    list.distinctNumbers = true;
    return list;
}

kit::PagedList popisNazivaArtikala()
{
    // No group and Any leave no placeholders, hence the empty values.
    return popisArtikala(QStringLiteral("SIFRA, NAZIV"), QStringLiteral("CROATIAN_KEY(NAZIV)"), false, ArticleLots::Any, {});
}

} // namespace velto
