/*
 * Calls the writing routines of payments, books and work orders directly, without their windows,
 * and checks that each refuses a bad value with an Error naming the field. The fixture makes a
 * shop company with one incoming invoice of each kind to pay. Small lambdas fill in a valid call
 * and leave open just the values under test; a table of cases passes one of them wrong and names
 * the field and the table concerned. One loop then runs the cases, comparing the table's row count
 * before and after. A second test puts the same bounds to corrections of a posted work order.
 */
#include "books/cashvouchers.h"
#include "books/incominginvoices.h"
#include "books/kpibook.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "ledgers/customerpayments.h"
#include "ledgers/invoicepaymentrows.h"
#include "ledgers/ownconsumptionpayments.h"
#include "ledgers/supplierpayments.h"
#include "production/workorders.h"
#include "support/shopcompany.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using test::shopcompany::store;
using test::shopcompany::year;

namespace {

// The routines of payments, books and work orders take their values from
// their windows, which check them first, but also from the hand-over of a
// receiving note and from imports that call them directly: an empty date,
// a pasted page or an amount no voucher can say in words is refused by the
// routine itself, naming the field, and nothing is written.
class RoutineBounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Gives the partner and the goods the calls below refer to, so it comes before the
        // invoices that need the partner.
        made = test::shopcompany::make(db());
        // Entry 1 of book 1, for 1000, and below it VP-1 likewise: the payments of 10 have an
        // invoice to go to, and a refusal is not for want of one.
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                                 "\"Šifra dobavljača\", \"Iznos računa sa porezom\") VALUES (1, ?, 1, 'UR-1', ?, 1000)"),
            { year, made.dobavljac });
        db().exec(QStringLiteral("INSERT INTO ULAZNI_RACUNI_VP (Rbr, Broj, \"Šifra dobavljača\", Iznos) "
                                 "VALUES (1, 'VP-1', ?, 1000)"),
            { made.dobavljac });
    }

    db::Database &db() { return company.db(); }

    // Counts all rows of the table. The name cannot be a bound parameter, so it is put into the
    // text through sqlName, which names with spaces such as "PARTNERI POCETNO STANJE" need.
    int rows(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::sqlName(QString::fromUtf8(table)))).toInt();
    }

    test::TempCompany company;
    test::shopcompany::Made made;
};

