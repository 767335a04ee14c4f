// The rules of the book of incoming invoices behind its windows: numbers,
// changes, payments, deletions with payments, the books code list and the
// payment's entry in the book of receipts and expenditures.
#include "books/incominginvoices.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "ledgers/ownconsumptionpayments.h"
#include "ledgers/supplierpayments.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <vector>

using namespace velto;
using books::KpiIznos;

namespace {

// Default year of the entries and payments in these tests. The invoice, due and payment dates are
// written out separately as days of March 2024, so a change here has to be carried over to them.
constexpr int godinaRacuna = 2024;

// The refusal of a payment past the entry's total, naming what is open.
QString overpaid(const char *open)
{
    // The open amount comes in as finished text with a decimal comma, such as "750,00", so a test
    // compares the whole message, its number format included.
    return QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje.\nOtvoreno je još %1.")
        .arg(QString::fromUtf8(open));
}

// Googletest builds a new fixture object for each test, so each starts with its own company
// database holding one supplier and no entries. The helpers work on book 1 unless a test names
// another.
class IncomingInvoiceRules : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // Returns the new partner's key, which the entries store as their supplier. It runs while the
    // fixture is still being constructed, so it may use nothing but the company database.
    int partner(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"),
            { QString::fromUtf8(naziv) }));
    }

    // An entry of book `ura` with the base and input tax at one rate.
    void entry(int ura, int rbr, double ukupno, int rate = 25, double osnovica = 0, double ukupnoPretporeza = 0,
        double odbiti = 0, double neOdbiti = 0, int year = godinaRacuna)
    {
        // The rate becomes part of the column names, since a bound value cannot stand for a
        // column: rate 25 fills Osnovica25, PretporezUkupno25 and so on, and arg() replaces every
        // %1 at once. It must be a rate the table has columns for. Columns of other rates are left
        // to their defaults.
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                                 "\"Račun datum\", \"Dospijeće\", \"Šifra dobavljača\", \"Tip računa\", "
                                 "\"Iznos računa sa porezom\", Osnovica%1, PretporezUkupno%1, PretporezOdbiti%1, "
                                 "PretporezNeOdbiti%1) VALUES (?, ?, ?, 'UR-9', '2024-03-01', '2024-03-31', ?, 'R-1', "
                                 "?, ?, ?, ?, ?)")
                      .arg(rate),
            { ura, year, rbr, dobavljac, ukupno, osnovica, ukupnoPretporeza, odbiti, neOdbiti });
    }

    // Fills the structure and writes nothing. Book and year are fixed, so a test that pays
    // elsewhere changes ura and godina on the result, as the own consumption tests do.
    ledgers::PlacanjeUlaznogRacuna payment(int rbr, double iznos, const char *tip = "žiro račun")
    {
        return { 1, godinaRacuna, rbr, QString::fromUtf8(tip), QDate(2024, 3, 5), QStringLiteral("izvod 7"), iznos,
            QStringLiteral("Plaćanje po računu br. UR-9") };
    }

    int count(const char *table) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    double paid(int rbr) { return books::placenoPoUlaznomRacunu(db(), 1, godinaRacuna, rbr); }

    // Turns a refusal into a value to compare: the message of the Error thrown, or a null string
    // when the work went through. An exception of another type is not caught and fails the test. A
    // null string equals an empty one, so comparing with QString() means "accepted".
    static QString refusal(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const Error &e) {
            return e.message();
        }
        return {};
    }

    // Must stay declared before dobavljac: members are initialised in the order of declaration,
    // and the supplier is inserted through this database.
    test::TempCompany company;
    const int dobavljac = partner("Žitar d.o.o.");
};

