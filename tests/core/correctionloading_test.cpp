/*
 * Posts sales documents into a temporary company database, opens them through the three correction
 * loaders and checks the SalesCorrection that comes back. customer() supplies a partner key,
 * post() writes a header and two lines into the tables that kindOf() picks for the document kind,
 * and the loader then reads them by key. The result is checked as data: header values, grid
 * queries, totals, and the names of controls to disable, show or hide. Documents must be posted
 * before loading, and delivery notes linked to an invoice must exist before that invoice is
 * loaded.
 */
#include "core/correctionloading.h"
#include "db/error.h"
#include "documentrows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using core::PriceRights;
using core::SalesCorrection;
using core::SalesDocumentKey;

namespace {

// With both rights granted, whatever ends up in the hidden list comes from the document kind and
// not from the rights.
const PriceRights allRights{true, true};

// Finds the table and column description of a document kind. A kind that is absent from
// test::postedSales runs into Q_UNREACHABLE, which is undefined behaviour and no test failure, so
// a new kind has to be added to that table before it is posted here.
const test::PostedSales &kindOf(core::SalesDocument document)
{
    for (const test::PostedSales &kind : test::postedSales) {
        if (kind.document == document)
            return kind;
    }
    Q_UNREACHABLE();
}

// GoogleTest builds a new fixture for each test, so tests can reuse keys such as {1, 1, 2026, 1}
// without colliding.
class CorrectionLoading : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // A customer of its own, so that its name shows where the customer goes.
    int customer(const QString &name)
    {
        // Kupac = -1 is the set flag, as with STORNO and SUMARNI below. The returned key is what
        // post() takes as kupac.
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES (?, -1)"), {name}));
    }

    // A posted document of the kind with its date, customer and condition,
    // an article and a service line; more header columns as given.
    void post(core::SalesDocument document, const SalesDocumentKey &key, const QVariant &kupac,
              const QVariantMap &more = {})
    {
        const test::PostedSales &kind = kindOf(document);
        // Defaults that the tests rely on: the date reappears as 07.03.2025 and condition 2 as
        // Veleprodaja.
        QVariantMap header{{"DATUM", "2025-03-07"}, {"UVJET PRODAJE", 2}};
        // Delivery notes spell the partner column with an underscore, the other kinds with a
        // space.
        header.insert(document == core::SalesDocument::Otpremnica ? QStringLiteral("SIFRA_PARTNERA")
                                                                  : QStringLiteral("SIFRA PARTNERA"),
                      kupac);
        // Has to come after the defaults, because inserting a map replaces the values of equal
        // keys; that is how a test can set "UVJET PRODAJE" to 99.
        header.insert(more);
        test::postHeader(db(), kind, key, header);
        test::postLine(db(), kind, key, QStringLiteral("ART"), 100, 25, 125);
        // The third decimals show that the loader's totals are not rounded to cents: 100 + 10.004
        // = 110.004, 25 + 2.501 = 27.501 and 125 + 12.505 = 137.505.
        test::postLine(db(), kind, key, QStringLiteral("USL"), 10.004, 2.501, 12.505);
    }

    // Writes a bare delivery note header without lines. The four _RACUNA columns carry the
    // invoice's full key and form the link that the invoice loader counts.
    void deliveryNoteInvoicedInto(int broj, const SalesDocumentKey &invoice)
    {
        test::insertRow(db(), QStringLiteral("OTPREMNICE"),
                        {{"SKLADISTE", invoice.skladiste}, {"GODINA", invoice.godina}, {"BROJ_OTPREMNICE", broj},
                         {"SKLADISTE_RACUNA", invoice.skladiste}, {"IRA_RACUNA", invoice.ira},
                         {"GODINA_RACUNA", invoice.godina}, {"BROJ_RACUNA", invoice.broj}});
    }

    test::TempCompany company;
};

const QStringList lineActions{"Command2", "Command3", "Command4", "Command8"};
const QStringList headerFields{"Text2", "DBCombo1"};
// Compared in this order with the hidden list, unlike the two lists above, which are sorted before
// they are compared.
const QStringList totalLabels{"Label5", "Label9", "Label7", "Label10", "Label8", "Label6"};

