// Transfer packages between two installations: receiving notes and
// delivery notes of one company packed, unpacked and posted in another,
// matched by name, the stock check passing; a note brought in twice, a
// failing note and a package of another warehouse leave the receiving
// company as it was.
#include "exchange/packagecabinet.h"
#include "exchange/packageimport.h"
#include "exchange/packagemaking.h"
#include "exchange/transferpackages.h"
#include "exchange/transferpackagewindow.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/posprinter.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "stock/engine/stockcheck.h"
#include "support/gui.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

const QDate datum(2026, 3, 2);
const QString fifo = QStringLiteral("FIFO");

ReceivingNoteDraft draftOf(int skladiste, const QList<ReceivedGoods> &goods, int dobavljac = 0, const QString &naziv = {})
{
    ReceivingNoteDraft d;
    d.skladiste = skladiste;
    d.godina = shopcompany::year;
    d.datum = datum;
    d.dobavljac = dobavljac;
    d.nazivDobavljaca = naziv;
    d.metoda = fifo;
    d.goods = goods;
    return d;
}

double sumOf(db::Database &db, const QString &sql, const QVariantList &values = {})
{
    return db.scalar(sql, values).toDouble();
}

int countOf(db::Database &db, const QString &sql, const QVariantList &values = {})
{
    return db.scalar(sql, values).toInt();
}

// What a failed import must leave untouched in the receiving company.
struct Census
{
    int primke, otpremnice, artikli, partneri, izmjene, knjiga, doneseni;
    double nabave;
    bool operator==(const Census &) const = default;
};

Census census(db::Database &db)
{
    return { countOf(db, QStringLiteral("SELECT COUNT(*) FROM PRIMKE")),
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE")),
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")),
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM PARTNERI")),
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")),
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE")),
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM DONESENI_DOKUMENTI")),
        sumOf(db, QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) + COALESCE(SUM(KOLICINA_PRIVREMENO), 0) FROM NABAVE")) };
}

class TransferPackages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(programDir());
        ASSERT_TRUE(files.isValid());
        sender = shopcompany::make(from.db());
        from.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Pošiljatelj d.o.o.', OIB = '12345678903'"));
        if (!countOf(from.db(), QStringLiteral("SELECT COUNT(*) FROM PODACI_FIRME")))
            from.db().exec(QStringLiteral("INSERT INTO PODACI_FIRME (NAZIV, OIB) VALUES ('Pošiljatelj d.o.o.', '12345678903')"));
        // The receiving company names its warehouse alike, but numbers its
        // code lists otherwise: an article and a supplier of its own come
        // first, and it knows "Čokolada" already.
        db::Database &r = to.db();
        r.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, SKLADISTE_ZALIHA) VALUES (7, 'Skladište', 7)"));
        grupa = int(r.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Piće', 10)")));
        r.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Hrana', 25)"));
        r.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Podravka d.d.', -1)"));
        kava = int(r.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P) VALUES ('Kava', 'kom', ?, ?)"),
            { grupa, pdv }));
        cokolada = int(r.insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P) VALUES ('ČOKOLADA', 'kom', ?, ?)"),
            { grupa, pdv }));
        ctx.skladiste = 7;
        ctx.godina = shopcompany::year;
        ctx.skladisnaMetoda = fifo;
        ctx.debugMode = true;
    }

    int postSent(const QList<ReceivedGoods> &goods)
    {
        return postReceivingNote(from.db(), draftOf(shopcompany::store, goods, sender.dobavljac, QStringLiteral("Kraš d.d.")));
    }

    // Made in the sender's folder, packed, carried to the receiver's folder
    // and unpacked there.
    QString carry(exchange::PackageKind kind, int od, int doBroja = 0)
    {
        const QString made = QDir(from.dir()).filePath(exchange::packageDatabaseName(kind));
        exchange::PripremiPaket(from.db(), { kind, shopcompany::store, od, doBroja }, made);
        const QString cabinet = QDir(from.dir()).filePath(exchange::packageCabinetName(kind));
        exchange::SpakirajPaket(made, cabinet);
        const QString arrived = QDir(files.path()).filePath(exchange::packageCabinetName(kind));
        QFile::remove(arrived);
        EXPECT_TRUE(QFile::copy(cabinet, arrived));
        QFile::remove(QDir(files.path()).filePath(exchange::packageDatabaseName(kind)));
        exchange::RaspakirajPaket(arrived, files.path(), exchange::packageDatabaseName(kind));
        return QDir(files.path()).filePath(exchange::packageDatabaseName(kind));
    }

    // The import is refused with the message and leaves the receiving
    // company as it was.
    void expectRefused(exchange::PackageKind kind, const QString &package, const exchange::ImportContext &c,
        const QString &refusal)
    {
        const Census before = census(to.db());
        try {
            exchange::DonesiPaket(to.db(), kind, package, c);
            ADD_FAILURE() << "brought in";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), refusal);
        }
        EXPECT_TRUE(census(to.db()) == before);
    }

    // The sender's delivery note 1: two lines of one article, 4 pieces at
    // 3,00 off its lot 1 and 4 at 4,00 off its lot 2.
    void sendTwoLinesOfOneArticle()
    {
        const int cok = sender.goods[0];
        postSent({ { cok, 20, 2.00, 3.00 } });
        postSent({ { cok, 20, 2.00, 3.00 } });
        SalesSale sale(from.db(), { core::SalesDocument::Otpremnica, shopcompany::store, shopcompany::year,
                                      shopcompany::store, 0, datum, fifo });
        sale.enter({ cok, 1, 4, 2.00, 3.00, 0 });
        sale.enter({ cok, 2, 4, 2.00, 4.00, 0 });
        sale.post();
    }

    TempCompany from;
    TempCompany to;
    QTemporaryDir files;
    shopcompany::Made sender;
    int grupa = 0, kava = 0, cokolada = 0;
    exchange::ImportContext ctx;
};

