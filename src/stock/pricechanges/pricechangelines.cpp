#include "stock/pricechanges/pricechangelines.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "core/retailprice.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

// Lines under no number would belong to no document.
void requireDocumentNumber(const PriceChangeDraft &draft)
{
    if (draft.broj <= 0)
        throw Error(QStringLiteral("Nije ispravno upisan broj !"));
}

const QString priceChangeLineColumns = QStringLiteral(
    "INSERT INTO STAVKE_IZMJENA_CIJENA_PRIVREMENO (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL, "
    "KOLICINA, STARA_CIJENA, NOVA_CIJENA, Multiuser_sifra) ");

// The lot N has no line of the document yet: the columns of the temporary
// table's unique key. Values: multiuser code, number.
const QString notEntered = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO P WHERE P.Multiuser_sifra = ? "
    "AND P.SKLADISTE = N.SKLADISTE AND P.GODINA = N.GODINA AND P.BROJ_IZMJENE_CIJENA = ? "
    "AND P.BROJ_PRIMKE = N.BROJ_PRIMKE AND P.ARTIKAL = N.SIFRA_ARTIKLA)");

// One line for every lot of the warehouse and year with goods on hand that
// `from` (joined to NABAVE N and ARTIKLI A, further conditions after WHERE
// as `where`) admits, at the new price `nova`; lots already entered are
// passed over. Values of `nova` come first, those of `where` after the
// warehouse and year. A value in the selected columns is cast, as a server
// cannot tell its type from an INSERT's SELECT.
int insertLots(db::Database &db, const PriceChangeDraft &draft, const QString &nova, const QVariantList &novaValues,
    const QString &from = {}, const QString &where = {}, const QVariantList &whereValues = {})
{
    requireDocumentNumber(draft);
    QVariantList values { draft.broj };
    values << novaValues << draft.multiuser << draft.skladiste << draft.godina << whereValues << draft.multiuser
           << draft.broj;
    return db
        .exec(priceChangeLineColumns
                + QStringLiteral("SELECT N.SKLADISTE, N.GODINA, CAST(? AS INTEGER), N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, "
                                 "N.KOLICINA, N.\"VELEPRODAJNA CIJENA\", %1, CAST(? AS INTEGER) FROM NABAVE N "
                                 "JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA %2 "
                                 "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.KOLICINA <> 0 %3")
                      .arg(nova, from, where)
                + notEntered,
            values)
        .numRowsAffected();
}

} // namespace

int NoviBrojIzmjeneCijena(db::Database &db, int skladiste, int godina)
{
    return core::NoviBroj(db, core::Dokument::IzmjenaCijena, skladiste, godina);
}

bool postojiIzmjenaCijena(db::Database &db, int skladiste, int godina, int broj)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_IZMJENE_CIJENA = ?"),
            { skladiste, godina, broj })
        .isValid();
}

int brojStavakaIzmjene(db::Database &db, int skladiste, int godina, int multiuser)
{
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ? "
                               "AND SKLADISTE = ? AND GODINA = ?"),
            { multiuser, skladiste, godina })
        .toInt();
}

int dodajNaNabavnuCijenu(db::Database &db, const PriceChangeDraft &draft)
{
    return insertLots(db, draft, QStringLiteral("N.\"NABAVNA CIJENA\""), {});
}