TEST_F(CorrectionLoading, InvoiceOpensWithItsHeaderGridsAndTotals)
{
    const SalesDocumentKey key{2, 3, 2024, 15}; // another warehouse and year than any current one
    post(core::SalesDocument::Racun, key, customer(QStringLiteral("Brodogradnja d.o.o.")));

    const SalesCorrection c = core::loadInvoiceForCorrection(db(), 2, 3, 2024, 15, core::SalesDocument::Racun, allRights);
    EXPECT_EQ(c.vrsta, core::SalesDocument::Racun);
    EXPECT_EQ(c.SkladisteRacuna, 2);
    EXPECT_EQ(c.Godina, 2024);
    EXPECT_EQ(c.number, QStringLiteral("15"));
    EXPECT_EQ(c.date, QStringLiteral("07.03.2025"));
    // Stops the test here if there is no customer, since the next line dereferences it; the book
    // below is guarded the same way.
    ASSERT_TRUE(c.customer);
    EXPECT_EQ(c.customer->name, QStringLiteral("Brodogradnja d.o.o."));
    EXPECT_EQ(c.condition.code, 2);
    EXPECT_EQ(c.condition.name, QStringLiteral("Veleprodaja"));
    ASSERT_TRUE(c.book);
    // The book's code is the ira part of the key, 3 here.
    EXPECT_EQ(c.book->code, 3);
    EXPECT_EQ(c.book->name, QStringLiteral("Računi za predujam"));
    EXPECT_EQ(c.Caption, QStringLiteral("Račun br.15 - Brodogradnja d.o.o."));
    EXPECT_EQ(c.postButtonCaption, QStringLiteral("Zaglavlje"));

    EXPECT_EQ(c.articleLines.query, QStringLiteral("STAVKE_RACUNA_ARTIKLI"));
    EXPECT_EQ(c.serviceLines.query, QStringLiteral("STAVKE_RACUNA_USLUGE"));
    EXPECT_EQ(c.packagingLines.query, QStringLiteral("STAVKE_RACUNA_AMBALAZA"));
    // Opening the binding shows that its query runs and finds the posted line. No packaging line
    // was posted, so that grid is checked by its query name alone.
    EXPECT_EQ(core::openBinding(db(), c.articleLines).next(), true);
    EXPECT_EQ(core::openBinding(db(), c.serviceLines).next(), true);
    // These are SQL texts, so they are executed: each has to run and offer at least one row.
    for (const QString &list : {c.customerList, c.conditionList, c.bookList})
        EXPECT_TRUE(db().exec(list).next()) << qPrintable(list);

    EXPECT_DOUBLE_EQ(c.totals.value, 110.004);
    EXPECT_DOUBLE_EQ(c.totals.tax, 27.501);
    EXPECT_DOUBLE_EQ(c.totals.total, 137.505);

    EXPECT_TRUE(c.notice.isEmpty());
    EXPECT_EQ(c.disabled, (QStringList{"Text1", "DBCombo2", "DBCombo3"}));
    EXPECT_EQ(c.shown, QStringList{"Command7"});
    EXPECT_TRUE(c.hidden.isEmpty());
}

TEST_F(CorrectionLoading, CustomerListHoldsCustomersOnly)
{
    post(core::SalesDocument::Racun, {1, 1, 2026, 1}, 1);
    const SalesCorrection c = core::loadInvoiceForCorrection(db(), 1, 1, 2026, 1, core::SalesDocument::Racun, allRights);
    QSqlQuery list = db().exec(c.customerList);
    QStringList names;
    while (list.next())
        names << list.value(QStringLiteral("NAZIV")).toString();
    EXPECT_TRUE(names.contains(QStringLiteral("Kupac u maloprodaji")));
    EXPECT_FALSE(names.contains(QStringLiteral("Prijenos iz prošle godine"))); // a supplier
}

TEST_F(CorrectionLoading, InvoiceLocksFollowItsDeliveryNotesCancellationAndSummary)
{
    // Delivery notes and the summary mark lock both the customer fields and the line actions, a
    // cancellation just the line actions. A detailed receipt ignores linked delivery notes but
    // still respects the summary mark. Only the delivery note lock brings a notice, which states
    // their count.
    const struct
    {
        const char *name;
        bool detaljno;
        int deliveryNotes;
        bool storno;
        bool sumarni;
        QStringList locked; // besides the number, condition and book
        QString notice;
    } cases[] = {
        {"plain", false, 0, false, false, {}, {}},
        {"from two delivery notes", false, 2, false, false, headerFields + lineActions,
         QStringLiteral("Izmjene na stavkama ovog računa nisu dozvoljene jer su na njega vezane (2) otpremnice.")},
        {"cancelled", false, 0, true, false, lineActions, {}},
        {"summary", false, 0, false, true, headerFields + lineActions, {}},
        {"cancelled summary", false, 0, true, true, lineActions + headerFields, {}},
        {"detailed, delivery notes not checked", true, 2, false, false, {}, {}},
        {"detailed, already summed", true, 0, false, true, headerFields + lineActions, {}},
    };
    int broj = 0;
    for (const auto &c : cases) {
        // All cases share one database, so each takes the next invoice number.
        const SalesDocumentKey key{1, 1, 2026, ++broj};
        const core::SalesDocument racun = c.detaljno ? core::SalesDocument::RacunDetaljno : core::SalesDocument::Racun;
        post(racun, key, 1,
             {{"STORNO", c.storno ? -1 : 0}, {"SUMARNI", c.sumarni ? -1 : 0}});
        // Numbers stay unique across the cases: the second one gets 201 and 202, the sixth 601 and
        // 602.
        for (int n = 1; n <= c.deliveryNotes; ++n)
            deliveryNoteInvoicedInto(100 * broj + n, key);

        const SalesCorrection loaded = core::loadInvoiceForCorrection(db(), 1, 1, 2026, broj, racun, allRights);
        // Expected names appear once each, so a control that the loader disables twice fails the
        // comparison.
        QStringList expected{"Text1", "DBCombo2", "DBCombo3"};
        for (const QString &name : c.locked) {
            if (!expected.contains(name))
                expected << name;
        }
        // Sorting both sides makes the order of locking irrelevant, which is why "cancelled
        // summary" may list its groups the other way round.
        QStringList disabled = loaded.disabled;
        disabled.sort();
        expected.sort();
        EXPECT_EQ(disabled, expected) << c.name;
        EXPECT_EQ(loaded.notice, c.notice) << c.name;
        EXPECT_EQ(loaded.vrsta, racun) << c.name;
    }
}