TEST_F(TransferPackages, ReceivingNotesArePostedByNameWithTheirTradeBookValues)
{
    const int cok = sender.goods[0], dzem = sender.goods[2];
    from.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'DZ-1', BARKOD = '3850001' WHERE SIFRA = ?"), { dzem });
    postSent({ { cok, 10, 2.00, 3.00 } });                      // 1: in the package
    postSent({ { cok, 4, 2.50, 3.50 }, { dzem, 5, 4.00, 6.00 } }); // 2: in the package
    postSent({ { sender.goods[1], 1, 1.00, 2.00 } });          // 3: outside the range
    const QString package = carry(exchange::PackageKind::ReceivingNotes, 1, 2);
    {
        db::Database p(package, db::Database::Kind::Standalone);
        EXPECT_EQ(countOf(p, QStringLiteral("SELECT COUNT(*) FROM PRIMKE")), 2);
        // "Šećer" of note 3 does not travel.
        EXPECT_EQ(countOf(p, QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")), 2);
        // Nor any kept sum, which the import does not read, nor the triggers
        // that would write them line by line.
        EXPECT_EQ(countOf(p, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'")), 0);
        EXPECT_EQ(countOf(p, QStringLiteral("SELECT COUNT(*) FROM DOKUMENTI_PO_GRUPAMA_POREZA")), 0);
    }

    // The receiver posted a note of its own first: the imported ones follow.
    postReceivingNote(to.db(), draftOf(7, { { kava, 1, 1.00, 1.50 } }));
    const exchange::ImportResult result = exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes, package, ctx);
    EXPECT_EQ(result.brojevi, (QList<int> { 2, 3 }));

    db::Database &r = to.db();
    const int noviDzem = countOf(r, QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = 'Džem'"));
    EXPECT_NE(noviDzem, 0);
    EXPECT_FALSE(r.scalar(QStringLiteral("SELECT BarCodeString FROM ARTIKLI WHERE SIFRA = ?"), { noviDzem }).toString().isEmpty());
    EXPECT_EQ(r.scalar(QStringLiteral("SELECT GRUPA_A FROM ARTIKLI WHERE SIFRA = ?"), { noviDzem }).toInt(),
        countOf(r, QStringLiteral("SELECT SIFRA FROM GRUPE_A WHERE NAZIV = 'Hrana'")));
    // "Čokolada" is the receiver's "ČOKOLADA": the same name in other letters.
    EXPECT_EQ(countOf(r, QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE SKLADISTE = 7 AND SIFRA = ?"), { cokolada }), 2);
    const int kras = countOf(r, QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'Kraš d.d.'"));
    EXPECT_EQ(countOf(r, QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE SKLADISTE = 7 AND \"SIFRA DOBAVLJACA\" = ?"), { kras }), 2);
    // Lots at the package's prices.
    EXPECT_DOUBLE_EQ(sumOf(r, QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 7 AND BROJ_PRIMKE = 3 AND "
                                             "SIFRA_ARTIKLA = ?"), { noviDzem }), 5);
    // The trade book takes the notes' selling values, as a note posted by hand.
    struct Row { int broj; double nabava; double stanje; };
    for (const Row &row : { Row { 2, 30.0, 31.5 }, Row { 3, 44.0, 75.5 } }) {
        QSqlQuery q = r.exec(QStringLiteral("SELECT NABAVA_VRIJEDNOST, STANJE_ROBE, OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                            "WHERE SKLADISTE = 7 AND TIP_DOKUMENTA = 'PRIMKA' AND BROJ_DOKUMENTA = ?"),
            { row.broj });
        ASSERT_TRUE(q.next()) << row.broj;
        EXPECT_NEAR(q.value(0).toDouble(), row.nabava, 1e-9) << row.broj;
        EXPECT_NEAR(q.value(1).toDouble(), row.stanje, 1e-9) << row.broj;
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("PRIMKA %1 Kraš d.d.").arg(row.broj));
    }
}

// An article the receiver knows by its code (OPIS) under another name
// takes the package's name and data; its barcode stays its own.
TEST_F(TransferPackages, AnArticleKnownByItsCodeTakesThePackagesName)
{
    const int dzem = sender.goods[2];
    from.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'DZ-1', BARKOD = '3850001', MIN_ZAL = 4 WHERE SIFRA = ?"),
        { dzem });
    postSent({ { dzem, 5, 4.00, 6.00 } });
    const int stari = int(to.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD, JED_M, GRUPA_A, GRUPA_P) "
                                                        "VALUES ('Marmelada', 'dz-1', '999', 'kg', ?, ?)"),
        { grupa, pdv }));
    const int before = countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM ARTIKLI"));
    exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes, carry(exchange::PackageKind::ReceivingNotes, 1, 1), ctx);
    QSqlQuery a = to.db().exec(QStringLiteral("SELECT NAZIV, OPIS, BARKOD, JED_M, MIN_ZAL FROM ARTIKLI WHERE SIFRA = ?"),
        { stari });
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toString(), QStringLiteral("Džem"));
    EXPECT_EQ(a.value(1).toString(), QStringLiteral("dz-1"));
    EXPECT_EQ(a.value(2).toString(), QStringLiteral("999"));
    EXPECT_EQ(a.value(3).toString(), QStringLiteral("kom"));
    EXPECT_DOUBLE_EQ(a.value(4).toDouble(), 4);
    EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")), before);
    EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE SKLADISTE = 7 AND SIFRA = ?"), { stari }),
        1);
}

// Delivery notes of the sender: one note per price, 4 pieces each.
void sendDeliveryNotes(db::Database &db, const shopcompany::Made &m, const QList<double> &cijene, double kolicina = 4)
{
    for (const double cijena : cijene) {
        SalesSale sale(db, { core::SalesDocument::Otpremnica, shopcompany::store, shopcompany::year, shopcompany::store,
                               0, datum, fifo });
        sale.enter({ m.goods[0], 1, kolicina, 2.00, cijena, 0 });
        const int broj = sale.post();
        db.exec(QStringLiteral("UPDATE OTPREMNICE SET SIFRA_PARTNERA = ? WHERE SKLADISTE = ? AND BROJ_OTPREMNICE = ?"),
            { m.dobavljac, shopcompany::store, broj });
    }
}

