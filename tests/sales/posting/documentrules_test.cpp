/*
 * Checks the rules a sales document is held to outside its window: the number it may take, the
 * customer, condition and book it needs, and the header a changed date is written to. The fixture
 * inserts posted documents straight into the tables of a temporary company, and the tests call the
 * sales functions on them. Most tests run through a table of cases, with the book and condition
 * given as the texts a window would hold. Refusals come back in two ways: the number check returns
 * a message with a proposal, while the others throw.
 */
#include "core/documentrows.h"
#include "db/database.h"
#include "db/error.h"
#include "sales/posting/documentcheck.h"
#include "sales/posting/documentnumber.h"
#include "sales/posting/posteddate.h"
#include "sales/windowdocument.h"
#include "support/tempcompany.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace velto;
using sales::NumeracijaDokumenta;

namespace {

// The warehouse and year the tests work in. Rows for other warehouses and years are there to show
// that they do not count.
constexpr int skladiste = 1;
constexpr int godina = 2026;

const QString racun = QStringLiteral("Račun");
const QString ponuda = QStringLiteral("Ponuda");
const QString predracun = QStringLiteral("Predračun");
const QString otpremnica = QStringLiteral("Otpremnica");

class SalesDocumentRules : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // The condition is stored because it decides the series of an invoice: in these tests
    // condition 1 numbers apart from 2 and 3.
    void invoice(int ira, int broj, int uvjet, int skl = skladiste, int god = godina)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                                 "VALUES (?, ?, ?, ?, ?)"),
            { skl, ira, god, broj, uvjet });
    }
    // For offers and pro-formas, whose numbers run by book alone, so no condition is stored. The
    // table name goes in as text because it cannot be bound.
    void booked(const char *table, int ira, int broj)
    {
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, ?, ?, ?)")
                      .arg(QLatin1String(table)),
            { skladiste, ira, godina, broj });
    }
    // Delivery notes have no book. Warehouse, year and number are the whole key, and the number
    // has a column name of its own.
    void deliveryNote(int broj)
    {
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE) VALUES (?, ?, ?)"),
            { skladiste, godina, broj });
    }

    test::TempCompany company;
};

