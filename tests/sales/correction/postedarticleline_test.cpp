/*
 * Checks how an article line is added to a sales document that is already posted.
 * UpisiStavkuNaIspravak() writes the line, UpisiIzmjenuCijeneStavke() adds its price change, and
 * PrihvatiStavkuIspravka() does both, takes the goods from the lot where the kind of document
 * calls for it, and on request compares lots with article cards; when a step fails, nothing of it
 * remains. The fixture brings in one lot, post() writes the document's header and line() works out
 * the amounts. The header has to exist before a line is accepted, and tests that loop over cases
 * reset the shared lot and documents themselves.
 */
#include "core/documentrows.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "sales/correction/correctedlineaccept.h"
#include "sales/correction/correctedlinepricechange.h"
#include "sales/correction/postedarticleline.h"
#include "stock/engine/salesline.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <optional>
#include <utility>

using namespace velto;
using core::SalesDocument;

namespace {

// A posted document open for correction and an article whose lot holds 5
// at purchase price 6 and wholesale price 25, received on a note, so that
// the lots and the article cards agree before the correction.
class PostedArticleLine : public ::testing::Test
{
protected:
    // Warehouse, book, document and lot have different numbers, so key values that change places
    // do not pass unnoticed.
    static constexpr int skladiste = 1;
    static constexpr int ira = 2;
    static constexpr int godina = 2026;
    static constexpr int broj = 7;
    static constexpr int lot = 5;

    // The kind has to be in test::postedSales: reaching the end of the loop is undefined
    // behaviour, not an error that a test would report.
    static const test::PostedSales &kindOf(SalesDocument document)
    {
        for (const test::PostedSales &k : test::postedSales)
            if (k.document == document)
                return k;
        Q_UNREACHABLE();
    }

