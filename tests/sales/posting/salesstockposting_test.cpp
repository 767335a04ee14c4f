#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/posting/salesstockposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "support/tillcompany.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace velto;
using test::shop;
using test::store;
using test::tillYear;

namespace {

constexpr int book = 1;
constexpr int vanished = 9; // a lot no note made
constexpr int broj = 17;
const QString kupac = QStringLiteral("Kupac d.o.o.");

// An article line as the window enters it on one lot: the purchase price
// is the lot's, the tax 25 %.
struct EnteredLine
{
    int lot = 0;
    double kolicina = 0;
    double cijenaBezRabata = 0;
    double rabat = 0;
    int tipOporezivanja = 10;
};

// A lot after the posting.
struct LotLeft
{
    int skladiste = 0;
    int lot = 0;
    double kolicina = 0;
};

// Sok in the store (which keeps its own stock and is the shop's stock
// warehouse): lot 5 of 10 at purchase 6 and selling price 10 (lot 0 under
// the one-lot methods) and, under "FIFO", lot 7 of 4 at 7 and 11, each from
// a posted receiving note with its trade-book row, so that the lots, the
// article cards and the book agree before the posting.
class SalesStockPosting : public ::testing::TestWithParam<QString>
{
protected:
    SalesStockPosting()
    {
        note(5, 10, 6, 10);
        if (fifo())
            note(7, 4, 7, 11);
        multiuser = till.multiuser;
    }

    db::Database &db() { return till.db(); }
    QString metoda() const { return GetParam(); }
    bool fifo() const { return metoda() == stock::metodaFifo; }
    // Under the one-lot methods the article has its lot 0 alone.
    int lot(int fifoLot) const { return fifo() ? fifoLot : 0; }