TEST_F(TransferPackages, DeliveryNotesLeaveTheFirstLotAndLevelTheirPrices)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    sendDeliveryNotes(from.db(), sender, { 3.00, 4.00 });
    // Packaging goes by name: the receiver knows the crate under another
    // code and in other letters.
    const int gajba = int(from.db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, CIJENA) VALUES ('Gajba', 1.5)")));
    from.db().exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, "
                                  "BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE) VALUES (?, ?, 1, 'AMB', ?, 0, 2, "
                                  "1.5, 3, 9)"),
        { shopcompany::store, shopcompany::year, gajba });
    to.db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV) VALUES ('Boca')"));
    const int gajbaHere = int(to.db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV) VALUES ('GAJBA')")));
    // The receiver's goods: two lots, the first one's enough for both.
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));

    const QString package = carry(exchange::PackageKind::DeliveryNotes, 1);
    const exchange::ImportResult result = exchange::DonesiPaket(to.db(), exchange::PackageKind::DeliveryNotes, package, ctx);
    ASSERT_EQ(result.brojevi, (QList<int> { 1, 2 }));

    db::Database &r = to.db();
    const int kras = countOf(r, QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = 'Kraš d.d.'"));
    ASSERT_NE(kras, 0);
    // Both notes leave lot 1, on hand and free alike.
    EXPECT_DOUBLE_EQ(sumOf(r, QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 7 AND BROJ_PRIMKE = 1")), 2);
    EXPECT_DOUBLE_EQ(sumOf(r, QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = 7 AND BROJ_PRIMKE = 1")), 2);
    struct Note { int broj; double prodaja; double ruc; bool levelled; };
    for (const Note &n : { Note { 1, 12.0, 150.0, false }, Note { 2, 16.0, 200.0, true } }) {
        SCOPED_TRACE(n.broj);
        QSqlQuery h = r.exec(QStringLiteral("SELECT SIFRA_PARTNERA, IZMJENA_CIJENA, RBR_TK FROM OTPREMNICE WHERE SKLADISTE = 7 "
                                            "AND GODINA = ? AND BROJ_OTPREMNICE = ?"), { shopcompany::year, n.broj });
        ASSERT_TRUE(h.next());
        EXPECT_EQ(h.value(0).toInt(), kras);
        EXPECT_EQ(h.value(1).toInt() != 0, n.levelled);
        QSqlQuery l = r.exec(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS "
                                            "FROM STAVKE_OTPREMNICA WHERE SKLADISTE = 7 AND BROJ_OTPREMNICE = ? AND "
                                            "TIP_STAVKE = 'ART'"), { n.broj });
        ASSERT_TRUE(l.next());
        EXPECT_EQ(l.value(0).toInt(), cokolada);
        EXPECT_EQ(l.value(1).toInt(), 1);
        EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 4);
        EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 8);
        EXPECT_DOUBLE_EQ(l.value(4).toDouble(), n.ruc);
        EXPECT_DOUBLE_EQ(l.value(5).toDouble(), n.prodaja - 8);
        // The note's row in the book carries its sale, as one posted by hand.
        EXPECT_NEAR(sumOf(r, QStringLiteral("SELECT PRODAJA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 7 "
                                            "AND RBR = ?"), { h.value(2) }), n.prodaja, 1e-9);
    }
    EXPECT_EQ(countOf(r, QStringLiteral("SELECT SIFRA FROM STAVKE_OTPREMNICA WHERE SKLADISTE = 7 AND BROJ_OTPREMNICE = 1 "
                                        "AND TIP_STAVKE = 'AMB' AND KOLICINA = 2")), gajbaHere);
    EXPECT_EQ(countOf(r, QStringLiteral("SELECT COUNT(*) FROM AMBALAZA")), 2);
    // The levelling: 4 pieces from 3,00 to 4,00 with their tax group.
    QSqlQuery c = r.exec(QStringLiteral("SELECT S.KOLICINA, S.STARA_CIJENA, S.NOVA_CIJENA, S.GRUPA_POREZA, T.NABAVA_VRIJEDNOST "
                                        "FROM STAVKE_IZMJENA_CIJENA S JOIN IZMJENE_CIJENA I ON I.SKLADISTE = S.SKLADISTE AND "
                                        "I.GODINA = S.GODINA AND I.BROJ_IZMJENE_CIJENA = S.BROJ_IZMJENE_CIJENA "
                                        "JOIN TRGOVACKA_KNJIGA_VELEPRODAJE T ON T.SKLADISTE = I.SKLADISTE AND T.GODINA = I.GODINA "
                                        "AND T.RBR = I.RBR_TK WHERE S.SKLADISTE = 7"));
    ASSERT_TRUE(c.next());
    EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 4);
    EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 3);
    EXPECT_DOUBLE_EQ(c.value(2).toDouble(), 4);
    EXPECT_FALSE(c.value(3).toString().isEmpty());
    EXPECT_NEAR(c.value(4).toDouble(), 4, 1e-9);
    EXPECT_FALSE(c.next());
    // Nothing of the import stays under a temporary code.
    EXPECT_EQ(countOf(r, QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")), 0);
    EXPECT_EQ(countOf(r, QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO")), 0);
}

// Two lines of one article that land on one lot of the receiver at other
// prices join as a typed note joins them, their price following from the
// sums, and the sale levels what they were sold at: the trade book keeps
// the lots' value. Lines of one article in two tax groups cannot join.
TEST_F(TransferPackages, TwoLinesOnOneLotAreLevelledAtWhatTheySoldFor)
{
    sendTwoLinesOfOneArticle();
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 20, 2.00, 3.00 } }));
    const QString package = carry(exchange::PackageKind::DeliveryNotes, 1);

    const auto setGroup = [&](const QVariant &grupa) {
        db::Database p(package, db::Database::Kind::Standalone);
        p.exec(QStringLiteral("UPDATE STAVKE_OTPREMNICA SET GRUPA_POREZA = ? WHERE BROJ_PRIMKE = 2"), { grupa });
    };
    const QVariant grupa = db::Database(package, db::Database::Kind::Standalone)
                               .scalar(QStringLiteral("SELECT GRUPA_POREZA FROM STAVKE_OTPREMNICA WHERE BROJ_PRIMKE = 1"));
    setGroup(QStringLiteral("PDV 13"));
    const Census before = census(to.db());
    try {
        exchange::DonesiPaket(to.db(), exchange::PackageKind::DeliveryNotes, package, ctx);
        ADD_FAILURE() << "two tax groups on one line";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Grupa poreza 'PDV 13' nije ista kao za već upisani isti artikal."));
    }
    EXPECT_TRUE(census(to.db()) == before);
    setGroup(grupa);

    // "Debug Mode" on: the import's own check compares the lots with the book.
    exchange::DonesiPaket(to.db(), exchange::PackageKind::DeliveryNotes, package, ctx);
    db::Database &r = to.db();
    QSqlQuery l = r.exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, NABAVNA_VRIJEDNOST, RUC_IZNOS "
                                        "FROM STAVKE_OTPREMNICA WHERE SKLADISTE = 7 AND TIP_STAVKE = 'ART'"));
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 8);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 28);
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 16);
    EXPECT_DOUBLE_EQ(l.value(5).toDouble(), 12);
    EXPECT_FALSE(l.next());
    QSqlQuery c = r.exec(QStringLiteral("SELECT KOLICINA, STARA_CIJENA, NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = 7"));
    ASSERT_TRUE(c.next());
    EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 8);
    EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 3);
    EXPECT_DOUBLE_EQ(c.value(2).toDouble(), 3.5);
    EXPECT_FALSE(c.next());
    // 60 in, 4 levelled, 28 sold: the 12 pieces left at 3,00.
    EXPECT_NEAR(sumOf(r, QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 7 AND RBR = "
                                        "(SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 7)")), 36, 1e-9);
    EXPECT_TRUE(stock::ZaliheMimoKnjige(r).isEmpty());
}

