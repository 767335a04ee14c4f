/*
 * Posts one article through a receiving note, two invoices, a transfer, a write-off and a
 * stocktaking, then checks the article card read back through the report's layout. The fixture
 * writes each outgoing document in the same order: the trade-book row first, because the document
 * header stores that row's number, then the lot's quantity, then header and line. The card is
 * checked twice, as rows from the report query and as cells of the printed pages. A separate test
 * needs no company and checks the text of the selection alone.
 */
#include "printfixture.h"

#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "reports/articlecardrequest.h"
#include "reports/layout.h"
#include "reports/report.h"
#include "reports/reportdata.h"
#include "reports/selection.h"
#include "stock/receivingnoterecords.h"
#include "stock/stockcheck.h"
#include "stock/stocklots.h"
#include "stock/stocktaking.h"
#include "stock/tradebook.h"
#include "support/receivingnotes.h"

#include <gtest/gtest.h>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// Chocolate through one stock document of each kind, each posted as its
// posting leaves the company: the trade-book row, the header at that row
// and its line, and the lot.
class ArticleCard : public test::PrintFixture
{
protected:
    // The base fixture sets up first, and the state and the article are written on top of it. The
    // article's name gets apostrophes (doubled here for SQL), so the printed title is checked with
    // characters that also delimit SQL strings.
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().GodinaKnjizenja = lotYear;
        state().SifraSkladista = lotWarehouse;
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("UPDATE ARTIKLI SET NAZIV = 'Čokolada ''Dorina''' WHERE SIFRA = ?"), { a.cokolada });
    }

    db::Database &db() { return company.db(); }

    // Receiving note 1 on 5 March: 10 pieces at purchase 5, selling 8.
    void receive()
    {
        // One transaction covers header, book row, lines and lot, so a failure part way leaves no
        // half-posted note behind.
        db::Transaction transaction(db());
        // The 7 ties the steps together: the temporary lines are stored under it, and the calls
        // that post the book row, the lines and the lots are given the same number.
        test::addTemporaryLines(db(), 7, 1, { { a.cokolada, 10, 5, 8 } });
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = 1;
        h.datum = QDate(lotYear, 3, 5);
        h.sifraDobavljaca = 3;
        h.skladisnaMetoda = stock::metodaFifo;
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), lotWarehouse, lotYear, 1, h.datum, QStringLiteral("Kraš"), 7);
        stock::KnjiziStavkePrimke(db(), 1, 7);
        stock::KnjiziNabave(db(), 7, h.datum, lotYear, stock::metodaFifo);
        // Comes after the last posting step that is given the number 7; the delete has no
        // condition and empties the whole temporary table.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO"));
        transaction.commit();
    }

    // Goods out of lot 1 at 5 and 8: the row of the book, then the lot.
    int out(const char *tip, int broj, const QDate &datum, double kolicina)
    {
        stock::TradeBookRow row;
        row.skladiste = lotWarehouse;
        row.godina = lotYear;
        row.tipDokumenta = QString::fromUtf8(tip);
        row.brojDokumenta = broj;
        row.datum = datum;
        // Goods out are booked as negative goods in, at selling price: 2 pieces give -16. The
        // purchase price 5 plays no part in the book.
        row.nabavaVrijednost = -kolicina * 8;
        const int rbr = stock::appendWholesaleRow(db(), row);
        // Lot and article are enough to find the row, since the fixture receives a single note.
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - ? WHERE BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
            { kolicina, a.cokolada });
        return rbr;
    }

    // Till receipts and wholesale invoices share this path and differ in the book number alone.
    // Both may carry number 1, as the book is part of what tells them apart.
    void sold(int knjiga, int broj, const QDate &datum, double kolicina)
    {
        const int rbr = out("RAČUN", broj, datum, kolicina);
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, RBR_TK, SKIDA) "
                                 "VALUES (?, ?, ?, ?, ?, ?, -1)"),
            { lotWarehouse, knjiga, lotYear, broj, db::isoDate(datum), rbr });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_) VALUES (?, ?, ?, ?, 'ART', ?, 1, ?, 5, 8)"),
            { lotWarehouse, knjiga, lotYear, broj, a.cokolada, kolicina });
    }

    // Table and column names cannot be bound as SQL values, so they are put into the text with
    // arg, while the data stays bound. The document number is fixed at 1, which allows one
    // document of each kind per test.
    void stockDocument(const char *tip, const char *header, const char *lines, const char *number, const QDate &datum,
        double kolicina)
    {
        const int rbr = out(tip, 1, datum, kolicina);
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, DATUM, RBR_TK) VALUES (?, ?, 1, ?, ?)")
                      .arg(QLatin1String(header), QLatin1String(number)),
            { lotWarehouse, lotYear, db::isoDate(datum), rbr });
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, "
                                 "NABAVNA_CIJENA, CIJENA) VALUES (?, ?, 1, ?, 1, ?, 5, 8)")
                      .arg(QLatin1String(lines), QLatin1String(number)),
            { lotWarehouse, lotYear, a.cokolada, kolicina });
    }

    // The card's rows as text: date, document, number, in, out, values,
    // and the running quantity and values.
    QStringList card(const QDate &od, const QDate &doDana)
    {
        // Goes the way of the report: the query comes from the layout file and the selection text
        // is parsed back into conditions, so a mistake in either shows up in the rows.
        const reports::ReportLayout layout = reports::readLayout(layoutPath(QStringLiteral("kart_art.rpt")));
        const reports::ReportData data = reports::readReportData(db(), layout.query,
            reports::parseSelection(reports::articleCardSelection(lotYear, lotWarehouse, a.cokolada, od, doDana)));
        QStringList rows;
        for (const QVariantList &row : data.rows) {
            QStringList cells;
            for (const char *field : { "DATUM", "TIP_DOKUMENTA", "BROJ_DOKUMENTA", "ULAZ", "IZLAZ",
                     "NABAVNA_VRIJEDNOST", "VELEPRODAJNA_VRIJEDNOST", "STANJE", "STANJE_NABAVNO",
                     "STANJE_VELEPRODAJNO" }) {
                const QVariant v = row[data.requiredField(QLatin1String(field))];
                // Numbers of any type go through double, so 50 reads "50" whether it arrives as an
                // integer or a real. Dates are cut to ten characters, which drops a time of day.
                cells << (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong
                                  || v.typeId() == QMetaType::Int
                              ? QString::number(v.toDouble())
                              : QLatin1String(field) == QLatin1String("DATUM") ? v.toString().left(10)
                                                                                : v.toString());
            }
            rows << cells.join(u' ');
        }
        return rows;
    }

    test::StockArticles a;
};