    void SetUp() override
    {
        artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_P) VALUES ('Čokolada', "
                                                 "'kom', ?)"),
            { test::pdv }));
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK) "
                                 "VALUES (?, ?, ?, '2026-03-01', 1)"),
            { skladiste, godina, lot });
        // Note line and lot have to tell the same story: 5 pieces at 6 and 25. Raising the lot
        // alone to 6 is enough for the check to refuse an accept, as a test below does on purpose.
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (?, ?, ?, 'ART', ?, 5, 6, 25)"),
            { skladiste, godina, lot, artikal });
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, ?, ?, 5, 5, 6, 25)"),
            { skladiste, godina, lot, artikal });
    }

    db::Database &db() { return company.db(); }

    // The document's header; an invoice with or without SKIDA.
    sales::CorrectedDocument post(SalesDocument kind, bool skida = true, int izmjenaCijena = 0)
    {
        const test::PostedSales &k = kindOf(kind);
        QVariantMap more { { QStringLiteral("DATUM"), QStringLiteral("2026-03-07") } };
        // SKIDA exists here for the two invoice kinds only and is stored as -1 or 0; for other
        // kinds the argument has no effect.
        if (kind == SalesDocument::Racun || kind == SalesDocument::RacunDetaljno)
            more.insert(QStringLiteral("SKIDA"), skida ? -1 : 0);
        // Offers and pro formas get no price change number. 0 stands for a document posted without
        // a price change, another value is the number of the change it already has.
        if (kind == SalesDocument::Racun || kind == SalesDocument::RacunDetaljno || kind == SalesDocument::Otpremnica)
            more.insert(QStringLiteral("IZMJENA_CIJENA"), izmjenaCijena);
        test::postHeader(db(), k, { skladiste, ira, godina, broj }, more);
        sales::CorrectedDocument d;
        d.kind = kind;
        // The key is the same on every call, so a test that posts one kind repeatedly calls
        // clearDocuments() in between.
        d.key = { skladiste, ira, godina, broj, 0 };
        return d;
    }

    // Q 4 at 25 less 10 % discount: 22,5 per unit after it, tax 25 %.
    stock::SalesLine line(double kolicina = 4, double cijena = 22.5) const
    {
        stock::SalesLine l;
        l.tipStavke = QStringLiteral("ART");
        l.sifra = artikal;
        l.brojPrimke = lot;
        l.kolicina = kolicina;
        l.nabavnaCijena = 6;
        // With the defaults: purchase value 4 x 6 = 24, before discount 4 x 25 = 100, after it 4 x
        // 22.5 = 90. That leaves 10 of discount and 90 - 24 = 66 in rucIznos, tax is 90 x 0.25 =
        // 22.5 and the total 112.5.
        l.nabavnaVrijednost = 6 * kolicina;
        l.cijenaBezRabata = 25;
        l.vrijednostBezRabata = 25 * kolicina;
        // Stays at 10 whatever price is passed; only the amounts follow the price. At a price of
        // 25 rabatIznos is 0 while this still says 10.
        l.rabatPosto = 10;
        l.cijena = cijena;
        l.vrijednost = cijena * kolicina;
        l.rabatIznos = l.vrijednostBezRabata - l.vrijednost;
        l.rucIznos = l.vrijednost - l.nabavnaVrijednost;
        // With the defaults (90 / 24 - 1) x 100 = 275. The purchase value is the divisor, so the
        // quantity must not be 0.
        l.rucPosto = (l.vrijednost / l.nabavnaVrijednost - 1) * 100;
        l.grupaPoreza = QStringLiteral("PDV");
        l.porezPosto = 25;
        // The factor repeats porezPosto, so the two have to be changed together.
        l.porezIznos = l.vrijednost * 0.25;
        l.ukupno = l.vrijednost + l.porezIznos;
        l.tipOporezivanja = 10;
        l.opis = QStringLiteral("crna");
        return l;
    }

    double lotColumn(const char *column)
    {
        // A column name can't be bound as a parameter, so it is put into the text of the
        // statement; the key values are bound.
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?")
                        .arg(QLatin1String(column)),
                { skladiste, godina, lot, artikal })
            .toDouble();
    }

    // No posted document any more.
    void clearDocuments()
    {
        // Lines go before their header, so none is left without one. Price changes and the trade
        // book are not touched; tests that need them empty delete them on their own.
        for (const test::PostedSales &k : test::postedSales) {
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(k.lines)));
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(k.header)));
        }
    }

    int count(const QString &table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }

    QStringList everything()
    {
        // A picture of the tables to compare before and after a refused accept. It holds the
        // documents of invoices and delivery notes only, the kinds posted by the tests that use
        // it. A further table written by an accept has to be added here, or a change left behind
        // in it goes unseen.
        return test::tableDump(db(),
            { QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"), QStringLiteral("OTPREMNICE"),
                QStringLiteral("STAVKE_OTPREMNICA"), QStringLiteral("NABAVE"), QStringLiteral("IZMJENE_CIJENA"),
                QStringLiteral("STAVKE_IZMJENA_CIJENA"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
    }

    test::TempCompany company;
    int artikal = 0;
};

TEST_F(PostedArticleLine, EveryKindTakesTheLineAfterItsHighestNumberUnderItsOwnKey)
{
    const std::pair<SalesDocument, QString> kinds[] = {
        { SalesDocument::Racun, QStringLiteral("Greška kod upisa stavke artikla na račun.") },
        { SalesDocument::RacunDetaljno, QStringLiteral("Greška kod upisa stavke artikla na račun.") },
        { SalesDocument::Predracun, QStringLiteral("Greška kod upisa stavke artikla na predračun.") },
        { SalesDocument::Otpremnica, QStringLiteral("Greška kod upisa stavke artikla na otpremnicu.") },
        { SalesDocument::Ponuda, QStringLiteral("Greška kod upisa stavke artikla na ponudu.") },
    };
    for (const auto &[kind, step] : kinds) {
        const test::PostedSales &k = kindOf(kind);
        SCOPED_TRACE(k.lines);
        const sales::CorrectedDocument d = post(kind);
        EXPECT_EQ(sales::UpisiStavkuNaIspravak(db(), d, line()), 1) << "a document without lines starts at 1";
        // The article and lot can stand on a document once, so the line just written has to go
        // before the same one is written again.
        db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(k.lines)));
        // Lines of any kind numbered 1, 2 and 5: the next is 6.
        for (const int rbr : { 1, 2, 5 }) {
            QVariantMap l = test::salesLine(test::keyColumns(k, { skladiste, ira, godina, broj }, k.lineNumber),
                rbr == 2 ? QStringLiteral("USL") : QStringLiteral("AMB"), 1, 0, 1);
            l.insert(QStringLiteral("SIFRA"), rbr);
            l.insert(QStringLiteral("RBR_STAVKE"), rbr);
            test::insertRow(db(), QLatin1String(k.lines), l);
        }
        // The free numbers 3 and 4 are not filled, and counting the three lines would give 4: the
        // highest number decides.
        EXPECT_EQ(sales::UpisiStavkuNaIspravak(db(), d, line()), 6);
        try {
            // The quantity differs from the first line's, and the line is still refused: article
            // and lot alone make the duplicate. Nothing is added to the existing line.
            sales::UpisiStavkuNaIspravak(db(), d, line(1));
            ADD_FAILURE() << "the same article and lot written twice";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), step);
            EXPECT_EQ(e.message(), QStringLiteral("Ova stavka je već upisana."));
        }

        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, "
                                               "\"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, "
                                               "GRUPA_POREZA, TIP_OPOREZIVANJA, OPIS FROM %1 WHERE %2 = ? "
                                               "AND TIP_STAVKE = 'ART' AND SIFRA = ? AND BROJ_PRIMKE = ?")
                                    .arg(QLatin1String(k.lines), QLatin1String(k.lineNumber)),
            { broj, artikal, lot });
        ASSERT_TRUE(q.next());
        // These are the amounts of line() with its defaults. A quantity of 4, not 1 or 5, also
        // shows that the refused second call left the line alone.
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 4);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 24);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 275);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 66);
        EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 10);
        EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 10);
        EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 22.5);
        EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 90);
        EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 22.5);
        EXPECT_DOUBLE_EQ(q.value(9).toDouble(), 112.5);
        EXPECT_EQ(q.value(10).toString(), QStringLiteral("PDV"));
        EXPECT_EQ(q.value(11).toInt(), 10);
        EXPECT_EQ(q.value(12).toString(), QStringLiteral("crna"));
        // Three lines put in by hand and the accepted one, all under the document's book. Kinds
        // without a book are left out, as there is nothing to count by.
        if (k.book) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IRA = ?").arg(QLatin1String(k.lines)),
                              { ira })
                          .toInt(),
                4);
        }
    }
}