// The levelling of a note brought in names the delivery note when it fails.
TEST_F(TransferPackages, AFailedLevellingNamesTheDeliveryNote)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    sendDeliveryNotes(from.db(), sender, { 4.00 });
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    const QString package = carry(exchange::PackageKind::DeliveryNotes, 1);
    // The price change finds no table for its lines.
    to.db().exec(QStringLiteral("ALTER TABLE STAVKE_IZMJENA_CIJENA RENAME TO STAVKE_IZMJENA_CIJENA_DRUGDJE"));
    try {
        exchange::DonesiPaket(to.db(), exchange::PackageKind::DeliveryNotes, package, ctx);
        ADD_FAILURE() << "levelled without its lines";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja izmijene cijena vezane za otpremnicu"));
    }
    EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM OTPREMNICE")), 0);
}

TEST_F(TransferPackages, GoodsThatCostNothingLeaveMarginZero)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    sendDeliveryNotes(from.db(), sender, { 3.00 });
    // A lot that came in at no cost (as an opening note may bring it).
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    to.db().exec(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = 0 WHERE SKLADISTE = 7"));
    exchange::ImportContext unchecked = ctx;
    unchecked.debugMode = false;
    exchange::DonesiPaket(to.db(), exchange::PackageKind::DeliveryNotes, carry(exchange::PackageKind::DeliveryNotes, 1), unchecked);
    QSqlQuery l = to.db().exec(QStringLiteral("SELECT NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS FROM STAVKE_OTPREMNICA "
                                              "WHERE SKLADISTE = 7"));
    ASSERT_TRUE(l.next());
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 0);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 0);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 12);
}

TEST_F(TransferPackages, ANoteBroughtInTwiceIsRefusedWhileItStands)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    sendDeliveryNotes(from.db(), sender, { 3.00 });
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 20, 2.00, 3.00 } }));
    struct Kind { exchange::PackageKind kind; int od; int doBroja; const char *refusal; };
    for (const Kind &k : { Kind { exchange::PackageKind::ReceivingNotes, 1, 1, "Primka 1 već je donesena kao primka 2." },
             Kind { exchange::PackageKind::DeliveryNotes, 1, 0, "Otpremnica 1 već je donesena kao otpremnica 1." } }) {
        SCOPED_TRACE(k.refusal);
        const QString package = carry(k.kind, k.od, k.doBroja);
        exchange::DonesiPaket(to.db(), k.kind, package, ctx);
        const Census before = census(to.db());
        try {
            exchange::DonesiPaket(to.db(), k.kind, package, ctx);
            ADD_FAILURE() << "brought in twice";
        } catch (const Error &e) {
            EXPECT_EQ(e.message().toStdString(), std::string(k.refusal));
        }
        EXPECT_TRUE(census(to.db()) == before);
    }
    // Once the note brought in is deleted, it may come again.
    to.db().exec(QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = 7 AND \"BROJ PRIMKE\" = 2"));
    to.db().exec(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = 7 AND BROJ_PRIMKE = 2"));
    exchange::ImportContext unchecked = ctx;
    unchecked.debugMode = false;
    const QString again = carry(exchange::PackageKind::ReceivingNotes, 1, 1);
    EXPECT_EQ(exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes, again, unchecked).brojevi,
        (QList<int> { 2 }));
}

