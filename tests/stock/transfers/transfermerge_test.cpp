#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/tradebook.h"
#include "stock/transfers/transfermerge.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace transfermerge {

constexpr int shop = 1;   // receives
constexpr int store = 2;  // a source
constexpr int depot = 3;  // another source, and a target of its own
constexpr int godina = 2026;
const QDate day(2026, 12, 17);

struct Goods
{
    int artikal;
    double kolicina;
    double marza = 20;
    int lot = 0; // the source lot
};

// Transfers posted as the automatic transfer posts them: the transfer and
// its book row in the source, its receiving note (type 2, no supplier)
// and the note's book row in the target.
class TransferMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Prodavaonica'), (?, 'Skladište'), "
                                 "(?, 'Depo')"),
            { shop, store, depot });
        for (const char *naziv : { "Sok", "Kruh" })
            articles << int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, ?)"),
                { QString::fromUtf8(naziv), test::pdv }));
    }

    db::Database &db() { return company.db(); }

    void bookRow(int skladiste, const char *tip, int broj, const QDate &datum, double in, double out)
    {
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QString::fromUtf8(tip);
        row.brojDokumenta = broj;
        row.datum = datum;
        row.opis = QStringLiteral("%1 %2").arg(row.tipDokumenta).arg(broj);
        row.nabavaVrijednost = in;
        row.prodajaVrijednost = out;
        stock::appendWholesaleRow(db(), row);
    }

    // Selling price 4 a unit without tax, purchase price 2.5.
    void transfer(int izvor, int cilj, int broj, int primka, const QList<Goods> &goods, const QDate &datum = day)
    {
        double value = 0;
        for (const Goods &g : goods)
            value += 4 * g.kolicina;
        const QString iso = datum.toString(Qt::ISODate);
        db().exec(QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                                 "ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM, RBR_TK) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { izvor, godina, broj, cilj, primka, iso, stock::NoviRbrKnjigeVeleprodaje(db(), izvor, godina) });
        bookRow(izvor, "MEĐUSKLADIŠNICA", broj, datum, 0, value);
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"DOKUMENT DOBAVLJACA\", "
                                 "RBR_TK, SkladisnaMetoda, TIP_PRIMKE) VALUES (?, ?, ?, ?, ?, ?, 'Prosječna cijena', 2)"),
            { cilj, godina, primka, iso, QStringLiteral("Međuskl.%1/%2").arg(broj).arg(izvor),
                stock::NoviRbrKnjigeVeleprodaje(db(), cilj, godina) });
        bookRow(cilj, "PRIMKA", primka, datum, value, 0);
        for (const Goods &g : goods) {
            db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                                     "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                                     "VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 2.5, ?, 4, ?, 4, ?, ?)"),
                { izvor, godina, broj, g.artikal, g.lot, g.kolicina, 2.5 * g.kolicina, 4 * g.kolicina, 4 * g.kolicina,
                    g.marza });
            db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                     "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, RUC_IZNOS, CIJENA, VRIJEDNOST, "
                                     "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, 'ART', ?, ?, 2.5, ?, ?, 4, ?, ?)"),
                { cilj, godina, primka, g.artikal, g.kolicina, 2.5 * g.kolicina, 1.5 * g.kolicina, 4 * g.kolicina,
                    g.marza });
        }
    }

    // A sale of the shop between the transfers, so that merged rows move
    // across other documents of the book.
    void sale(int broj) { bookRow(shop, "1RAČUN", broj, day, 0, 1); }

    struct Book
    {
        double stanje, ulaz, izlaz;
        bool operator==(const Book &) const = default;
    };
    Book book(int skladiste)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SUM(NABAVA_VRIJEDNOST), SUM(PRODAJA_VRIJEDNOST) "
                                               "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ?"),
            { skladiste });
        q.next();
        return { stock::StanjeKnjigeVeleprodaje(db(), skladiste, godina), q.value(0).toDouble(), q.value(1).toDouble() };
    }

    // The rows whose balance is not what the rows up to them sum, to the
    // cent, as "RBR balance"; empty when the book runs whole.
    QStringList rowsApartFromTheirSum(int skladiste)
    {
        QStringList apart;
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, STANJE_ROBE, NABAVA_VRIJEDNOST - PRODAJA_VRIJEDNOST "
                                               "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                               "ORDER BY RBR"),
            { skladiste, godina });
        double running = 0;
        while (q.next()) {
            running += q.value(2).toDouble();
            if (!core::sameAmount(q.value(1).toDouble(), running))
                apart << QStringLiteral("%1 %2").arg(q.value(0).toInt()).arg(q.value(1).toDouble());
        }
        return apart;
    }

    // Number, lines as "article:quantity@margin" and the note it names.
    QStringList transfers(int izvor)
    {
        QStringList found;
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_MEDUSKLADISNICE, BROJ_ODREDISNE_PRIMKE FROM MEDUSKLADISNICE "
                                               "WHERE SKLADISTE = ? ORDER BY BROJ_MEDUSKLADISNICE"),
            { izvor });
        while (q.next())
            found << QStringLiteral("%1>%2 %3")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toInt())
                         .arg(lines(QStringLiteral("SELECT SIFRA_ARTIKLA, KOLICINA, MALOPRODAJNA_MARZA, CIJENA "
                                                   "FROM STAVKE_MEDUSKLADISNICA WHERE SKLADISTE = ? "
                                                   "AND BROJ_MEDUSKLADISNICE = ? ORDER BY 1, BROJ_PRIMKE"),
                             { izvor, q.value(0) }));
        return found;
    }

    QStringList notes()
    {
        QStringList found;
        QSqlQuery q = db().exec(QStringLiteral("SELECT P.\"BROJ PRIMKE\", K.BROJ_DOKUMENTA FROM PRIMKE P "
                                               "JOIN TRGOVACKA_KNJIGA_VELEPRODAJE K ON K.SKLADISTE = P.SKLADISTE "
                                               "AND K.GODINA = P.GODINA AND K.RBR = P.RBR_TK WHERE P.SKLADISTE = ? "
                                               "ORDER BY 1"),
            { shop });
        while (q.next())
            found << QStringLiteral("%1(%2) %3")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toInt())
                         .arg(lines(QStringLiteral("SELECT SIFRA, KOLICINA, MALOPRODAJNA_MARZA, CIJENA FROM STAVKE_PRIMKI "
                                                   "WHERE SKLADISTE = ? AND BROJ_PRIMKE = ? ORDER BY 1, 3"),
                             { shop, q.value(0) }));
        return found;
    }

    QString lines(const QString &sql, const QVariantList &values)
    {
        QStringList found;
        QSqlQuery q = db().exec(sql, values);
        while (q.next())
            found << QStringLiteral("%1:%2@%3=%4")
                         .arg(q.value(0).toInt() == articles[0] ? QStringLiteral("sok") : QStringLiteral("kruh"))
                         .arg(q.value(1).toDouble())
                         .arg(q.value(2).toDouble())
                         .arg(q.value(3).toDouble());
        return found.join(u' ');
    }

    void merge() { stock::SumirajMeduskladisniceIPrimke(db(), { shop, godina, day, false }); }

    test::TempCompany company;
    QList<int> articles;
};