// What accepting a line does to the stock, by kind of document.
struct CorrectionAcceptCase
{
    SalesDocument kind;
    // Matters for the invoice kinds only, since post() drops it for the rest. That is why
    // Otpremnica takes stock and Ponuda does not, though both have true here.
    bool skida;
    bool takesStock; // the lot loses the goods, and the price change follows
};

TEST_F(PostedArticleLine, AcceptedLineTakesStockAndPriceChangeOnlyWhereGoodsLeave)
{
    const CorrectionAcceptCase cases[] = {
        { SalesDocument::Racun, true, true },
        { SalesDocument::Racun, false, false },
        { SalesDocument::RacunDetaljno, true, true },
        { SalesDocument::Otpremnica, true, true },
        { SalesDocument::Ponuda, true, false },
        { SalesDocument::Predracun, true, false },
    };
    for (const CorrectionAcceptCase &c : cases) {
        SCOPED_TRACE(testing::Message() << kindOf(c.kind).lines << " SKIDA " << c.skida);
        clearDocuments();
        // The case before may have taken 4.9 from the lot, which would leave too little for this
        // one.
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 5, KOLICINA_PRIVREMENO = 5"));
        db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA"));
        // The document already has price change 3, and the line's 22.5 differs from the lot's 25,
        // so whether a row is added depends on the goods leaving and on nothing else.
        const sales::CorrectedDocument d = post(c.kind, c.skida, 3);
        EXPECT_EQ(sales::PrihvatiStavkuIspravka(db(), d, line(4.9), false), 1);
        // 4,9 taken from 5 leaves exactly 0,1 of goods, and as much free.
        EXPECT_EQ(lotColumn("KOLICINA"), c.takesStock ? 0.1 : 5.0);
        // In binary 5 - 4.9 comes to slightly less than 0.1, so the exact comparison above holds
        // only if KOLICINA is rounded when stored. The free quantity is allowed a tiny remainder.
        EXPECT_NEAR(lotColumn("KOLICINA_PRIVREMENO"), c.takesStock ? 0.1 : 5.0, 1e-12);
        EXPECT_EQ(count(QStringLiteral("STAVKE_IZMJENA_CIJENA")), c.takesStock ? 1 : 0);
    }
}