// A note is the sender's by its OIB: renamed, the sender brings the same
// note in no more, also where the record of before kept the name beside
// the OIB; another firm's note of the same number is its own.
TEST_F(TransferPackages, ANoteIsKnownByTheSendersOibWhateverItsName)
{
    postSent({ { sender.goods[0], 10, 2.00, 3.00 } });
    exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes, carry(exchange::PackageKind::ReceivingNotes, 1, 1), ctx);
    from.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Pošiljatelj i sinovi d.o.o.'"));
    const Census before = census(to.db());
    // An OIB is its eleven digits, the country's "HR" before them or not.
    struct Case { const char *record; const char *oib; };
    for (const Case &c : { Case { "12345678903", "12345678903" }, Case { "12345678903|Pošiljatelj d.o.o.", "12345678903" },
             Case { "12345678903", "HR12345678903" }, Case { "HR12345678903", "12345678903" },
             Case { "hr 12345678903|Pošiljatelj d.o.o.", " HR12345678903 " } }) {
        SCOPED_TRACE(std::string(c.record) + " / " + c.oib);
        to.db().exec(QStringLiteral("UPDATE DONESENI_DOKUMENTI SET POSILJATELJ = ?"), { QString::fromUtf8(c.record) });
        from.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OIB = ?"), { QString::fromUtf8(c.oib) });
        try {
            exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes,
                carry(exchange::PackageKind::ReceivingNotes, 1, 1), ctx);
            ADD_FAILURE() << "brought in again under a new name";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Primka 1 već je donesena kao primka 1."));
        }
        EXPECT_TRUE(census(to.db()) == before);
    }
    from.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OIB = 'HR98765432106'"));
    EXPECT_EQ(exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes,
                  carry(exchange::PackageKind::ReceivingNotes, 1, 1), ctx).brojevi,
        (QList<int> { 2 }));
    // Recorded as its digits: the same firm without its "HR" comes no more.
    from.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OIB = '98765432106'"));
    EXPECT_THROW(exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes,
                     carry(exchange::PackageKind::ReceivingNotes, 1, 1), ctx),
        Error);
}

// A package is read as data: its tables as tables, its numbers as numbers,
// its texts within their columns, the whole within its bounds. Whatever
// breaks that is refused, named, before anything is read into the company,
// and leaves it as it was.
TEST_F(TransferPackages, AHostilePackageIsRefusedBeforeItIsRead)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    sendDeliveryNotes(from.db(), sender, { 4.00 });
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    const Census before = census(to.db());
    using Kind = exchange::PackageKind;
    struct Case
    {
        const char *what;
        Kind kind;
        QStringList statements;
        QString refusal;
    };
    const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");
    const QString xs = QStringLiteral("replace(hex(zeroblob(%1)), '0', 'x')");
    const QList<Case> cases {
        { "a quantity in words", Kind::ReceivingNotes, { QStringLiteral("UPDATE STAVKE_PRIMKI SET KOLICINA = 'pet'") },
            QStringLiteral("Vrijednost u polju \"Količina\" (STAVKE_PRIMKI) paketa nije broj: paket se ne donosi.") },
        { "a price in words", Kind::DeliveryNotes, { QStringLiteral("UPDATE STAVKE_OTPREMNICA SET CIJENA_ = 'pet'") },
            QStringLiteral("Vrijednost u polju \"CIJENA_\" (STAVKE_OTPREMNICA) paketa nije broj: paket se ne donosi.") },
        { "a price past every amount", Kind::ReceivingNotes,
            { QStringLiteral("UPDATE STAVKE_PRIMKI SET FAKTURNA_CIJENA = 1e300") },
            QStringLiteral("Broj u polju \"Fakturna cijena\" (STAVKE_PRIMKI) paketa izvan je dopuštenog raspona: paket se ne "
                           "donosi.") },
        { "an article name past its column", Kind::ReceivingNotes,
            { QStringLiteral("UPDATE ARTIKLI SET NAZIV = NAZIV || %1").arg(xs.arg(150)) },
            QStringLiteral("Tekst u polju \"Naziv artikla\" (ARTIKLI) paketa duži je od 255 znakova: paket se ne donosi.") },
        { "a free text of pages", Kind::DeliveryNotes,
            { QStringLiteral("UPDATE OTPREMNICE SET \"DODATNI TEKST\" = %1").arg(xs.arg(2500)) },
            QStringLiteral("Tekst u polju \"DODATNI TEKST\" (OTPREMNICE) paketa duži je od 4000 znakova: paket se ne "
                           "donosi.") },
        { "a view without end", Kind::ReceivingNotes,
            { QStringLiteral("PRAGMA foreign_keys = OFF"), QStringLiteral("DROP TABLE PRIMKE"),
                QStringLiteral("CREATE VIEW PRIMKE AS %1SELECT 1 AS SKLADISTE, i AS GODINA, i AS \"BROJ PRIMKE\" FROM n")
                    .arg(endless) },
            QStringLiteral("PRIMKE u paketu nije tablica: paket se ne donosi.") },
        { "a computed column", Kind::ReceivingNotes,
            { QStringLiteral("ALTER TABLE ARTIKLI ADD COLUMN VELIKO TEXT AS (%1) VIRTUAL").arg(xs.arg(10000000)) },
            QStringLiteral("Tablica ARTIKLI paketa ima izračunate stupce: paket se ne donosi.") },
        { "too many rows", Kind::ReceivingNotes,
            { QStringLiteral("PRAGMA foreign_keys = OFF"),
                QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA) WITH RECURSIVE "
                               "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200001) SELECT 0, i, 1 FROM n") },
            QStringLiteral("Paket ima više od 200.000 redaka: ne donosi se.") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString package = carry(c.kind, 1, 1);
        {
            db::Database p(package, db::Database::Kind::Standalone);
            for (const QString &statement : c.statements)
                p.exec(statement);
        }
        try {
            exchange::DonesiPaket(to.db(), c.kind, package, ctx);
            ADD_FAILURE() << "brought in";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        EXPECT_TRUE(census(to.db()) == before);
    }

    // A file past the bound, and what is no file, are not opened at all.
    const QString large = carry(Kind::ReceivingNotes, 1, 1);
    ASSERT_TRUE(QFile(large).resize(129 * 1024 * 1024));
    const QString folder = QDir(files.path()).filePath(QStringLiteral("mapa.vlt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto &[path, refusal] : { std::pair { large, QStringLiteral("Datoteka \"%1\" je veća od 128 MB: ne čita se.") },
             std::pair { folder, QStringLiteral("\"%1\" nije obična datoteka: ne čita se.") } }) {
        SCOPED_TRACE(path.toStdString());
        try {
            exchange::DonesiPaket(to.db(), Kind::ReceivingNotes, path, ctx);
            ADD_FAILURE() << "brought in";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), refusal.arg(QDir::toNativeSeparators(path)));
        }
        EXPECT_TRUE(census(to.db()) == before);
    }
}