TEST_F(IncomingInvoiceRules, FirstAndLastNumbersCountOnlyTheirBookAndYear)
{
    // An empty book answers 0 for both ends and not an error, so callers can tell "no entries"
    // from a real number, which starts at 1 here.
    EXPECT_EQ(books::PrviRbrKnjigeUra(db(), godinaRacuna, 1), 0);
    EXPECT_EQ(books::ZadnjiRbrKnjigeUra(db(), godinaRacuna, 1), 0);
    // Written out of order on purpose: neither the first row written, 7, nor the second, 3, may
    // pass for both answers. The right ones are the smallest, 3, and the largest, 10.
    for (int rbr : { 7, 3, 10 })
        entry(1, rbr, 1);
    // Number 1 of the year before would pull the first number down to 1 if the year were ignored,
    // and number 50 of book 2 below would push the last one up to 50 if the book were.
    entry(1, 1, 1, 25, 0, 0, 0, 0, godinaRacuna - 1);
    entry(2, 50, 1);
    EXPECT_EQ(books::PrviRbrKnjigeUra(db(), godinaRacuna, 1), 3);
    EXPECT_EQ(books::ZadnjiRbrKnjigeUra(db(), godinaRacuna, 1), 10);
    // The next number is the last plus one, 10 + 1 = 11; the gaps between 3, 7 and 10 are not
    // filled. Mind the arguments: here the book comes before the year, in the two calls above the
    // year comes first.
    EXPECT_EQ(books::NoviRbrKnjigeUra(db(), 1, godinaRacuna), 11);
}

// A payment is its money and its part on the entry, written together; the
// total is the ceiling, in cents with a half cent going to the even one.
TEST_F(IncomingInvoiceRules, APaymentIsRefusedPastTheTotalWithoutAKindOrOfZero)
{
    // Each case gets an entry of its own, so nothing paid in one counts in another. The ceiling is
    // the total less what was paid: 1250 - 500 leaves 750.00, so 750 passes and 750.01 does not;
    // 269.90 - 200 leaves 69.90. A negative amount lowers what is paid, 500 - 100 = 400, and is
    // accepted.
    const struct
    {
        const char *name;
        double ukupno;
        double paidBefore;
        double iznos;
        const char *tip;
        QString refused; // null: accepted
    } cases[] = {
        { "part of the total", 1250, 0, 500, "žiro račun", nullptr },
        { "the rest exactly", 1250, 500, 750, "gotovina", nullptr },
        { "a cent past the rest", 1250, 500, 750.01, "gotovina", overpaid("750,00") },
        { "the whole total again after a part", 269.9, 200, 269.9, "žiro račun", overpaid("69,90") },
        { "a total of 100.004 takes 100.00", 100.004, 0, 100, "u naravi", nullptr },
        { "a total of 100.005 is 100.00 by the even cent", 100.005, 0, 100.01, "u naravi", overpaid("100,00") },
        { "a refund below what is paid", 1250, 500, -100, "žiro račun", nullptr },
        { "no kind", 1250, 0, 500, "", "Izaberite model plaćanja." },
        { "no kind and past the total: the kind first", 1250, 0, 5000, "", "Izaberite model plaćanja." },
        { "zero", 1250, 0, 0, "gotovina", "Iznos plaćanja nije upisan." },
    };
    int rbr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        entry(1, ++rbr, c.ukupno);
        if (c.paidBefore != 0)
            ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(rbr, c.paidBefore));
        // Counted after the earlier payment is written, so that payment belongs to the baseline.
        // In the third case the cases so far have left four supplier payments and four parts, 8
        // rows together, and the refusal must leave 8.
        const int before = count("PLACANJA") + count("UPLATE_URA");
        const QString message = refusal([&] { ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(rbr, c.iznos, c.tip)); });
        // Null, not empty, marks an accepted case, which is why the table uses nullptr there.
        if (!c.refused.isNull()) {
            EXPECT_EQ(message, c.refused);
            EXPECT_EQ(count("PLACANJA") + count("UPLATE_URA"), before);
        } else {
            EXPECT_EQ(message, QString());
            EXPECT_DOUBLE_EQ(paid(rbr), c.paidBefore + c.iznos);
        }
    }
}