// What a typed number becomes on leaving the field, for each kind: it
// stands when no posted document of its series has it, and is otherwise
// replaced by the next number of its series with the kind's own words.
TEST_F(SalesDocumentRules, TypedNumberStandsOrMakesWayForTheNextOfItsSeries)
{
    // For book 1 the wholesale series ends at 12 and proposes 13, and the retail one ends at 40
    // and proposes 41. The numbers 70, 90 and 95 are higher but must not move either of them.
    invoice(1, 10, 2); // wholesale
    invoice(1, 12, 3); // export shares the wholesale series
    invoice(1, 40, 1); // retail series
    invoice(2, 70, 2); // another book
    invoice(1, 90, 2, 2); // another warehouse
    invoice(1, 95, 2, skladiste, godina - 1); // another year
    // Condition 5 numbers its invoices itself, from 500.
    db().exec(QStringLiteral("UPDATE UVJETI_PRODAJE SET SAMOSTALNA_NUMERACIJA = -1, POCETNI_BR_RACUNA = 500 "
                             "WHERE SIFRA = 5"));
    // The next offer is therefore 4 in book 1 and 9 in book 2, and the next pro-forma of book 1 is
    // 7.
    booked("PONUDE", 1, 3);
    booked("PONUDE", 2, 8);
    booked("PREDRACUNI", 1, 6);
    deliveryNote(4);

    const QString taken = QStringLiteral("Račun pod ovim brojem je već napravljen !");
    const QString notNumber = QStringLiteral("Nije ispravno upisan broj !");
    // Whether a number is taken is asked across the series of a book, while the proposal comes
    // from the document's own series: 40 is refused under condition 3, yet 13 is proposed and not
    // 41. Condition 5 has no invoice so far and proposes its starting number, 500. The last kind
    // has no number to check, so even "nešto" stands.
    const struct
    {
        QString tip;
        const char *knjiga;
        const char *uvjet;
        const char *typed;
        QString poruka; // empty: stands
        int prijedlog;
    } cases[] = {
        { racun, "1", "2", "11", {}, 0 },
        { racun, "1", "2", "007", {}, 0 }, // leading zeros stand as typed
        { racun, "1", "2", "10", taken, 13 },
        { racun, "1", "3", "40", taken, 13 }, // a retail invoice's number is taken too
        { racun, "1", "1", "12", taken, 41 }, // condition 1: the retail series
        { racun, "1", "5", "10", taken, 500 },
        { racun, "2", "2", "10", {}, 0 }, // books count apart
        { racun, "2", "2", "70", taken, 71 },
        { racun, "1", "2", "90", {}, 0 },
        { racun, "1", "2", "95", {}, 0 },
        { racun, "1", "2", "12a", notNumber, 13 },
        { racun, "1", "1", "", notNumber, 41 },
        { racun, "1", "2", "0", notNumber, 13 },
        { racun, "1", "2", "-3", notNumber, 13 },
        { racun, "1", "2", "2,5", notNumber, 13 },
        { ponuda, "1", "2", "3", QStringLiteral("Ponuda pod ovim brojem je već napravljena !"), 4 },
        { ponuda, "1", "2", "10", {}, 0 }, // an invoice's number is free for an offer
        { ponuda, "2", "2", "3", {}, 0 },
        { ponuda, "2", "2", "x", notNumber, 9 },
        { predracun, "1", "2", "6", QStringLiteral("Predračun pod ovim brojem je već napravljen !"), 7 },
        { predracun, "2", "2", "6", {}, 0 },
        { otpremnica, "", "", "4", QStringLiteral("Otpremnica pod ovim brojem je već napravljena !"), 5 },
        { otpremnica, "", "", "10", {}, 0 },
        { QStringLiteral("Specifikacija"), "1", "2", "nešto", {}, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip.toStdString() + " book " + c.knjiga + " condition " + c.uvjet + " typed " + c.typed);
        const NumeracijaDokumenta n { sales::vrstaDokumenta(c.tip, false), skladiste, godina, QLatin1String(c.knjiga),
            QLatin1String(c.uvjet) };
        // The typed texts are UTF-8 literals, one of them with a letter outside Latin-1, so they
        // are converted as UTF-8, unlike the plain codes above.
        const sales::ProvjeraBroja checked = sales::provjeriBrojDokumenta(db(), n, QString::fromUtf8(c.typed));
        EXPECT_EQ(checked.poruka, c.poruka);
        // The proposal has a meaning only along with a refusal, so it is left unchecked where the
        // number stands.
        if (!c.poruka.isEmpty()) {
            EXPECT_EQ(checked.prijedlog, c.prijedlog);
        }
    }
}