// A column the package adds to a code list is none of the company's: the
// partner comes in with the company's columns.
TEST_F(TransferPackages, ColumnsTheCompanyLacksStayInThePackage)
{
    postSent({ { sender.goods[0], 10, 2.00, 3.00 } });
    const QString package = carry(exchange::PackageKind::ReceivingNotes, 1, 1);
    {
        db::Database p(package, db::Database::Kind::Standalone);
        p.exec(QStringLiteral("ALTER TABLE PARTNERI ADD COLUMN \"X\"\") VALUES (1); --\" TEXT DEFAULT 'x'"));
    }
    exchange::DonesiPaket(to.db(), exchange::PackageKind::ReceivingNotes, package, ctx);
    EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV = 'Kraš d.d.'")), 1);
}

TEST_F(TransferPackages, AFailingImportLeavesNothing)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    // The second note wants more than the receiver's lots hold.
    sendDeliveryNotes(from.db(), sender, { 3.00 }, 4);
    sendDeliveryNotes(from.db(), sender, { 3.00 }, 17);
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    const QString deliveries = carry(exchange::PackageKind::DeliveryNotes, 1);
    const QString receipts = carry(exchange::PackageKind::ReceivingNotes, 1, 1);
    const Census before = census(to.db());

    struct Case { exchange::PackageKind kind; QString package; int skladiste; QString refusal; };
    for (const Case &c : { Case { exchange::PackageKind::DeliveryNotes, deliveries, 7,
                               QStringLiteral("Nedovoljna količina artikla 'ČOKOLADA' na skladištu.") },
             Case { exchange::PackageKind::ReceivingNotes, receipts, 8,
                 QStringLiteral("Skladište pod nazivom 'Trgovina' nije upisano u bazi iz koje pokušavate prenesti primke.") } }) {
        SCOPED_TRACE(c.refusal.toStdString());
        if (c.skladiste == 8)
            to.db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, SKLADISTE_ZALIHA) VALUES (8, 'Trgovina', 8)"));
        exchange::ImportContext other = ctx;
        other.skladiste = c.skladiste;
        try {
            exchange::DonesiPaket(to.db(), c.kind, c.package, other);
            ADD_FAILURE() << "imported";
        } catch (const Error &e) {
            EXPECT_EQ(e.message().toStdString(), c.refusal.toStdString());
        }
        EXPECT_TRUE(census(to.db()) == before);
        EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV = 'Kraš d.d.'")), 0);
    }
}

// The window's own road: "Snimanje" of the sender's receiving notes into a
// folder, then "Donos" of that cabinet in the receiving company, which
// clears the package files once the notes are in.
TEST_F(TransferPackages, TheWindowSavesAPackageAndBringsItIn)
{
    postSent({ { sender.goods[0], 10, 2.00, 3.00 } });
    const ProgramState saved = state();
    state().PutanjaBaze = from.location();
    state().SifraSkladista = shopcompany::store;
    state().GodinaKnjizenja = shopcompany::year;
    state().SkladisnaMetoda = fifo;
    state().DebugMode = true;
    QTemporaryDir work, drive;
    exchange::TransferPackageWindow window;
    window.setTools({ QStringLiteral("gcab"), QStringLiteral("xdg-email"), work.path() });
    QStringList prompts;
    QStringList answers { QStringLiteral("1"), QStringLiteral("1") };
    window.setQuestions({ [&](const QString &prompt, const QString &, const QString &) {
                             prompts << prompt;
                             return answers.isEmpty() ? std::optional<QString>() : std::optional<QString>(answers.takeFirst());
                         },
        [&](const QString &) { return drive.path(); },
        [&](const QString &, const QString &) { return QDir(drive.path()).filePath(QStringLiteral("primke.cab")); } });
    window.show();

    QStringList told = test::messagesDuring([&] {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    }, [](const QMessageBox &) { return QStringLiteral("U redu"); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("Primke uspješno snimljene."))) << told[0].toStdString();
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts.value(0).startsWith(QStringLiteral("Upišite broj primke od koje želite prijenos.")));
    EXPECT_TRUE(QFileInfo::exists(QDir(drive.path()).filePath(QStringLiteral("primke.cab"))));

    state().PutanjaBaze = to.location();
    state().SifraSkladista = 7;
    told = test::messagesDuring([&] {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    }, [](const QMessageBox &box) {
        return box.text().startsWith(QStringLiteral("Želite li napraviti")) ? QStringLiteral("Da") : QStringLiteral("Ne");
    });
    state() = saved;
    ASSERT_EQ(told.size(), 3) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[1].endsWith(QStringLiteral("Donos primki napravljen uspješno."))) << told[1].toStdString();
    EXPECT_TRUE(told[2].contains(QStringLiteral("POS printer")));
    EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE SKLADISTE = 7")), 1);
    EXPECT_EQ(window.putanjaDonosa(), QDir(work.path()).filePath(QStringLiteral("primke.vlt")));
    EXPECT_FALSE(QFileInfo::exists(QDir(work.path()).filePath(QStringLiteral("primke.cab"))));
    EXPECT_FALSE(QFileInfo::exists(window.putanjaDonosa()));
}