TEST_F(IncomingInvoiceRules, APaymentWritesTheSupplierPaymentAndItsPartAsOne)
{
    entry(1, 4, 1250);
    // The returned key is that of the PLACANJA row, the part on the entry; the supplier payment is
    // reached from it through "Sifra uplate URA".
    const int sifra = ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(4, 1234.5));
    // The inner join gives a row only if the part points to an existing supplier payment, so the
    // link is checked along with the values.
    QSqlQuery row = db().exec(QStringLiteral(
        "SELECT P.URA, P.GODINA, P.\"Redni broj knjige UFA\", P.Tip, P.Datum, P.\"Opis dokumenta\", P.Iznos, "
        "P.\"Svrha doznake\", U.Godina, U.Partner, U.Tip, U.Datum, U.Opis, U.Iznos FROM PLACANJA P "
        "INNER JOIN UPLATE_URA U ON U.Sifra = P.\"Sifra uplate URA\" WHERE P.Sifra = ?"),
        { sifra });
    ASSERT_TRUE(row.next());
    // The first eight values belong to the part, the last six to the supplier payment, in the
    // order of the SELECT. The payment structure carries no supplier, so dobavljac must have been
    // taken from the entry itself.
    const QVariantList expected { 1, godinaRacuna, 4, QStringLiteral("žiro račun"), QStringLiteral("2024-03-05"),
        QStringLiteral("izvod 7"), 1234.5, QStringLiteral("Plaćanje po računu br. UR-9"), godinaRacuna, dobavljac,
        QStringLiteral("žiro račun"), QStringLiteral("2024-03-05"), QStringLiteral("izvod 7"), 1234.5 };
    // Compared as text, so it does not matter which numeric type the database driver returns for a
    // column.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(row.value(i).toString(), expected[i].toString()) << i;

    // A payment of an entry that is not there, or one whose part cannot be
    // written, leaves no money paid behind.
    EXPECT_FALSE(refusal([&] { ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(99, 1)); }).isEmpty());
    {
        // Inserts into PLACANJA fail while this object lives, and the braces end it before the
        // rows are counted. The amount of 10 fits, as 1234.50 + 10 is below 1250, so only the
        // failed insert can stop the payment, and the supplier payment must not remain without its
        // part.
        test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QStringLiteral("PLACANJA"),
            QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
        EXPECT_FALSE(refusal([&] { ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(4, 10)); }).isEmpty());
    }
    EXPECT_EQ(count("UPLATE_URA"), 1);
    EXPECT_EQ(count("PLACANJA"), 1);
}

// A change rewrites every rate's columns, is refused below what was paid
// and carries the payments to a new number.
TEST_F(IncomingInvoiceRules, AChangeRewritesEveryRateAndKeepsItsPayments)
{
    entry(1, 1, 1230, 23, 1000, 230, 230);
    // Gives the entry a second rate, so that two are read back below. There is no WHERE, so it has
    // to run before entry 2 is written.
    db().exec(QStringLiteral("UPDATE KNJIGE_ULAZNIH_RACUNA SET Osnovica13 = 100, PretporezUkupno13 = 13"));
    ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(1, 600));
    entry(1, 2, 10);

    books::UlazniRacun changed = books::UlazniRacunBroja(db(), 1, godinaRacuna, 1);
    ASSERT_EQ(changed.poStopama.size(), 2);
    EXPECT_EQ(changed.dobavljac, QStringLiteral("Žitar d.o.o."));
    // The list is replaced whole: base 800, tax 200, of which 150 is deductible and 50 is not, all
    // at 25 %. Rates 23 and 13 are no longer named, and their columns must be emptied by the
    // change.
    changed.poStopama = { { 25, 800, 200, 150, 50 } };
    // One cent below the 600 already paid, the closest total that must be refused. Exactly 600 is
    // accepted further down.
    changed.ukupno = 599.99;
    EXPECT_EQ(refusal([&] { books::IspraviUlazniRacun(db(), 1, changed); }),
        QStringLiteral("Po ovom računu je evidentirano plaćanje od %1 šta je veće od iznosa računa od %2. Nije "
                       "dozvoljena promjena.")
            .arg(core::formatCurrency(600), core::formatCurrency(599.99)));
    // With the total now equal to what was paid, the taken number 2 is the only reason left to
    // refuse.
    changed.ukupno = 600;
    changed.redniBroj = 2; // another entry's: named by the ordinal, not by the book's key
    EXPECT_EQ(refusal([&] { books::IspraviUlazniRacun(db(), 1, changed); }),
        QStringLiteral("Ulazni račun pod ovim rednim brojem je već upisan !"));
    // Neither refusal may have written anything: the payment is still on number 1 and the total is
    // still the old 1230.
    EXPECT_DOUBLE_EQ(paid(1), 600);
    EXPECT_DOUBLE_EQ(books::UlazniRacunBroja(db(), 1, godinaRacuna, 1).ukupno, 1230);

    changed.redniBroj = 5;
    // The second argument is the number the entry has now, the structure holds the number it is to
    // get. The payments are found by book, year and number, so they must be renumbered with the
    // entry, or paid(5) would give 0.
    books::IspraviUlazniRacun(db(), 1, changed);
    EXPECT_FALSE(books::postojiUlazniRacun(db(), 1, godinaRacuna, 1));
    EXPECT_DOUBLE_EQ(paid(5), 600);
    // The first column adds up the other rates. Left as they were, the old figures would make it
    // 1000 + 230 + 100 + 13 = 1343 instead of 0.
    QSqlQuery row = db().exec(QStringLiteral(
        "SELECT Osnovica23 + PretporezUkupno23 + Osnovica13 + PretporezUkupno13 + Osnovica5 + Osnovica10, "
        "Osnovica25, PretporezUkupno25, PretporezOdbiti25, PretporezNeOdbiti25, \"Iznos računa sa porezom\" "
        "FROM KNJIGE_ULAZNIH_RACUNA WHERE \"Redni broj\" = 5"));
    ASSERT_TRUE(row.next());
    EXPECT_DOUBLE_EQ(row.value(0).toDouble(), 0);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 800);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 200);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 150);
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 50);
    EXPECT_DOUBLE_EQ(row.value(5).toDouble(), 600);

    // Deletes the entry directly, as another user might while it is open for change. The change
    // must then report it and not pass as an update that touched no row.
    db().exec(QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE \"Redni broj\" = 5"));
    EXPECT_EQ(refusal([&] { books::IspraviUlazniRacun(db(), 5, changed); }),
        QStringLiteral("Ulazni račun je u međuvremenu obrisan: promjena nije upisana."));
}