    void note(int broj, double kolicina, double nabavna, double veleprodajna)
    {
        stock::TradeBookRow row;
        row.skladiste = store;
        row.godina = tillYear;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = broj;
        row.nabavaVrijednost = kolicina * veleprodajna;
        const int rbrTk = stock::appendWholesaleRow(db(), row);
        ++openingRows;
        openingValue += row.nabavaVrijednost;
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, TIP_PRIMKE, RBR_TK) "
                                 "VALUES (?, ?, ?, '2026-12-01', 1, ?)"),
            { store, tillYear, broj, rbrTk });
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA) "
                                 "VALUES (?, ?, ?, 'ART', ?, ?, ?, ?, ?, ?, 20)"),
            { store, tillYear, broj, till.sok, kolicina, nabavna, kolicina * nabavna, veleprodajna,
                kolicina * veleprodajna });
        till.lot(lot(broj), till.sok, kolicina, nabavna, veleprodajna, store);
    }

    double lotPrice(const char *column, int skladiste, int lotBroj)
    {
        return db()
            .scalar(QStringLiteral("SELECT \"%1\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?")
                        .arg(QLatin1String(column)),
                { skladiste, tillYear, lotBroj, till.sok })
            .toDouble();
    }

    // The line as the window writes it, holding its quantity of the lot.
    void enter(int skladiste, const EnteredLine &l, int rbr, const char *tip = "ART")
    {
        const bool artikal = QLatin1String(tip) == QLatin1String("ART");
        stock::SalesLine s;
        s.tipStavke = QString::fromLatin1(tip);
        s.sifra = artikal ? till.sok : 2;
        s.brojPrimke = l.lot;
        s.kolicina = l.kolicina;
        s.nabavnaCijena = artikal ? lotPrice("NABAVNA CIJENA", store, l.lot) : 0;
        s.nabavnaVrijednost = l.kolicina * s.nabavnaCijena;
        s.cijenaBezRabata = l.cijenaBezRabata;
        s.vrijednostBezRabata = l.kolicina * l.cijenaBezRabata;
        s.rabatPosto = l.rabat;
        s.rabatIznos = s.vrijednostBezRabata * l.rabat / 100;
        s.cijena = l.cijenaBezRabata * (1 - l.rabat / 100);
        s.vrijednost = l.kolicina * s.cijena;
        s.rucIznos = s.vrijednost - s.nabavnaVrijednost;
        s.grupaPoreza = QStringLiteral("PDV 25%");
        s.porezPosto = 25;
        s.porezIznos = s.vrijednost * 0.25;
        s.ukupno = s.vrijednost + s.porezIznos;
        s.tipOporezivanja = l.tipOporezivanja;
        s.rbr = rbr;
        stock::upisiPrivremenuStavku(db(), { skladiste, book, tillYear, 0, multiuser }, s);
        if (artikal)
            stock::holdOnLot(db(), store, tillYear, l.lot, till.sok, l.kolicina);
    }

    sales::SalesStockPosting posting(core::SalesDocument vrsta, int skladiste) const
    {
        sales::SalesStockPosting p;
        p.vrsta = vrsta;
        p.skladiste = skladiste;
        p.godina = tillYear;
        p.skladisteZaliha = store; // the store's own, the shop's stock warehouse
        p.multiuser = multiuser;
        p.ira = book;
        p.broj = broj;
        p.datum = QDate(2026, 12, 17);
        p.kupac = kupac;
        p.skladisnaMetoda = metoda();
        return p;
    }

    // Posts as the header dialog does: the stock side, the header it
    // names, the stock check, the commit.
    sales::SalesStockDocuments post(const sales::SalesStockPosting &p)
    {
        db::Transaction transaction(db());
        const sales::SalesStockDocuments d = sales::postSalesStock(db(), p);
        if (p.vrsta == core::SalesDocument::Racun)
            db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, DATUM, RBR_TK, "
                                     "IZMJENA_CIJENA) VALUES (?, ?, ?, ?, ?, '2026-12-17', ?, ?)"),
                { p.skladiste, book, tillYear, p.broj,
                    db::yesNo(db::isYes(db().scalar(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { book }))),
                    d.rbrTk, d.brojIzmjeneCijena });
        else
            db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, RBR_TK, "
                                     "IZMJENA_CIJENA) VALUES (?, ?, ?, '2026-12-17', ?, ?)"),
                { p.skladiste, tillYear, p.broj, d.rbrTk, d.brojIzmjeneCijena });
        stock::ProvjeriSkladisteIKartice(db(), true);
        transaction.commit();
        return d;
    }

    // Every row a posting may write or remove, to tell that a refused one
    // left all as it was.
    QString everything()
    {
        QStringList rows;
        for (const char *table : { "NABAVE", "TRGOVACKA_KNJIGA_VELEPRODAJE", "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA",
                 "MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "PRIMKE", "STAVKE_PRIMKI", "STAVKE_RACUNA",
                 "STAVKE_OTPREMNICA", "STAVKE_RACUNA_PRIVREMENO", "STAVKE_PRIMKE_PRIVREMENO", "Multiuser" }) {
            QSqlQuery q = db().exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            while (q.next()) {
                QStringList values { QLatin1String(table) };
                for (int c = 0; c < q.record().count(); ++c)
                    values << q.value(c).toString();
                rows << values.join(QLatin1Char('|'));
            }
        }
        rows.sort();
        return rows.join(QLatin1Char('\n'));
    }

    double lotQuantity(int skladiste, int lotBroj, const char *column = "KOLICINA")
    {
        const QVariant k = db().scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                      "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?")
                                           .arg(QLatin1String(column)),
            { skladiste, tillYear, lotBroj, till.sok });
        return k.isValid() ? k.toDouble() : -999;
    }

    struct BookRow
    {
        int rbr = 0;
        QString tip;
        int broj = 0;
        QString opis;
        double nabava = 0;
        double prodaja = 0;
        double porez = 0;
        double ukupno = 0;
        double stanje = 0;
    };
    // The rows the postings wrote after the store's notes, their balance
    // counted from those notes' value.
    QList<BookRow> bookRows(int skladiste)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, "
                                               "PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE FROM "
                                               "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? ORDER BY RBR"),
            { skladiste });
        QList<BookRow> rows;
        const bool opened = skladiste == store;
        while (q.next())
            rows.append({ q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
                q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(),
                q.value(8).toDouble() - (opened ? openingValue : 0) });
        return opened ? rows.mid(openingRows) : rows;
    }

    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TillCompany till;
    int multiuser = 0;
    int openingRows = 0; // the store's notes' rows
    double openingValue = 0;
};

