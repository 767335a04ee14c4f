/*
 * Builds the SQL text for finding and counting articles and for their last prices and supplier,
 * and runs part of it. The functions that return a QString never touch the database: whoever
 * executes their text must bind the values in the order of its question marks. The search, the
 * count and the lot readers execute their statements themselves, and upitiArtikala pairs statement
 * texts with sample values.
 */
#include "stock/articles/articlelookups.h"

#include "db/croatian.h"
#include "db/database.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articles.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

// Barkod leaves the switch and takes the final return, so a value outside the enum would also give
// BARKOD.
QString stupac(StupacArtikla s)
{
    switch (s) {
    case StupacArtikla::Naziv:
        return QStringLiteral("NAZIV");
    case StupacArtikla::Opis:
        return QStringLiteral("OPIS");
    case StupacArtikla::Barkod:
        break;
    }
    return QStringLiteral("BARKOD");
}

} // namespace

QString upitArtiklaPo(StupacArtikla s)
{
    // The column and the placeholder go through the same key function, so both sides of the
    // comparison have the same form. For Barkod the text ends in AND BARKOD IS NOT NULL AND BARKOD
    // <> ''; for Naziv nothing is added.
    const QString naziv = stupac(s);
    QString sql = QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE %1 = %2")
                      .arg(db::croatianKey(naziv), db::croatianKey(QStringLiteral("?")));
    // The code's and barcode's unique indexes hold only rows that have
    // one; the engine walks them only when the statement says so too.
    if (s != StupacArtikla::Naziv)
        sql += QStringLiteral(" AND %1 IS NOT NULL AND %1 <> ''").arg(naziv);
    return sql;
}

QVariant nadjiArtikal(db::Database &db, StupacArtikla s, const QString &tekst)
{
    // The statement for Naziv does not exclude empty names, so without this return an empty text
    // could match one.
    if (tekst.isEmpty())
        return {};
    return db.scalar(upitArtiklaPo(s), {tekst});
}

QString upitBrojaArtikala(bool grupe)
{
    return grupe ? QStringLiteral("SELECT Count(SIFRA) AS IZABRANO FROM ARTIKLI WHERE GRUPA_A = ?")
                 : QStringLiteral("SELECT Count(SIFRA) AS IZABRANO FROM ARTIKLI");
}

qlonglong brojArtikala(db::Database &db, const QVariant &grupa)
{
    // The flag must agree with the values bound: one for true, none for false. A valid QVariant
    // holding NULL still takes the group branch and counts 0, as = NULL matches no row.
    if (!grupa.isValid())
        return db.scalar(upitBrojaArtikala(false)).toLongLong();
    return db.scalar(upitBrojaArtikala(true), {grupa}).toLongLong();
}

QString upitZadnjeNabave()
{
    // A lot of quantity NULL holds nothing, like one of quantity 0.
    return QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                          "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                          "ORDER BY COALESCE(KOLICINA, 0) <> 0 DESC, BROJ_PRIMKE DESC LIMIT 1");
}

QString upitZadnjegDobavljaca()
{
    // MAX gives one row even without lines, but its NULL number joins to nothing, so the result is
    // then empty. Warehouse and year are bound twice, for the lines and for the note.
    return QStringLiteral("SELECT P.NAZIV, S.BROJ FROM "
                          "(SELECT MAX(BROJ_PRIMKE) AS BROJ FROM STAVKE_PRIMKI "
                          " WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA = ? AND TIP_STAVKE = 'ART') S "
                          "JOIN PRIMKE K ON K.SKLADISTE = ? AND K.GODINA = ? AND K.\"BROJ PRIMKE\" = S.BROJ "
                          "JOIN PARTNERI P ON P.SIFRA = K.\"SIFRA DOBAVLJACA\"");
}

QList<UpitArtikala> upitiArtikala()
{
    const QString tekst = QStringLiteral("Šećer");
    QList<UpitArtikala> upiti{
        {QStringLiteral("po nazivu"), upitArtiklaPo(StupacArtikla::Naziv), {tekst}},
        {QStringLiteral("po šifri"), upitArtiklaPo(StupacArtikla::Opis), {tekst}},
        {QStringLiteral("po barkodu"), upitArtiklaPo(StupacArtikla::Barkod), {QStringLiteral("3850104001234")}},
        {QStringLiteral("broj artikala grupe"), upitBrojaArtikala(true), {1}},
        {QStringLiteral("zadnja nabava"), upitZadnjeNabave(), {1, 2026, 1}},
        {QStringLiteral("zadnji dobavljač"), upitZadnjegDobavljaca(), {1, 2026, 1, 1, 2026}},
    };
    // The lists, all articles and one group's, in every naming.
    for (const char *prikaz : {"po nazivu", "po nazivu i šifri", "po šifri i nazivu"}) {
        // Each pass adds two lists, the whole one and one group's; only the first is marked as
        // reading every row.
        ProgramState s;
        postaviPrikazArtikala(QString::fromUtf8(prikaz), s);
        upiti.append({QStringLiteral("popis ") + QString::fromUtf8(prikaz),
                      upitArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored), {}, true});
        upiti.append({QStringLiteral("popis grupe ") + QString::fromUtf8(prikaz),
                      upitArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, QStringLiteral("GRUPA_A = ?")),
                      {1}});
    }
    return upiti;
}

QString upitGrupaArtikala()
{
    return QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"));
}

QList<LotArtikla> lotoviArtiklaSaZalihom(db::Database &db, int skladiste, int godina, int artikal, bool svi)
{
    // For quantities 3, 0, NULL and -1, svi returns all four lots flagged true, false, false,
    // true; otherwise only the first and last, as the condition also drops NULL.
    QSqlQuery q = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA <> 0 FROM NABAVE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? AND SIFRA_ARTIKLA = ?%1 ORDER BY BROJ_PRIMKE")
                              .arg(svi ? QString() : QStringLiteral(" AND KOLICINA <> 0")),
        { skladiste, godina, artikal });
    QList<LotArtikla> lots;
    while (q.next())
        lots << LotArtikla { q.value(0).toInt(), q.value(1).toBool() };
    return lots;
}

QList<int> lotoviArtikla(db::Database &db, int skladiste, int godina, int artikal, bool svi)
{
    QList<int> lots;
    for (const LotArtikla &lot : lotoviArtiklaSaZalihom(db, skladiste, godina, artikal, svi))
        lots << lot.broj;
    return lots;
}

} // namespace velto::stock