// What was paid and the changed total meet in cents, a half cent going to
// the even one, as a payment meets the total.
TEST_F(IncomingInvoiceRules, AChangeMeetsWhatWasPaidInCents)
{
    // Both sides are rounded to cents before they are compared. So 10.004 counts as 10.00 and
    // allows a total of 10, while 10.006 counts as 10.01 and does not; 0.125 goes to the even
    // 0.12, and 0.135 to the even 0.14, which is above 0.13.
    const struct
    {
        std::vector<double> payments;
        double ukupno;
        bool accepted;
    } cases[] = {
        { { 0.1, 0.2 }, 0.3, true }, // the sum is 0.30000000000000004
        { { 0.1, 0.2 }, 0.29, false },
        { { 10.004 }, 10, true },
        { { 10.006 }, 10, false },
        { { 0.125 }, 0.12, true },
        { { 0.135 }, 0.13, false },
    };
    int rbr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "changed to " << c.ukupno);
        // The entry starts at 100, well above the payments, so these are accepted and only the
        // later change is put to the test.
        entry(1, ++rbr, 100);
        for (double iznos : c.payments)
            ASSERT_EQ(refusal([&] { ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(rbr, iznos)); }), QString());
        books::UlazniRacun changed = books::UlazniRacunBroja(db(), 1, godinaRacuna, rbr);
        changed.ukupno = c.ukupno;
        EXPECT_EQ(refusal([&] { books::IspraviUlazniRacun(db(), rbr, changed); }).isEmpty(), c.accepted);
        // An accepted change stores the new total, a refused one leaves the 100.
        EXPECT_DOUBLE_EQ(books::UlazniRacunBroja(db(), 1, godinaRacuna, rbr).ukupno, c.accepted ? c.ukupno : 100);
    }
}

// An entry goes with its parts and with the money paid for it alone; money
// that also paid another invoice stays with that invoice's part.
TEST_F(IncomingInvoiceRules, AnEntryIsDeletedWithItsPaymentsAllOrNothing)
{
    entry(1, 1, 1000);
    entry(1, 2, 1000);
    ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(1, 300));
    // One supplier payment of 500 split into two parts of 250, one on each entry, while the 300
    // before it was made for entry 1 alone. Together that makes three parts and two supplier
    // payments.
    const qint64 shared = db().insert(
        QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Iznos) VALUES (?, ?, 'gotovina', 500)"),
        { godinaRacuna, dobavljac });
    for (int rbr : { 1, 2 })
        db().exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Iznos, "
                                 "\"Sifra uplate URA\") VALUES (1, ?, ?, 250, ?)"),
            { godinaRacuna, rbr, shared });

    {
        // The entry's own row cannot be deleted while this lives, so any parts or supplier
        // payments removed in the same call have to come back: the counts below must still be 3
        // and 2.
        test::RefusedWrites refused(db(), QStringLiteral("DELETE"), QStringLiteral("KNJIGE_ULAZNIH_RACUNA"),
            QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
        EXPECT_FALSE(refusal([&] { books::ObrisiUlazniRacun(db(), 1, godinaRacuna, 1); }).isEmpty());
    }
    EXPECT_EQ(count("PLACANJA"), 3);
    EXPECT_EQ(count("UPLATE_URA"), 2);

    books::ObrisiUlazniRacun(db(), 1, godinaRacuna, 1);
    EXPECT_FALSE(books::postojiUlazniRacun(db(), 1, godinaRacuna, 1));
    // Of the three parts the 300 and one 250 are gone with entry 1. The other 250 stays on entry
    // 2, and the shared 500 keeps its full row, as it still pays that entry.
    EXPECT_EQ(count("PLACANJA"), 1);
    EXPECT_DOUBLE_EQ(paid(2), 250);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Sifra FROM UPLATE_URA")).toLongLong(), shared);
}