// The documents of the store, which keeps its own stock: each line leaves
// the lot it names whole, a refusal leaves everything as it was and the
// window its lines, a price other than the lot's makes the price change
// with its row before the document's own, and the document's row lowers
// the stock value by its sales value; a book that takes no stock writes
// no row.
TEST_P(SalesStockPosting, PostsTheLinesOffTheLotsTheyNameOrRefusesTheWhole)
{
    using K = core::SalesDocument;
    const struct
    {
        const char *name;
        K vrsta;
        bool skida; // the book's
        QList<EnteredLine> lines;
        const char *refusal; // empty: posted
        QList<LotLeft> left;
        double promjena; // the price change's value, 0: none
        int ira = book;
    } cases[] = {
        { "an invoice at the lot's price", K::Racun, true, { { 5, 3, 10 } }, "", { { store, 5, 7 } }, 0 },
        { "a delivery note at the lot's price", K::Otpremnica, false, { { 5, 3, 10 } }, "", { { store, 5, 7 } }, 0 },
        { "all of a lot, a shortfall within ten decimals", K::Racun, true, { { 5, 10.00000000001, 10 } }, "",
            { { store, 5, 0 } }, 0 },
        { "more than the lot holds", K::Racun, true, { { 5, 10.5, 10 } }, "Nedovoljna količina artikla Sok", {}, 0 },
        { "a delivery note short of stock", K::Otpremnica, true, { { 5, 10.5, 12 } },
            "Nedovoljna količina artikla Sok", {}, 0 },
        { "a lot that vanished", K::Racun, true, { { 9, 1, 10 } },
            "Napravljen je storno primke po kojoj je ušao artikal Sok", {}, 0 },
        { "sold above the lot's price", K::Racun, true, { { 5, 3, 12.5 } }, "", { { store, 5, 7 } }, 7.5 },
        { "a discount below it on a delivery note", K::Otpremnica, true, { { 5, 2, 10, 10 } }, "",
            { { store, 5, 8 } }, -2 },
        { "a difference within ten decimals", K::Racun, true, { { 5, 1, 10.00000000000001 } }, "",
            { { store, 5, 9 } }, 0 },
        { "a negative quantity gives goods back", K::Racun, true, { { 5, -2, 10 } }, "", { { store, 5, 12 } }, 0 },
        { "a book that takes no stock", K::Racun, false, { { 5, 3, 12.5 } }, "", { { store, 5, 10 } }, 0 },
        { "a book that does not exist", K::Racun, true, { { 5, 3, 10 } }, "Ne postoji knjiga IRA sa šifrom 9.", {}, 0,
            9 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction scratch(db()); // every case starts from the same lots
        db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = ? WHERE SIFRA = ?"), { db::yesNo(c.skida), book });
        int rbr = 0;
        for (EnteredLine l : c.lines) {
            l.lot = l.lot == vanished ? vanished : lot(l.lot);
            enter(store, l, ++rbr);
        }
        enter(store, { 0, 1, 5 }, ++rbr, "USL");
        const QString before = everything();
        std::optional<sales::SalesStockDocuments> d;
        try {
            sales::SalesStockPosting p = posting(c.vrsta, store);
            p.ira = c.ira;
            d = post(p);
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message().toStdString(), c.refusal);
            EXPECT_EQ(e.step().toStdString(),
                c.vrsta == K::Racun ? "Greška kod knjiženja stavki računa" : "Greška kod knjiženja stavki otpremnice");
            EXPECT_EQ(everything(), before);
            continue;
        }
        ASSERT_STREQ(c.refusal, "");
        // The lot is free again but for what left it: no line holds any more.
        for (const LotLeft &l : c.left) {
            EXPECT_NEAR(lotQuantity(l.skladiste, lot(l.lot)), l.kolicina, 1e-9);
            EXPECT_NEAR(lotQuantity(l.skladiste, lot(l.lot), "KOLICINA_PRIVREMENO"), l.kolicina, 1e-9);
        }
        EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);
        EXPECT_EQ(count(c.vrsta == K::Racun ? "STAVKE_RACUNA" : "STAVKE_OTPREMNICA"), rbr);

        double vrijednost = 0, porez = 0;
        for (const EnteredLine &l : c.lines) {
            vrijednost += l.kolicina * l.cijenaBezRabata * (1 - l.rabat / 100);
            porez += l.kolicina * l.cijenaBezRabata * (1 - l.rabat / 100) * 0.25;
        }
        const QList<BookRow> rows = bookRows(store);
        // An invoice of a book that takes no stock moves no goods: no row,
        // and its header names the book's last row, the notes'.
        if (c.vrsta == K::Racun && !c.skida) {
            EXPECT_TRUE(rows.isEmpty());
            EXPECT_EQ(d->rbrTk, openingRows);
            continue;
        }
        ASSERT_EQ(rows.size(), c.promjena != 0 ? 2 : 1);
        if (c.promjena != 0) {
            EXPECT_EQ(d->brojIzmjeneCijena, 1);
            EXPECT_EQ(rows[0].tip, QStringLiteral("IZMJENA CIJENA"));
            EXPECT_EQ(rows[0].opis, QStringLiteral("IZMJENA CIJENA (NIVELACIJA) 1 Kupac d.o.o."));
            EXPECT_NEAR(rows[0].nabava, c.promjena, 1e-9);
            EXPECT_NEAR(rows[0].stanje, c.promjena, 1e-9);
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_TK FROM IZMJENE_CIJENA")).toInt(), openingRows + 1);
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_RACUNA FROM IZMJENE_CIJENA")).toInt(),
                c.vrsta == K::Racun ? broj : 0);
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT GRUPA_POREZA FROM STAVKE_IZMJENA_CIJENA")).isNull(), false);
        } else {
            EXPECT_EQ(d->brojIzmjeneCijena, 0);
            EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
        }
        const BookRow &own = rows.last();
        EXPECT_EQ(d->rbrTk, own.rbr);
        EXPECT_EQ(own.tip, c.vrsta == K::Racun ? QStringLiteral("1RAČUN") : QStringLiteral("OTPREMNICA"));
        EXPECT_EQ(own.broj, broj);
        EXPECT_EQ(own.opis, (c.vrsta == K::Racun ? QStringLiteral("RAČUN 17 ") : QStringLiteral("OTPREMNICA 17 ")) + kupac);
        EXPECT_NEAR(own.prodaja, vrijednost, 1e-9);
        EXPECT_NEAR(own.porez, porez, 1e-9);
        EXPECT_NEAR(own.ukupno, vrijednost + porez, 1e-9);
        EXPECT_NEAR(own.stanje, c.promjena - vrijednost, 1e-9);
    }
}

