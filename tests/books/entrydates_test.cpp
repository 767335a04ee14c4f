// The entries of the books are dated only in a company's years, typed in
// their windows or handed over without them: an entry of the book of
// incoming invoices (its date and its due date), of the book of receipts
// and expenditures, and a cash voucher of either kind. A date past them is
// refused naming its field, and nothing is written.
#include "books/cashvouchers.h"
#include "books/incominginvoices.h"
#include "books/kpibook.h"
#include "db/database.h"
#include "db/error.h"
#include "support/companyyears.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace velto::books::entrydatestest {
namespace {

constexpr int godina = 2024;
constexpr int skladiste = 1;

class EntryDates : public ::testing::Test
{
protected:
    void SetUp() override { db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Agro', -1)")); }

    db::Database &db() { return company.db(); }

    int rows(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // An incoming invoice of the ordinal, dated and due as given.
    static books::UlazniRacun invoice(int redniBroj, const QDate &datum, const QDate &dospijece)
    {
        books::UlazniRacun r;
        r.ura = 1;
        r.godina = godina;
        r.redniBroj = redniBroj;
        r.brojRacuna = QStringLiteral("R-%1").arg(redniBroj);
        r.datum = datum;
        r.dospijece = dospijece;
        r.dobavljac = QStringLiteral("Agro");
        r.tipRacuna = QStringLiteral("R-1");
        r.ukupno = 10;
        return r;
    }

    static books::BlagajnickiDokument voucher(int broj, const QDate &datum)
    {
        books::BlagajnickiDokument d;
        d.broj = broj;
        d.datum = datum;
        d.osoba = QStringLiteral("Ivo Ivić");
        d.za = QStringLiteral("Gorivo");
        d.iznos = 10;
        d.slovima = QStringLiteral("deset eura");
        return d;
    }

    test::TempCompany company;
};

TEST_F(EntryDates, EveryEntryOfTheBooksTakesOnlyTheCompanysYears)
{
    const QDate inTheYear(godina, 3, 1);
    const struct
    {
        const char *routine;
        const char *table;
        const char *caption;
        std::function<void(db::Database &, int, const QDate &)> write;
    } routines[] = {
        { "an incoming invoice's date", "KNJIGE_ULAZNIH_RACUNA", "Datum",
            [&](db::Database &db, int n, const QDate &datum) {
                books::UpisiUlazniRacun(db, invoice(n, datum, inTheYear));
            } },
        { "an incoming invoice's due date", "KNJIGE_ULAZNIH_RACUNA", "Dospijeće",
            [&](db::Database &db, int n, const QDate &datum) {
                books::UpisiUlazniRacun(db, invoice(100 + n, inTheYear, datum));
            } },
        { "an entry of the book of receipts and expenditures", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS", "Datum",
            [](db::Database &db, int n, const QDate &datum) {
                books::StavkaKpi s;
                s.redniBroj = n;
                s.datum = datum;
                s.opis = QStringLiteral("Stavka %1").arg(n);
                books::UpisiStavkuKPI(db, godina, s);
            } },
        { "a receipt voucher", books::blagajnaVrste(books::VrstaBlagajne::Uplatnice).table, "Datum",
            [](db::Database &db, int n, const QDate &datum) {
                books::UpisiBlagajnickiDokument(
                    db, books::VrstaBlagajne::Uplatnice, skladiste, godina, voucher(n, datum));
            } },
        { "a payment voucher", books::blagajnaVrste(books::VrstaBlagajne::Isplatnice).table, "Datum",
            [](db::Database &db, int n, const QDate &datum) {
                books::UpisiBlagajnickiDokument(
                    db, books::VrstaBlagajne::Isplatnice, skladiste, godina, voucher(n, datum));
            } },
    };
    for (const auto &routine : routines) {
        SCOPED_TRACE(routine.routine);
        int n = 0;
        test::expectEachYearTakenOrRefused(
            routine.caption, 1, 1, [&] { return rows(routine.table); },
            [&](const QDate &datum) { routine.write(db(), ++n, datum); });
    }
}

} // namespace
} // namespace velto::books::entrydatestest