TEST_F(SalesDocumentRules, ProposalWithoutTheCodeItsSeriesNeedsIsRefused)
{
    // The last case lacks both codes and expects the book to be named. Offers and pro-formas need
    // the book, and an invoice needs the condition as well, because its series depends on both.
    const struct
    {
        QString tip;
        const char *knjiga;
        const char *uvjet;
        const char *message;
    } cases[] = {
        { racun, "", "2", "Nije izabrana knjiga IRA !" },
        { racun, "1", "", "Nije izabran uvjet prodaje !" },
        { ponuda, "", "2", "Nije izabrana knjiga IRA !" },
        { predracun, "", "", "Nije izabrana knjiga IRA !" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip.toStdString() + " book " + c.knjiga + " condition " + c.uvjet);
        try {
            sales::predloziBrojDokumenta(db(),
                { sales::vrstaDokumenta(c.tip, false), skladiste, godina, QLatin1String(c.knjiga),
                    QLatin1String(c.uvjet) });
            // Without this a call that threw nothing would let the case pass.
            ADD_FAILURE() << "no refusal";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
    // A delivery note needs neither.
    EXPECT_EQ(sales::predloziBrojDokumenta(db(), { core::SalesDocument::Otpremnica, skladiste, godina, {}, {} }), 1);
}

// The date of a posted document under correction goes into its own header
// and no other: not the same number of another book, year or kind.
TEST_F(SalesDocumentRules, DateIsWrittenIntoThePostedHeaderOfItsKindAlone)
{
    const QString before = QStringLiteral("2026-03-07");
    // Every kind gets the same key, so a date written to the wrong table, year or book would meet
    // an existing row and show up below.
    for (const test::PostedSales &kind : test::postedSales) {
        test::postHeader(db(), kind, { skladiste, 2, godina, 5 }, { { "DATUM", before } });
        test::postHeader(db(), kind, { skladiste, 2, godina - 1, 5 }, { { "DATUM", before } });
        // A kind without a book has no second document under this number, as the book would not
        // tell the two apart.
        if (kind.book)
            test::postHeader(db(), kind, { skladiste, 1, godina, 5 }, { { "DATUM", before } });
    }
    // Each kind its own day, so that a write into another kind's table shows.
    int day = 10;
    // The first kind gets 10 April, the next 11 April and so on. The check below starts from 10
    // again and walks the kinds in the same order, so each one meets its own day.
    for (const test::PostedSales &kind : test::postedSales)
        sales::PromijeniDatumDokumenta(db(), kind.document, { skladiste, 2, godina, 5 }, QDate(2026, 4, day++));
    day = 10;
    for (const test::PostedSales &kind : test::postedSales) {
        SCOPED_TRACE(kind.header);
        // Quoted because some of the number columns have a space in their name, such as "BROJ
        // RACUNA".
        const QString number = QLatin1Char('"') + QLatin1String(kind.headerNumber) + QLatin1Char('"');
        const QString sql = QStringLiteral("SELECT DATUM FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND %2 = 5")
                                .arg(QLatin1String(kind.header), number)
            + (kind.book ? QStringLiteral(" AND IRA = ?") : QString());
        // The book is bound only for kinds whose statement asks for it, which keeps the number of
        // values equal to the number of placeholders.
        const auto datum = [&](int ira, int god) {
            QVariantList values { skladiste, god };
            if (kind.book)
                values << ira;
            return db().scalar(sql, values).toString();
        };
        // Starting at 10 gives days of two digits, so the expected text needs no leading zero.
        EXPECT_EQ(datum(2, godina), QStringLiteral("2026-04-%1").arg(day++));
        EXPECT_EQ(datum(2, godina - 1), before);
        if (kind.book) {
            EXPECT_EQ(datum(1, godina), before);
        }
    }
    // A document that is not there: nothing is written, nothing thrown.
    EXPECT_NO_THROW(sales::PromijeniDatumDokumenta(
        db(), core::SalesDocument::Ponuda, { skladiste, 3, godina, 99 }, QDate(2026, 1, 1)));
}

// The lists' codes as the window holds them: empty when nothing is
// chosen, or a code whose row someone deleted meanwhile.
TEST_F(SalesDocumentRules, DocumentWithoutCustomerConditionOrBookIsRefused)
{
    // A real customer, so that the cases with a good customer code get as far as the condition and
    // the book.
    const int kupac
        = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac d.o.o.', -1)")));
    const QString k = QString::number(kupac);
    using Polje = sales::NepotpunDokument::Polje;
    // The codes fail in three ways: empty, a number without a row such as 9999 or 99, and text
    // that is no number. Where several are wrong, the first in the order customer, condition, book
    // is reported, so 9999 with nothing else chosen names the customer.
    const struct
    {
        QString kupac, uvjet, knjiga;
        // Empty when the document is complete. Otherwise it is the field the refusal names, by
        // which a caller can tell where to send the user.
        std::optional<Polje> polje;
        const char *message;
    } cases[] = {
        { k, QStringLiteral("2"), QStringLiteral("1"), std::nullopt, "" },
        { {}, QStringLiteral("2"), QStringLiteral("1"), Polje::Kupac, "Nije izabran kupac !" },
        { QStringLiteral("9999"), {}, {}, Polje::Kupac, "Nije izabran kupac !" }, // the customer is told first
        { k, {}, QStringLiteral("1"), Polje::Uvjet, "Nije izabran uvjet prodaje !" },
        { k, QStringLiteral("99"), {}, Polje::Uvjet, "Nije izabran uvjet prodaje !" },
        { k, QStringLiteral("2"), {}, Polje::Knjiga, "Nije izabrana knjiga IRA !" },
        { k, QStringLiteral("2"), QStringLiteral("abc"), Polje::Knjiga, "Nije izabrana knjiga IRA !" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.kupac + "/" + c.uvjet + "/" + c.knjiga).toStdString());
        try {
            sales::ProvjeriDokument(db(), c.kupac, c.uvjet, c.knjiga);
            EXPECT_FALSE(c.polje) << "passed";
        } catch (const sales::NepotpunDokument &refusal) {
            // An unexpected refusal ends the test with its text, before the empty optional is
            // read.
            ASSERT_TRUE(c.polje) << refusal.message().toStdString();
            EXPECT_EQ(refusal.polje(), *c.polje);
            EXPECT_EQ(refusal.message(), QString::fromUtf8(c.message));
        }
    }
}

} // namespace