// Two lots of one article are a "FIFO" store's.
class FifoSalesStockPosting : public SalesStockPosting
{
};

// A shop that sells from the store: the goods come over by a transfer out
// of the lots the lines name and a receiving note of type 2 folded per
// article, the lines post as one line on the lot that received them, and
// the price change compares them with that lot.
TEST_P(FifoSalesStockPosting, ShopSellsFromTheStoreByTransferAndReceivingNote)
{
    db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = -1 WHERE SIFRA = ?"), { book });
    enter(shop, { 5, 2, 10, 10 }, 1);
    enter(shop, { 7, 3, 12, 20 }, 2);
    const sales::SalesStockDocuments d = post(posting(core::SalesDocument::Racun, shop));

    EXPECT_EQ(d.brojPrimkeMeduskladisnice, 100001);
    EXPECT_NEAR(lotQuantity(store, 5), 8, 1e-9);
    EXPECT_NEAR(lotQuantity(store, 7), 1, 1e-9);
    EXPECT_NEAR(lotQuantity(shop, 100001), 0, 1e-9);
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA"), 2);
    QSqlQuery note = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, CIJENA FROM STAVKE_PRIMKI "
                                              "WHERE SKLADISTE = ? AND BROJ_PRIMKE = 100001"),
        { shop });
    ASSERT_TRUE(note.next());
    EXPECT_NEAR(note.value(0).toDouble(), 5, 1e-9);
    EXPECT_NEAR(note.value(1).toDouble(), 6.6, 1e-9);
    EXPECT_NEAR(note.value(2).toDouble(), 10.6, 1e-9);
    EXPECT_FALSE(note.next());

    QSqlQuery line = db().exec(QStringLiteral("SELECT KOLICINA, VRIJEDNOST_BEZ_RABATA, CIJENA_BEZ_RABATA, \"RABAT_%\", "
                                              "RABAT_IZNOS, VRIJEDNOST_, CIJENA_, BROJ_PRIMKE, RBR_STAVKE FROM "
                                              "STAVKE_RACUNA WHERE TIP_STAVKE = 'ART'"));
    ASSERT_TRUE(line.next());
    const double expected[] = { 5, 56, 11.2, 15, 9.2, 46.8, 9.36, 100001, 1 };
    for (int c = 0; c < 9; ++c)
        EXPECT_NEAR(line.value(c).toDouble(), expected[c], 1e-9) << c;
    EXPECT_FALSE(line.next());

    // Both lines below the received lot's 10.6: 2 × (9 - 10.6) + 3 × (9.6 - 10.6).
    const QList<BookRow> storeBook = bookRows(store);
    ASSERT_EQ(storeBook.size(), 1);
    EXPECT_EQ(storeBook[0].tip, QStringLiteral("MEĐUSKLADIŠNICA"));
    EXPECT_NEAR(storeBook[0].nabava, -53, 1e-9);
    const QList<BookRow> shopBook = bookRows(shop);
    ASSERT_EQ(shopBook.size(), 3);
    EXPECT_EQ(shopBook[0].tip, QStringLiteral("PRIMKA"));
    EXPECT_NEAR(shopBook[0].nabava, 53, 1e-9);
    EXPECT_EQ(shopBook[1].tip, QStringLiteral("IZMJENA CIJENA"));
    EXPECT_NEAR(shopBook[1].nabava, -6.2, 1e-9);
    EXPECT_EQ(shopBook[2].tip, QStringLiteral("1RAČUN"));
    EXPECT_NEAR(shopBook[2].stanje, 0, 1e-9);
    EXPECT_EQ(d.rbrTk, 3);
}