TEST_F(CorrectionLoading, DetailedReceiptIsReadFromTheDetailTables)
{
    // post() puts this document into the tables of the detailed kind, so a total of 137.505 shows
    // that the lines were read from there too.
    post(core::SalesDocument::RacunDetaljno, {1, 1, 2026, 3}, 1);
    const SalesCorrection c = core::loadInvoiceForCorrection(db(), 1, 1, 2026, 3, core::SalesDocument::RacunDetaljno, allRights);
    EXPECT_EQ(c.articleLines.query, QStringLiteral("STAVKE_RACUNA_ARTIKLI_DETALJNO"));
    EXPECT_EQ(c.packagingLines.query, QStringLiteral("STAVKE_RACUNA_AMBALAZA_DETALJNO"));
    EXPECT_DOUBLE_EQ(c.totals.total, 137.505);
    EXPECT_EQ(c.Caption, QStringLiteral("Račun br.3 - Kupac u maloprodaji"));
}

// The detailed flag chooses the one table the invoice is sought in.
TEST_F(CorrectionLoading, MissingDocumentIsRefusedWithItsMessage)
{
    // Invoice 4 exists only as a plain one and 5 only as a detailed one, so the first two cases
    // ask for a number that exists in the other table. The third has the right number but the
    // wrong book.
    post(core::SalesDocument::Racun, {1, 1, 2026, 4}, 1);
    post(core::SalesDocument::RacunDetaljno, {1, 1, 2026, 5}, 1);
    const struct
    {
        // Wrapped in a function so that the load runs inside the try block below and not while the
        // table is being built.
        std::function<SalesCorrection()> load;
        const char *message;
    } cases[] = {
        {[&] { return core::loadInvoiceForCorrection(db(), 1, 1, 2026, 5, core::SalesDocument::Racun, allRights); },
         "Ne postoji proknjiženi račun broj 5"},
        {[&] { return core::loadInvoiceForCorrection(db(), 1, 1, 2026, 4, core::SalesDocument::RacunDetaljno, allRights); },
         "Ne postoji proknjiženi račun broj 4"},
        {[&] { return core::loadInvoiceForCorrection(db(), 1, 2, 2026, 4, core::SalesDocument::Racun, allRights); },
         "Ne postoji proknjiženi račun broj 4"},
        {[&] { return core::loadDeliveryNoteForCorrection(db(), 1, 2026, 8, allRights); },
         "Ne postoji proknjižena otpremnica broj 8"},
        {[&] { return core::loadOfferForCorrection(db(), 1, 1, 2026, 9, allRights); },
         "Ne postoji proknjižena ponuda broj 9"},
    };
    for (const auto &c : cases) {
        try {
            c.load();
            // Reached only when the load did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.message;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST_F(CorrectionLoading, HeaderNamingAMissingRowIsAnError)
{
    // No partner 999 exists. A reference to a missing row is an error, while an empty customer on
    // a delivery note is accepted, as a later test shows.
    post(core::SalesDocument::Racun, {1, 1, 2026, 1}, 999);
    EXPECT_THROW(core::loadInvoiceForCorrection(db(), 1, 1, 2026, 1, core::SalesDocument::Racun, allRights), Error);
    // Customer 1 is valid here, which leaves condition 99 as the cause of the error.
    post(core::SalesDocument::Ponuda, {1, 1, 2026, 1}, 1, {{"UVJET PRODAJE", 99}});
    EXPECT_THROW(core::loadOfferForCorrection(db(), 1, 1, 2026, 1, allRights), Error);
}

TEST_F(CorrectionLoading, DeliveryNoteOpensWithoutBookAndWithoutLocks)
{
    // Delivery notes belong to no book, so ira is 0 and the loader takes no such argument.
    const SalesDocumentKey key{1, 0, 2026, 12};
    post(core::SalesDocument::Otpremnica, key, customer(QStringLiteral("Pekara Klas")),
         {{"SKLADISTE_RACUNA", 1}, {"IRA_RACUNA", 1}, {"GODINA_RACUNA", 2026}, {"BROJ_RACUNA", 1}}); // invoiced

    const SalesCorrection c = core::loadDeliveryNoteForCorrection(db(), 1, 2026, 12, allRights);
    EXPECT_EQ(c.vrsta, core::SalesDocument::Otpremnica);
    EXPECT_EQ(c.Caption, QStringLiteral("Otpremnica br.12 - Pekara Klas"));
    EXPECT_FALSE(c.book);
    EXPECT_EQ(c.condition.name, QStringLiteral("Veleprodaja"));
    EXPECT_EQ(c.articleLines.query, QStringLiteral("STAVKE_OTPREMNICE_ARTIKLI"));
    EXPECT_TRUE(core::openBinding(db(), c.serviceLines).next());
    EXPECT_DOUBLE_EQ(c.totals.total, 137.505);
    // Although the note is already invoiced, just its number is locked.
    EXPECT_EQ(c.disabled, QStringList{"Text1"});
    // The condition list stays, under its caption.
    EXPECT_EQ(c.hidden, (QStringList{"Label11", "DBCombo3", "Command9"}));
    EXPECT_TRUE(c.notice.isEmpty());
}

TEST_F(CorrectionLoading, DeliveryNoteWithoutCustomerStillOpens)
{
    post(core::SalesDocument::Otpremnica, {1, 0, 2026, 2}, QVariant());
    const SalesCorrection c = core::loadDeliveryNoteForCorrection(db(), 1, 2026, 2, allRights);
    EXPECT_FALSE(c.customer);
    // Without a customer the caption also drops the " - " separator.
    EXPECT_EQ(c.Caption, QStringLiteral("Otpremnica br.2"));
}

TEST_F(CorrectionLoading, OfferLocksOnlyItsBook)
{
    post(core::SalesDocument::Ponuda, {1, 2, 2026, 6}, customer(QStringLiteral("Hotel Lav")));
    const SalesCorrection c = core::loadOfferForCorrection(db(), 1, 2, 2026, 6, allRights);
    EXPECT_EQ(c.vrsta, core::SalesDocument::Ponuda);
    EXPECT_EQ(c.Caption, QStringLiteral("Ponuda br.6 - Hotel Lav"));
    ASSERT_TRUE(c.book);
    EXPECT_EQ(c.book->code, 2);
    EXPECT_EQ(c.packagingLines.query, QStringLiteral("STAVKE_PONUDE_AMBALAZA"));
    EXPECT_DOUBLE_EQ(c.totals.value, 110.004);
    // Unlike on an invoice, the condition (DBCombo2) stays open to change.
    EXPECT_EQ(c.disabled, (QStringList{"Text1", "DBCombo3"}));
    EXPECT_TRUE(c.hidden.isEmpty());
}

// Without the price rights the article grid loses its columns and the
// window its totals; the service and packaging grids keep theirs.
TEST_F(CorrectionLoading, RightsHidePriceColumnsAndTotals)
{
    post(core::SalesDocument::Racun, {1, 1, 2026, 1}, 1);
    const SalesCorrection c = core::loadInvoiceForCorrection(db(), 1, 1, 2026, 1, core::SalesDocument::Racun, {false, false});
    // Columns 10 and 11 stay visible even without either right.
    EXPECT_EQ(c.articleLines.hiddenColumns, (QList<int>{6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_TRUE(c.serviceLines.hiddenColumns.isEmpty());
    EXPECT_TRUE(c.packagingLines.hiddenColumns.isEmpty());
    EXPECT_EQ(c.hidden, totalLabels);

    // With the second flag granted, columns 12 to 18 and the totals return, so they depend on that
    // flag, and 6 to 9 on the first.
    const SalesCorrection purchaseOnly = core::loadInvoiceForCorrection(db(), 1, 1, 2026, 1, core::SalesDocument::Racun, {false, true});
    EXPECT_EQ(purchaseOnly.articleLines.hiddenColumns, (QList<int>{6, 7, 8, 9}));
    EXPECT_TRUE(purchaseOnly.hidden.isEmpty());
}

} // namespace