// A new routine is covered by a lambda with valid values and a row for each bound.
TEST_F(RoutineBounds, EachRoutineRefusesWhatItsWindowWouldAndNamesTheField)
{
    const QDate day(year, 3, 3);
    // Ten million characters, far past any field. QString shares its data, so handing it from call
    // to call does not copy it.
    const QString page(10'000'000, u'x');
    // One character past the 255 a description may have.
    const QString long256(256, u'x');

    // What is not a parameter stays valid here and in the lambdas below, so the refusal can only
    // be for the value the case changes.
    const auto customerPayment = [&](const QDate &datum, const QString &opis) {
        ledgers::upisiUplatuRacuna(db(),
            { store, year, test::shopcompany::wholesaleBook, 1, made.dobavljac, QStringLiteral("Gotovina"), datum, 10,
                QVariant(), opis });
    };
    const auto supplierPayment = [&](const QDate &datum, const QString &dokument) {
        ledgers::UpisiUplatuDobavljacu(
            db(), year, made.dobavljac, { QStringLiteral("gotovina"), datum, dokument, 10 }, QStringLiteral("#,##0.00"));
    };
    const auto entryPayment = [&](const QDate &datum, const QString &dokument, const QString &svrha) {
        ledgers::UpisiPlacanjeUlaznogRacuna(
            db(), { 1, year, 1, QStringLiteral("gotovina"), datum, dokument, 10, svrha });
    };
    const auto ownPayment = [&](const QDate &datum, const QString &dokument) {
        ledgers::UpisiPlacanjeZaVlastituPotrosnju(
            db(), { 0, 0, 1, QStringLiteral("gotovina"), datum, dokument, 10, QString() });
    };
    // Number 2, because SetUp has already entered 1 in this book and year. The base of 100 equals
    // the total of 100, so the sums give no other reason to refuse.
    const auto incomingEntry = [&](const QDate &datum, const QDate &dospijece, const QString &broj) {
        books::UlazniRacun r;
        r.ura = 1;
        r.godina = year;
        r.redniBroj = 2;
        r.brojRacuna = broj;
        r.datum = datum;
        r.dobavljac = QStringLiteral("Kraš d.d.");
        r.tipRacuna = QStringLiteral("R-1");
        r.osnovica0 = 100;
        r.ukupno = 100;
        r.dospijece = dospijece;
        books::UpisiUlazniRacun(db(), r);
    };
    const auto kpiEntry = [&](const QDate &datum, const QString &opis) {
        books::StavkaKpi s;
        s.redniBroj = 1;
        s.datum = datum;
        s.brojTemeljnice = QStringLiteral("1");
        s.opis = opis;
        books::UpisiStavkuKPI(db(), year, s);
    };
    // The amount and its words are given apart, so that either can be wrong alone. The cases with
    // 0 and 1e12 also pass empty words and still expect "Iznos": the amount has to be judged
    // before the words.
    const auto voucher = [&](const QDate &datum, const QString &osoba, double iznos, const QString &slovima) {
        books::UpisiBlagajnickiDokument(db(), books::VrstaBlagajne::Uplatnice, store, year,
            { 1, datum, osoba, QStringLiteral("Polog"), iznos, slovima });
    };
    // Used with a null date or with 256 characters; order number 1 is never posted, as both are
    // refused.
    const auto workOrder = [&](const QDate &datum, const QString &opis) {
        production::NewWorkOrder order;
        order.skladiste = store;
        order.godina = year;
        order.odrediste = store;
        order.broj = 1;
        order.datum = datum;
        order.opis = opis;
        production::ProknjiziRadniNalog(db(), order);
    };

    const struct
    {
        const char *what;
        // Kept as a function so that the call is made inside the loop's try and not while the
        // table is built. It refers to the lambdas and values above, which live as long as the
        // table. In the rows {} as a date is a null QDate.
        std::function<void()> write;
        const char *field; // as the message names it
        const char *table; // where nothing may appear
    } cases[] = {
        {"customer payment without date", [&] { customerPayment({}, QStringLiteral("Izvod 1")); }, "\"Datum\"", "UPLATE"},
        {"customer payment of a page", [&] { customerPayment(day, page); }, "\"Opis\"", "UPLATE"},
        {"customer opening balance without date",
         [&] { ledgers::UpisiPocetnoStanjeKupca(db(), store, year, made.dobavljac, {}, QStringLiteral("PS"), 10, true); },
         "\"Datum\"", "PARTNERI POCETNO STANJE"},
        {"supplier payment without date", [&] { supplierPayment({}, QStringLiteral("Izvod 1")); }, "\"Datum\"",
         "UPLATE_URA"},
        {"supplier payment of a page", [&] { supplierPayment(day, page); }, "\"Opis\"", "UPLATE_URA"},
        {"supplier opening balance of a page",
         [&] { ledgers::UpisiPocetnoStanjeDobavljaca(db(), year, made.dobavljac, day, page, 10, true); }, "\"Opis\"",
         "DOBAVLJACI POCETNO STANJE"},
        {"entry payment without date", [&] { entryPayment({}, QStringLiteral("Izvod 1"), QString()); }, "\"Datum\"",
         "PLACANJA"},
        {"entry payment of a page", [&] { entryPayment(day, page, QString()); }, "\"Opis\"", "PLACANJA"},
        {"entry payment's purpose of a page", [&] { entryPayment(day, QStringLiteral("Izvod 1"), page); },
         "\"Svrha doznake\"", "PLACANJA"},
        {"own-consumption payment without date", [&] { ownPayment({}, QStringLiteral("Izvod 1")); }, "\"Datum\"",
         "PLACANJA_VP"},
        {"own-consumption payment of a page", [&] { ownPayment(day, page); }, "\"Opis\"", "PLACANJA_VP"},
        {"incoming entry without date", [&] { incomingEntry({}, day, QStringLiteral("UR-2")); }, "\"Datum\"",
         "KNJIGE_ULAZNIH_RACUNA"},
        {"incoming entry without due date", [&] { incomingEntry(day, {}, QStringLiteral("UR-2")); }, "\"Dospijeće\"",
         "KNJIGE_ULAZNIH_RACUNA"},
        {"incoming entry numbered by a page", [&] { incomingEntry(day, day, page); }, "Broj računa",
         "KNJIGE_ULAZNIH_RACUNA"},
        {"KPI entry without date", [&] { kpiEntry({}, QStringLiteral("Uplata")); }, "\"Datum\"",
         "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"},
        {"KPI entry of a page", [&] { kpiEntry(day, page); }, "Opis", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"},
        {"cash voucher without date", [&] { voucher({}, QStringLiteral("Ana"), 10, QStringLiteral("deset")); },
         "\"Datum\"", "BLAGAJNA_UPLATNICE"},
        {"cash voucher from a page", [&] { voucher(day, page, 10, QStringLiteral("deset")); }, "\"Od koga\"",
         "BLAGAJNA_UPLATNICE"},
        {"cash voucher of nothing", [&] { voucher(day, QStringLiteral("Ana"), 0, QString()); }, "\"Iznos\"",
         "BLAGAJNA_UPLATNICE"},
        {"cash voucher of a sum no words say", [&] { voucher(day, QStringLiteral("Ana"), 1e12, QString()); },
         "\"Iznos\"", "BLAGAJNA_UPLATNICE"},
        {"cash voucher without its words", [&] { voucher(day, QStringLiteral("Ana"), 10, QString()); }, "\"Slovima\"",
         "BLAGAJNA_UPLATNICE"},
        {"work order without date", [&] { workOrder({}, QStringLiteral("Torte")); }, "\"Datum\"", "RADNI_NALOZI"},
        {"work order described past 255", [&] { workOrder(day, long256); }, "\"Opis\"", "RADNI_NALOZI"},
        {"work order's product of a negative material price",
         [&] {
             // Tries a product of the order and not its posting, so the table watched is the one
             // of provisional lines. The -5 is the material price; number, date and description
             // are left unset, and the message must still name the price.
             production::NewWorkOrder order;
             order.skladiste = store;
             order.godina = year;
             order.odrediste = store;
             production::PrihvatiProizvod(db(), order, { made.goods[0], 1, -5, 0, 10 });
         },
         "\"Cijena materijala\"", "STAVKE_RADNIH_NALOGA_PRIVREMENO"},
    };
    for (const auto &c : cases) {
        // Puts the case's name into each failure below, as all cases share these lines.
        SCOPED_TRACE(c.what);
        // Some tables are not empty to begin with: KNJIGE_ULAZNIH_RACUNA already has the entry
        // from SetUp. The count is therefore compared with itself and not with 0.
        const int before = rows(c.table);
        try {
            c.write();
            // Reached only if the routine did not throw. It does not stop the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "written";
        } catch (const Error &e) {
            // A refusal for another reason fails here, since the message must name this field.
            // Only 200 characters are printed, in case a message carries the whole page.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.field))) << e.message().left(200).toStdString();
        }
        // Checked after a refusal and after a wrongful write alike.
        EXPECT_EQ(rows(c.table), before);
    }
}

// A posted work order's date and description corrected later meet the
// same bounds.
TEST_F(RoutineBounds, AWorkOrderCorrectedKeepsADateAndADescriptionWithinBounds)
{
    // Inserted directly, so the row does not depend on the posting routine and its checks.
    db().exec(QStringLiteral("INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, DATUM) "
                             "VALUES (?, ?, 1, 'Torte', '2024-03-03')"),
        { store, year });
    // The {} is a null date: a correction may change the date but not take it away.
    EXPECT_THROW(production::ispraviDatumRadnogNaloga(db(), store, year, 1, {}), Error);
    EXPECT_THROW(production::ispraviOpisRadnogNaloga(db(), store, year, 1, QString(256, u'x')), Error);
    // One comparison for both: the text is still "Torte 2024-03-03", so neither refused correction
    // changed its column.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPIS || ' ' || DATUM FROM RADNI_NALOZI")).toString(),
        QStringLiteral("Torte 2024-03-03"));
}

} // namespace