TEST_F(PostedArticleLine, RefusedStepLeavesTheDocumentAndTheLotsAsTheyWere)
{
    struct Refusal
    {
        const char *what;
        double kolicina;
        bool lotGone;
        bool secondLine;
        QString step;
        QString message;
    };
    // The step tells how far the accept came. The first two cases fail on taking the goods, the
    // third on writing the line.
    const Refusal refusals[] = {
        { "the lot holds too little", 5.5, false, false, QStringLiteral("Greška kod skidanja količine artikla."),
            QStringLiteral("Nedovoljna količina artikla Čokolada") },
        { "the lot is gone", 1, true, false, QStringLiteral("Greška kod skidanja količine artikla."),
            QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal Čokolada") },
        { "the article and lot are on the invoice", 1, false, true,
            QStringLiteral("Greška kod upisa stavke artikla na račun."), QStringLiteral("Ova stavka je već upisana.") },
    };
    const sales::CorrectedDocument d = post(SalesDocument::Racun, true, 0);
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        // Puts the line in directly, without taking goods, so that the accept below meets its own
        // article and lot.
        if (r.secondLine)
            stock::upisiStavkuDokumenta(db(), SalesDocument::Racun, d.key, line(1));
        // The lot is not put back, so the third case runs without it as well. It is still refused
        // for the duplicate line, which shows that the line is written before the goods are taken,
        // and that a failure there has a line to undo.
        if (r.lotGone)
            db().exec(QStringLiteral("DELETE FROM NABAVE"));
        // Taken after the case is prepared, so the comparison covers only what the accept itself
        // did.
        const QStringList before = everything();
        try {
            sales::PrihvatiStavkuIspravka(db(), d, line(r.kolicina), true);
            ADD_FAILURE() << "accepted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), r.step);
            EXPECT_EQ(e.message(), r.message);
        }
        EXPECT_EQ(everything(), before);
        // A transaction left open by the exception would also swallow the work of the next case.
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_F(PostedArticleLine, CheckFindingLotsAndCardsApartRollsBackTheWholeAccept)
{
    // A lot that no receiving note brought: the check finds it at once.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 6, KOLICINA_PRIVREMENO = 6"));
    const sales::CorrectedDocument d = post(SalesDocument::Otpremnica);
    const QStringList before = everything();
    try {
        // Passing true asks for the check. The goods would suffice, 1 out of 6, so the refusal can
        // come only from comparing lots and cards.
        sales::PrihvatiStavkuIspravka(db(), d, line(1), true);
        ADD_FAILURE() << "accepted";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod provjere."));
        // Only the beginning is compared; what follows the word "skladište" in the message is left
        // open.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("S ovom promjenom pojavila bi se razlika stanja skladišta i "
                                                          "kartica artikala u nabavnoj vrijednosti, skladište ")))
            << e.what();
    }
    EXPECT_EQ(everything(), before);
    // Without debug mode nothing is checked.
    sales::PrihvatiStavkuIspravka(db(), d, line(1), false);
    // The same accept now goes through, 6 - 1 = 5. The failed attempt took nothing, or less would
    // be left.
    EXPECT_EQ(lotColumn("KOLICINA"), 5);
}

// The price change of a line by its price after the discount.
struct CorrectionPriceCase
{
    const char *what;
    double cijena;
    // Whether a row in STAVKE_IZMJENA_CIJENA is expected.
    bool row;
};

TEST_F(PostedArticleLine, PriceOtherThanTheLotsToTenDecimalsAddsARowToTheDocumentsPriceChange)
{
    // 25.00000000001 is off by one in the eleventh decimal and becomes 25 when rounded to ten, so
    // it counts as the lot's price. 25.0000001 differs in the seventh decimal and stays a change.
    const CorrectionPriceCase cases[] = {
        { "the lot's price", 25, false },
        { "a difference beyond the tenth decimal", 25.00000000001, false },
        { "a discount", 22.5, true },
        { "a price above the lot's", 25.0000001, true },
    };
    const sales::CorrectedDocument d = post(SalesDocument::Racun, true, 3);
    for (const CorrectionPriceCase &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA"));
        sales::UpisiStavkuNaIspravak(db(), d, line(4, c.cijena));
        // No price is passed in: it is found through the document's key, article and lot, so the
        // line has to be written first.
        sales::UpisiIzmjenuCijeneStavke(db(), d, artikal, lot);
        QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, ARTIKAL, "
                                               "KOLICINA, STARA_CIJENA, NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA"));
        // Besides the comparison, next() moves the query onto the row that the expectations below
        // read.
        ASSERT_EQ(q.next(), c.row);
        if (!c.row)
            continue;
        EXPECT_EQ(q.value(0).toInt(), skladiste);
        EXPECT_EQ(q.value(1).toInt(), godina);
        EXPECT_EQ(q.value(2).toInt(), 3) << "the change posted with the invoice";
        EXPECT_EQ(q.value(3).toInt(), lot);
        EXPECT_EQ(q.value(4).toInt(), artikal);
        EXPECT_EQ(q.value(5).toDouble(), 4) << "the whole quantity of the line";
        // The old price is the lot's wholesale price; the new one is the line's price after the
        // discount, stored without rounding, as the exact comparison shows.
        EXPECT_EQ(q.value(6).toDouble(), 25);
        EXPECT_EQ(q.value(7).toDouble(), c.cijena);
    }
    // Change 3 never got a header in this test, and none was made up for it: a number on the
    // document is enough for the row to be added under it.
    EXPECT_EQ(count(QStringLiteral("IZMJENE_CIJENA")), 0) << "the document's change has its header already";
}

