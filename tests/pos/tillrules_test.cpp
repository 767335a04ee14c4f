/*
 * Checks the till's rules on receipt numbers, dates, sales terms, article lists and lots, and the
 * bytes it sends to the cash drawer and the customer display. The rules that read data run on a
 * temporary company which each test fills through the fixture's small insert helpers; the device
 * tests need no company and write to plain files or compare bytes. Most tests walk a table of
 * cases, with SCOPED_TRACE naming the case that failed. Warehouse, year and today's date are
 * handed to the functions, so the results do not depend on the clock.
 */
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/cashdrawer.h"
#include "pos/customerdisplay.h"
#include "pos/posdevice.h"
#include "pos/tillarticlelist.h"
#include "pos/tillheader.h"
#include "state/devicesettings.h"
#include "support/tempcompany.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The helpers default to this warehouse and year. A row meant to be ignored differs from them in
// one value, so a failure points to the condition that was missed.
constexpr int skladiste = 1;
constexpr int godina = 2026;

class TillRules : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // Without a barcode the column is NULL rather than an empty text. The new article's code is
    // returned, as lots and the other rows refer to it.
    int article(const QString &naziv, const QString &opis, const QString &barkod = {})
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, BARKOD, GRUPA_P, JED_M) "
                                              "VALUES (?, ?, ?, ?, 'kom')"),
            { naziv, opis, barkod.isEmpty() ? QVariant() : QVariant(barkod), test::pdv }));
    }

    // The quantity goes into both columns, as for a lot from which no open receipt line holds
    // anything.
    void lot(int artikal, int brojPrimke, double kolicina, int year = godina, int warehouse = skladiste)
    {
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO) VALUES (?, ?, ?, ?, ?, ?)"),
            { warehouse, year, brojPrimke, artikal, kolicina, kolicina });
    }

    // Terms 1 are the retail terms, the default here; the numbering tests pass 2 to get a receipt
    // of the other series in the same book.
    void receipt(int broj, int ira = 1, int year = godina, int warehouse = skladiste, int uvjet = 1)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                                 "VALUES (?, ?, ?, ?, ?)"),
            { warehouse, ira, year, broj, uvjet });
    }

    // The shown names of a list, in its order, its pages read to the end.
    QStringList names(pos::ArticleListForm form, const char *naming)
    {
        // The rows arrive in pages. Without reading on until nothing is left, a longer list would
        // be compared by its loaded part alone.
        kit::PagedRows rows;
        rows.read(db(), pos::articleSearchRows(form, QString::fromUtf8(naming), skladiste, godina));
        while (rows.canFetchMore({}))
            rows.fetchMore({});
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row)
            shown << rows.record(row).value(QStringLiteral("NAZIV1")).toString();
        return shown;
    }

    test::TempCompany company;
};

// An empty message means that the number may stand. Whether a number is taken and which one comes
// next are separate questions: 9 is taken although its terms are not retail, yet the next retail
// number is 6, one after 5, because the receipt numbered 9 does not count in that series.
TEST_F(TillRules, ReceiptNumberStandsOnlyWhenWholeAndFreeInTheWarehouseBookAndYear)
{
    receipt(5);
    receipt(6, 2); // another book
    receipt(7, 1, godina - 1); // another year
    receipt(8, 1, godina, 2); // another warehouse
    receipt(9, 1, godina, skladiste, 2); // other terms count too
    const QString invalid = QStringLiteral("Nije ispravno upisan broj !");
    const QString taken = QStringLiteral("Račun pod ovim brojem je već napravljen !");
    const struct
    {
        const char *text;
        QString message;
    } cases[] = {
        { "abc", invalid },
        { "", invalid },
        { "-3", invalid },
        { "2,5", invalid },
        { "0", invalid },
        { "5", taken },
        { "9", taken },
        { "6", {} },
        { "7", {} },
        { "8", {} },
        { "10", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pos::provjeriBrojRacuna(db(), skladiste, godina, QString::fromUtf8(c.text)), c.message);
    }
    // Only retail receipts of the warehouse, book and year count.
    EXPECT_EQ(pos::sljedeciMaloprodajniBroj(db(), skladiste, godina, false), 6);
}