// A line edited in the package so that its quantity or price no longer
// makes its value would post its goods into the lots at one value and into
// the trade book at another: it is refused, named by its note and line,
// also where no stock check runs ("Debug Mode" off, as in a shop).
TEST_F(TransferPackages, ALineWhoseQuantityAndPriceDoNotMakeItsValueIsRefused)
{
    postSent({ { sender.goods[0], 5, 2.00, 7.00 } });
    sendDeliveryNotes(from.db(), sender, { 19.00 }, 5);
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 20, 2.00, 7.00 } }));
    exchange::ImportContext shop = ctx;
    shop.debugMode = false;
    using Kind = exchange::PackageKind;
    struct Case
    {
        Kind kind;
        const char *edit;
        const char *refusal;
    };
    for (const Case &c : {
             Case { Kind::ReceivingNotes, "UPDATE STAVKE_PRIMKI SET VRIJEDNOST = 43",
                 "Primka 1 u paketu, stavka 1: količina 5 po cijeni 7,00 daje 35,00, a vrijednost stavke je 43,00: "
                 "paket se ne donosi." },
             Case { Kind::ReceivingNotes, "UPDATE STAVKE_PRIMKI SET KOLICINA = 6",
                 "Primka 1 u paketu, stavka 1: količina 6 po cijeni 7,00 daje 42,00, a vrijednost stavke je 35,00: "
                 "paket se ne donosi." },
             Case { Kind::ReceivingNotes, "UPDATE STAVKE_PRIMKI SET NABAVNA_CIJENA = 2.5",
                 "Primka 1 u paketu, stavka 1: količina 5 po nabavnoj cijeni 2,50 daje 12,50, a nabavna vrijednost "
                 "stavke je 10,00: paket se ne donosi." },
             Case { Kind::DeliveryNotes, "UPDATE STAVKE_OTPREMNICA SET CIJENA_ = 17",
                 "Otpremnica 1 u paketu, stavka 1: količina 5 po cijeni 17,00 daje 85,00, a vrijednost stavke je "
                 "95,00: paket se ne donosi." },
         }) {
        SCOPED_TRACE(c.edit);
        const QString package = carry(c.kind, 1, 1);
        db::Database(package, db::Database::Kind::Standalone).exec(QString::fromUtf8(c.edit));
        expectRefused(c.kind, package, shop, QString::fromUtf8(c.refusal));
    }
}

// A package's note dated in a year no company holds is refused, named,
// as a typed date is; the postings of both kinds of note refuse such a
// date themselves, whoever hands it over.
TEST_F(TransferPackages, ANoteDatedOutsideTheCompanysYearsIsRefused)
{
    postSent({ { sender.goods[0], 50, 2.00, 3.00 } });
    sendDeliveryNotes(from.db(), sender, { 3.00 });
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    const Census before = census(to.db());
    using Kind = exchange::PackageKind;
    const QString outside = QStringLiteral("Datum u polju \"Datum\" mora biti u godinama od 1990. do 2100.");
    for (const char *datum : { "0001-06-01", "1989-12-31", "2101-01-01", "9999-12-31" }) {
        for (const auto &[kind, table, note] : { std::tuple { Kind::ReceivingNotes, "PRIMKE", "Primka 1" },
                 std::tuple { Kind::DeliveryNotes, "OTPREMNICE", "Otpremnica 1" } }) {
            SCOPED_TRACE(std::string(datum) + " " + table);
            const QString package = carry(kind, 1, 1);
            db::Database(package, db::Database::Kind::Standalone)
                .exec(QStringLiteral("UPDATE %1 SET DATUM = ?").arg(QLatin1String(table)), { QLatin1String(datum) });
            expectRefused(kind, package, ctx, QStringLiteral("%1 u paketu: %2").arg(QLatin1String(note), outside));
        }
        const QDate date = QDate::fromString(QLatin1String(datum), Qt::ISODate);
        ReceivingNoteDraft draft = draftOf(7, { { cokolada, 1, 2.00, 3.00 } });
        draft.datum = date;
        try {
            postReceivingNote(to.db(), draft);
            ADD_FAILURE() << "receiving note posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja zaglavlja primke"));
            EXPECT_EQ(e.message(), outside);
        }
        SalesSale sale(to.db(), { core::SalesDocument::Otpremnica, 7, shopcompany::year, 7, 0, date, fifo });
        sale.enter({ cokolada, 1, 1, 2.00, 3.00, 0 });
        try {
            sale.post();
            ADD_FAILURE() << "delivery note posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja zaglavlja otpremnice"));
            EXPECT_EQ(e.message(), outside);
        }
        EXPECT_TRUE(census(to.db()) == before);
    }
}

// A line of a delivery note goes off the receiver's lots in order, each
// giving what it still holds after the lines before it, as the same goods
// on notes of their own would: two lines of one article whose first lot
// holds less than both come in, the rest off the next lot. Lots that
// together lack the goods refuse the note.
TEST_F(TransferPackages, ALineTakesWhatTheLotsHoldInTurn)
{
    sendTwoLinesOfOneArticle();
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 6, 2.00, 3.00 } }));
    postReceivingNote(to.db(), draftOf(7, { { cokolada, 1, 2.00, 3.00 } }));
    const QString package = carry(exchange::PackageKind::DeliveryNotes, 1);
    expectRefused(exchange::PackageKind::DeliveryNotes, package, ctx,
        QStringLiteral("Nedovoljna količina artikla 'ČOKOLADA' na skladištu."));

    postReceivingNote(to.db(), draftOf(7, { { cokolada, 10, 2.00, 3.00 } }));
    exchange::DonesiPaket(to.db(), exchange::PackageKind::DeliveryNotes, package, ctx);
    db::Database &r = to.db();
    // Lot 1 gives its 6 (4 at 3,00 and 2 at 4,00), lot 2 its 1, lot 3 the last one.
    struct Lot { int broj; double kolicina; double vrijednost; double ostalo; };
    for (const Lot &lot : { Lot { 1, 6, 20.0, 0 }, Lot { 2, 1, 4.0, 0 }, Lot { 3, 1, 4.0, 9 } }) {
        SCOPED_TRACE(lot.broj);
        QSqlQuery l = r.exec(QStringLiteral("SELECT KOLICINA, VRIJEDNOST_ FROM STAVKE_OTPREMNICA WHERE SKLADISTE = 7 AND "
                                            "TIP_STAVKE = 'ART' AND BROJ_PRIMKE = ?"), { lot.broj });
        ASSERT_TRUE(l.next());
        EXPECT_DOUBLE_EQ(l.value(0).toDouble(), lot.kolicina);
        EXPECT_NEAR(l.value(1).toDouble(), lot.vrijednost, 1e-9);
        EXPECT_NEAR(sumOf(r, QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 7 AND BROJ_PRIMKE = ?"),
                        { lot.broj }), lot.ostalo, 1e-9);
    }
    EXPECT_TRUE(stock::ZaliheMimoKnjige(r).isEmpty());
}