// Transfers 17, 18 and 20 from the store and 5 from the depot into the
// shop: the store's become 17 with its goods summed per article, source
// lot and margin, their notes the note of 17 summed per article and
// margin; the depot's note closes the gap
// left. Another day's transfer and a transfer into the depot stay; both
// books keep their value.
TEST_F(TransferMerge, MergesEachSourcesTransfersAndTheirNotesAndClosesTheGaps)
{
    const int sok = articles[0], kruh = articles[1];
    transfer(store, shop, 17, 100001, { { sok, 2 } });
    sale(1);
    transfer(store, shop, 18, 100002, { { sok, 3 }, { kruh, 1 } });
    transfer(store, depot, 19, 100001, { { sok, 7 } }); // into the depot: its own note numbers
    transfer(depot, shop, 5, 100003, { { kruh, 2 } });
    sale(2);
    transfer(store, shop, 20, 100004, { { sok, 1, 20, 3 } });
    transfer(store, shop, 21, 100005, { { sok, 1 } }, day.addDays(1));
    const Book shopBefore = book(shop), storeBefore = book(store);
    const int lastOfStore = int(db().scalar(QStringLiteral("SELECT RBR_TK FROM MEDUSKLADISNICE WHERE SKLADISTE = ? "
                                                           "AND BROJ_MEDUSKLADISNICE = 20"),
                                        { store })
                                    .toInt());

    merge();

    EXPECT_EQ(transfers(store), (QStringList { QStringLiteral("17>100001 sok:5@20=4 sok:1@20=4 kruh:1@20=4"),
                                    QStringLiteral("19>100001 sok:7@20=4"), QStringLiteral("21>100005 sok:1@20=4") }));
    EXPECT_EQ(transfers(depot), QStringList { QStringLiteral("5>100002 kruh:2@20=4") });
    EXPECT_EQ(notes(), (QStringList { QStringLiteral("100001(100001) sok:6@20=4 kruh:1@20=4"),
                           QStringLiteral("100002(100002) kruh:2@20=4"), QStringLiteral("100005(100005) sok:1@20=4") }));
    EXPECT_EQ(book(shop), shopBefore);
    EXPECT_EQ(book(store), storeBefore);
    // The sales between the merged notes now come before their goods.
    EXPECT_EQ(rowsApartFromTheirSum(shop), QStringList());
    EXPECT_EQ(rowsApartFromTheirSum(store), QStringList());
    // The merged transfer stands where its last part moved the goods, and
    // its book row is its own.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_TK FROM MEDUSKLADISNICE WHERE SKLADISTE = ? "
                                         "AND BROJ_MEDUSKLADISNICE = 17"),
                      { store })
                  .toInt(),
        lastOfStore);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_DOKUMENTA FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                         "AND RBR = ?"),
                      { store, lastOfStore })
                  .toInt(),
        17);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                         "AND TIP_DOKUMENTA = 'MEĐUSKLADIŠNICA'"),
                      { store })
                  .toInt(),
        3);

    // A second merge of the day finds one document per source.
    const QStringList merged = notes();
    merge();
    EXPECT_EQ(notes(), merged);
    EXPECT_EQ(book(shop), shopBefore);
}

