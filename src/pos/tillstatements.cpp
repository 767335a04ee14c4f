/*
 * Builds the SQL text with which the till reads lots from NABAVE and its own lines from
 * STAVKE_RACUNA_PRIVREMENO; nothing is run here. The placeholders are positional, so the order of
 * the question marks must stay in step with the values the callers bind. upitiBlagajne pairs the
 * statements with sample values, so a changed placeholder has to be followed there too.
 */
#include "pos/tillstatements.h"

#include "pos/tilllines.h"

namespace velto::pos {

QString upitNabavaArtikla(LotsOfArticle which)
{
    QString condition;
    QString order = QStringLiteral(" ORDER BY BROJ_PRIMKE");
    // The added conditions come after the three fixed ones, so warehouse, year and article keep
    // places 1 to 3 and the lot of Chosen is the fourth. FirstHeld ends in "AND KOLICINA > 0 ORDER
    // BY BROJ_PRIMKE LIMIT 1".
    switch (which) {
    case LotsOfArticle::All:
        break;
    case LotsOfArticle::Chosen:
        condition = QStringLiteral(" AND BROJ_PRIMKE = ?");
        break;
    case LotsOfArticle::FirstAny:
        order += QStringLiteral(" LIMIT 1");
        break;
    case LotsOfArticle::FirstHeld:
        condition = QStringLiteral(" AND KOLICINA > 0");
        order += QStringLiteral(" LIMIT 1");
        break;
    case LotsOfArticle::Latest:
        // Replaces the ascending order instead of adding to it; the highest note has to come first
        // for LIMIT 1 to keep it.
        order = QStringLiteral(" ORDER BY BROJ_PRIMKE DESC LIMIT 1");
        break;
    }
    return QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                          "AND GODINA = ? AND SIFRA_ARTIKLA = ?")
        + condition + order;
}

QString uvjetStavkeArtikla()
{
    // The code cast, so that the statement stays compiled (see the header).
    return QStringLiteral("Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND SIFRA = CAST(? AS INTEGER) "
                          "AND BROJ_PRIMKE = ?");
}

QString upitStavkeArtikla()
{
    return QStringLiteral("SELECT KOLICINA FROM STAVKE_RACUNA_PRIVREMENO WHERE ") + uvjetStavkeArtikla();
}

QString upitKolicineNaLotovima()
{
    // The warehouse and year stand in the join, ahead of the till's code. SUM over no rows is
    // NULL, which COALESCE turns into 0.
    return QStringLiteral("SELECT COALESCE(SUM(S.KOLICINA), 0) FROM STAVKE_RACUNA_PRIVREMENO S "
                          "INNER JOIN NABAVE N ON N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = S.BROJ_PRIMKE "
                          "AND N.SIFRA_ARTIKLA = S.SIFRA "
                          "WHERE S.Multiuser_sifra = ? AND S.TIP_STAVKE = 'ART' AND S.SIFRA = CAST(? AS INTEGER)");
}

QString upitSljedecegRbr()
{
    return QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) + 1 FROM STAVKE_RACUNA_PRIVREMENO "
                          "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ?");
}

QString upitStavkeRacuna()
{
    return QStringLiteral("SELECT RBR_STAVKE, IRA, BROJ_RACUNA, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                          "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? AND TIP_STAVKE = ? "
                          "AND SIFRA = CAST(? AS INTEGER) AND BROJ_PRIMKE = ?");
}

QList<stock::UpitArtikala> upitiBlagajne()
{
    // Warehouse, year and article; Chosen appends its lot as the fourth value.
    const QVariantList article { 1, 2026, 1 };
    QList<stock::UpitArtikala> upiti {
        { QStringLiteral("nabave artikla"), upitNabavaArtikla(LotsOfArticle::All), article },
        { QStringLiteral("izabrana nabava"), upitNabavaArtikla(LotsOfArticle::Chosen), article + QVariantList { 1 } },
        { QStringLiteral("prva nabava"), upitNabavaArtikla(LotsOfArticle::FirstAny), article },
        { QStringLiteral("prva nabava sa zalihom"), upitNabavaArtikla(LotsOfArticle::FirstHeld), article },
        { QStringLiteral("zadnja nabava"), upitNabavaArtikla(LotsOfArticle::Latest), article },
        { QStringLiteral("stavka artikla"), upitStavkeArtikla(), { 1, 1, 1 } },
        { QStringLiteral("količina na nabavama"), upitKolicineNaLotovima(), { 1, 2026, 1, 1 } },
        { QStringLiteral("sljedeći redni broj"), upitSljedecegRbr(), { 1, 1, 2026 } },
        { QStringLiteral("stavka računa"), upitStavkeRacuna(), { 1, 1, 2026, QStringLiteral("ART"), 1, 1 } },
        { QStringLiteral("stavke blagajne"), lineListSql(), lineListValues(1) },
    };
    return upiti;
}

} // namespace velto::pos