TEST_F(IncomingInvoiceRules, TheFixedBooksAndABookWithEntriesAreNotDeleted)
{
    for (int sifra = 1; sifra <= 5; ++sifra)
        EXPECT_EQ(books::zabranaBrisanjaKnjigeUra(db(), sifra), QStringLiteral("Ovu knjigu URA ne možete izbrisati"));
    // A name of 255 characters is the longest accepted; 256, and a missing name, are refused below
    // with the same message. The new code must lie past the five fixed books, and nullopt means
    // that nothing forbids the deletion.
    const int added = books::upisiKnjiguUra(db(), QString(255, u'K'));
    EXPECT_GT(added, 5);
    EXPECT_EQ(books::zabranaBrisanjaKnjigeUra(db(), added), std::nullopt);
    entry(added, 1, 10);
    EXPECT_EQ(books::zabranaBrisanjaKnjigeUra(db(), added),
        QStringLiteral("U ovoj knjizi URA ima upisanih računa: ne može se izbrisati."));
    for (const QString &refused : { QString(), QString(256, u'K') })
        EXPECT_EQ(refusal([&] { books::upisiKnjiguUra(db(), refused); }),
            QStringLiteral("Naziv je duži od 255 znakova ili nije upisan"));
}

TEST_F(IncomingInvoiceRules, TheInputTaxAgreesWithItsBaseToATenthAndItsPartsLieWithinIt)
{
    EXPECT_DOUBLE_EQ(books::pretporezOsnovice(1000, 13), 130);
    // The third value compared is the computed tax, 130. A difference of 0.05 still passes and one
    // of 0.06 does not, in either direction. Books 4 and 5 are not held to it: 140 and 0 are
    // accepted against the same 130.
    const struct
    {
        int ura;
        double typed;
        bool agrees;
    } taxes[] = { { 1, 130.04, true }, { 1, 130.05, true }, { 1, 130.06, false }, { 1, 129.94, false },
        { 4, 140, true }, { 5, 0, true } };
    for (const auto &c : taxes)
        EXPECT_EQ(books::pretporezSeSlaze(c.ura, c.typed, 130), c.agrees) << c.ura << " " << c.typed;
    // A part has to lie between zero and the whole, both ends included, and carry the sign of the
    // whole. For a negative tax of -50 that allows -20, but neither -51 nor 1.
    const struct
    {
        double part;
        double whole;
        bool allowed;
    } parts[] = { { 100, 130, true }, { 130, 130, true }, { 0, 130, true }, { 130.01, 130, false },
        { -1, 130, false }, { -20, -50, true }, { -51, -50, false }, { 1, -50, false } };
    for (const auto &c : parts)
        EXPECT_EQ(books::dioPretporezaDopusten(c.part, c.whole), c.allowed) << c.part << " of " << c.whole;
}