// Under every method the shop's line ends on the lot the transfer's note
// filled: the note's own under "FIFO", the article's lot 0 otherwise.
TEST_P(SalesStockPosting, ShopsLineSellsTheLotTheTransferFilled)
{
    enter(shop, { lot(5), 4, 10 }, 1);
    const sales::SalesStockDocuments d = post(posting(core::SalesDocument::Otpremnica, shop));
    const int received = fifo() ? 100001 : 0;
    EXPECT_EQ(d.brojPrimkeMeduskladisnice, 100001);
    EXPECT_EQ(d.brojIzmjeneCijena, 0);
    EXPECT_NEAR(lotQuantity(store, lot(5)), 6, 1e-9);
    EXPECT_NEAR(lotQuantity(shop, received), 0, 1e-9);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_PRIMKE FROM STAVKE_OTPREMNICA")).toInt(), received);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_ODREDISNE_PRIMKE FROM MEDUSKLADISNICE WHERE SKLADISTE = ?"),
                  { store })
                  .toInt(),
        100001);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_TK FROM PRIMKE WHERE SKLADISTE = ? AND TIP_PRIMKE = 2"), { shop })
                  .toInt(),
        1);
    EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO"), 0);
    EXPECT_EQ(count("STAVKE_MEDUSKLADISNICA_PRIVREMENO"), 0);
}