// After "Donos" the new-price list holds the price changes the import made,
// not one another station posts while the clerk is asked about the print.
TEST_F(TransferPackages, TheNewPricesAfterDonosAreTheImportsOwn)
{
    const QString zadnja = QStringLiteral("Zadnja cijena");
    postSent({ { sender.goods[0], 10, 2.00, 4.00 } });
    const QString package = carry(exchange::PackageKind::ReceivingNotes, 1, 1);
    ReceivingNoteDraft own = draftOf(7, { { cokolada, 5, 2.00, 3.00 }, { kava, 5, 1.00, 1.50 } });
    own.metoda = zadnja;
    postReceivingNote(to.db(), own);
    const ProgramState saved = state();
    state().PutanjaBaze = to.location();
    state().SifraSkladista = 7;
    state().GodinaKnjizenja = shopcompany::year;
    state().SkladisnaMetoda = zadnja;
    state().DebugMode = true;
    state().PosPrinter = false;
    const QString posFile = QDir(pos::posFolder()).filePath(pos::posFileName);
    QFile::remove(posFile);
    QTemporaryDir work;
    exchange::TransferPackageWindow window;
    window.setTools({ QStringLiteral("gcab"), QStringLiteral("xdg-email"), work.path() });
    window.setQuestions({ [](const QString &, const QString &, const QString &) { return std::optional<QString>(); },
        [&](const QString &) { return files.path(); },
        [&](const QString &, const QString &) { return QDir(files.path()).filePath(QStringLiteral("primke.cab")); } });
    window.show();
    const QStringList told = test::messagesDuring([&] {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    }, [&](const QMessageBox &box) {
        if (box.text().contains(QStringLiteral("POS printer"))) {
            // Meanwhile another station re-prices its coffee.
            ReceivingNoteDraft other = draftOf(7, { { kava, 1, 1.00, 2.50 } });
            other.metoda = zadnja;
            postReceivingNote(to.db(), other);
            return QStringLiteral("Da");
        }
        return box.text().startsWith(QStringLiteral("Želite li napraviti")) ? QStringLiteral("Da") : QStringLiteral("U redu");
    });
    state() = saved;
    ASSERT_GE(told.size(), 3) << told.join(u'\n').toStdString();
    EXPECT_EQ(countOf(to.db(), QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA WHERE SKLADISTE = 7")), 2);
    QFile printed(posFile);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray list = printed.readAll();
    EXPECT_TRUE(list.contains("OKOLADA")) << list.toStdString();
    EXPECT_FALSE(list.contains("Kava")) << list.toStdString();
}

// Only a cabinet of the one package file of its kind, within a package's
// bound, is unpacked.
TEST(TransferPackageCabinet, ACabinetOfOtherFilesIsNotUnpacked)
{
    QTemporaryDir from, into, large;
    const QString big = large.filePath(QStringLiteral("primke.vlt"));
    ASSERT_TRUE(QFile(big).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(big).resize(129 * 1024 * 1024));
    const auto file = [&](const char *name) {
        QFile f(from.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return f.fileName();
    };
    const QString vlt = file("primke.vlt");
    const QString other = file("otprem.vlt");
    struct Case { const char *what; QStringList files; };
    for (const Case &c : { Case { "two files", { vlt, other } }, Case { "another kind's file", { other } },
             Case { "a file past the bound", { big } } }) {
        SCOPED_TRACE(c.what);
        const QString cabinet = from.filePath(QStringLiteral("primke.cab"));
        QFile::remove(cabinet);
        QProcess gcab;
        gcab.start(QStringLiteral("gcab"),
            QStringList { QStringLiteral("-c"), QStringLiteral("-z"), QStringLiteral("-n"), cabinet } + c.files);
        ASSERT_TRUE(gcab.waitForFinished(60000));
        EXPECT_THROW(exchange::RaspakirajPaket(cabinet, into.path(), QStringLiteral("primke.vlt")), Error);
        EXPECT_TRUE(QDir(into.path()).isEmpty());
    }
    // The package's own cabinet is unpacked.
    exchange::SpakirajPaket(vlt, from.filePath(QStringLiteral("primke.cab")));
    exchange::RaspakirajPaket(from.filePath(QStringLiteral("primke.cab")), into.path(), QStringLiteral("primke.vlt"));
    EXPECT_TRUE(QFileInfo::exists(into.filePath(QStringLiteral("primke.vlt"))));
}

TEST(TransferPackageMail, TheMailProgramGetsTheCabinetAndTheRecipient)
{
    QTemporaryDir dir;
    const QString cabinet = dir.filePath(QStringLiteral("primke.cab"));
    QFile(cabinet).open(QIODevice::WriteOnly);
    // A mail program that writes down what it was given.
    const QString stub = dir.filePath(QStringLiteral("mail"));
    const QString log = dir.filePath(QStringLiteral("args"));
    {
        QFile script(stub);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(log).toUtf8());
    }
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    exchange::PosaljiPaket(cabinet, QStringLiteral("ured@firma.hr"), QStringLiteral("Velto primke"),
        QStringLiteral("Attachment 'primke.cab' snimite u direktorij Velto-a."), stub);
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(args, (QStringList { QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Velto primke"),
                        QStringLiteral("--body"), QStringLiteral("Attachment 'primke.cab' snimite u direktorij Velto-a."),
                        QStringLiteral("--attach"), cabinet, QStringLiteral("ured@firma.hr") }));

    // An address that would pass for an option, or none, is refused before
    // anything starts; so is a mail program that fails.
    for (const QString &recipient : { QStringLiteral("--help"), QString(), QStringLiteral("a@b; rm") }) {
        EXPECT_THROW(exchange::PosaljiPaket(cabinet, recipient, QString(), QString(), stub), Error) << recipient.toStdString();
    }
    EXPECT_THROW(exchange::PosaljiPaket(cabinet, QStringLiteral("ured@firma.hr"), QString(), QString(),
                     QStringLiteral("/bin/false")), Error);
}

} // namespace