// What a payment of an "R-2" firm brings to the book of receipts and
// expenditures, worked by hand.
TEST_F(IncomingInvoiceRules, APaymentPreparesItsExpenditureInTheKpiBook)
{
    // The payment takes its share of base and tax: 500 of 1250 is 0.4, so 0.4 * 250 = 100 is VAT
    // and 0.4 * 1000 = 400 allowed. With half the tax deductible, half the base, 500, is allowed,
    // and the other half goes with the 125 of lost tax into 625. In each case pdv, cl19 and
    // dopusteno add up to the amount paid, also when rounded: 6.67 + 26.66 = 33.33.
    const struct
    {
        const char *name;
        double ukupno, osnovica, pretporez, odbiti, neOdbiti;
        double iznos;
        const char *tip;
        KpiIznos column;
        double pdv, cl19, dopusteno;
    } cases[] = {
        { "deductible VAT", 1250, 1000, 250, 250, 0, 500, "žiro račun", KpiIznos::IzdaciPutemZiroRacuna, 100, 0, 400 },
        { "no deductible VAT", 1250, 1000, 250, 0, 250, 500, "gotovina", KpiIznos::IzdaciUGotovini, 0, 500, 0 },
        { "half of it", 1250, 1000, 250, 125, 125, 1250, "u naravi", KpiIznos::IzdaciUNaravi, 125, 625, 500 },
        { "no input tax", 500, 500, 0, 0, 0, 500, "gotovina", KpiIznos::IzdaciUGotovini, 0, 0, 500 },
        { "no bases: the whole amount", 300, 0, 0, 0, 0, 300, "žiro račun", KpiIznos::IzdaciPutemZiroRacuna, 0, 0,
            300 },
        { "a net share shown in cents", 100, 80, 20, 20, 0, 33.33, "gotovina", KpiIznos::IzdaciUGotovini, 6.67, 0,
            26.66 },
    };
    int rbr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        entry(1, ++rbr, c.ukupno, 25, c.osnovica, c.pretporez, c.odbiti, c.neOdbiti);
        ledgers::PlacanjeUlaznogRacuna p = payment(rbr, c.iznos, c.tip);
        // The payment is not written beforehand: the item is worked out from the entry in the
        // database and the structure passed in.
        const books::StavkaKpi s = ledgers::pripremiPlacanjeZaKpi(db(), p, QStringLiteral("#,##0.00"));
        EXPECT_EQ(s.datum, p.datum);
        EXPECT_EQ(s.brojTemeljnice, QStringLiteral("-"));
        EXPECT_EQ(s.opis, QStringLiteral("Žitar d.o.o., rn.UR-9-izvod 7"));
        // Walks every amount column and not only the expected ones, so money put into a wrong
        // column fails too. The kind of payment picks the column that holds the whole amount.
        for (int i = 0; i < books::kpiIznosa; ++i) {
            const auto column = static_cast<KpiIznos>(i);
            const double expected = column == c.column ? c.iznos
                : column == KpiIznos::PdvUIzdacima     ? c.pdv
                : column == KpiIznos::IzdaciIzCl19     ? c.cl19
                : column == KpiIznos::UkupnoDopustenIzdaci ? c.dopusteno
                                                           : 0;
            EXPECT_DOUBLE_EQ(s.iznos(column), expected) << i;
        }
    }
}