// An invoice takes its lines' employees and extra data along under its
// number and book, also from a book that moves no stock; a delivery note
// keeps none. Nothing stays under the window's code for its next document.
TEST_P(SalesStockPosting, CompanionsFollowTheInvoicesLinesAndNothingStaysBehind)
{
    using K = core::SalesDocument;
    const int djelatnik = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
    for (const auto &[vrsta, skida] : { std::pair { K::Racun, true }, std::pair { K::Racun, false },
             std::pair { K::Otpremnica, true } }) {
        SCOPED_TRACE(vrsta == K::Racun ? (skida ? "invoice" : "invoice of a book without stock") : "delivery note");
        db::Transaction scratch(db());
        db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = ? WHERE SIFRA = ?"), { db::yesNo(skida), book });
        enter(store, { lot(5), 1, 10 }, 1);
        enter(store, { 0, 1, 5 }, 2, "USL");
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) VALUES (?, ?, ?, 0, 'USL', 2, "
                                 "0, ?, ?)"),
            { store, book, tillYear, djelatnik, multiuser });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST, Multiuser_sifra) VALUES "
                                 "(?, ?, ?, 0, 'ART', ?, ?, 1, 'Serijski broj', 'SN-1', ?)"),
            { store, book, tillYear, till.sok, lot(5), multiuser });
        post(posting(vrsta, store));

        const int companions = vrsta == K::Racun ? 1 : 0;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_DJELATNICI WHERE BROJ_RACUNA = ? AND IRA = ? "
                                             "AND DJELATNIK = ?"),
                          { broj, book, djelatnik })
                      .toInt(),
            companions);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_DODATNI_PODACI WHERE BROJ_RACUNA = ? "
                                             "AND IRA = ? AND VRIJEDNOST = 'SN-1'"),
                          { broj, book })
                      .toInt(),
            companions);
        EXPECT_NEAR(lotQuantity(store, lot(5)), vrsta == K::Racun && !skida ? 10 : 9, 1e-9);
        for (const char *temporary : { "STAVKE_RACUNA_PRIVREMENO", "STAVKE_RACUNA_DJELATNICI_PRIVREMENO",
                 "STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO" })
            EXPECT_EQ(count(temporary), 0) << temporary;
    }
}

// What the transfer or the folding refuses takes the whole posting back,
// transfer and receiving note included.
TEST_P(FifoSalesStockPosting, ShopsRefusedSaleLeavesNoTransferBehind)
{
    const struct
    {
        const char *name;
        QList<EnteredLine> lines;
        const char *refusal;
    } cases[] = {
        { "the store's lot short", { { 5, 11, 10 } }, "Nedovoljna količina artikla Sok" },
        { "the store's lot gone", { { 9, 1, 10 } }, "Napravljen je storno primke po kojoj je ušao artikal Sok" },
        { "one article taxed two ways", { { 5, 1, 10, 0, 10 }, { 7, 1, 11, 0, 12 } },
            "Tip oporezivanja je različit za isti artikal po dvije različite primke" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction scratch(db());
        int rbr = 0;
        for (const EnteredLine &l : c.lines)
            enter(shop, l, ++rbr);
        const QString before = everything();
        try {
            post(posting(core::SalesDocument::Otpremnica, shop));
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message().toStdString(), c.refusal);
        }
        EXPECT_EQ(everything(), before);
    }
}

std::string methodName(const ::testing::TestParamInfo<QString> &info)
{
    return info.index == 0 ? "Fifo" : info.index == 1 ? "ProsjecnaCijena" : "ZadnjaCijena";
}

INSTANTIATE_TEST_SUITE_P(Methods, SalesStockPosting,
    ::testing::Values(stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena), methodName);
INSTANTIATE_TEST_SUITE_P(Fifo, FifoSalesStockPosting, ::testing::Values(stock::metodaFifo), methodName);

} // namespace