// The depot's note would take 100002, which a purchase note of the shop
// holds: the whole merge is rolled back.
TEST_F(TransferMerge, ANumberHeldByAnotherNoteRollsEverythingBack)
{
    const int sok = articles[0];
    transfer(store, shop, 17, 100001, { { sok, 2 } });
    transfer(depot, shop, 5, 100003, { { sok, 2 } });
    db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                             "TIP_PRIMKE) VALUES (?, ?, 100002, '2026-12-16', 1, 1)"),
        { shop, godina });
    transfer(store, shop, 18, 100004, { { sok, 1 } });
    const QStringList before = notes() + transfers(store) + transfers(depot);
    const Book shopBefore = book(shop), storeBefore = book(store);
    EXPECT_THROW(merge(), Error);
    EXPECT_EQ(notes() + transfers(store) + transfers(depot), before);
    EXPECT_EQ(book(shop), shopBefore);
    EXPECT_EQ(book(store), storeBefore);
}

TEST_F(TransferMerge, ADayWithoutTransfersChangesNothing)
{
    transfer(store, shop, 17, 100001, { { articles[0], 2 } }, day.addDays(-1));
    const QStringList before = notes() + transfers(store);
    merge();
    EXPECT_EQ(notes() + transfers(store), before);
}

} // namespace transfermerge