int dodajZaokruzeniMpc(db::Database &db, const PriceChangeDraft &draft)
{
    // The cents of the retail price are rounded here, one rule for every
    // engine; the lots are read and written in one transaction. The retail
    // price carries the lot's retail margin, as the till charges it, so a
    // price already in whole cents keeps what the till charges.
    db::Transaction transaction(db);
    QSqlQuery lots = db.select(QStringLiteral("SELECT N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, N.\"VELEPRODAJNA CIJENA\", "
                                              "N.MALOPRODAJNA_MARZA, G.STOPA FROM NABAVE N "
                                              "JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
                                              "JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                              "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.KOLICINA <> 0"),
        { draft.skladiste, draft.godina });
    struct Lot
    {
        int brojPrimke;
        int artikal;
        double nova;
    };
    QList<Lot> rounded;
    while (lots.next()) {
        const double marza = lots.value(3).toDouble();
        const double stopa = lots.value(4).toDouble();
        const double mpc = core::roundToEvenCent(
            core::maloprodajnaCijenaNezaokruzena(lots.value(2).toDouble(), marza, stopa));
        rounded << Lot { lots.value(0).toInt(), lots.value(1).toInt(),
            core::veleprodajnaCijenaZaMaloprodajnu(mpc, marza, stopa) };
    }
    int added = 0;
    for (const Lot &lot : rounded)
        added += insertLots(db, draft, QStringLiteral("CAST(? AS DOUBLE PRECISION)"), { lot.nova }, {},
            QStringLiteral("AND N.BROJ_PRIMKE = ? AND N.SIFRA_ARTIKLA = ?"), { lot.brojPrimke, lot.artikal });
    transaction.commit();
    return added;
}

int dodajUPostotku(
    db::Database &db, const PriceChangeDraft &draft, const QList<int> &artikli, double postotak, bool odNabavne)
{
    core::checkTypedNumber(postotak, QStringLiteral("Postotak"));
    // The marks and the statement that reads them in one transaction, so
    // that another user's marking cannot come between.
    db::Transaction transaction(db);
    db.exec(QStringLiteral("UPDATE ARTIKLI SET IZABRAN = ? WHERE IZABRAN <> ?"), { db::No, db::No });
    for (const int artikal : artikli)
        db.exec(QStringLiteral("UPDATE ARTIKLI SET IZABRAN = ? WHERE SIFRA = ?"), { db::Yes, artikal });
    const QString base = odNabavne ? QStringLiteral("N.\"NABAVNA CIJENA\"") : QStringLiteral("N.\"VELEPRODAJNA CIJENA\"");
    const int added = insertLots(db, draft, QStringLiteral("%1 + %1 * ? / 100").arg(base), { postotak }, {},
        QStringLiteral("AND A.IZABRAN <> 0"));
    transaction.commit();
    return added;
}

QList<ArticleOnStock> artikliNaZalihi(db::Database &db, ArticleFilter filter, int grupa)
{
    QString sql = QStringLiteral("SELECT A.SIFRA, A.NAZIV FROM ARTIKLI A WHERE A.SIFRA IN "
                                 "(SELECT N.SIFRA_ARTIKLA FROM NABAVE N WHERE N.KOLICINA <> 0)");
    QVariantList values;
    if (filter != ArticleFilter::None) {
        sql += filter == ArticleFilter::TaxGroup ? QStringLiteral(" AND A.GRUPA_P = ?") : QStringLiteral(" AND A.GRUPA_A = ?");
        values << grupa;
    }
    QSqlQuery q = db.exec(
        db::withCroatianKeys(sql + QStringLiteral(" ORDER BY ") + db::croatianOrder(QStringLiteral("A.NAZIV"))),
        values);
    QList<ArticleOnStock> articles;
    while (q.next())
        articles << ArticleOnStock { q.value(0).toInt(), q.value(1).toString() };
    return articles;
}

void upisiStavkuIzmjene(db::Database &db, const PriceChangeDraft &draft, int brojPrimke, int artikal,
    double staraCijena, double novaCijena)
{
    requireDocumentNumber(draft);
    db::Transaction transaction(db);
    const QVariant kolicina = db.scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                       "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { draft.skladiste, draft.godina, brojPrimke, artikal });
    if (!kolicina.isValid())
        throw Error(QStringLiteral("Artikal nema zalihu po izabranoj primci."));
    if (db.scalar(QStringLiteral("SELECT 1 FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                 "AND SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ? AND BROJ_PRIMKE = ? "
                                 "AND ARTIKAL = ?"),
            { draft.multiuser, draft.skladiste, draft.godina, draft.broj, brojPrimke, artikal })
            .isValid())
        throw Error(QStringLiteral("Ova stavka je već upisana."));
    db.exec(priceChangeLineColumns + QStringLiteral("VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { draft.skladiste, draft.godina, draft.broj, brojPrimke, artikal, kolicina.toDouble(), staraCijena, novaCijena,
            draft.multiuser });
    transaction.commit();
}

void obrisiStavkuIzmjene(db::Database &db, const PriceChangeDraft &draft, int brojPrimke, int artikal)
{
    db.exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                           "AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ? AND BROJ_PRIMKE = ? AND ARTIKAL = ?"),
        { draft.multiuser, draft.skladiste, draft.godina, draft.broj, brojPrimke, artikal });
}

} // namespace velto::stock