TEST_F(PostedArticleLine, DocumentPostedWithoutPriceChangeGetsOneThatKeepsLotsAndCardsTogether)
{
    for (const SalesDocument kind : { SalesDocument::Racun, SalesDocument::RacunDetaljno, SalesDocument::Otpremnica }) {
        const test::PostedSales &k = kindOf(kind);
        SCOPED_TRACE(k.header);
        clearDocuments();
        for (const char *table : { "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA", "TRGOVACKA_KNJIGA_VELEPRODAJE" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The kind before took 2 pieces from the lot, so it is filled up again to agree with its
        // note.
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 5, KOLICINA_PRIVREMENO = 5"));
        // The book holds the lot's note and the document's own row, which
        // the line's goods leave by.
        for (const auto &[tip, nabava] : { std::pair { QStringLiteral("PRIMKA"), 125.0 },
                 std::pair { kind == SalesDocument::Otpremnica ? QStringLiteral("OTPREMNICA")
                                                              : QString::number(ira) + QStringLiteral("RAČUN"),
                     0.0 } }) {
            // 125 is the whole lot at wholesale price, 5 x 25. An invoice's document type starts
            // with its book, so book 2 gives "2RAČUN", while a delivery note has the bare word.
            stock::TradeBookRow row;
            row.skladiste = skladiste;
            row.godina = godina;
            row.tipDokumenta = tip;
            row.brojDokumenta = broj;
            row.nabavaVrijednost = nabava;
            stock::appendWholesaleRow(db(), row);
        }
        const sales::CorrectedDocument d = post(kind, true, 0);
        // The document's row was appended second, after the note's, whose header has 1 in this
        // column from SetUp().
        db().exec(QStringLiteral("UPDATE %1 SET RBR_TK = 2").arg(QLatin1String(k.header)));
        // 2 pieces at 22.5 instead of 25 need a price change, and the 0 passed to post() means
        // that the document has none to add it to.
        const stock::SalesLine l = line(2, 22.5);
        // The check passes; the article cards leave detailed retail
        // receipts to the summary receipt made of them.
        sales::PrihvatiStavkuIspravka(db(), d, l, kind != SalesDocument::RacunDetaljno);
        // Warehouse and year are enough to find the document, since clearDocuments() left no
        // other. The accept has to write the new number back into this header.
        const int izmjena
            = db().scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM %1 WHERE SKLADISTE = ? AND GODINA = ?")
                              .arg(QLatin1String(k.header)),
                      { skladiste, godina })
                  .toInt();
        EXPECT_NE(izmjena, 0);
        // The new change carries the date of the document, not the day on which the correction is
        // made.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATUM FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                             "AND BROJ_IZMJENE_CIJENA = ?"),
                          { skladiste, godina, izmjena })
                      .toString(),
            QStringLiteral("2026-03-07"));
        EXPECT_EQ(
            db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA WHERE BROJ_IZMJENE_CIJENA = ?"),
                    { izmjena })
                .toInt(),
            1);
        // The change is entered in the trade book too, under the same number, so header, row and
        // book entry come from the one accept.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE "
                                             "TIP_DOKUMENTA = 'IZMJENA CIJENA' AND BROJ_DOKUMENTA = ?"),
                          { izmjena })
                      .toInt(),
            1);
    }
}

TEST_F(PostedArticleLine, LotThatIsGoneWritesNoPriceChange)
{
    // Change number and differing price would both call for a row, so the missing lot is the only
    // reason why none appears.
    const sales::CorrectedDocument d = post(SalesDocument::Otpremnica, true, 3);
    sales::UpisiStavkuNaIspravak(db(), d, line());
    db().exec(QStringLiteral("DELETE FROM NABAVE"));
    // A lot that is gone is passed over without an exception here, whereas
    // PrihvatiStavkuIspravka() refuses the line when it can't take the goods.
    sales::UpisiIzmjenuCijeneStavke(db(), d, artikal, lot);
    EXPECT_EQ(count(QStringLiteral("STAVKE_IZMJENA_CIJENA")), 0);
}

} // namespace
