/*
 * Posts receiving note headers and lines into a temporary company and compares the stored rows
 * with what was given. A header is posted first and returns the trade-book row number reserved for
 * its note; the lines then come from the temporary table, picked by the code they were entered
 * under. Two tests cover refusals, where a PostingError has to carry both the failed step and the
 * reason. Rows are compared as joined text, so one expectation covers a whole record.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// GoogleTest creates a new fixture object for each test, so the tests can reuse note numbers such
// as 3 and 5 without meeting each other's rows.
class ReceivingNoteRecords : public ::testing::Test
{
protected:
    void SetUp() override { a = test::addStockArticles(db(), test::pdv); }

    db::Database &db() { return company.db(); }

    // Only the number and the supplier vary. The three dates are deliberately different days, 5, 4
    // and 3 March, so a value stored in the wrong date column shows up in the comparison.
    stock::ReceivingNoteHeader header(int broj, int dobavljac = 0)
    {
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = broj;
        h.datum = QDate(2026, 3, 5);
        h.sifraDobavljaca = dobavljac;
        h.dokumentDobavljaca = QStringLiteral("OTP-12/2026");
        h.datumDokumentaDobavljaca = QDate(2026, 3, 4);
        h.skladisnaMetoda = QStringLiteral("FIFO");
        h.valuta = 2;
        h.datumValute = QDate(2026, 3, 3);
        h.tipPrimke = stock::PrimkaMeduskladisnice;
        return h;
    }

    test::TempCompany company;
    test::StockArticles a;
};

// The header keeps what it is given and, as RBR_TK, the number of the
// trade-book row that the posting writes next; a supplier code 0 leaves
// the supplier empty.
TEST_F(ReceivingNoteRecords, HeaderKeepsItsFieldsAndTheNextTradeBookRow)
{
    // Posting a header reserves the number but adds no book row: the append below still gets 1,
    // and only after it does the second header get 2.
    EXPECT_EQ(stock::KnjiziZaglavljePrimke(db(), header(100001)), 1);
    stock::TradeBookRow row;
    row.skladiste = lotWarehouse;
    row.godina = lotYear;
    row.tipDokumenta = QStringLiteral("PRIMKA");
    row.brojDokumenta = 100001;
    EXPECT_EQ(stock::appendWholesaleRow(db(), row), 1);
    EXPECT_EQ(stock::KnjiziZaglavljePrimke(db(), header(100002, 41)), 2);

    QSqlQuery q
        = db().exec(QStringLiteral("SELECT \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", \"DOKUMENT DOBAVLJACA\", "
                                   "\"DATUM DOKUMENTA DOBAVLJACA\", RBR_TK, SkladisnaMetoda, VALUTA, "
                                   "DATUM_VALUTE, TIP_PRIMKE, IZMJENA_CIJENA FROM PRIMKE ORDER BY 1"));
    QStringList rows;
    while (q.next()) {
        QStringList values;
        // The bound is the number of columns selected above and has to change with them. NULL is
        // spelled out so that a missing supplier differs from a stored 0 or empty text.
        for (int c = 0; c < 11; ++c)
            values << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
        rows << values.join(u'|');
    }
    // The last two values are the note type, 2 for PrimkaMeduskladisnice, and IZMJENA_CIJENA,
    // which is 0 although header() never sets it.
    EXPECT_EQ(rows,
        QStringList({ QStringLiteral("100001|2026-03-05|NULL|OTP-12/2026|2026-03-04|1|FIFO|2|2026-03-03|2|0"),
            QStringLiteral("100002|2026-03-05|41|OTP-12/2026|2026-03-04|2|FIFO|2|2026-03-03|2|0") }));
}

// The same header is posted twice, and the second attempt has to name the number in its message.
// Only PostingError is caught, so any other exception fails the test.
TEST_F(ReceivingNoteRecords, NumberAlreadyPostedIsRefused)
{
    stock::KnjiziZaglavljePrimke(db(), header(5));
    try {
        stock::KnjiziZaglavljePrimke(db(), header(5));
        FAIL() << "a second header under one number";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QString::fromUtf8("Greška kod knjiženja zaglavlja primke"));
        EXPECT_EQ(e.message(), QString::fromUtf8("Primka broj 5 već je proknjižena."));
    }
}

// The lines of the code, articles and packaging, take the note's number and
// are copied whole; article lines without a tax group get it, also those
// of older notes, and a group already there stays.
TEST_F(ReceivingNoteRecords, LinesAreCopiedWithTheNotesNumberAndTaxGroups)
{
    test::NoteLine packaging { 77, 3, 0.5, 0.5 };
    packaging.tip = "AMB";
    test::addTemporaryLines(
        db(), 4, 0, { { a.cokolada, 10, 5, 8, 20, "ART", 5, 2, 1, 0.5 }, { a.secer, 2, 3, 4 }, packaging });
    test::addTemporaryLines(db(), 5, 0, { { a.dzem, 1, 1, 1 } }); // another instance's
    stock::KnjiziZaglavljePrimke(db(), header(3));
    stock::KnjiziZaglavljePrimke(db(), header(2));
    // Note 2 plays the older note: one line already has a group, at rate 10, and the other has
    // none. Posting note 3 must fill the second and leave the first.
    test::insertOldLine(db(), 2, a.secer, QStringLiteral("Stara grupa"));
    test::insertOldLine(db(), 2, a.dzem, QVariant());

    stock::KnjiziStavkePrimke(db(), 3, 4);

    // The temporary lines are numbered in place and are still there after the copy, which the
    // comparison further down relies on. The count of 3 also keeps that comparison from passing on
    // two empty lists.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = 4 "
                                         "AND BROJ_PRIMKE = 3"))
                  .toInt(),
        3);
    // The tax group and rate are left out on purpose: they are filled on the posted lines, so they
    // are checked separately below.
    const QString columns = QStringLiteral(
        "SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, "
        "\"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, "
        "\"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
        "RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE");
    // Both tables are read with the same columns and in the order of RBR_STAVKE, so equal lists
    // mean equal lines. The loop bound of 26 is the number of names in the column list.
    const auto lines = [&](const QString &table, const QString &where) {
        QSqlQuery q
            = db().exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY RBR_STAVKE").arg(columns, table, where));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < 26; ++c)
                values << q.value(c).toString();
            rows << values.join(u'|');
        }
        return rows;
    };
    // One side is selected by note number and the other by code, so the line entered under code 5
    // would show up here if it had been copied too.
    EXPECT_EQ(lines(QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("BROJ_PRIMKE = 3")),
        lines(QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), QStringLiteral("Multiuser_sifra = 4")));

    QSqlQuery groups
        = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, SIFRA, GRUPA_POREZA, \"POREZ_%\" FROM STAVKE_PRIMKI "
                                   "ORDER BY BROJ_PRIMKE, RBR_STAVKE"));
    QStringList found;
    while (groups.next())
        found << QStringLiteral("%1 %2 %3 %4")
                     .arg(groups.value(0).toInt())
                     .arg(groups.value(1).toInt())
                     .arg(groups.value(2).isNull() ? QStringLiteral("NULL") : groups.value(2).toString())
                     .arg(groups.value(3).toDouble());
    EXPECT_EQ(found,
        QStringList({ QStringLiteral("2 %1 Stara grupa 10").arg(a.secer), QStringLiteral("2 %1 PDV 25").arg(a.dzem),
            QStringLiteral("3 %1 PDV 25").arg(a.cokolada), QStringLiteral("3 %1 PDV 25").arg(a.secer),
            QStringLiteral("3 77 NULL 0") }));

    // A code without lines copies nothing.
    stock::KnjiziStavkePrimke(db(), 3, 6);
    // The 5 lines are the two older ones of note 2 and the three copied to note 3.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI")).toInt(), 5);
}

// Note 3 already holds a.secer, and the code brings a.cokolada, which is new to the note, together
// with a.secer again. One repeated article is enough to refuse the posting.
TEST_F(ReceivingNoteRecords, ArticleAlreadyOnTheNoteIsRefused)
{
    stock::KnjiziZaglavljePrimke(db(), header(3));
    test::insertOldLine(db(), 3, a.secer, QStringLiteral("PDV"));
    test::addTemporaryLines(db(), 4, 0, { { a.cokolada, 1, 1, 1 }, { a.secer, 1, 1, 1 } });
    // The posting runs inside a transaction that this test never commits.
    db::Transaction transaction(db());
    try {
        stock::KnjiziStavkePrimke(db(), 3, 4);
        FAIL() << "an article twice on one note";
    } catch (const core::PostingError &e) {
        // The step differs from the one a refused header reports, so the two stages can be told
        // apart.
        EXPECT_EQ(e.step(), QString::fromUtf8("Greška kod knjiženja stavki primke"));
        EXPECT_EQ(e.message(), QString::fromUtf8("Ova stavka je već upisana."));
    }
}

} // namespace