// A payment deleted with the Delete key takes the supplier payment made
// for it alone; "Brisanje" takes the part alone. A part of a larger supplier
// payment leaves that payment to the others, and a refused deletion leaves
// both rows.
TEST_F(IncomingInvoiceRules, APaymentIsDeletedWithTheSupplierPaymentMadeForItAloneAllOrNothing)
{
    entry(1, 1, 1000);
    const struct
    {
        const char *name;
        bool partOfLarger;
        bool iUplatu;
        int uplateLeft;
    } cases[] = {
        { "made for it alone, with its supplier payment", false, true, 0 },
        { "made for it alone, the part alone", false, false, 1 },
        { "part of a larger supplier payment", true, true, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied for each case, so the payment of 400 always fits the entry of
        // 1000 and the counts start from zero.
        db().exec(QStringLiteral("DELETE FROM PLACANJA"));
        db().exec(QStringLiteral("DELETE FROM UPLATE_URA"));
        int sifra = ledgers::UpisiPlacanjeUlaznogRacuna(db(), payment(1, 400));
        // Raises the supplier payment above its part of 400. No second part is written, so the
        // larger amount alone must be enough to keep the payment.
        if (c.partOfLarger)
            db().exec(QStringLiteral("UPDATE UPLATE_URA SET Iznos = 900"));
        {
            // The part cannot be deleted here, so the supplier payment must survive as well, even
            // in the case that asks for both to go.
            test::RefusedWrites refused(db(), QStringLiteral("DELETE"), QStringLiteral("PLACANJA"),
                QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
            EXPECT_FALSE(refusal([&] { ledgers::ObrisiPlacanjeUlaznogRacuna(db(), sifra, c.iUplatu); }).isEmpty());
        }
        EXPECT_EQ(count("PLACANJA"), 1);
        EXPECT_EQ(count("UPLATE_URA"), 1);

        ledgers::ObrisiPlacanjeUlaznogRacuna(db(), sifra, c.iUplatu);
        EXPECT_EQ(count("PLACANJA"), 0);
        EXPECT_EQ(count("UPLATE_URA"), c.uplateLeft);
        // Deleted already: nothing more goes.
        ledgers::ObrisiPlacanjeUlaznogRacuna(db(), sifra, c.iUplatu);
        EXPECT_EQ(count("UPLATE_URA"), c.uplateLeft);
    }
}

// Payments of an invoice for own consumption count against its total
// alone, to the cent, and write PLACANJA_VP alone.
TEST_F(IncomingInvoiceRules, AnOwnConsumptionPaymentIsCheckedAgainstItsInvoiceAlone)
{
    for (int rbr : { 1, 2 })
        db().exec(QStringLiteral("INSERT INTO ULAZNI_RACUNI_VP (Rbr, Broj, Iznos) VALUES (?, 'VP-1', 100)"), { rbr });
    // An invoice for own consumption is named by its list number alone, so book and year are set
    // to 0. Returns the key of the new payment, needed to delete it again.
    auto own = [&](int rbr, double iznos, const char *tip = "gotovina") {
        ledgers::PlacanjeUlaznogRacuna p = payment(rbr, iznos, tip);
        p.ura = 0;
        p.godina = 0;
        return ledgers::UpisiPlacanjeZaVlastituPotrosnju(db(), p);
    };
    // The 90 on invoice 2 is there to be ignored: invoice 1 has 100 - 60 = 40 open, and if the 90
    // counted there, nothing would be.
    own(2, 90);
    own(1, 60);
    const struct
    {
        int rbr;
        double iznos;
        const char *tip;
        QString refused; // null: accepted, and taken back again
    } cases[] = {
        { 1, 40, "žiro račun", nullptr },
        { 1, 40.01, "žiro račun", overpaid("40,00") },
        { 1, 500, "", "Izaberite model plaćanja." },
        { 1, 0, "u naravi", "Iznos plaćanja nije upisan." },
        { 1, -20, "gotovina", nullptr },
        { 3, 1, "gotovina", "Ulazni račun pod rednim brojem 3 nije upisan." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.iznos);
        const int before = count("PLACANJA_VP");
        int sifra = 0;
        EXPECT_EQ(refusal([&] { sifra = own(c.rbr, c.iznos, c.tip); }), c.refused);
        EXPECT_EQ(count("PLACANJA_VP"), before + (c.refused.isNull() ? 1 : 0));
        if (c.refused.isNull()) {
            // The amount paid must include this payment, for example 60 - 20 = 40 after the
            // refund. Taking the payment back then returns every case to the same starting point
            // of 60.
            EXPECT_DOUBLE_EQ(ledgers::placenoZaVlastituPotrosnju(db(), 1), 60 + c.iznos);
            ledgers::ObrisiPlacanjeZaVlastituPotrosnju(db(), sifra);
        }
    }
    EXPECT_DOUBLE_EQ(ledgers::placenoZaVlastituPotrosnju(db(), 1), 60);
    EXPECT_EQ(count("PLACANJA") + count("UPLATE_URA") + count("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), 0);
}

// An entry of the book kept for own consumption is an invoice for own
// consumption: listed under a number of its own over every year, paid
// there, never paid twice through the supplier's road, and followed by its
// list row and payments when it is changed or deleted.
TEST_F(IncomingInvoiceRules, AnEntryOfTheOwnConsumptionBookIsPaidFromItsEntryToItsDeletion)
{
    const std::optional<int> book = books::knjigaZaVlastituPotrosnju(db());
    ASSERT_TRUE(book);
    EXPECT_EQ(books::zabranaBrisanjaKnjigeUra(db(), *book), QStringLiteral("Ovu knjigu URA ne možete izbrisati"));
    // Despite its name it writes nothing: it fills an entry for the caller to add or to change.
    // The whole total goes into osnovica0, so no rate or tax plays a part, and the supplier is
    // given by name, which has to match the partner of the fixture.
    const auto write = [&](int ura, int godina, int rbr, const char *broj, double ukupno) {
        books::UlazniRacun r;
        r.ura = ura;
        r.godina = godina;
        r.redniBroj = rbr;
        r.brojRacuna = QString::fromUtf8(broj);
        r.datum = QDate(godina, 2, 1);
        r.dospijece = r.datum;
        r.dobavljac = QStringLiteral("Žitar d.o.o.");
        r.tipRacuna = QStringLiteral("R-1");
        r.osnovica0 = ukupno;
        r.ukupno = ukupno;
        return r;
    };
    // One ordinal in two years, and an entry of another book, which is no
    // invoice for own consumption.
    books::UpisiUlazniRacun(db(), write(*book, godinaRacuna, 1, "VP-1", 100));
    // The same ordinal 1 in the next year. The ordinal cannot serve as the list's number, so this
    // invoice has to get a number of its own, 2.
    books::UpisiUlazniRacun(db(), write(*book, godinaRacuna + 1, 1, "VP-2", 50));
    books::UpisiUlazniRacun(db(), write(2, godinaRacuna, 1, "US-1", 70));
    const auto listed = [&] {
        QStringList rows;
        QSqlQuery q = db().exec(QStringLiteral("SELECT Rbr, Broj, \"Dobavljač\", Iznos "
                                               "FROM \"Query ulazni računi za vlastitu potrošnju\" ORDER BY Rbr"));
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                q.value(2).toString(), core::formatNumber(q.value(3).toDouble(), QStringLiteral("0.00")));
        return rows;
    };
    EXPECT_EQ(listed(), (QStringList { "1 VP-1 Žitar d.o.o. 100,00", "2 VP-2 Žitar d.o.o. 50,00" }));
    const std::optional<int> first = books::rbrZaVlastituPotrosnju(db(), *book, godinaRacuna, 1);
    // Stops the test if there is no number, since the value is dereferenced below.
    ASSERT_EQ(first, 1);
    EXPECT_FALSE(books::rbrZaVlastituPotrosnju(db(), 2, godinaRacuna, 1));

    ledgers::PlacanjeUlaznogRacuna own = payment(*first, 60, "gotovina");
    own.ura = 0;
    own.godina = 0;
    ledgers::UpisiPlacanjeZaVlastituPotrosnju(db(), own);
    const QString pastTheRest = overpaid("40,00");
    // Here the 1 is the ordinal within the book, while own uses the number in the list; both
    // happen to be 1. This way of paying must also see the 60 already paid there, and so refuses
    // 40.01 with 40.00 open.
    ledgers::PlacanjeUlaznogRacuna bySupplier = payment(1, 40.01);
    bySupplier.ura = *book;
    EXPECT_EQ(refusal([&] { ledgers::UpisiPlacanjeUlaznogRacuna(db(), bySupplier); }), pastTheRest);
    own.iznos = 40.01;
    EXPECT_EQ(refusal([&] { ledgers::UpisiPlacanjeZaVlastituPotrosnju(db(), own); }), pastTheRest);
    EXPECT_DOUBLE_EQ(books::placenoPoUlaznomRacunu(db(), *book, godinaRacuna, 1), 60);

    // A total below the paid 60 is refused; a new ordinal and total are
    // followed by the list, the payment staying with its invoice.
    EXPECT_FALSE(refusal([&] { books::IspraviUlazniRacun(db(), 1, write(*book, godinaRacuna, 1, "VP-1", 50)); })
                     .isEmpty());
    // The ordinal changes from 1 to 7, the list number stays 1. The payment hangs on the list
    // number, so it is still found from both sides afterwards.
    books::IspraviUlazniRacun(db(), 1, write(*book, godinaRacuna, 7, "VP-1a", 120));
    EXPECT_EQ(listed(), (QStringList { "1 VP-1a Žitar d.o.o. 120,00", "2 VP-2 Žitar d.o.o. 50,00" }));
    EXPECT_EQ(books::rbrZaVlastituPotrosnju(db(), *book, godinaRacuna, 7), 1);
    EXPECT_DOUBLE_EQ(ledgers::placenoZaVlastituPotrosnju(db(), 1), 60);
    EXPECT_DOUBLE_EQ(books::placenoPoUlaznomRacunu(db(), *book, godinaRacuna, 7), 60);

    // Takes the list row and the payment along. The remaining invoice keeps number 2; the list is
    // not renumbered.
    books::ObrisiUlazniRacun(db(), *book, godinaRacuna, 7);
    EXPECT_EQ(listed(), (QStringList { "2 VP-2 Žitar d.o.o. 50,00" }));
    EXPECT_EQ(count("PLACANJA_VP"), 0);
    EXPECT_EQ(count("PLACANJA") + count("UPLATE_URA"), 0);
}

} // namespace