// Hand-computed: 10 in at 5 / 8, then 2, 3, 1 and 1 out, and a count of 2
// where the book held 3.
TEST_F(ArticleCard, ListsEachMovementWithTheRunningStock)
{
    receive();
    sold(1, 1, QDate(lotYear, 3, 6), 2); // a till receipt
    sold(2, 1, QDate(lotYear, 3, 7), 3); // a wholesale invoice
    stockDocument("MEĐUSKLADIŠNICA", "MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE",
        QDate(lotYear, 3, 8), 1);
    stockDocument("RASHOD", "RASHODI", "STAVKE_RASHODA", "BROJ_RASHODA", QDate(lotYear, 3, 9), 1);
    // The count is prepared, the counted 2 entered and the result posted, in that order. The book
    // holds 10 - 2 - 3 - 1 - 1 = 3, so the posting takes 1 piece out.
    stock::PripremiInventuru(db(), lotWarehouse, lotYear, 1, 11, std::nullopt);
    stock::UpisiPrebrojanuKolicinu(db(), lotWarehouse, lotYear, 1, 11, { 1, a.cokolada }, 2, stock::Brojanje::Zamijeni);
    stock::ProknjiziInventuru(db(), lotWarehouse, lotYear, 11, QDate(lotYear, 3, 10), true);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));

    // Each row follows from the one before. The sale of 3 is -3 * 5 = -15 and -3 * 8 = -24, which
    // takes 8 / 40 / 64 to 5 / 25 / 40. The year is written out here, so these rows hold while
    // lotYear is 2026.
    const QStringList expected {
        QStringLiteral("2026-03-05 PRIMKA 1 10 0 50 80 10 50 80"),
        QStringLiteral("2026-03-06 RAČUN 1 0 2 -10 -16 8 40 64"),
        QStringLiteral("2026-03-07 RAČUN 1 0 3 -15 -24 5 25 40"),
        QStringLiteral("2026-03-08 MEĐUSKLADIŠNICA 1 0 1 -5 -8 4 20 32"),
        QStringLiteral("2026-03-09 RASHOD 1 0 1 -5 -8 3 15 24"),
        QStringLiteral("2026-03-10 INVENTURA 1 0 1 -5 -8 2 10 16"),
    };
    EXPECT_EQ(card(QDate(lotYear, 1, 1), QDate(lotYear, 12, 31)), expected);
    // A later first date leaves the earlier movements out, not their stock.
    EXPECT_EQ(card(QDate(lotYear, 3, 7), QDate(lotYear, 3, 9)), expected.mid(2, 3));
    // A first date after the last: no movements.
    EXPECT_TRUE(card(QDate(lotYear, 3, 9), QDate(lotYear, 3, 7)).isEmpty());

    // The print call is given no database, so the company's path goes into the state beforehand.
    state().PutanjaBaze = company.path();
    reports::IspisKarticeArtikla(
        reports::articleCardRequest(lotYear, lotWarehouse, a.cokolada, QStringLiteral("Čokolada 'Dorina'"),
            QDate(lotYear, 1, 1), QStringLiteral("01.01.2026"), QDate(lotYear, 12, 31), QStringLiteral("31.12.2026")),
        1);
    // Stops the test here when nothing was printed, because last() below needs an element.
    ASSERT_EQ(printed.size(), 1);
    QStringList texts;
    for (const reports::ReportPage &page : printed.last().pages)
        for (const reports::ReportLine &line : page.lines)
            texts << line.cells;
    EXPECT_TRUE(texts.contains(QStringLiteral("Kartica artikla Čokolada 'Dorina' od 01.01.2026 do 31.12.2026")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("INVENTURA")));
    // The closing stock at selling price, 2 * 8, with the decimal comma of the printed form.
    EXPECT_TRUE(texts.contains(QStringLiteral("16,00")));
}

TEST(ArticleCardSelection, DatesGoWithoutLeadingZeros)
{
    // Month 3 and day 5 must come out as single digits. Both ends of the period are inclusive.
    EXPECT_EQ(reports::articleCardSelection(2012, 3, 17, QDate(2012, 3, 5), QDate(2012, 12, 31)),
        QStringLiteral("{KARTICA_ARTIKLA.GODINA}=2012 AND {KARTICA_ARTIKLA.SKLADISTE}=3 AND "
                       "{KARTICA_ARTIKLA.ARTIKAL}=17 AND {KARTICA_ARTIKLA.DATUM}>=DATE(2012,3,5) AND "
                       "{KARTICA_ARTIKLA.DATUM}<=DATE(2012,12,31)"));
}

} // namespace