// A Sunday is only told and the date stays, while an empty or impossible date is replaced.
// 8.3.2026 is a Sunday; 31.2. does not exist, so it gives the 4.3. passed in as today.
TEST_F(TillRules, DateIsRewrittenSundayToldAndNonsenseGivesToday)
{
    const QDate today(2026, 3, 4);
    const struct
    {
        const char *text;
        const char *shown;
        const char *message;
    } cases[] = {
        { "5.3.2026", "05.03.2026", "" },
        { "8.3.2026", "08.03.2026", "Ovaj datum je nedjelja !" },
        { "", "04.03.2026", "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
        { "31.2.2026", "04.03.2026", "Nije ispravno upisan datum. Biti će postavljen današnji datum." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const pos::DatumRacuna checked = pos::provjeriDatumRacuna(QString::fromUtf8(c.text), today);
        EXPECT_EQ(checked.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(checked.message, QString::fromUtf8(c.message));
    }
}

// Each choice of terms leads to one of three series: retail goes on from 41, the others from 3,
// and terms with their own numbering start at their first number, 500, as they have no receipt
// yet.
TEST_F(TillRules, TermsChoiceNumbersTheReceiptOrFallsBackWhereRetailIsRefused)
{
    receipt(41);
    receipt(3, 1, godina, skladiste, 2);
    const int ownNumbering = int(db().insert(QStringLiteral("INSERT INTO UVJETI_PRODAJE (NAZIV, TIP_OPOREZIVANJA, "
                                                            "SAMOSTALNA_NUMERACIJA, POCETNI_BR_RACUNA) "
                                                            "VALUES ('Vlastita', 10, -1, 500)")));
    // Has tax treatment 12 but is not terms 1, which separates the two conditions: the treatment
    // decides whether a warehouse refuses the terms, and the code 1 decides whether they take a
    // retail number.
    const int retailNotOne = int(db().insert(QStringLiteral("INSERT INTO UVJETI_PRODAJE (NAZIV, TIP_OPOREZIVANJA) "
                                                            "VALUES ('Krajnja potrošnja', 12)")));
    // The three differ in two flags: whether the warehouse is retail, and whether it takes retail
    // terms all the same. Either one is enough for terms 1 to be accepted.
    const pos::SkladisteBlagajne retail { skladiste, godina, true, false, false };
    const pos::SkladisteBlagajne wholesale { skladiste, godina, false, false, false };
    const pos::SkladisteBlagajne openToAll { skladiste, godina, false, true, false };
    const struct
    {
        const char *name;
        pos::SkladisteBlagajne warehouse;
        int uvjet;
        bool refused;
        // Not compared for a refused case, where 0 only fills the place.
        int broj;
    } cases[] = {
        { "retail terms in a retail warehouse", retail, 1, false, 42 },
        { "retail terms open to all", openToAll, 1, false, 42 },
        { "retail terms in a wholesale warehouse", wholesale, 1, true, 0 },
        { "other terms with treatment 12 are refused too", wholesale, retailNotOne, true, 0 },
        { "treatment 12 not terms 1 numbers with the others", retail, retailNotOne, false, 4 },
        { "wholesale terms", wholesale, 2, false, 4 },
        { "terms numbering on their own", wholesale, ownNumbering, false, 500 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const pos::IzborUvjeta choice = pos::izaberiUvjetProdaje(db(), c.warehouse, c.uvjet);
        EXPECT_EQ(choice.refused, c.refused);
        // A refusal still returns terms to go on with: the choice falls back to terms 2, along
        // with their name and the message for the cashier.
        if (c.refused) {
            EXPECT_EQ(choice.message, pos::odbijanjeMaloprodaje());
            EXPECT_EQ(choice.uvjet, 2);
            EXPECT_EQ(choice.nazivUvjeta, QStringLiteral("Veleprodaja"));
        } else {
            EXPECT_EQ(choice.uvjet, c.uvjet);
            EXPECT_EQ(choice.brojRacuna, c.broj);
        }
    }
    // Terms that do not exist are an error, not a refusal with a fallback.
    EXPECT_THROW(pos::izaberiUvjetProdaje(db(), retail, 999), Error);
}

// Every article stands for one reason to be in a list or out of it. Prazno has a lot of the year
// but no goods, Staro has goods from last year alone, Složeni has no lot but a bill of materials,
// and the last article has neither, so no list may show it.
TEST_F(TillRules, ArticleListsHoldTheirArticlesInCroatianOrder)
{
    const int cokolada = article(QStringLiteral("Čokolada"), QStringLiteral("B-2"));
    const int cesnjak = article(QStringLiteral("Češnjak"), QStringLiteral("A-1"));
    const int zito = article(QStringLiteral("Žito"), QString());
    const int empty = article(QStringLiteral("Prazno"), QStringLiteral("P"));
    const int oldYear = article(QStringLiteral("Staro"), QStringLiteral("S"));
    const int composite = article(QStringLiteral("Složeni"), QStringLiteral("Z"));
    article(QStringLiteral("Drugo skladište"), QStringLiteral("D"));
    lot(cokolada, 1, 5);
    lot(cokolada, 2, 3); // a second lot lists the article once
    lot(cesnjak, 1, 2);
    lot(zito, 3, 1);
    lot(empty, 1, 0);
    lot(oldYear, 1, 4, godina - 1);
    db().exec(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { composite });
    // Čokolada has stock and Složeni a bill of materials, so the priced list must keep both and
    // drop the articles without a currency price.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = 2 WHERE SIFRA IN (?, ?)"), { cokolada, composite });

    using pos::ArticleListForm;
    const struct
    {
        const char *name;
        ArticleListForm form;
        const char *naming;
        // Expected in the order of the Croatian alphabet: Č stands before P and S, and Ž comes
        // last. An article without a code sorts first by code and keeps the dash, as in " - Žito".
        QStringList shown;
    } cases[] = {
        { "lots of the year, by name", ArticleListForm::LotsOfTheYear, "po nazivu",
            { "Češnjak", "Čokolada", "Prazno", "Žito" } },
        { "lots of the year, name and code", ArticleListForm::LotsOfTheYear, "po nazivu i šifri",
            { "Češnjak - A-1", "Čokolada - B-2", "Prazno - P", "Žito - " } },
        { "lots of the year, code and name", ArticleListForm::LotsOfTheYear, "po šifri i nazivu",
            { " - Žito", "A-1 - Češnjak", "B-2 - Čokolada", "P - Prazno" } },
        { "an unknown naming reads by name", ArticleListForm::LotsOfTheYear, "",
            { "Češnjak", "Čokolada", "Prazno", "Žito" } },
        { "stock of any year and bills of materials", ArticleListForm::StockOrBillOfMaterials, "po nazivu",
            { "Češnjak", "Čokolada", "Složeni", "Staro", "Žito" } },
        { "priced in a currency", ArticleListForm::StockOrBillOfMaterialsPriced, "po nazivu",
            { "Čokolada", "Složeni" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(c.form, c.naming), c.shown);
    }
    // Opening the till may start with the priced list, but a change of warehouse gives the
    // unpriced one.
    EXPECT_EQ(pos::openingListForm(true, true), ArticleListForm::StockOrBillOfMaterialsPriced);
    EXPECT_EQ(pos::warehouseChangeListForm(true), ArticleListForm::StockOrBillOfMaterials);
    EXPECT_EQ(pos::openingListForm(false, true), ArticleListForm::LotsOfTheYear);
}

// Names alike far into their keys, one the beginning of another, capitals
// among small letters, Croatian letters and marks astride the eighth byte
// of their keys, codes alike or empty: in both orders of name and code the
// list stands in the order the engine gives the same keys.
TEST_F(TillRules, ArticleListsOrderNamesAlikeFarIntoTheirKeysAsTheEngineDoes)
{
    // Many names part only after a long common beginning: the ones on Abcdefg share seven letters,
    // and "Čokolada mliječna 12" is the whole beginning of two others. An order that compares just
    // the start of the keys would get these wrong.
    const struct
    {
        const char *naziv;
        const char *opis;
    } articles[] = {
        { "Čokolada mliječna 120", "Kod-čokolada-1" },
        { "Čokolada mliječna 12", "KOD-ČOKOLADA-2" },
        { "ČOKOLADA MLIJEČNA 121", "kod-čokolada" },
        { "Čokolada mliječna", "Kod-čokolada~" },
        { "Čokoladica", "Kod-cokolada" },
        { "Čokolada", nullptr },
        { "Čokoladb", "Kodčokolada" },
        { "Abcdefgž", "ABCDEFGŽ" },
        { "Abcdefgz", "ABCDEFGZ" },
        { "Abcdefgdž", "ABCDEFGDŽ" },
        { "Abcdefgđ", "ABCDEFGĐ" },
        { "Abcdefg~", "ABCDEFG~" },
        { "abcdefgza", "abcdefgzA" },
        { "Abcdefg", "ABCDEFG~1" },
        { "Abcdefgnj", "ABCDEFGNJ" },
        { "Abcdefgn", "ABCDEFGN" },
    };
    // One lot of the year for each article, or the list would leave it out.
    for (const auto &a : articles)
        lot(article(QString::fromUtf8(a.naziv), a.opis ? QString::fromUtf8(a.opis) : QString()), 1, 1);
    for (const char *naming : { "po nazivu", "po šifri i nazivu" }) {
        SCOPED_TRACE(naming);
        // Compares the text; the bare pointers would compare addresses.
        const bool nameFirst = std::string_view(naming) == "po nazivu";
        QStringList expected;
        // The expected order is asked of the database itself, which sorts by the whole keys, with
        // SIFRA settling equal ones. COALESCE is needed for the article without a code: joined to
        // NULL, its whole shown name would be NULL.
        QSqlQuery q = db().exec(db::withCroatianKeys(nameFirst
                ? QStringLiteral("SELECT NAZIV FROM ARTIKLI ORDER BY CROATIAN_KEY(NAZIV), SIFRA")
                : QStringLiteral("SELECT COALESCE(OPIS, '') || ' - ' || NAZIV FROM ARTIKLI "
                                 "ORDER BY CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV), SIFRA")));
        while (q.next())
            expected << q.value(0).toString();
        EXPECT_EQ(names(pos::ArticleListForm::LotsOfTheYear, naming), expected);
    }
}

// Lot 5 with -1 counts as holding goods, since the test is for a quantity other than zero; lot 7
// with 0 is left out. Once all are zero, the year's lots 3, 5 and 7 come back in order of number,
// not of entry. Last year's lot 1 is never among them, even with its 4 pieces.
TEST_F(TillRules, LotsHoldingGoodsComeFirstOrElseEveryLotOfTheYear)
{
    const int a = article(QStringLiteral("Sok"), QStringLiteral("S"), QStringLiteral("385001"));
    lot(a, 7, 0);
    lot(a, 3, 2);
    lot(a, 5, -1);
    lot(a, 1, 4, godina - 1);
    EXPECT_EQ(pos::lotsOfArticle(db(), a, skladiste, godina), (QList<int> { 3, 5 }));
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0 WHERE SIFRA_ARTIKLA = ?"), { a });
    EXPECT_EQ(pos::lotsOfArticle(db(), a, skladiste, godina), (QList<int> { 3, 5, 7 }));
    EXPECT_EQ(pos::articleByBarcode(db(), QStringLiteral("385001")), a);
    EXPECT_FALSE(pos::articleByBarcode(db(), QStringLiteral("999")));
    EXPECT_FALSE(pos::articleByBarcode(db(), QString()));
}

// A code is one or two hex digits, so 100 is refused as too large for a byte. An empty setting is
// accepted and sends the line end alone.
TEST(CashDrawer, UpToThreeHexCodesAndALineEndReachThePort)
{
    const struct
    {
        const char *codes;
        bool refused;
        // Given with its length, because a code 00 would otherwise end the array at that byte.
        QByteArray bytes;
    } cases[] = {
        { "1B 70 00", false, QByteArray("\x1b\x70\x00\r\n", 5) },
        { "1B 70 5", false, QByteArray("\x1b\x70\x05\r\n", 5) }, // a one-digit last code is read
        { "a b c ff", false, QByteArray("\x0a\x0b\x0c\r\n", 5) }, // a fourth code is skipped
        { "1B 70", false, QByteArray("\x1b\x70\r\n", 4) },
        { "5", false, QByteArray("\x05\r\n", 3) }, // the setting's default
        { "", false, QByteArray("\r\n") },
        { "1B 70 100", true, {} },
        { "1B XY 00", true, {} },
        { "1G", true, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codes);
        if (c.refused)
            EXPECT_THROW(codeSequence(QString::fromUtf8(c.codes)), Error);
        else
            EXPECT_EQ(codeSequence(QString::fromUtf8(c.codes)), c.bytes);
    }

    QTemporaryDir dir;
    const QString port = dir.filePath(QStringLiteral("lpt"));
    pos::otvoriLadicu(false, QStringLiteral("1B 70 00"), port);
    EXPECT_FALSE(QFile::exists(port));
    {
        // The block closes the file before the drawer writes to it. The old text is longer than
        // the five bytes sent, so any of it left behind would show in the comparison.
        QFile old(port);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older text that is replaced");
    }
    pos::otvoriLadicu(true, QStringLiteral("1B 70 5"), port);
    QFile written(port);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("\x1b\x70\x05\r\n", 5));
    // Wrong codes send nothing.
    EXPECT_THROW(pos::otvoriLadicu(true, QStringLiteral("1B 100"), dir.filePath(QStringLiteral("other"))), Error);
    // The codes are read before the port is opened, so a refusal does not even create the file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other"))));
}

TEST(CustomerDisplay, ClearsThenShowsTwoLinesOfTwenty)
{
    // The first text has 23 characters and is cut to 20, ending in the space after the percent
    // sign; the second has 15 and is filled with 5 spaces. Filling both lines makes the length
    // fixed: 2 leading bytes and 2 x 20 characters, 42 in all.
    const QByteArray bytes
        = pos::displayBytes(QStringLiteral("Mlijeko svjeze 2,8% 1 l"), QStringLiteral("2.00*5.50=11.00"), 437);
    EXPECT_EQ(bytes, QByteArray("\x00\x0c", 2) + QByteArray("Mlijeko svjeze 2,8% ") + "2.00*5.50=11.00     ");
    EXPECT_EQ(bytes.size(), 2 + 2 * pos::displayWidth);
}

} // namespace
